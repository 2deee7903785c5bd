#pragma once

namespace Kestrun {

/// One owned unit of an item that is used up.
class Consumable {
public:
    virtual ~Consumable() = default;

    /// Has the item's effect. Taking the unit away is the caller's business.
    virtual void Consume() = 0;
};

/// Starts an experience boost.
class XpBoostConsumable final : public Consumable {
public:
    explicit XpBoostConsumable(int boostID) : boostID(boostID) {}

    int BoostID() const { return boostID; }
    void Consume() override;

private:
    int boostID;
};

/// A pack of shards. It can be owned but has no effect: consuming it throws `std::logic_error`.
class DiceShardsConsumable final : public Consumable {
public:
    void Consume() override;
};

} // namespace Kestrun
