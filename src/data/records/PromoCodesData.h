#pragma once

#include "utility/collections/Collections.h"
#include "utility/serialization/Archive.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Kestrun {

/// The promo codes that have been redeemed, as they were typed.
class PromoCodesData {
public:
    const std::vector<std::string>& UsedCodes() const { return usedCodes; }

    /// Keeps the first of equal codes. Does not save.
    void SetUsedCodes(std::vector<std::string> codes) {
        usedCodes.clear();
        for (std::string& code : codes) {
            if (!Contains(usedCodes, code))
                usedCodes.push_back(std::move(code));
        }
    }

    void Describe(Archive& archive) { archive.Field("usedCodes", usedCodes); }

private:
    std::vector<std::string> usedCodes;
};

} // namespace Kestrun
