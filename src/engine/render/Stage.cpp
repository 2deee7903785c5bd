#include "engine/render/Stage.h"

#include "engine/app/AppWide.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/text/Fonts.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

/// A stretch of the survey, in tree order, that lies on one layer.
struct Run {
    DrawLayer layer;
    std::size_t first = 0;
    std::size_t end = 0;
};

/// The last survey, with room to put the next one in order.
struct Surveys {
    std::vector<StagedGraphic> last;
    std::vector<StagedGraphic> spare;
    std::vector<Run> runs;
};

AppWide<Surveys> surveys;
AppWide<DrawList> lastDrawing;

Visual* LiveVisual(Component& component) {
    return component.IsActiveAndEnabled() ? component.AsVisual() : nullptr;
}

bool IsInSight(const Graphic& graphic, const Appearance& appearance) {
    const auto reaches = [&](float overhang) {
        const Rect rect = graphic.GetNode().LocalRect();
        const Rect bounds = appearance.transform.Bounds({rect.min - overhang, rect.max + overhang});
        return !bounds.Intersection(appearance.clip).IsEmpty();
    };
    if (appearance.transform.Determinant() == 0.f)
        return false;
    if (reaches(0.f))
        return true;
    const float overhang = graphic.Overhang();
    return overhang != 0.f && reaches(overhang);
}

void Collect(const Node& node, Appearance appearance, std::vector<StagedGraphic>& staged) {
    appearance.transform = appearance.transform * node.LocalToParent();
    // Its graphics take the appearance that all of its visuals make, so they are staged once those have changed it.
    // A node has seldom more than one, and then only that one is looked at again.
    Graphic* graphic = nullptr;
    std::size_t graphics = 0;
    for (const auto& component : node.Components()) {
        if (Visual* const visual = LiveVisual(*component)) {
            if (Graphic* const each = visual->AsGraphic()) {
                graphic = each;
                ++graphics;
            } else {
                visual->Affect(appearance);
            }
        }
    }
    if (appearance.hidden)
        return;

    if (graphics == 1 && IsInSight(*graphic, appearance)) {
        staged.emplace_back(graphic, appearance);
    } else if (graphics > 1) {
        for (const auto& component : node.Components()) {
            Visual* const visual = LiveVisual(*component);
            Graphic* const each = visual ? visual->AsGraphic() : nullptr;
            if (each && IsInSight(*each, appearance))
                staged.emplace_back(each, appearance);
        }
    }
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf())
            Collect(*child, appearance, staged);
    }
}

/// Upright and whole: its rectangle covers just what its bounds do.
bool IsUpright(const Transform& transform) {
    return transform.xAxis.y == 0.f && transform.yAxis.x == 0.f;
}

bool Covers(const Rect& covered, const Rect& screen) {
    return covered.min.x <= screen.min.x && covered.min.y <= screen.min.y && covered.max.x >= screen.max.x &&
           covered.max.y >= screen.max.y;
}

/// Those in front of the last graphic that hides the whole screen, with it; all of them when none does.
std::span<const StagedGraphic> Unhidden(std::span<const StagedGraphic> staged) {
    const Rect screen{Vec2(0.f), Screen::Size()};
    for (std::size_t index = staged.size(); index-- > 0;) {
        const StagedGraphic& each = staged[index];
        if (each.graphic->HidesItsRect() && each.appearance.tint.a >= 1.f && IsUpright(each.appearance.transform) &&
            Covers(each.VisibleRect(), screen))
            return staged.subspan(index);
    }
    return staged;
}

/// Back to front: by layer, and within a layer by tree order, which is the order that the survey comes in. A layer's
/// graphics come in few runs, so that putting the runs in order costs less than sorting the graphics.
void PutInDrawingOrder(Surveys& survey) {
    std::vector<StagedGraphic>& staged = survey.last;
    std::vector<Run>& runs = survey.runs;
    runs.clear();
    for (std::size_t index = 0; index < staged.size(); ++index) {
        const DrawLayer& layer = staged[index].appearance.layer;
        if (runs.empty() || runs.back().layer != layer)
            runs.push_back({layer, index, index});
        runs.back().end = index + 1;
    }
    if (std::ranges::is_sorted(runs, {}, &Run::layer))
        return;

    std::ranges::stable_sort(runs, {}, &Run::layer);
    survey.spare.clear();
    for (const Run& run : runs)
        survey.spare.insert(survey.spare.end(), staged.begin() + static_cast<std::ptrdiff_t>(run.first),
                            staged.begin() + static_cast<std::ptrdiff_t>(run.end));
    std::swap(staged, survey.spare);
}

} // namespace

Rect StagedGraphic::VisibleRect() const {
    return appearance.transform.Bounds(graphic->GetNode().LocalRect()).Intersection(appearance.clip);
}

bool StagedGraphic::IsHitAt(Vec2 worldPoint) const {
    return graphic->IsHitTarget() && appearance.takesHits && appearance.clip.Contains(worldPoint) &&
           graphic->GetNode().LocalRect().Contains(appearance.transform.Inverse().Point(worldPoint));
}

std::span<const StagedGraphic> Stage::Survey() {
    Surveys& survey = *surveys;
    survey.last.clear();
    Collect(World::Current().Root(), {.clip = {Vec2(0.f), Screen::Size()}}, survey.last);
    PutInDrawingOrder(survey);
    return survey.last;
}

std::vector<Graphic*> Stage::HitsAt(Vec2 worldPoint) {
    std::vector<Graphic*> hits;
    for (const StagedGraphic& staged : Survey()) {
        if (staged.IsHitAt(worldPoint))
            hits.push_back(staged.graphic);
    }
    std::ranges::reverse(hits);
    return hits;
}

const DrawList& Stage::Draw(float pixelsPerUnit) {
    DrawList& list = *lastDrawing;
    SpriteCache& sprites = SpriteCache::Shared();
    list.Clear();
    sprites.BeginFrame();
    Fonts::Shared().Atlas().BeginFrame(pixelsPerUnit);

    for (const StagedGraphic& staged : Unhidden(Survey())) {
        Graphic& graphic = *staged.graphic;
        if (graphic.Alpha() <= 0.f || staged.appearance.tint.a <= 0.f)
            continue;
        Painter painter(list, sprites, staged.appearance, pixelsPerUnit, graphic.IsGray());
        Guarded([&] { graphic.Draw(painter); });
    }
    return list;
}

} // namespace Engine
