/*
 * Registers the slash component under its class name, on top of the common attack-object fields,
 * so that templates can create it.
 */
#include "ingame/skills/kinds/Katana/KatanaAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/Katana/AttackSkillKatana.h"

std::vector<AttackObjectTable::Entry> KatanaAttackObjectEntries() {
    return {{"AttackSkillKatana",
             AttackObjectBases::Object(),
             {},
             [](engine::ComponentRegistry& registry) {
                 // The quoted field name is the key by which a template fills boxCollider, so
                 // renaming it breaks templates that use it.
                 registry.Register<AttackSkillKatana>("AttackSkillKatana",
                                                      AttackSkillObjectFields<AttackSkillKatana>().Field(
                                                          "boxCollider", &AttackSkillKatana::boxCollider));
             },
             nullptr,
             {},
             {}}};
}
