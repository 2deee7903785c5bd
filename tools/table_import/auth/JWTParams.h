#pragma once

#include "utility/serialization/Archive.h"

#include <string>

namespace Havlo::TableImport {

/// Who signs in, and with which key.
struct JWTParams {
    std::string user;
    std::string scope;
    std::string aud;
    /// How long the signed assertion is good for.
    int expireSeconds = 0;
    /// The resource that holds the PKCS #12 container.
    std::string keyPath;

    void Describe(Archive& archive) {
        archive.Field("user", user);
        archive.Field("scope", scope);
        archive.Field("aud", aud);
        archive.Field("expireSeconds", expireSeconds);
        archive.Field("keyPath", keyPath);
    }

    std::string ToString() const {
        return fmt::format("[JWTParams: user={}, scope={}, aud={}, expireSeconds={}, keyPath={}]", user, scope, aud,
                           expireSeconds, keyPath);
    }
};

} // namespace Havlo::TableImport
