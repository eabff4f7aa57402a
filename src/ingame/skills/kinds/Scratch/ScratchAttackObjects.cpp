/*
 * Describes the scratch's three attack objects to the attack-object table. Each entry ties an
 * object name and its loaded kind to a skill kind, and carries two functions: one registers the
 * component type with its template fields, the other sets up an object from bare level parameters.
 * The setup functions have no live process or target to draw on, so they fill in fixed angles and
 * flags, and read the remaining values through PlayerSkillProcessScratch.
 */
#include "ingame/skills/kinds/Scratch/ScratchAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/Scratch/AttackSkillScratch.h"
#include "ingame/skills/kinds/Scratch/PlayerSkillProcessScratch.h"

namespace {

using Kind = AttackObjectTable::Kind;
using ScratchSkillKind = SkillDefs::Kind;
using ScratchProcess = PlayerSkillProcessScratch;

constexpr int kCountlessCats = static_cast<int>(ScratchProcess::EvolvedSubEffectIndex::CountlessCats);

}  // namespace

// The setup functions downcast with an unchecked static_cast, so each must be handed an object of
// its own entry's type. The positions listed for the versatile parameters come from the process's
// enums and follow any change there.
std::vector<AttackObjectTable::Entry> ScratchAttackObjectEntries() {
    return {
        {"AttackSkillScratch",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillScratch, ScratchSkillKind::Scratch}},
         [](engine::ComponentRegistry& registry) {
             // The scratch adds no fields of its own to the common ones.
             registry.Register<AttackSkillScratch>("AttackSkillScratch",
                                                   AttackSkillCommonBaseFields<AttackSkillScratch>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Takes the slow-down speed through CreateExtraParam, as the process does for a
             // normal scratch, so both read the same position with the same default of 0.
             static_cast<AttackSkillScratch&>(object).Setup(
                 playerId, &params, attackPower, shieldDamageRate, 0.0f,
                 ScratchProcess::CreateExtraParam(params).SlowDownSpeedRate);
         },
         {{static_cast<int>(ScratchProcess::VersatileIndex::SlowDownSpeedRate), "SlowDownSpeedRate",
           AttackObjectTable::Reader::Rate}},
         {}},
        // A boss cat of the sweep has no target: it flies on in its first direction.
        {"AttackSkillEvolvedScratch",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillEvolvedScratch, ScratchSkillKind::EvolvedScratch}},
         [](engine::ComponentRegistry& registry) {
             using BossCat = AttackSkillEvolvedScratch;
             // Each string names a template field and is paired with the member that receives it.
             // Renaming a member is harmless, but changing a string breaks its link to the
             // template.
             registry.Register<BossCat>("AttackSkillEvolvedScratch",
                                        AttackSkillCommonBaseFields<BossCat>()
                                            .Field("effectAnimator", &BossCat::effectAnimator)
                                            .Field("offsetTransform", &BossCat::offsetTransform)
                                            .Field("bossCatObjectRoot", &BossCat::bossCatObjectRoot)
                                            .Field("bossCatObjectList", &BossCat::bossCatObjectList));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The empty braces make a default target info, which stands for having no target.
             static_cast<AttackSkillEvolvedScratch&>(object).Setup(playerId, &params, attackPower,
                                                                   shieldDamageRate, {});
         },
         {{static_cast<int>(ScratchProcess::BossCatVersatileIndex::SlowDownSpeedRate), "SlowDownSpeedRate",
           AttackObjectTable::Reader::Rate},
          {static_cast<int>(ScratchProcess::BossCatVersatileIndex::BossCatOffset), "BossCatOffset",
           AttackObjectTable::Reader::Rate}},
         {}},
        // Small cats of the sweep fly from the lend along angle 0 with the evolved row's sub-effect.
        {"AttackSkillEvolvedScratchCountlessCats",
         AttackObjectBases::CommonBullet(),
         {{Kind::AttackSkillEvolvedScratchCountlessCats, ScratchSkillKind::EvolvedScratch}},
         [](engine::ComponentRegistry& registry) {
             using Cat = AttackSkillEvolvedScratchCountlessCats;
             // rig and accelerateOnStart are inherited from the bullet side of the class, so they
             // are listed here beside the cat's own three fields.
             registry.Register<Cat>("AttackSkillEvolvedScratchCountlessCats",
                                    AttackSkillCommonBaseFields<Cat>()
                                        .Field("rig", &Cat::rig)
                                        .Field("accelerateOnStart", &Cat::accelerateOnStart)
                                        .Field("effectAnimator", &Cat::effectAnimator)
                                        .Field("offsetTransform", &Cat::offsetTransform)
                                        .Field("catObjectList", &Cat::catObjectList));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The small cats' values sit in a sub-effect of the evolved level. If that is
             // missing, the level's own parameters are used, so Setup still gets a valid pointer.
             const Skill::LevelParams* cats = PlayerSkillProcessBase::SubEffect(params, kCountlessCats);
             // The last three arguments are the angle, the cat order and the left flag.
             static_cast<AttackSkillEvolvedScratchCountlessCats&>(object).Setup(
                 playerId, cats ? cats : &params, attackPower, shieldDamageRate, 0.0f, 0, true);
         },
         {},
         {}},
    };
}
