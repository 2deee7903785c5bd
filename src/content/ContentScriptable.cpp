/*
 * Finds and reads the JSON files behind a content table. A table may be one file, a folder of
 * files or both, and each file is run through the same description so that its rows add up.
 * Mistakes are gathered over all the files and thrown together at the end.
 */
#include "content/ContentScriptable.h"

#include "engine/storage/Files.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Extension = ".json";

fs::path SingleFile(std::string_view path) {
    return Engine::Application::Current().ResourceFolder() / fmt::format("{}{}", path, Extension);
}

std::vector<fs::path> FilesOf(std::string_view path) {
    std::vector<fs::path> files;
    // With an error code the iterator does not throw for a missing folder but starts at its end,
    // so a table without a folder just skips the loop.
    std::error_code noFolder;
    for (const auto& entry :
         fs::recursive_directory_iterator(Engine::Application::Current().ResourceFolder() / path, noFolder)) {
        if (entry.path().extension() == Extension)
            files.push_back(entry.path());
    }
    // A directory is walked in no fixed order, so sorting keeps the order of rows, and with it the
    // first match of a lookup, the same everywhere. The single file goes in afterwards to stay in
    // front.
    std::ranges::sort(files);
    if (fs::exists(SingleFile(path)))
        files.insert(files.begin(), SingleFile(path));
    return files;
}

std::vector<std::string> ReadFile(const fs::path& file, ReadMode mode, const Description& describe) {
    std::error_code error;
    const auto text = Engine::Files::Read(file, error);
    // A file that cannot be read counts as one mistake, with the system's message as its text.
    std::vector<std::string> mistakes = text ? ReadJson(*text, mode, describe).errors : std::vector{error.message()};

    const fs::path name = file.lexically_relative(Engine::Application::Current().ResourceFolder());
    for (std::string& mistake : mistakes)
        mistake = fmt::format("{}: {}", name.generic_string(), mistake);
    return mistakes;
}

void ThrowIfAny(const std::vector<std::string>& mistakes) {
    if (!mistakes.empty())
        throw ContentError(fmt::to_string(fmt::join(mistakes, "\n")));
}

} // namespace

void ReadTable(std::string_view path, const Description& describe) {
    const std::vector<fs::path> files = FilesOf(path);
    if (files.empty())
        throw ContentError(fmt::format("{}: there is no such table among the resources", path));

    std::vector<std::string> mistakes;
    for (const fs::path& file : files)
        std::ranges::move(ReadFile(file, ReadMode::StrictAppend, describe), std::back_inserter(mistakes));
    ThrowIfAny(mistakes);
}

void ReadOptionalResource(std::string_view path, const Description& describe) {
    if (fs::exists(SingleFile(path)))
        ThrowIfAny(ReadFile(SingleFile(path), ReadMode::Strict, describe));
}

} // namespace Content
