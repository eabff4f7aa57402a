/*
 * Gives the component registry a name and, where there is one, a field list for each shared
 * attack-object base, then lets the attack-object table add its own classes. The field lists are
 * built per concrete class, and the bullet extends the common list with two members of its own.
 */
#include "ingame/skills/framework/AttackSkillComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonEffect.h"
#include "ingame/skills/framework/AttackSkillCommonParticleCollider.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"

void RegisterAttackSkillComponents(engine::ComponentRegistry& registry) {
    registry.Register<AttackSkillCommonBullet>(
        "AttackSkillCommonBullet",
        AttackSkillCommonBaseFields<AttackSkillCommonBullet>()
            .Field("rig", &AttackSkillCommonBullet::rig)
            .Field("accelerateOnStart", &AttackSkillCommonBullet::accelerateOnStart));
    registry.Register<AttackSkillCommonStational>("AttackSkillCommonStational",
                                                  AttackSkillCommonBaseFields<AttackSkillCommonStational>());
    registry.Register<AttackSkillCommonEffect>("AttackSkillCommonEffect",
                                               AttackSkillObjectFields<AttackSkillCommonEffect>());
    // Registered by name alone, with no field list.
    registry.Register<AttackSkillCommonParticleCollider>("AttackSkillCommonParticleCollider");
    // The default table registers its own classes, so they need no line here.
    AttackObjectTable::Default().RegisterComponents(registry);
}
