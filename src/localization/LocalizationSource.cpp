/*
 * Loads settings and languages from JSON files under one folder. Both loads share a strict reader
 * that logs a malformed record and returns none. A language then gathers its texts through a
 * collector that lives for that one load, so an id is checked for repeats across the language's
 * files but not against other languages.
 */
#include "localization/LocalizationSource.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "utility/serialization/Json.h"

#include <nlohmann/json.hpp>

#include <set>
#include <unordered_map>

namespace Havlo::Localization {
namespace {

namespace fs = std::filesystem;
using Engine::Log;
using nlohmann::json;

template <class T>
std::optional<T> ReadRecord(fs::path file) {
    // The suffix goes onto this function's own copy of the path, so the log below names the real
    // file; `ui.main` becomes `ui.main.json`.
    const std::optional<std::string> text = Engine::Files::Read(file += ".json");
    if (!text)
        return std::nullopt;
    T record;
    if (const ReadResult result = FromJson(*text, record, ReadMode::Strict); !result) {
        Log::Error("{}: {}", file.string(), result.Message());
        return std::nullopt;
    }
    return record;
}

/// Gathers the texts of a language's files, and remembers which file gave each id.
class TextCollector {
public:
    explicit TextCollector(std::vector<LocalizedText>& texts) : texts(texts) {}

    void Read(const fs::path& file) {
        // A parsed object has already lost its repeated keys, so they are watched for as they go by.
        const auto watchIds = [&](int depth, json::parse_event_t event, const json& token) {
            // Ids are the keys of the outermost object, at depth 1; `text` and `sizeMod` come at
            // depth 2 and may recur in other entries.
            if (depth == 1 && event == json::parse_event_t::key)
                Claim(token.get<std::string>(), file);
            return true;
        };
        // An unreadable file becomes empty text, which fails to parse and is logged. A wrong entry
        // also ends its file, but the texts added before it stay.
        try {
            const json document = json::parse(Engine::Files::Read(file).value_or(""), watchIds);
            for (const auto& [id, entry] : document.get_ref<const json::object_t&>())
                Add(id, entry);
        } catch (const json::exception& error) {
            Log::Error("{}: {}", file.string(), error.what());
        }
    }

private:
    void Claim(const std::string& id, const fs::path& file) {
        // The first file keeps the id. A repeat is only logged, so the texts of two files both
        // reach the list.
        const auto [origin, isNew] = origins.try_emplace(id, file.filename());
        if (!isNew)
            Log::Error("{}: the text \"{}\" is already given in {}", file.string(), id, origin->second);
    }

    void Add(const std::string& id, const json& entry) {
        if (entry.is_string())
            texts.push_back({id, entry.get<std::string>()});
        else
            texts.push_back({id, entry.at("text").get<std::string>(), entry.value("sizeMod", 1.f)});
    }

    std::vector<LocalizedText>& texts;
    std::unordered_map<std::string, std::string> origins;
};

// Directory order is unspecified; the sorted set fixes which file counts as an id's first.
std::set<fs::path> JsonFilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json")
            files.insert(entry.path());
    }
    return files;
}

} // namespace

std::optional<LocalizationSettings> LocalizationFiles::LoadSettings(std::string_view path) const {
    return ReadRecord<LocalizationSettings>(folder / path);
}

std::optional<LanguageResource> LocalizationFiles::LoadLanguage(std::string_view path) const {
    if (!fs::is_directory(folder / path))
        return std::nullopt;
    // With missing or malformed fonts the record stays at its defaults, and the texts still load.
    LanguageResource language = ReadRecord<LanguageResource>(folder / path).value_or(LanguageResource{});
    TextCollector collector(language.localizedStrings);
    for (const fs::path& file : JsonFilesIn(folder / path))
        collector.Read(file);
    return language;
}

} // namespace Havlo::Localization
