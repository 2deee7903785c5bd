#pragma once

#include "localization/fonts/FontAsset.h"
#include "utility/Namespaces.h"
#include "utility/serialization/Archive.h"

#include <optional>
#include <string>
#include <vector>

namespace Havlo::Localization {

/// Text materials whose letters follow the plain-text font of the current language.
struct LocalizationFontMaterials {
    struct Material {
        std::string name;
        /// The font whose letters it is textured with.
        std::optional<FontAsset> mainTexture;

        void Describe(Archive& archive) { archive.Field("name", name); }
    };

    std::vector<std::optional<Material>> materials;

    void SetFontTexture(const FontAsset& font) {
        for (std::optional<Material>& material : materials) {
            if (material)
                material->mainTexture = font;
        }
    }

    void Describe(Archive& archive) { archive.Field("materials", materials); }
};

} // namespace Havlo::Localization
