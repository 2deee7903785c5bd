#include "playtest/gallery/Gallery.h"

namespace Playtest {
namespace {

/// Follows the shortest variant, which has every kind of step, up to the hint that has these words in it.
Gallery::Staging AtHint(std::string words) {
    return [words = std::move(words)](Driver& game) {
        game.RestartWithTutorials(Content::TutorialVariant::Monolith);
        game.ReachMenu();
        game.FollowTutorials(
            [&] { return game.Sees("HintText") && game.TextOf("HintText").find(words) != std::string::npos; });
    };
}

} // namespace

void DefineBattleTutorialGallery(Gallery& gallery) {
    gallery.Add("tutorial-battle-explanation", AtHint("coming your way"));
    gallery.AddMoment("tutorial-battle-drag", AtHint("blank"));
    gallery.Add("tutorial-battle-button", AtHint("End turn"));
}

} // namespace Playtest
