#include "table_import/auth/AccessTokenInfo.h"

#include "table_import/auth/CredentialStore.h"
#include "table_import/base/Environment.h"
#include "utility/text/StringExtensions.h"

#include <limits>

namespace Havlo::TableImport {
namespace {

constexpr const char* TokenPrefsKey = "AccessToken";
constexpr const char* TokenExpPrefsKey = "AccessTokenExp";

} // namespace

int AccessTokenInfo::ExpirationSeconds() const {
    const double seconds = (expirationDate - Environment::LocalNow()).TotalSeconds();
    return static_cast<int>(Clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
}

void AccessTokenInfo::SaveToPrefs() const {
    auto& store = Service<CredentialStore>();
    store.Set(TokenPrefsKey, token);
    store.Set(TokenExpPrefsKey, std::to_string(expirationDate.Ticks()));
    store.Commit();
}

std::optional<AccessTokenInfo> AccessTokenInfo::GetFromPrefs() {
    const auto& store = Service<CredentialStore>();
    const auto ticks = StringExtensions::ToNullLong(store.Get(TokenExpPrefsKey));
    if (!ticks || *ticks > DateTime::MaxValue().Ticks())
        return std::nullopt;
    AccessTokenInfo stored{store.Get(TokenPrefsKey), DateTime::FromTicks(*ticks)};
    if (stored.token.empty() || stored.expirationDate <= Environment::LocalNow())
        return std::nullopt;
    return stored;
}

void AccessTokenInfo::ClearFromPrefs() {
    auto& store = Service<CredentialStore>();
    store.Delete(TokenPrefsKey);
    store.Delete(TokenExpPrefsKey);
    store.Commit();
}

} // namespace Havlo::TableImport
