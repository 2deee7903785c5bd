#include "ui/windows/LaidOutAhead.h"

#include "engine/text/Fonts.h"
#include "engine/widgets/layout/Layout.h"

namespace Kestrun {

bool ShownWithin(const Node& node, const Node& root) {
    for (const Node* each = &node; each != &root; each = each->Parent()) {
        if (!each->IsActiveSelf())
            return false;
    }
    return true;
}

LaidOutAhead::LaidOutAhead(Node& root) : root(root) {
    for (Text* text : root.GetAllInChildren<Text>(IncludeInactive::Yes)) {
        if (ShownWithin(text->GetNode(), root))
            texts.emplace_back(*text);
    }
}

bool LaidOutAhead::Step() {
    switch (stage) {
    case Stage::LayingOut:
        if (root)
            Layout::RebuildHidden(*root);
        stage = Stage::SettingInBoxes;
        return true;
    case Stage::Typesetting:
    case Stage::SettingInBoxes:
        // A text a step.
        while (nextText < texts.size()) {
            const Ref<Text>& text = texts[nextText++];
            if (!text)
                continue;
            if (stage == Stage::Typesetting)
                text->PreferredWidth();
            else
                text->ReadyToDraw(Fonts::Shared().Atlas().PixelsPerUnit());
            return true;
        }
        nextText = 0;
        stage = stage == Stage::Typesetting ? Stage::LayingOut : Stage::Done;
        return Step();
    case Stage::Done: break;
    }
    return false;
}

} // namespace Kestrun
