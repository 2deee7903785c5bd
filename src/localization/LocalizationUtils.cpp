/*
 * Answers localization's questions about the device and the scene. The system's language is cut
 * down to a code and looked up in a fixed table, while the label searches start from the current
 * world's root on each call.
 */
#include "localization/LocalizationUtils.h"

#include "engine/locale/ISystemLocale.h"
#include "engine/scene/World.h"
#include "localization/labels/LabelInterfaces.h"
#include "utility/Prelude.h"

#include <algorithm>
#include <array>

namespace Havlo::Localization::LocalizationUtils {
namespace {

struct KnownLanguage {
    std::string_view code;
    std::string_view id;
};

// The ids of Danish and Japanese are meant to differ from their codes.
constexpr auto KnownLanguages = std::to_array<KnownLanguage>({
    {"en", "en"}, {"pl", "pl"}, {"de", "de"}, {"da", "dk"}, {"es", "es"}, {"fr", "fr"}, {"hu", "hu"},
    {"id", "id"}, {"it", "it"}, {"ja", "jp"}, {"ko", "ko"}, {"nl", "nl"}, {"pt", "pt"}, {"ru", "ru"},
    {"th", "th"}, {"tr", "tr"}, {"zh", "zh"}, {"vi", "vi"}, {"ar", "ar"}, {"", "xx"},
});

} // namespace

// `en_US` is cut to `en`, and `da_DK` to `da`, which gives `dk`. `zh_CN` stays whole, matches no
// entry and gives the default, while plain `zh` gives `zh`.
std::string GetSystemLanguageId(std::string_view defaultLanguageId) {
    const auto* locale = Application::Current().FindService<ISystemLocale>();
    // Without a locale service the code is empty and still goes through the table, not straight to
    // the default.
    const std::string language = locale ? locale->Language() : std::string();
    // With a region, Chinese is simplified or traditional, and neither has an id.
    const std::string code = language.starts_with("zh_") ? language : language.substr(0, language.find('_'));
    const auto known = std::ranges::find(KnownLanguages, code, &KnownLanguage::code);
    return std::string(known != KnownLanguages.end() ? known->id : defaultLanguageId);
}

std::vector<IFontLabel*> GetAllSceneFontLabels() {
    return World::Current().Root().GetAllInChildren<IFontLabel>(IncludeInactive::Yes);
}

std::vector<ILocalizedLabel*> GetAllSceneLocalizedLabels() {
    return World::Current().Root().GetAllInChildren<ILocalizedLabel>(IncludeInactive::Yes);
}

std::string GetPath(const Node* node) {
    return node ? node->Path() : "null";
}

} // namespace Havlo::Localization::LocalizationUtils
