/*
 * Puts the widget screen under the world's lasting node and works its toggle, slider and dropdown,
 * so the picture shows them in use.
 */
#include "engine/scene/Template.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/hands/WidgetScreen.h"

namespace Playtest {

void DefineEngineGallery(Gallery& gallery) {
    gallery.Add("engine-widgets", [](Driver& game) {
        Engine::Instantiate(BuildWidgetScreen, Engine::World::Current().Lasting());
        game.TapWhenReady("Toggle");
        game.Tap("Slider");
        game.Tap("Dropdown");
    });
}

} // namespace Playtest
