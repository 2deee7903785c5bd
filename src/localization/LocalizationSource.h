#pragma once

#include "localization/LanguageResource.h"
#include "localization/LocalizationSettings.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace Havlo::Localization {

/// Where the settings and the languages are read from. An application that was given none reads its resources.
class ILocalizationSource {
public:
    virtual ~ILocalizationSource() = default;

    virtual std::optional<LocalizationSettings> LoadSettings(std::string_view path) const = 0;
    virtual std::optional<LanguageResource> LoadLanguage(std::string_view path) const = 0;
};

/// Reads JSON files, and logs each mistake in them as an error. A language at PATH has its fonts in PATH.json and its
/// texts in the files of the folder PATH, each `{"id": "text"}` or `{"id": {"text": "...", "sizeMod": 0.9}}`.
class LocalizationFiles final : public ILocalizationSource {
public:
    explicit LocalizationFiles(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<LocalizationSettings> LoadSettings(std::string_view path) const override;
    std::optional<LanguageResource> LoadLanguage(std::string_view path) const override;

private:
    std::filesystem::path folder;
};

} // namespace Havlo::Localization
