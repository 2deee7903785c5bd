#pragma once

#include "core/Manager.h"

#include <string>

namespace Kestrun {

/// Notices the first start of a new version and schedules the what's-new window for it. A first install is no new
/// version: its player has no earlier one to compare with.
class VersionManager final : public Core::Manager<VersionManager> {
public:
    void Init() override;

    bool FirstLaunchOnNewVersion() const { return firstLaunchOnNewVersion; }
    void SetFirstLaunchOnNewVersion(bool value) { firstLaunchOnNewVersion = value; }
    /// Before `Init`, that of the last start.
    static std::string CurrentApplicationVersion();

private:
    bool firstLaunchOnNewVersion = false;
};

} // namespace Kestrun
