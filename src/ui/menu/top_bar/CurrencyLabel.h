#pragma once

#include "content/enums/CurrencyType.h"
#include "utility/Prelude.h"

namespace Engine {
class Text;
}

namespace Kestrun {

/// Shows the balance of one currency, and follows it.
class CurrencyLabel final : public Component {
public:
    explicit CurrencyLabel(CurrencyType currencyType) : currencyType(currencyType) {}

    void Refresh();

    /// The first text below the label, unless it is set.
    Ref<Text> currencyText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Refresh(); }

    CurrencyType currencyType;
};

} // namespace Kestrun
