#include "content/settings/JsonRemoteSettings.h"

#include "utility/Prelude.h"
#include "utility/serialization/Json.h"

namespace Havlo {

Routine JsonRemoteSettings::LoadFromRemoteRoutine(std::function<void(bool)> onEnd) {
    return LoadToObject(*this, [onEnd = std::move(onEnd)](FetchResult result) {
        if (onEnd)
            onEnd(result == FetchResult::NewVersion || result == FetchResult::Latest);
    });
}

Routine JsonRemoteSettings::FetchRoutine(OnFetched onEnd) const {
    const auto scratch = NewInstance();
    co_await LoadToObject(*scratch, std::move(onEnd));
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the target must outlive the routine
Routine JsonRemoteSettings::LoadToObject(JsonRemoteSettings& target, OnFetched onEnd) const {
    const auto transfer = GetJson();
    co_await WaitUntil([&transfer] { return !transfer || transfer->isDone; });
    const FetchResult result = Apply(transfer.get(), target);
    if (onEnd)
        onEnd(result);
}

void JsonRemoteSettings::Describe(Archive& archive) {
    archive.Field("remoteJsonUrl", remoteJsonUrl);
    DescribeSettings(archive);
}

std::shared_ptr<const HttpTransfer> JsonRemoteSettings::GetJson() const {
    // The document may have replaced the address; the client fetches nothing but http and https.
    auto* const client = Application::Current().FindService<IHttpClient>();
    if (!client || remoteJsonUrl.empty())
        return nullptr;
    return client->Send({.url = remoteJsonUrl, .timeout = timeout});
}

JsonRemoteSettings::FetchResult JsonRemoteSettings::Apply(const HttpTransfer* answer,
                                                          JsonRemoteSettings& target) const {
    if (!answer || !answer->response.IsSuccess()) {
        // Settings without an address are local by choice, which is nothing to warn of.
        Log::Write(remoteJsonUrl.empty() ? Severity::Info : Severity::Warning,
                   fmt::format("Remote data fetch failed. [{}]", Name()));
        return FetchResult::ConnectionProblem;
    }

    // Tried on a spare first, so that a mistake halfway through leaves the target whole.
    const std::string address = remoteJsonUrl;
    ReadResult read = FromJson(answer->response.body, *NewInstance());
    if (read)
        read = FromJson(answer->response.body, target);
    if (!read) {
        Log::Warning("{}: {}", Name(), read.Message());
        return FetchResult::InvalidJson;
    }

    if (target.remoteJsonUrl.empty())
        target.remoteJsonUrl = address;
    return ToJson(target) == ToJson(*this) ? FetchResult::Latest : FetchResult::NewVersion;
}

} // namespace Havlo
