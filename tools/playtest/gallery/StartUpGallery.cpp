/*
 * Registers two entries that stop before the menu, so neither calls ReachMenu.
 */
#include "platform/local/LocalRemoteConfigService.h"
#include "playtest/gallery/Gallery.h"

namespace Playtest {

void DefineStartUpGallery(Gallery& gallery) {
    gallery.Add("start-loading", [](Driver&) {
        // The cast to a reference throws std::bad_cast if another kind of service is registered.
        auto& remote =
            dynamic_cast<Platform::LocalRemoteConfigService&>(Engine::Service<Platform::IRemoteConfigService>());
        remote.answers.SetBehaviour(Platform::AnswerQueue::Behaviour::Stall);
    });
    gallery.Add("start-age-gate", [](Driver& game) { game.TapWhenReady("AgeSlider"); });
}

} // namespace Playtest
