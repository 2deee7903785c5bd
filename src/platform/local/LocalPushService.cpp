/*
 * Polls a folder for message files and raises an event for each one that parses. CheckDependencies
 * has to succeed first, since only its answer raises the token and subscribes Poll to the frames.
 * Each file is then read, deleted and delivered, in that order.
 */
#include "platform/local/LocalPushService.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr double PollSeconds = 1;
constexpr const char* Token = "local-device";

// The set sorts the paths, as a directory is listed in no particular order. Names compare as text,
// so "10.json" comes before "9.json". A folder that does not exist gives an empty set.
std::set<fs::path> MessageFiles(const fs::path& inbox) {
    std::set<fs::path> files;
    std::error_code noInbox;
    for (const auto& entry : fs::directory_iterator(inbox, noInbox)) {
        if (entry.path().extension() == ".json")
            files.insert(entry);
    }
    return files;
}

std::optional<PushMessage> Parse(const std::string& text) {
    try {
        const auto json = nlohmann::json::parse(text);
        // A missing field takes its default, but one of the wrong type throws, as does a document
        // that is not an object, and the whole message is then rejected.
        return PushMessage{json.value("id", ""), json.value("data", decltype(PushMessage::data)()),
                           json.value("opened", false)};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

LocalPushService::LocalPushService(Engine::Application& app) : answers(app), inbox(app.DataFolder() / FolderName) {}

void LocalPushService::CheckDependencies(std::function<void(bool)> done) {
    answers.Post("CheckDependencies", [this, done = std::move(done)](bool works) {
        // The caller hears the result before the token is raised, so it can still subscribe to
        // OnToken in its callback.
        done(works);
        if (!works)
            return;
        OnToken.Raise(Token);
        // Assigning replaces the subscription of an earlier check, so repeated checks do not add
        // up to several polls a frame.
        eachFrame = Engine::Application::Current().On(Engine::FramePhase::Services).Subscribe([this] { Poll(); });
    });
}

void LocalPushService::Poll() {
    if (Engine::Time::UnscaledNow() < nextPoll)
        return;
    nextPoll = Engine::Time::UnscaledNow() + PollSeconds;

    for (const fs::path& file : MessageFiles(inbox)) {
        // An unreadable file counts as empty text, which does not parse, so it ends in the warning
        // below.
        const auto message = Parse(Engine::Files::Read(file).value_or(""));
        // One that cannot be deleted would come again every second.
        if (std::error_code error; !fs::remove(file, error))
            continue;
        if (message)
            OnMessage.Raise(*message);
        else
            Engine::Log::Warning("{} was no push message", file.string());
    }
}

} // namespace Platform
