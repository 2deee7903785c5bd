/*
 * Looks up the view and the host afresh at each call, and falls back on app-wide idle ones, so
 * callers need no null check.
 */
#include "battle/presentation/BattlePresentation.h"

namespace Kestrun::Gameplay {
namespace {

AppWide<IBattleView> noView;
AppWide<IBattleHost> noHost;

} // namespace

IBattleView& BattlePresentation::View() {
    const BattlePresentation* self = Instance();
    return self && self->view ? *self->view : *noView;
}

IBattleHost& BattlePresentation::Host() {
    const BattlePresentation* self = Instance();
    return self && self->host ? *self->host : *noHost;
}

} // namespace Kestrun::Gameplay
