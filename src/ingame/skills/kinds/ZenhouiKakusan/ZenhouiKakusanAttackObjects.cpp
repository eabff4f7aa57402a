/*
 * Builds the table entries that tie this skill's loaded attack objects to their skill kinds. The
 * plain shot and the explosion come from shared entry helpers, while the converging bullet has an
 * entry of its own, because it needs its own component registration and a setup that takes a goal.
 */
#include "ingame/skills/kinds/ZenhouiKakusan/ZenhouiKakusanAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/ZenhouiKakusan/AttackSkillEvolvedZenhouiKakusan.h"
#include "ingame/skills/kinds/ZenhouiKakusan/PlayerSkillProcessZenhouiKakusan.h"

std::vector<AttackObjectTable::Entry> ZenhouiKakusanAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    return {
        CommonShotEntry({{Kind::AttackSkillZenhouiKakusan, SkillKind::ZenhouiKakusan}}),
        {"AttackSkillEvolvedZenhouiKakusan",
         AttackObjectBases::CommonBullet(),
         {{Kind::AttackSkillEvolvedZenhouiKakusan, SkillKind::EvolvedZenhouiKakusan},
          {Kind::AttackAssistSkillEvolvedZenhouiKakusan, SkillKind::AssistEvolvedZenhouiKakusan}},
         [](engine::ComponentRegistry& registry) {
             // The field list is built for the derived class, with the rig added to the common
             // base fields, so a template can fill both.
             registry.Register<AttackSkillEvolvedZenhouiKakusan>(
                 "AttackSkillEvolvedZenhouiKakusan",
                 AttackSkillCommonBaseFields<AttackSkillEvolvedZenhouiKakusan>().Field(
                     "rig", &AttackSkillEvolvedZenhouiKakusan::rig));
         },
         // A bullet of the sweep flies along +x toward a goal it never reaches.
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The goal lies 100 units to the side of the flight line, so the nearest point of a
             // step stays 100 away: a squared distance of 10000 against the 0.05 that counts as
             // arrival. With no arrival to report, the callback is null.
             static_cast<AttackSkillEvolvedZenhouiKakusan&>(object).Setup(
                 playerId, &params, attackPower, shieldDamageRate, 0.0f,
                 object.transform()->position() + engine::Vector3(0.0f, 100.0f, 0.0f), nullptr);
         },
         {},
         {}},
        CommonStationalEntry(
            {{Kind::AttackSkillEvolvedZenhouiKakusanExplosion, SkillKind::EvolvedZenhouiKakusan},
             {Kind::AttackAssistSkillEvolvedZenhouiKakusanExplosion, SkillKind::AssistEvolvedZenhouiKakusan}},
            static_cast<int>(PlayerSkillProcessZenhouiKakusan::SubEffectIndex::Explosion), "Explosion", false,
            true),
    };
}
