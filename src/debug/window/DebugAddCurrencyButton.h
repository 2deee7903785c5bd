#pragma once

#include "debug/DebugElement.h"

namespace Engine {
class Dropdown;
class TextField;
} // namespace Engine

namespace Kestrun {
class CurrencyData;
}

namespace Kestrun::Debugs {

/// A form that adds to, or sets, any balance of the account. Meant: it neither saves nor reports the change.
class DebugAddCurrencyButton final : public DebugElement {
public:
    Ref<Dropdown> dropdown;
    Ref<TextField> inputField;

    /// Meant: a negative amount changes nothing, but is announced all the same.
    void Add() const;
    void Set() const;

private:
    void OnStart() override;
    void Apply(void (CurrencyData::*change)(int)) const;
};

} // namespace Kestrun::Debugs
