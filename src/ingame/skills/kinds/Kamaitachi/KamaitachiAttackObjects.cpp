/*
 * Lists the table entries for the whirlwind, its finishing blow and the two assist objects, which
 * are common stational objects. An entry ties object kinds to skill kinds and carries a setup
 * lambda that casts the generic object to its class. The main objects read the row they are given,
 * whereas the two finishing ones first look up its Finish sub-effect and are left without setup if
 * there is none.
 */
#include "ingame/skills/kinds/Kamaitachi/KamaitachiAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/Kamaitachi/AttackSkillKamaitachi.h"
#include "ingame/skills/kinds/Kamaitachi/PlayerSkillProcessKamaitachi.h"

std::vector<AttackObjectTable::Entry> KamaitachiAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Reader = AttackObjectTable::Reader;
    using Versatile = PlayerSkillProcessKamaitachi::VersatileIndex;
    // The lambdas below capture this index by value because the table keeps them after this
    // function has returned.
    const int finish = static_cast<int>(PlayerSkillProcessKamaitachi::SubEffectIndex::Finish);
    // Shared by both assist entries. It takes a pointer so that the result of a sub-effect lookup
    // can be passed straight in; null leaves the object untouched. The cast is unchecked, so the
    // object must be a stational one.
    const auto stationalFromRow = [](const Skill::LevelParams* params, AttackSkillObject& object,
                                     int playerId, float attackPower, float shieldDamageRate) {
        if (params)
            PlayerSkillProcessKamaitachi::SetupRagingDemonObject(
                static_cast<AttackSkillCommonStational&>(object), playerId, *params, attackPower,
                shieldDamageRate);
    };
    return {
        {"AttackSkillKamaitachi",
         AttackObjectBases::Object(),
         {{Kind::AttackSkillKamaitachi, SkillKind::Kamaitachi},
          {Kind::AttackSkillEvolvedKamaitachi, SkillKind::EvolvedKamaitachi}},
         [](engine::ComponentRegistry& registry) {
             // Beyond the common fields, particleObjects is bound by name so that a template can
             // fill it; Setup then picks one of its objects to show.
             registry.Register<AttackSkillKamaitachi>(
                 "AttackSkillKamaitachi", AttackSkillObjectFields<AttackSkillKamaitachi>().Field(
                                              "particleObjects", &AttackSkillKamaitachi::particleObjects));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Set up this way, the whirlwind is not destroyed by walls and reports its
             // disappearance to nobody.
             static_cast<AttackSkillKamaitachi&>(object).Setup(playerId, &params, attackPower,
                                                               shieldDamageRate, false, nullptr);
         },
         {{static_cast<int>(Versatile::ParticleIndex), "ParticleIndex", Reader::Int},
          {static_cast<int>(Versatile::AttackNum), "AttackNum", Reader::Int},
          {static_cast<int>(Versatile::Interval), "Interval", Reader::Rate}},
         {}},
        {"AttackSkillKamaitachiFinish",
         AttackObjectBases::Object(),
         {{Kind::AttackSkillEvolvedKamaitachiFinish, SkillKind::EvolvedKamaitachi}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillKamaitachiFinish>(
                 "AttackSkillKamaitachiFinish", AttackSkillObjectFields<AttackSkillKamaitachiFinish>());
         },
         [finish](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                  const Skill::LevelParams& params) {
             // The incoming row is the evolved whirlwind's, which belongs to another object; the
             // blow's own figures sit in the sub-effect.
             if (const Skill::LevelParams* blow = PlayerSkillProcessBase::SubEffect(params, finish))
                 static_cast<AttackSkillKamaitachiFinish&>(object).Setup(playerId, blow, attackPower,
                                                                         shieldDamageRate, false, nullptr);
         },
         {},
         {{finish, "Finish"}}},
        {"AttackSkillCommonStational",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackAssistSkillEvolvedKamaitachi, SkillKind::AssistEvolvedKamaitachi}},
         nullptr,
         [stationalFromRow](AttackSkillObject& object, int playerId, float attackPower,
                            float shieldDamageRate, const Skill::LevelParams& params) {
             // The assist whirlwind uses the row itself, so the pointer is never null here.
             stationalFromRow(&params, object, playerId, attackPower, shieldDamageRate);
         },
         {},
         {}},
        {"AttackSkillCommonStational",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackAssistSkillEvolvedKamaitachiFinish, SkillKind::AssistEvolvedKamaitachi}},
         nullptr,
         [stationalFromRow, finish](AttackSkillObject& object, int playerId, float attackPower,
                                    float shieldDamageRate, const Skill::LevelParams& params) {
             // This entry names the same class and skill kind as the one above and stays separate
             // because its figures come from another row. A missing Finish gives null, which the
             // shared lambda skips.
             stationalFromRow(PlayerSkillProcessBase::SubEffect(params, finish), object, playerId,
                              attackPower, shieldDamageRate);
         },
         {},
         {{finish, "Finish"}}},
    };
}
