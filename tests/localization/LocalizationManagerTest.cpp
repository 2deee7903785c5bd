/*
 * Exercises the static calls of LocalizationManager: how a language is chosen, which texts and
 * fonts come with it, and what the preferences remember. Fixture tests arrange files, preferences
 * or the fake locale and then ask for a text or font, which loads the language on first use. The
 * last test uses the application's default resources instead.
 */
#include "localization/LocalizationManager.h"

#include "localization/LocalizationFixture.h"
#include "support/engine/ExpectedErrors.h"

namespace Havlo::Localization {
namespace {

using LocalizationManagerTest = LocalizationFixture;
using Manager = LocalizationManager;

TEST_F(LocalizationManagerTest, MergesTheFilesOfALanguageAndFillsPlaceholders) {
    Write("Languages/langres-en/more.json", R"({"bye": "Bye"})");

    EXPECT_EQ(Translate("hello"), "Hello");
    EXPECT_EQ(Translate("bye"), "Bye");
    EXPECT_EQ(Translate("score", 3, "five"), "3 of five");
    // Without arguments the text is returned unformatted, so its placeholders survive. One
    // argument for two placeholders is an error instead, and gives #FOARGH.
    EXPECT_EQ(Translate("score"), "{0} of {1}");

    const ExpectedErrors errors("score");
    EXPECT_EQ(Translate("score", 3), "#FOARGH");
}

TEST_F(LocalizationManagerTest, ReportsAMissingIdOnceButNotWhenOnlyAsked) {
    EXPECT_FALSE(Manager::Has("lost"));
    EXPECT_EQ(Manager::MissingId("lost"), "#ARGH");

    const ExpectedErrors errors("lost");
    EXPECT_EQ(Translate("lost"), "#ARGH");
    EXPECT_EQ(Translate("lost", 1), "#ARGH");
    // Two failed translations, plain and formatted, make one report. Has and MissingId above did
    // not use it up.
    EXPECT_EQ(errors.Count(), 1);
}

TEST_F(LocalizationManagerTest, CanShowMissingIdsUnformatted) {
    // This replaces the fixture's settings whole, so no language is defined and the id comes back
    // as it is, its {0} not filled with 1.
    Write("LocalizationSettings.json", R"({"showIdForMissingId": true})");

    EXPECT_EQ(Translate("lost{0}", 1), "lost{0}");
}

TEST_F(LocalizationManagerTest, ReportsRepeatedIdsAndBrokenFilesAndKeepsTheRest) {
    Write("Languages/langres-en/z1.json", R"({"hello": "Hi", "twin": "a", "twin": "b"})");
    Write("Languages/langres-en/z2.json", R"({"cut": )");
    const ExpectedErrors repeats("already given");
    const ExpectedErrors broken("z2.json");

    EXPECT_EQ(Translate("hello"), "Hi");
    EXPECT_EQ(Translate("twin"), "b");
    // One report is for hello, given in all.json and again in z1.json, the other for twin, given
    // twice within z1.json. The later value wins both times.
    EXPECT_EQ(repeats.Count(), 2);
}

TEST_F(LocalizationManagerTest, WithoutSettingsKnowsNoLanguage) {
    std::filesystem::remove(resources / "LocalizationSettings.json");

    Manager::SwitchTo("en");

    EXPECT_FALSE(Manager::Has("hello"));
    EXPECT_FALSE(preferences.HasKey("Lang"));
}

TEST_F(LocalizationManagerTest, FollowsTheDeviceAndFallsBackToEnglish) {
    locale.language = "pl_PL";
    EXPECT_EQ(Translate("hello"), "Witaj");

    // The device's code is first mapped to an id, such as ja_JP to jp. None of these ids but en is
    // in the fixture's settings, so the current language is en in every case.
    for (const auto& [device, id] : std::vector<std::pair<std::string, std::string>>{
             {"ja_JP", "jp"}, {"da", "dk"}, {"zh", "zh"}, {"zh_TW", "en"}, {"sv_SE", "en"}, {"", "xx"}}) {
        locale.language = device;
        Manager::RefreshLang();
        EXPECT_EQ(Manager::SystemLangId(), id);
        EXPECT_EQ(Manager::CurrentLangId(), "en") << device;
    }
}

TEST_F(LocalizationManagerTest, TheSettingsMayOverruleTheDevice) {
    Write("LocalizationSettings.json", R"({"languageSource": "App", "appLanguageId": "pl"})");

    EXPECT_EQ(Translate("hello"), "Witaj");
}

TEST_F(LocalizationManagerTest, RemembersOnlyAForcedLanguage) {
    // SwitchTo changes the language without storing it, and forcing an undefined language changes
    // neither the current one nor the preferences.
    Manager::SwitchTo("pl");
    Manager::ForceLanguage("klingon");
    EXPECT_EQ(Manager::CurrentLangId(), "pl");
    EXPECT_EQ(preferences.GetString("Lang"), "");

    Manager::ForceLanguage("pl");
    Manager::SwitchTo("en");
    EXPECT_EQ(Translate("hello"), "Hello");
    EXPECT_EQ(preferences.GetString("Lang"), "pl");

    // Refreshing drops the switch to en and returns to the stored pl.
    Manager::RefreshLang();
    EXPECT_EQ(Translate("hello"), "Witaj");

    // Clearing needs no refresh: the device still says en_US, so English is back at once.
    Manager::ClearForcedLanguage();
    EXPECT_EQ(Translate("hello"), "Hello");
    EXPECT_EQ(preferences.GetString("Lang"), "");
}

TEST_F(LocalizationManagerTest, TurnsTheOldEnglishFlagIntoARememberedLanguage) {
    preferences.SetInt("ForcedEn", 1);
    preferences.SetString("Lang", "pl");

    EXPECT_TRUE(Manager::ForceEnglish());
    EXPECT_FALSE(preferences.HasKey("ForcedEn"));
    EXPECT_EQ(preferences.GetString("Lang"), "en");
}

TEST_F(LocalizationManagerTest, ASharedResourceKeepsTheFontsAndAMissingOneKeepsTheTexts) {
    const FontAsset marker{"Marker"};
    Manager::SetCurrentFont(marker);
    // Since en-GB uses the resource of en, the marker stays. Loading the fonts again would have
    // put Shipped in its place.
    Manager::SwitchTo("en-GB");
    EXPECT_EQ(Manager::CurrentFont(), marker);
    EXPECT_TRUE(RichTextFont());

    EXPECT_EQ(Manager::GetLanguageResourceName("de"), "main");
    // The fixture writes no resource called main, so the English texts remain while both fonts are
    // dropped.
    Manager::SwitchTo("de");
    EXPECT_EQ(Translate("hello"), "Hello");
    EXPECT_FALSE(Manager::CurrentFont());
    EXPECT_FALSE(RichTextFont());
}

TEST_F(LocalizationManagerTest, TakesAShippedFontThenALocatedOneThenACommonOne) {
    locale.fonts = {{"Arial"}, {"Roboto-Regular"}, {"Serif-Light"}, {"Wide-Bold"}, {"Wide-Serif-Bold"}};
    EXPECT_EQ(Manager::CurrentFont()->name, "Shipped");

    ASSERT_TRUE(Manager::LoadFont("Local"));
    // "serif" matches nothing because of its case. The next locator needs both Serif and Bold,
    // which only Wide-Serif-Bold has, and it comes before the one that would take Serif-Light.
    EXPECT_EQ(Manager::CurrentFont(), (FontAsset{"Wide-Serif-Bold", {}, 44}));

    ASSERT_TRUE(Manager::LoadFont("Unknown"));
    // Arial stands first on the device, yet Roboto-Regular is taken, so the device's order does
    // not decide.
    EXPECT_EQ(Manager::CurrentFont(), (FontAsset{"Roboto-Regular", {}, 60}));

    locale.fonts.clear();
    EXPECT_FALSE(Manager::LoadFont("Local"));
}

TEST(ShippedLanguages, LoadWithoutMistakesAndWithTheirFonts) {
    const Engine::SteppedApplication app;

    for (const std::string& language : Manager::GetAllDefinedLanguages()) {
        Manager::SwitchTo(language);
        EXPECT_TRUE(Manager::CurrentFont()) << language;
        EXPECT_TRUE(Manager::GetFontKeeper<Support::RichTextFontKeeper>("richtext")->Font()) << language;
    }
    // Fails if no languages were found, when the loop above would pass without checking anything.
    EXPECT_TRUE(Manager::HasLanguage("en"));
}

} // namespace
} // namespace Havlo::Localization
