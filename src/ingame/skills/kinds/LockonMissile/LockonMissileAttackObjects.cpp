/*
 * Builds the table entries through which the lock-on missile's scope, marker, missile and
 * explosion can be registered as components and set up one at a time. An entry joins the asset
 * kinds to their skill, a function that registers the component's fields and one that calls its
 * Setup. The scope is set up from the skill's own parameters, the marker and missile from a
 * sub-effect of them. Objects set up here get no lock from a running volley, so their Play has to
 * cope without one.
 */
#include "ingame/skills/kinds/LockonMissile/LockonMissileAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/LockonMissile/AttackSkillLockonMissile.h"
#include "ingame/skills/kinds/LockonMissile/PlayerSkillProcessLockonMissile.h"

namespace {

using Kind = AttackObjectTable::Kind;
using LockonSkillKind = SkillDefs::Kind;
using LockonProcess = PlayerSkillProcessLockonMissile;
using LockonSub = LockonProcess::SubEffectIndex;

// Picks a sub-effect's parameters by its named position. The result can be null, and the setup
// functions below test it before use.
const Skill::LevelParams* LockonSubOf(const Skill::LevelParams& params, LockonSub index) {
    return PlayerSkillProcessBase::SubEffect(params, static_cast<int>(index));
}

}  // namespace

// Returns one entry per object type, not per asset. The three coloured missiles share the entry of
// the normal one and differ only in the skill kind they are paired with, evolved instead of
// normal; the explosions do the same.
std::vector<AttackObjectTable::Entry> LockonMissileAttackObjectEntries() {
    // Scoped enums do not convert to int by themselves, and the entries take plain integer
    // positions.
    const auto at = [](auto index) { return static_cast<int>(index); };
    // Uses the same SubEffectIndex values as LockonSubOf, so the names listed here stay in step
    // with the parameters the setup functions read.
    const std::vector<AttackObjectTable::SubEffectPosition> subEffects = {
        {at(LockonSub::TargetMarker), "TargetMarker"},
        {at(LockonSub::LockonMissile), "LockonMissile"},
        {at(LockonSub::Explosion), "Explosion"}};
    return {
        // A scope of the sweep follows its owner until the sweep ends it (no target near).
        {"AttackSkillLockonMissileTargetScope",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillLockonMissileTargetScope, LockonSkillKind::LockonMissile},
          {Kind::AttackSkillEvolvedLockonMissileTargetScope, LockonSkillKind::EvolvedLockonMissile}},
         [](engine::ComponentRegistry& registry) {
             using Scope = AttackSkillLockonMissileTargetScope;
             // Only the scope adds a field of its own, effectRootObject; the marker and missile
             // register just the common ones.
             registry.Register<Scope>(
                 "AttackSkillLockonMissileTargetScope",
                 AttackSkillCommonBaseFields<Scope>().Field("effectRootObject", &Scope::effectRootObject));
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // The scope needs a real supply even when set up alone, because its Play stops early
             // without one and would neither move to its start position nor search.
             static_cast<AttackSkillLockonMissileTargetScope&>(object).Setup(
                 playerId, &params, LockonProcess::CreateSupply(playerId, params, nullptr));
         },
         {{at(LockonProcess::VersatileIndex::MaximumLockCount), "MaximumLockCount",
           AttackObjectTable::Reader::Int}},
         subEffects},
        // A marker of the sweep sits on its owner until the sweep ends it.
        {"AttackSkillLockonMissileTargetMarker",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillLockonMissileTargetMarker, LockonSkillKind::LockonMissile},
          {Kind::AttackSkillEvolvedLockonMissileTargetMarker, LockonSkillKind::EvolvedLockonMissile}},
         [](engine::ComponentRegistry& registry) {
             using Marker = AttackSkillLockonMissileTargetMarker;
             // The marker's lock, duration and speed are not registered as fields because they
             // come from Setup on each use.
             registry.Register<Marker>("AttackSkillLockonMissileTargetMarker",
                                       AttackSkillCommonBaseFields<Marker>());
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // Without the sub-effect the marker is not set up at all. With a null lock its follow
             // loop ends at once and never moves it, while the effect timer of 0.4 seconds still
             // runs.
             if (const Skill::LevelParams* marker = LockonSubOf(params, LockonSub::TargetMarker))
                 static_cast<AttackSkillLockonMissileTargetMarker&>(object).Setup(
                     playerId, marker, nullptr, AttackSkillLockonMissileTargetScope::LockOnEffectDuration,
                     1.0f);
         },
         {},
         subEffects},
        // A missile of the sweep flies its LifeTime without a lock and leaves no explosion.
        {"AttackSkillLockonMissileBullet",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillLockonMissileBullet, LockonSkillKind::LockonMissile},
          {Kind::AttackSkillEvolvedLockonMissileBulletPink, LockonSkillKind::EvolvedLockonMissile},
          {Kind::AttackSkillEvolvedLockonMissileBulletLightBlue, LockonSkillKind::EvolvedLockonMissile},
          {Kind::AttackSkillEvolvedLockonMissileBulletYellow, LockonSkillKind::EvolvedLockonMissile}},
         [](engine::ComponentRegistry& registry) {
             using Bullet = AttackSkillLockonMissileBullet;
             registry.Register<Bullet>("AttackSkillLockonMissileBullet",
                                       AttackSkillCommonBaseFields<Bullet>());
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // With a null lock the flight task returns before it reads the turn or the speed, so
             // zeros will do. The disappearance callback needs both supply and lock, so Kind::None
             // is never used to lend an explosion.
             if (const Skill::LevelParams* missile = LockonSubOf(params, LockonSub::LockonMissile))
                 static_cast<AttackSkillLockonMissileBullet&>(object).Setup(playerId, missile, nullptr,
                                                                            nullptr, Kind::None, 0.0f, 0.0f);
         },
         {},
         subEffects},
        CommonStationalEntry(
            {{Kind::AttackSkillLockonMissileExplosion, LockonSkillKind::LockonMissile},
             {Kind::AttackSkillEvolvedLockonMissileExplosionPink, LockonSkillKind::EvolvedLockonMissile},
             {Kind::AttackSkillEvolvedLockonMissileExplosionLightBlue, LockonSkillKind::EvolvedLockonMissile},
             {Kind::AttackSkillEvolvedLockonMissileExplosionYellow, LockonSkillKind::EvolvedLockonMissile}},
            at(LockonSub::Explosion), "Explosion", true, false),
    };
}
