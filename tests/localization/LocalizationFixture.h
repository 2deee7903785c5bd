/*
 * Gives tests a temporary resource folder with settings, English and Polish texts and an empty
 * font file, and a stepped application running on it with its own preferences and a fake device
 * locale. The constructor writes the files once the application exists. A test may still rewrite
 * them or change the locale before its first use of LocalizationManager, and that use sees the
 * changes.
 */
#pragma once

#include "engine/app/SteppedApplication.h"
#include "engine/locale/ISystemLocale.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "localization/LocalizationManager.h"
#include "support/engine/TempFolder.h"

#include <gmock/gmock.h>

namespace Havlo::Localization {

/// An application whose resources are a few small languages, on a device that the test describes.
class LocalizationFixture : public testing::Test {
protected:
    struct FakeLocale final : Engine::ISystemLocale {
        std::string Language() const override { return language; }
        std::vector<Engine::InstalledFont> InstalledFonts() const override { return fonts; }

        std::string language = "en_US";
        std::vector<Engine::InstalledFont> fonts;
    };

    LocalizationFixture() {
        // Here en and en-GB share one resource, while de names none. The osFonts locators are
        // tried in order and heed case.
        Write("LocalizationSettings.json", R"({
            "languages": [{"id": "en", "resourceId": "en"}, {"id": "en-GB", "resourceId": "en"},
                          {"id": "pl", "resourceId": "pl"}, {"id": "de"}],
            "fonts": ["fonts/Shipped.ttf"],
            "osFonts": [{"name": "Local", "size": 44, "locators": [{"requiredNameParts": ["serif"]},
                        {"requiredNameParts": ["Serif", "Bold"]}, {"requiredNameParts": ["Light"]}]}],
            "customKeepers": ["NoSuchKeeper", "RichTextFontKeeper"],
            "customFonts": [{"keeperName": "richtext", "fontName": "Rich", "fontPath": "fonts/Shipped.ttf"}]})");
        Write("fonts/Shipped.ttf", "");
        Write("Languages/langres-en.json", R"({"fontName": "Shipped", "customFontNames": [
            {"keeperName": "nobody", "fontName": "Rich"}, {"keeperName": "richtext", "fontName": "Rich"}]})");
        Write("Languages/langres-en/all.json", R"({"hello": "Hello", "score": "{0} of {1}"})");
        Write("Languages/langres-pl/all.json", R"({"hello": {"text": "Witaj", "sizeMod": 0.95}})");
    }

    void Write(const char* file, std::string_view text) {
        // Replace returns something that tests true on failure. The assertion leaves only this
        // function, so the calling test carries on.
        ASSERT_FALSE(Engine::Files::Replace(resources / file, text));
    }

    static const std::optional<FontAsset>& RichTextFont() {
        return LocalizationManager::GetFontKeeper<Support::RichTextFontKeeper>("richtext")->Font();
    }

    // Declared before app, which takes its path during construction, and therefore destroyed after
    // it.
    TempFolder resources;
    Engine::SteppedApplication app{{.resourceFolder = resources.Path()}};
    Engine::Preferences& preferences = app.Provide<Engine::Preferences>(std::make_unique<Engine::Preferences>());
    FakeLocale& locale = app.Provide<Engine::ISystemLocale>(std::make_unique<FakeLocale>());
};

} // namespace Havlo::Localization
