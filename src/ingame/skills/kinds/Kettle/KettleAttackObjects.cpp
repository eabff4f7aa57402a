#include "ingame/skills/kinds/Kettle/KettleAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/Kettle/AttackSkillGreenOnionBullet.h"
#include "ingame/skills/kinds/Kettle/AttackSkillPotShrimpBullet.h"

std::vector<AttackObjectTable::Entry> KettleAttackObjectEntries() {
    return {
        {"AttackSkillPotShrimpBullet",
         AttackObjectBases::Object(),
         {},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillPotShrimpBullet>(
                 "AttackSkillPotShrimpBullet", AttackSkillObjectFields<AttackSkillPotShrimpBullet>().Field(
                                                   "rig", &AttackSkillPotShrimpBullet::rig));
         },
         nullptr,
         {},
         {}},
        {"AttackSkillGreenOnionBullet",
         AttackObjectBases::CommonBullet(),
         {},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillGreenOnionBullet>(
                 "AttackSkillGreenOnionBullet",
                 AttackSkillCommonBaseFields<AttackSkillGreenOnionBullet>()
                     .Field("rig", &AttackSkillGreenOnionBullet::rig)
                     .Field("accelerateOnStart", &AttackSkillGreenOnionBullet::accelerateOnStart));
         },
         nullptr,
         {},
         {}},
    };
}
