/*
 * Builds the one table entry by which the blade component, used by both the Cutter and the
 * Guillotine form, is registered and set up. The setup lambda receives a generic attack object,
 * casts it to the blade and hands on the level row together with a target worked out from the
 * object's own position.
 */
#include "ingame/skills/kinds/GuillotineCutter/GuillotineCutterAttackObjects.h"

#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/GuillotineCutter/AttackSkillGuillotineCutter.h"
#include "ingame/skills/kinds/GuillotineCutter/PlayerSkillProcessGuillotineCutter.h"

std::vector<AttackObjectTable::Entry> GuillotineCutterAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Reader = AttackObjectTable::Reader;
    using Versatile = PlayerSkillProcessGuillotineCutter::VersatileIndex;
    return {
        // A blade of the sweep is thrown 3 units to the right of where it stands.
        {"AttackSkillGuillotineCutter",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillCutter, SkillKind::Cutter}, {Kind::AttackSkillGuillotine, SkillKind::Guillotine}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillGuillotineCutter>(
                 "AttackSkillGuillotineCutter", AttackSkillCommonBaseFields<AttackSkillGuillotineCutter>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The cast is unchecked, so the object must really be a blade. It must also stand in
             // its final place beforehand, since the target follows from its position: from (2, 5,
             // 0) it aims at (5, 5, 0).
             static_cast<AttackSkillGuillotineCutter&>(object).Setup(
                 playerId, attackPower, shieldDamageRate, &params,
                 object.transform()->position() + engine::Vector3(3.0f, 0.0f, 0.0f));
         },
         {{static_cast<int>(Versatile::BrekingAccell), "BrekingAccell", Reader::Rate}},
         {}},
    };
}
