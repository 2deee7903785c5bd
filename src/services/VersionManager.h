#pragma once

#include "core/Manager.h"

#include <string>

namespace Kestrun {

/// Notices the first start of a version, a first install included, and schedules the what's-new window for it.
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
