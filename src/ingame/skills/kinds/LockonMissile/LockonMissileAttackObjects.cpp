#include "ingame/skills/kinds/LockonMissile/LockonMissileAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/LockonMissile/AttackSkillLockonMissile.h"
#include "ingame/skills/kinds/LockonMissile/PlayerSkillProcessLockonMissile.h"

namespace {

using Kind = AttackObjectTable::Kind;
using SkillKind = SkillDefs::Kind;
using Process = PlayerSkillProcessLockonMissile;
using Sub = Process::SubEffectIndex;

const Skill::LevelParams* SubOf(const Skill::LevelParams& params, Sub index) {
    return PlayerSkillProcessBase::SubEffect(params, static_cast<int>(index));
}

}  // namespace

std::vector<AttackObjectTable::Entry> LockonMissileAttackObjectEntries() {
    const auto at = [](auto index) { return static_cast<int>(index); };
    const std::vector<AttackObjectTable::SubEffectPosition> subEffects = {
        {at(Sub::TargetMarker), "TargetMarker"},
        {at(Sub::LockonMissile), "LockonMissile"},
        {at(Sub::Explosion), "Explosion"}};
    return {
        // A scope of the sweep follows its owner until the sweep ends it (no target near).
        {"AttackSkillLockonMissileTargetScope",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillLockonMissileTargetScope, SkillKind::LockonMissile},
          {Kind::AttackSkillEvolvedLockonMissileTargetScope, SkillKind::EvolvedLockonMissile}},
         [](engine::ComponentRegistry& registry) {
             using Scope = AttackSkillLockonMissileTargetScope;
             registry.Register<Scope>(
                 "AttackSkillLockonMissileTargetScope",
                 AttackSkillCommonBaseFields<Scope>().Field("effectRootObject", &Scope::effectRootObject));
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             static_cast<AttackSkillLockonMissileTargetScope&>(object).Setup(
                 playerId, &params, Process::CreateSupply(playerId, params, nullptr));
         },
         {{at(Process::VersatileIndex::MaximumLockCount), "MaximumLockCount",
           AttackObjectTable::Reader::Int}},
         subEffects},
        // A marker of the sweep sits on its owner until the sweep ends it.
        {"AttackSkillLockonMissileTargetMarker",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillLockonMissileTargetMarker, SkillKind::LockonMissile},
          {Kind::AttackSkillEvolvedLockonMissileTargetMarker, SkillKind::EvolvedLockonMissile}},
         [](engine::ComponentRegistry& registry) {
             using Marker = AttackSkillLockonMissileTargetMarker;
             registry.Register<Marker>("AttackSkillLockonMissileTargetMarker",
                                       AttackSkillCommonBaseFields<Marker>());
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             if (const Skill::LevelParams* marker = SubOf(params, Sub::TargetMarker))
                 static_cast<AttackSkillLockonMissileTargetMarker&>(object).Setup(
                     playerId, marker, nullptr, AttackSkillLockonMissileTargetScope::LockOnEffectDuration,
                     1.0f);
         },
         {},
         subEffects},
        // A missile of the sweep flies its LifeTime without a lock and leaves no explosion.
        {"AttackSkillLockonMissileBullet",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillLockonMissileBullet, SkillKind::LockonMissile},
          {Kind::AttackSkillEvolvedLockonMissileBulletPink, SkillKind::EvolvedLockonMissile},
          {Kind::AttackSkillEvolvedLockonMissileBulletLightBlue, SkillKind::EvolvedLockonMissile},
          {Kind::AttackSkillEvolvedLockonMissileBulletYellow, SkillKind::EvolvedLockonMissile}},
         [](engine::ComponentRegistry& registry) {
             using Bullet = AttackSkillLockonMissileBullet;
             registry.Register<Bullet>("AttackSkillLockonMissileBullet",
                                       AttackSkillCommonBaseFields<Bullet>());
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             if (const Skill::LevelParams* missile = SubOf(params, Sub::LockonMissile))
                 static_cast<AttackSkillLockonMissileBullet&>(object).Setup(playerId, missile, nullptr,
                                                                            nullptr, Kind::None, 0.0f, 0.0f);
         },
         {},
         subEffects},
        CommonStationalEntry(
            {{Kind::AttackSkillLockonMissileExplosion, SkillKind::LockonMissile},
             {Kind::AttackSkillEvolvedLockonMissileExplosionPink, SkillKind::EvolvedLockonMissile},
             {Kind::AttackSkillEvolvedLockonMissileExplosionLightBlue, SkillKind::EvolvedLockonMissile},
             {Kind::AttackSkillEvolvedLockonMissileExplosionYellow, SkillKind::EvolvedLockonMissile}},
            at(Sub::Explosion), "Explosion", true, false),
    };
}
