/*
 * Binds each list of effect names to its own field name, the same as the member's. Those texts are
 * the link to the stored data, so renaming a member must leave its text alone.
 */
#include "content/assets/AssetsVfxTemplates.h"

namespace Content {

void AssetsVfxTemplates::Describe(Archive& archive) {
    archive.Field("basicAttacks", basicAttacks);
    archive.Field("damage", damage);
    archive.Field("rangedAttacks", rangedAttacks);
    archive.Field("globalAttacks", globalAttacks);
    archive.Field("shieldDamage", shieldDamage);
    archive.Field("shieldBreak", shieldBreak);
    archive.Field("gainHeal", gainHeal);
    archive.Field("gainStamina", gainStamina);
    archive.Field("cleanse", cleanse);
    archive.Field("buff", buff);
    archive.Field("debuff", debuff);
    archive.Field("shackle", shackle);
    archive.Field("venom", venom);
}

} // namespace Content
