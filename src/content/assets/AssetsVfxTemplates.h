#pragma once

#include "content/ContentScriptable.h"

#include <string>
#include <vector>

namespace Content {

/// The visual effects of the battle's events, each by the name under which the battle's presentation builds it.
class AssetsVfxTemplates : public AssetsScriptable<AssetsVfxTemplates> {
public:
    std::vector<std::string> basicAttacks;
    std::vector<std::string> damage;
    std::vector<std::string> rangedAttacks;
    std::vector<std::string> globalAttacks;
    std::vector<std::string> shieldDamage;
    std::vector<std::string> shieldBreak;
    std::vector<std::string> gainHeal;
    std::vector<std::string> gainStamina;
    std::vector<std::string> cleanse;
    std::vector<std::string> buff;
    std::vector<std::string> debuff;
    std::vector<std::string> shackle;
    std::vector<std::string> venom;

    void Describe(Archive& archive);
};

} // namespace Content
