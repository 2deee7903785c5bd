#include "table_import/auth/AuthManager.h"

#include "table_import/auth/JWT.h"
#include "table_import/base/Environment.h"
#include "table_import/base/ToolSettings.h"
#include "utility/serialization/Json.h"

#include <algorithm>
#include <cctype>

namespace Havlo::TableImport {
namespace {

/// Counted from the request, whatever lifetime the server names.
constexpr double TokenSeconds = 3600;

HttpRequest MakeTokenRequest(std::string_view packedJWT) {
    auto request =
        Environment::MakeWebRequest(fmt::format("https://{}/oauth2/v3/token", Service<ToolSettings>().tokenHost));
    request.method = HttpMethod::Post;
    // A packed token holds only characters that a form need not escape.
    request.body =
        fmt::format("grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Ajwt-bearer&assertion={}", packedJWT);
    return request;
}

struct TokenAnswer {
    std::string token;

    void Describe(Archive& archive) { archive.Field("access_token", token); }
};

/// None unless the answer holds a token that is safe to put into a header.
std::optional<std::string> ReadToken(std::string_view body) {
    const auto isControl = [](unsigned char character) { return std::iscntrl(character) != 0; };
    TokenAnswer answer;
    if (!FromJson(body, answer) || answer.token.empty() || std::ranges::any_of(answer.token, isControl))
        return std::nullopt;
    return answer.token;
}

} // namespace

bool AuthManager::IsReadyToRequest() const {
    return status != AuthStatus::Authing && Environment::IsNetworkReachable();
}

void AuthManager::RequestAuth() {
    LoadJWTParams();
    if (!Environment::IsNetworkReachable() || !jwtParams) {
        Fail(Environment::IsNetworkReachable() ? "No JWT params" : "No net");
        return;
    }

    ClearToken();
    StopTokenInvalidation();
    StopAuth();
    try {
        StartAuth(JWT(*jwtParams).SetIssueSeconds(GetIssueTime()).SetCertData(GetCertData()).Get());
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void AuthManager::ClearToken() {
    accessToken.reset();
    Save();
}

void AuthManager::Load() {
    accessToken = AccessTokenInfo::GetFromPrefs();
    if (!accessToken)
        return;
    StartTokenInvalidation();
    status = AuthStatus::Authd;
}

void AuthManager::Save() const {
    if (accessToken)
        accessToken->SaveToPrefs();
    else
        AccessTokenInfo::ClearFromPrefs();
}

std::int64_t AuthManager::GetIssueTime() {
    return (Time::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

std::string AuthManager::EditorAuthParamsPath() {
    return Environment::DataPath() + "/Havlo/TableImport/AuthParams/";
}

void AuthManager::LoadJWTParams() {
    jwtParams.emplace();
    if (!FromJson(Environment::LoadResource(JWTParamsPath).value_or(""), *jwtParams))
        jwtParams.reset();
}

std::string AuthManager::GetCertData() const {
    return Environment::LoadResource(jwtParams->keyPath).value_or("");
}

void AuthManager::Fail(std::string reason) {
    status = AuthStatus::AuthFailed;
    authFailureReason = std::move(reason);
}

void AuthManager::StartAuth(std::string packedJWT) {
    status = AuthStatus::Authing;
    requestDate = Environment::LocalNow();
    authCoroutine = UniversalCoroutine::Start(*this, GetAccessCoroutine(std::move(packedJWT)));
}

Routine AuthManager::GetAccessCoroutine(std::string packedJWT) {
    const auto transfer = Service<IHttpClient>().Send(MakeTokenRequest(packedJWT));
    co_await WaitUntil([&transfer] { return transfer->isDone; });

    const HttpResponse& response = transfer->response;
    if (!response.error.empty()) {
        Fail("WWW error:\n" + response.error);
        co_return;
    }
    const auto token = ReadToken(response.body);
    if (!token) {
        Fail(std::string(NoTokenReturned) + response.body);
        co_return;
    }

    accessToken = {*token, requestDate.AddSeconds(TokenSeconds)};
    status = AuthStatus::Authd;
    authFailureReason.clear();
    StartTokenInvalidation();
    AccessTokenRefreshedEvent.Raise();
    Save();
}

void AuthManager::StartTokenInvalidation() {
    StopTokenInvalidation();
    invalidatorCoroutine = UniversalCoroutine::Start(*this, TokenInvalidatorCoro());
}

Routine AuthManager::TokenInvalidatorCoro() {
    co_await UniversalCoroutine::WaitForRealSeconds(static_cast<float>(accessToken->ExpirationSeconds()));
    status = AuthStatus::AuthExpired;
    ClearToken();
}

} // namespace Havlo::TableImport
