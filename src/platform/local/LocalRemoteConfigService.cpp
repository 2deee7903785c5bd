/*
 * Serves configuration values from JSON files, passing them through three maps. Fetch fills
 * fetched from the files, Activate copies that to active, and SetDefaults fills defaults. Lookups
 * see only active and defaults, so fetched values stay invisible until they are activated.
 */
#include "platform/local/LocalRemoteConfigService.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using nlohmann::json;

/// Writing a member back to text recurses, so a file may not nest without limit.
constexpr int DeepestNesting = 64;

// Something nested too deep is dropped while the rest of the document stays. With exceptions off,
// malformed text gives a discarded value, which is not an object and so fails the caller's check.
json ParseShallow(const std::string& text) {
    return json::parse(text, [](int depth, json::parse_event_t, json&) { return depth <= DeepestNesting; }, false);
}

} // namespace

LocalRemoteConfigService::LocalRemoteConfigService(Engine::Application& app)
    : answers(app), files{app.ResourceFolder() / FileName} {
    // The later file wins for a key that both hold, so the data folder overrides the resources. An
    // empty folder path would make the name relative to the working directory.
    if (!app.DataFolder().empty())
        files.push_back(app.DataFolder() / FileName);
}

void LocalRemoteConfigService::CheckDependencies(Done done) {
    answers.Post("CheckDependencies", std::move(done));
}

void LocalRemoteConfigService::SetDefaults(RemoteValues values, Done done) {
    answers.Post("SetDefaults", [this, values = std::move(values), done = std::move(done)](bool works) {
        // Replaces the whole set: defaults registered earlier are not merged in.
        if (works)
            defaults = {values.begin(), values.end()};
        done(works);
    });
}

void LocalRemoteConfigService::Fetch(Done done) {
    answers.Post("Fetch", [this, done = std::move(done)](bool works) {
        // The text doubles as the result: empty means success. When the service fails, the files
        // are not read and fetched keeps what it had.
        fetchFailure = works ? ReadFiles() : "The service could not be reached.";
        done(fetchFailure.empty());
    });
}

void LocalRemoteConfigService::Activate(Done done) {
    answers.Post("Activate", [this, done = std::move(done)](bool works) {
        if (works)
            active = fetched;
        done(works);
    });
}

std::optional<std::string> LocalRemoteConfigService::Value(std::string_view key) const {
    for (const ValueMap* values : {&active, &defaults}) {
        if (const auto entry = values->find(key); entry != values->end())
            return entry->second;
    }
    return std::nullopt;
}

RemoteValues LocalRemoteConfigService::AllValues() const {
    ValueMap all = active;
    // Inserting leaves existing keys alone, so active values win, as in Value. With a=1 active and
    // defaults a=0 and b=5, the result is a=1 and b=5.
    all.insert(defaults.begin(), defaults.end());
    return {all.begin(), all.end()};
}

std::string LocalRemoteConfigService::ReadFiles() {
    // Without this, a key that was removed from the files would live on.
    fetched.clear();
    std::string failure;
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        const auto text = Engine::Files::Read(file, error);
        // A missing file is no failure; if none exists, the fetch succeeds with no values. Other
        // read errors give empty text, which fails the object check below.
        if (error == std::errc::no_such_file_or_directory)
            continue;

        const json document = ParseShallow(text.value_or(""));
        if (!document.is_object()) {
            failure = fmt::format("{} cannot be read as a JSON object.", file.string());
            Engine::Log::Warning("{}", failure);
            continue;
        }
        // A string is stored without its quotes, anything else as JSON text: "hi" becomes hi, 2
        // becomes 2, and {"a": 1} becomes {"a":1}.
        for (const auto& [key, value] : document.items())
            fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return failure;
}

} // namespace Platform
