#pragma once

#include "battle/presentation/IBattleHost.h"
#include "battle/presentation/IBattleView.h"
#include "core/Controller.h"

namespace Kestrun::Gameplay {

/// How the rules reach the battle's view and its host. Where one is missing or gone, they get one that does nothing.
class BattlePresentation final : public Core::Controller<BattlePresentation> {
public:
    Ref<IBattleView> view;
    Ref<IBattleHost> host;

    static IBattleView& View();
    static IBattleHost& Host();
};

} // namespace Kestrun::Gameplay
