#pragma once

#include "table_import/auth/AccessTokenInfo.h"
#include "table_import/auth/JWTParams.h"
#include "table_import/base/TableToolSingleton.h"
#include "table_import/base/UniversalCoroutine.h"

#include <optional>
#include <string>

namespace Havlo::TableImport {

/// Signs in as a service account with the OAuth 2.0 JWT bearer grant, keeps the token between runs, and drops it when
/// it expires. It logs nothing: `AuthFailureReason` is its only report.
class AuthManager final : public TableToolSingleton<AuthManager> {
public:
    enum class AuthStatus { NotAuthd, Authing, Authd, AuthFailed, AuthExpired };
    enum class LogLevel { None, ErrorsOnly, All };

    static constexpr const char* JWTParamsPath = "AuthParams/jwtParams";
    /// A reason that begins so goes on with the server's whole answer, which must not be shown.
    static constexpr std::string_view NoTokenReturned = "No token returned:\n";

    static inline AppEvent<> AccessTokenRefreshedEvent;

    AuthStatus Status() const { return status; }
    const std::optional<AccessTokenInfo>& AccessToken() const { return accessToken; }
    /// Of the last failure; empty again once a token has come.
    const std::string& AuthFailureReason() const { return authFailureReason; }

    bool IsReadyToRequest() const;
    bool IsTokenValid() const { return status == AuthStatus::Authd && accessToken; }

    /// Starts a sign-in, in place of one that is running. Ask `IsReadyToRequest` first.
    void RequestAuth();
    void ClearToken();
    void Load();
    void Save() const;

    bool LogLevelAtLeast(LogLevel level) const { return logLevel >= level; }
    static std::int64_t GetIssueTime();

    /// Where an editor keeps these files. The sign-in reads resources instead.
    static std::string EditorAuthParamsPath();
    static std::string EditorJWTParamsPath() { return EditorAuthParamsPath() + "jwtParams.json"; }
    static std::string EditorKeyPath() { return EditorAuthParamsPath() + "key.bytes"; }

    LogLevel logLevel = LogLevel::All;

private:
    void Init() override { Load(); }

    void LoadJWTParams();
    std::string GetCertData() const;
    void Fail(std::string reason);

    void StartAuth(std::string packedJWT);
    void StopAuth() { std::exchange(authCoroutine, {}).Abort(); }
    Routine GetAccessCoroutine(std::string packedJWT);

    void StartTokenInvalidation();
    void StopTokenInvalidation() { std::exchange(invalidatorCoroutine, {}).Abort(); }
    Routine TokenInvalidatorCoro();

    AuthStatus status = AuthStatus::NotAuthd;
    std::optional<AccessTokenInfo> accessToken;
    std::string authFailureReason;
    DateTime requestDate;
    UniversalCoroutine authCoroutine;
    UniversalCoroutine invalidatorCoroutine;
    std::optional<JWTParams> jwtParams;
};

} // namespace Havlo::TableImport
