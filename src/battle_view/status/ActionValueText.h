#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Text;
}

namespace Kestrun {

/// A number that rises from a card, fades and removes itself.
class ActionValueText final : public Component {
public:
    Ref<Text> text;
    float lifetime = 2.f;
    float rise = 0.f;

    void Init(int amount, const Color& color);

private:
    void OnStart() override;
};

} // namespace Kestrun
