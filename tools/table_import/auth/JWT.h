#pragma once

#include "table_import/auth/JWTParams.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Havlo::TableImport {

/// Builds a JSON Web Token, signed with RS256.
class JWT {
public:
    static constexpr std::string_view Header = R"({"alg":"RS256","typ":"JWT"})";
    static constexpr std::int64_t DefaultExpirationSeconds = 3600;

    JWT() = default;
    explicit JWT(const JWTParams& params) : JWT(params.user, params.scope, params.aud, 0, params.expireSeconds) {}
    JWT(std::string user, std::string scope, std::string aud, std::int64_t startSeconds,
        std::int64_t expireSeconds = DefaultExpirationSeconds);

    JWT& SetUser(std::string value);
    JWT& SetScope(std::string value);
    /// Whole seconds since 1970, UTC.
    JWT& SetIssueSeconds(std::int64_t value);
    /// The bytes of a PKCS #12 container, which the key password of the settings opens.
    JWT& SetCertData(std::string bytes);

    /// The signed token. Throws `std::runtime_error`, with nothing secret in it, when the key cannot be used.
    std::string Get() const;
    std::string GetClaimJson() const;
    std::string GetSignature(std::string_view base64Header, std::string_view base64Claim) const;

    static std::string EncodeToBase64Url(std::string_view bytes);
    /// Takes both alphabets, padded or not. Throws `std::invalid_argument` for anything else.
    static std::string DecodeFromBase64Url(std::string_view text);

private:
    std::string user;
    std::string scope;
    std::string aud;
    std::int64_t issueSeconds = 0;
    std::int64_t expireSeconds = DefaultExpirationSeconds;
    std::string certData;
};

} // namespace Havlo::TableImport
