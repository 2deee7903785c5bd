#pragma once

#include "core/Manager.h"
#include "data/save/GameData.h"

namespace Kestrun {

/// Holds the account record of the live save.
class AccountManager final : public Core::Manager<AccountManager> {
public:
    void Init() override {
        accountData = &GameData::AccountData();
        Manager::Init();
    }

    /// None before `Init`.
    AccountData* Data() const { return accountData; }

private:
    AccountData* accountData = nullptr;
};

} // namespace Kestrun
