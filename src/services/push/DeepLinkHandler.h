#pragma once

#include "core/singletons/Singleton.h"
#include "services/push/DeepLink.h"

namespace Havlo::CloudMessaging {

/// Answers a deep link by changing the scene.
class DeepLinkHandler : public Singleton<DeepLinkHandler> {
protected:
    void OnCreate() override;
    virtual void TryLoadScene(const DeepLinkArgs& args);
};

} // namespace Havlo::CloudMessaging
