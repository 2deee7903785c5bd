/*
 * Lets every definition fill a fresh gallery, then drops the entries whose names lack the text; an
 * empty text keeps them all.
 */
#include "playtest/gallery/Gallery.h"

namespace Playtest {

std::vector<Gallery::Entry> Gallery::EntriesContaining(std::string_view text) {
    Gallery gallery;
    for (const Definition define : Definitions())
        define(gallery);
    std::erase_if(gallery.entries, [text](const Entry& entry) { return entry.name.find(text) == std::string::npos; });
    return gallery.entries;
}

} // namespace Playtest
