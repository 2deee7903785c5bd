#include "playtest/gallery/Gallery.h"

namespace Playtest {

void DefineStartUpGallery(Gallery& gallery) {
    gallery.Add("start-age-gate", [](Driver& game) { game.TapWhenReady("AgeSlider"); });
}

} // namespace Playtest
