#pragma once

#include "engine/render/Graphic.h"
#include "utility/Prelude.h"

namespace Utility::Core {

/// Switches the graphic on its node between its own look and gray. Screens use `Kestrun::GrayableGraphic` instead.
class GrayableGraphic : public Component {
public:
    void SetGrayedOut(bool grayedOut) {
        TryInit();
        graphic->SetGray(grayedOut || originallyGray);
    }

    void TryInit() {
        if (!graphic)
            Init();
    }

    /// Takes the graphic's present look as its own.
    void Init() {
        graphic = GetNode().Get<Graphic>();
        originallyGray = graphic->IsGray();
    }

    bool forceGrayOnStart = false;

private:
    void OnCreate() override {
        if (forceGrayOnStart)
            SetGrayedOut(true);
        else
            TryInit();
    }

    Ref<Graphic> graphic;
    bool originallyGray = false;
};

} // namespace Utility::Core
