/*
 * Prepares hidden texts in small steps, which a caller can spread over frames. `Step` asks `Next`
 * which stage has work, does one piece of it and moves on. The index `nextText` runs over the
 * texts twice: once to measure them and, after the root's layout, once to set them in their boxes.
 */
#include "ui/windows/LaidOutAhead.h"

#include "engine/text/Fonts.h"
#include "engine/widgets/layout/Layout.h"

#include <utility>

namespace Kestrun {
namespace {

/// Whether a node below the root shows once the root does.
bool ShownWithin(const Node& node, const Node& root) {
    // The root's own flag is left out, as the root may be hidden for now. The node must be the
    // root or lie below it, since only reaching the root ends the walk.
    for (const Node* each = &node; each != &root; each = each->Parent()) {
        if (!each->IsActiveSelf())
            return false;
    }
    return true;
}

/// Then the frames that draw it ready it; one that is wholly transparent they leave until it fades in.
bool Drawn(const Text& text) {
    return text.GetNode().IsActiveInHierarchy() && text.Alpha() > 0.f;
}

std::vector<Ref<Text>> TextsShownWithin(const Node& root) {
    std::vector<Ref<Text>> texts;
    for (Text* text : root.GetAllInChildren<Text>(IncludeInactive::Yes)) {
        if (ShownWithin(text->GetNode(), root))
            texts.emplace_back(*text);
    }
    return texts;
}

} // namespace

LaidOutAhead::LaidOutAhead(Node& root) : LaidOutAhead(TextsShownWithin(root), root, Layout::RebuildHidden) {}

LaidOutAhead::LaidOutAhead(std::vector<Ref<Text>> texts, Ref<Node> root, LayOut layOut)
    : texts(std::move(texts)), root(std::move(root)), layOut(std::move(layOut)) {}

bool LaidOutAhead::FindText() {
    // Leaves `nextText` on the text it finds, so asking again without a step in between starts
    // from the same one.
    for (; nextText < texts.size(); ++nextText) {
        const Ref<Text>& text = texts[nextText];
        if (!text || Drawn(*text))
            continue;
        // The stage is tested first, so that typesetting without a root never reads `*root`.
        if (stage == Stage::Typesetting || text->GetNode().IsWithin(*root))
            return true;
    }
    return false;
}

LaidOutAhead::Stage LaidOutAhead::Next() {
    // Loops because a stage without work gives way to the next. With no root, typesetting passes
    // through `LayingOut` straight to `Done`.
    for (;;) {
        switch (stage) {
        case Stage::Typesetting:
            if (FindText())
                return stage;
            nextText = 0;
            stage = Stage::LayingOut;
            break;
        case Stage::LayingOut:
            // A root that already shows ends the work here: the boxes are skipped too, and
            // `laidOut` stays false.
            if (root && !root->IsActiveInHierarchy())
                return stage;
            stage = Stage::Done;
            break;
        case Stage::SettingInBoxes:
            if (root && FindText())
                return stage;
            stage = Stage::Done;
            break;
        case Stage::Done: return stage;
        }
    }
}

bool LaidOutAhead::Step() {
    switch (Next()) {
    case Stage::Typesetting: texts[nextText++]->PreferredWidth(); break;
    case Stage::LayingOut:
        layOut(*root);
        laidOut = true;
        // `Next` put `nextText` back to 0 on leaving the typesetting, so the second run starts at
        // the first text.
        stage = Stage::SettingInBoxes;
        break;
    case Stage::SettingInBoxes: texts[nextText++]->ReadyToDraw(Fonts::Shared().Atlas().PixelsPerUnit()); break;
    case Stage::Done: return false;
    }
    return true;
}

void LaidOutAhead::StepAll() {
    while (Step()) {
    }
}

void LaidOutAhead::SetInBoxesAgain() {
    // Before the layout there are no boxes to redo. After it, even finished work is reopened, and
    // `Step` may return true again.
    if (!laidOut)
        return;
    nextText = 0;
    stage = Stage::SettingInBoxes;
}

} // namespace Kestrun
