/*
 * Supplies the table entries for the hammer, the ice crash and the shockwaves. The first two
 * register their template fields and set an object up directly from a level row, without a running
 * process. They borrow the process's own index enums, parameter reader and sub-effect lookup, so a
 * change to the row layout there carries over to here. The shockwaves need no class of their own
 * and go through the shared stational entry.
 */
#include "ingame/skills/kinds/ThunderHammer/ThunderHammerAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/ThunderHammer/AttackSkillThunderHammer.h"
#include "ingame/skills/kinds/ThunderHammer/PlayerSkillProcessThunderHammer.h"

std::vector<AttackObjectTable::Entry> ThunderHammerAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Process = PlayerSkillProcessThunderHammer;
    using Reader = AttackObjectTable::Reader;
    // Takes auto because both the versatile indices and the sub-effect indices pass through it.
    const auto at = [](auto index) { return static_cast<int>(index); };
    return {
        {"AttackSkillThunderHammer",
         AttackObjectBases::CommonBullet(),
         {{Kind::AttackSkillThunderHammer, SkillKind::ThunderHammer},
          {Kind::AttackSkillEvolvedThunderHammer, SkillKind::EvolvedThunderHammer}},
         [](engine::ComponentRegistry& registry) {
             // The field names are the keys that templates use, so renaming one breaks the
             // templates that set it. The rig member is inherited and not declared by the hammer,
             // but it is registered through the hammer's type like the others.
             registry.Register<AttackSkillThunderHammer>(
                 "AttackSkillThunderHammer",
                 AttackSkillCommonBaseFields<AttackSkillThunderHammer>()
                     .Field("rig", &AttackSkillThunderHammer::rig)
                     .Field("offsetTransform", &AttackSkillThunderHammer::offsetTransform)
                     .Field("hammerArmTransform", &AttackSkillThunderHammer::hammerArmTransform)
                     .Field("effectColliders", &AttackSkillThunderHammer::effectColliders));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The delay and the swing time come back already converted to frames, as Setup
             // expects them.
             const Process::ExtraParam extra = Process::CreateExtraParam(params);
             // Sets up a right hammer, with the slant negated just as the process does for that
             // side. The null callback means that this hammer leaves no shockwave and no ice crash
             // when it disappears.
             static_cast<AttackSkillThunderHammer&>(object).Setup(
                 false, extra.HammerSpawnOffset, extra.ImpactOffset, -extra.HammerSlant,
                 extra.SwingDownStartDealy, extra.SwingDownFrame,
                 static_cast<PlayerCamera::ShakePower>(extra.ShakePower), playerId, &params, attackPower,
                 shieldDamageRate, 0.0f, false, nullptr);
         },
         {{at(Process::VersatileIndex::HammerSpawnOffset), "HammerSpawnOffset", Reader::Rate},
          {at(Process::VersatileIndex::HammerSlant), "HammerSlant", Reader::Int},
          {at(Process::VersatileIndex::SwingDownStartDealy), "SwingDownStartDealy", Reader::Rate},
          {at(Process::VersatileIndex::SwingDownSec), "SwingDownSec", Reader::Rate},
          {at(Process::VersatileIndex::ShakePower), "ShakePower", Reader::Int}},
         {}},
        {"AttackSkillEvolvedThunderHammerCrash",
         AttackObjectBases::CommonBullet(),
         {{Kind::AttackSkillEvolvedThunderHammerCrash, SkillKind::EvolvedThunderHammer}},
         [](engine::ComponentRegistry& registry) {
             // The crash has no arm or image holder to bind, only the inherited rig and its
             // particle colliders.
             registry.Register<AttackSkillEvolvedThunderHammerCrash>(
                 "AttackSkillEvolvedThunderHammerCrash",
                 AttackSkillCommonBaseFields<AttackSkillEvolvedThunderHammerCrash>()
                     .Field("rig", &AttackSkillEvolvedThunderHammerCrash::rig)
                     .Field("effectColliders", &AttackSkillEvolvedThunderHammerCrash::effectColliders));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Falls back to the main row when the crash row is missing, so the object always gets
             // a row. The process acts differently in that case and creates no crash at all.
             const Skill::LevelParams* crash = PlayerSkillProcessBase::SubEffect(
                 params, static_cast<int>(Process::SubEffectIndexEvolved::Crash));
             static_cast<AttackSkillEvolvedThunderHammerCrash&>(object).Setup(
                 playerId, crash ? crash : &params, attackPower, shieldDamageRate, 0.0f, false);
         },
         {},
         {{at(Process::SubEffectIndexEvolved::Crash), "Crash"}}},
        CommonStationalEntry(
            {{Kind::AttackSkillThunderHammerShockwave, SkillKind::ThunderHammer},
             {Kind::AttackSkillEvolvedThunderHammerShockwave, SkillKind::EvolvedThunderHammer}},
            at(Process::SubEffectIndex::Shockwave), "Shockwave", true, true),
    };
}
