#pragma once

#include "utility/Prelude.h"

#include <optional>
#include <string>

namespace Havlo::TableImport {

/// A bearer token, and when it ends on the local clock.
struct AccessTokenInfo {
    std::string token;
    DateTime expirationDate;

    /// Whole seconds from now, never below 0.
    int ExpirationSeconds() const;

    /// These three work on the `CredentialStore`.
    void SaveToPrefs() const;
    /// None unless a token is stored that has not expired.
    static std::optional<AccessTokenInfo> GetFromPrefs();
    static void ClearFromPrefs();
};

} // namespace Havlo::TableImport
