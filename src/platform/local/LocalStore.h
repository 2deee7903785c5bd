#pragma once

#include "engine/events/Event.h"
#include "platform/IStore.h"
#include "platform/local/AnswerQueue.h"

#include <optional>

namespace Platform {

/// A store that takes no money. A purchase opens a checkout, which a dialog or a test then confirms or cancels.
///
/// What is owned is noted among the preferences, so that it reaches the disk together with the goods.
class LocalStore final : public IStore {
public:
    explicit LocalStore(Engine::Application& app) : answers(app) {}

    void Initialize(std::vector<StoreProduct> products) override;
    std::string PriceText(std::string_view productId) const override;
    void Purchase(std::string_view productId, Done done) override;

    /// The product that waits for the player's decision, or null.
    const StoreProduct* Checkout() const { return checkout ? &checkout->product : nullptr; }
    /// Neither does anything without a checkout.
    void Confirm() { Decide(true); }
    void Cancel() { Decide(false); }

    Engine::Event<> OnCheckoutOpened;
    AnswerQueue answers;

private:
    struct OpenCheckout {
        StoreProduct product;
        Done done;
    };

    const StoreProduct* Find(std::string_view productId) const;
    void Decide(bool confirmed);

    std::vector<StoreProduct> catalogue;
    std::optional<OpenCheckout> checkout;
    /// From the checkout's opening until its answer.
    bool isBusy = false;
};

} // namespace Platform
