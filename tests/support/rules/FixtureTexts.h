#pragma once

#include "engine/app/Application.h"
#include "localization/LocalizationSource.h"

#include <memory>
#include <utility>
#include <vector>

/// Takes the place of the shipped texts, so that rewording them never breaks a test. An id that it was not given
/// translates to itself. Call `Install` before anything is translated:
///
///     FixtureTexts::Install({{"venom_desc", "{0} damage for {1} turns"}});
class FixtureTexts final : public Havlo::Localization::ILocalizationSource {
public:
    using Texts = std::vector<Havlo::Localization::LocalizedText>;

    explicit FixtureTexts(Texts texts) : texts(std::move(texts)) {}

    static void Install(Texts texts = {}) {
        Engine::Application::Current().Provide<ILocalizationSource>(std::make_unique<FixtureTexts>(std::move(texts)));
    }

    std::optional<Havlo::Localization::LocalizationSettings> LoadSettings(std::string_view) const override {
        return Havlo::Localization::LocalizationSettings{.showIdForMissingId = true};
    }
    std::optional<Havlo::Localization::LanguageResource> LoadLanguage(std::string_view) const override {
        return Havlo::Localization::LanguageResource{.localizedStrings = texts};
    }

private:
    Texts texts;
};
