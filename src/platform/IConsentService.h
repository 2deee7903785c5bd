#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// Knows whether the law of the player's region asks for a consent form, and shows it.
class IConsentService {
public:
    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~IConsentService() = default;

    virtual void UpdateConsentInformation(Done done) = 0;
    /// Answers when the form is dismissed, or when none is needed.
    virtual void LoadAndShowFormIfRequired(Done done) = 0;
};

} // namespace Platform
