/*
 * Supplies the numbers and objects of one cast, read from two parameter rows: the skill's own row
 * drives the rabbit, and the explosion's row gives the taunt time and the burst. StartProcess
 * prepares the taunt and hands over to the shared walking-bomb flow, for which GenerateBomb lends
 * the rabbit. The rabbit keeps a reference to this process and calls GenerateExplostion when its
 * countdown ends. TableEntry describes the same skill to the tap-skill table, including a way to
 * set up a rabbit without a process.
 */
#include "ingame/tap/skills/TimeStopBomb/TapSkillTimeStopBombProcess.h"

#include <utility>

#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/TimeStopBomb/TapSkillTimeStopBomb.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

// A row without versatile parameters gives all zeros, the defaults of ExtraParam. Values stay in
// the row's units, so the delay is still in seconds here and the rabbit turns it into frames.
TapSkillTimeStopBombProcess::ExtraParam TapSkillTimeStopBombProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam extra;
    if (const auto* versatile = levelParams.VersatileParams()) {
        const auto rate = [versatile](VersatileIndex index) {
            return versatile->RateOrZero(static_cast<int>(index));
        };
        extra.MoveDistance = rate(VersatileIndex::MoveDistance);
        extra.ExplosionStartDelaySec = rate(VersatileIndex::ExplosionStartDelaySec);
        extra.NoSignDistance = rate(VersatileIndex::NoSignDistance);
        extra.MaximumRabbitScale = rate(VersatileIndex::MaximumRabbitScale);
    }
    return extra;
}

// Takes the explosion's row, not the skill's. The two number their values separately: index 0 is
// the taunt time here but MoveDistance in the skill's row, so passing the wrong row would read a
// distance as seconds.
float TapSkillTimeStopBombProcess::CreateExplosionExtraParam(const Skill::LevelParams& explosionParams) {
    const auto* versatile = explosionParams.VersatileParams();
    return versatile ? versatile->RateOrZero(static_cast<int>(ExplosionVersatileIndex::ForceHateEffectSec))
                     : 0.0f;
}

TapSkillTable::Entry TapSkillTimeStopBombProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    // The indices come from the same enum that CreateExtraParam reads, so the table and the
    // running skill cannot disagree on a position.
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    return TapSkillWalkingBombProcess::TableEntry(
        {"TapSkillTimeStopBombProcess",
         SkillDefs::Kind::TapSkillTimeStopBomb,
         &TapSkillTable::New<TapSkillTimeStopBombProcess>,
         Loaded::TapSkillTimeStopBombSign,
         {{at(VersatileIndex::MoveDistance), "MoveDistance", Reader::Rate},
          {at(VersatileIndex::ExplosionStartDelaySec), "ExplosionStartDelaySec", Reader::Rate},
          {at(VersatileIndex::NoSignDistance), "NoSignDistance", Reader::Rate},
          {at(VersatileIndex::MaximumRabbitScale), "MaximumRabbitScale", Reader::Rate}},
         "TapSkillTimeStopBomb",
         Loaded::TapSkillTimeStopBombRabbit,
         [](engine::ComponentRegistry& registry) {
             // The field names are strings bound to members, so renaming a member here does not
             // rename the field that the template data is matched against.
             registry.Register<TapSkillTimeStopBomb>(
                 "TapSkillTimeStopBomb",
                 AttackSkillCommonBaseFields<TapSkillTimeStopBomb>()
                     .Field("blinkingParticle", &TapSkillTimeStopBomb::blinkingParticle)
                     .Field("blinkingGlowParticle", &TapSkillTimeStopBomb::blinkingGlowParticle));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             auto& rabbit = static_cast<TapSkillTimeStopBomb&>(object);
             const ExtraParam extra = CreateExtraParam(params);
             // This rabbit gets no process and its own position as the goal, so it has nowhere to
             // travel and its countdown ends without an explosion.
             rabbit.Setup(playerId, &params, attackPower, shieldDamageRate, 0, 0.0f,
                          TapSkillAttackObject::ServerTimeStamp(), nullptr, rabbit.transform()->position(),
                          extra.ExplosionStartDelaySec, extra.MaximumRabbitScale, nullptr);
         },
         Loaded::TapSkillTimeStopBombExplosion});
}

void TapSkillTimeStopBombProcess::StartProcess() {
    // A new taunt object for each start keeps the enemies of an earlier cast from counting for
    // this one. It is filled before StartWalkingBomb, so it is ready before a rabbit can burst.
    forceHate = std::make_shared<ForceHate>();
    forceHate->playerId = playerId;
    // Seconds become frames: 2 s in the explosion's row give 120. Without that row the frame count
    // keeps its default.
    if (const Skill::LevelParams* explosion = levelParams ? ExplosionParams(*levelParams) : nullptr)
        forceHate->forceHateEffectFrame = CreateExplosionExtraParam(*explosion) * 60.0f;
    const ExtraParam extra = levelParams ? CreateExtraParam(*levelParams) : ExtraParam{};
    StartWalkingBomb(levelParams ? levelParams->ForwardPositionOffset() : 0.0f, extra.NoSignDistance);
}

TapSkillWalkingBomb* TapSkillTimeStopBombProcess::GenerateBomb(
    engine::Vector3 startPosition, engine::Vector3 goalPosition,
    AttackSkillObject::OnDisappeared onDisappeared) {
    auto* rabbit = LendAttackObject<TapSkillTimeStopBomb>(Loaded::TapSkillTimeStopBombRabbit, startPosition);
    // When no rabbit can be lent, the caller gets null and onDisappeared has not been moved away
    // or called here.
    if (!rabbit) return nullptr;
    const ExtraParam extra = CreateExtraParam(*levelParams);
    rabbit->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, fixedDamageValue, angle,
                  startTimeStamp, this, goalPosition, extra.ExplosionStartDelaySec, extra.MaximumRabbitScale,
                  std::move(onDisappeared));
    return rabbit;
}

void TapSkillTimeStopBombProcess::GenerateExplostion(engine::Vector3 centerPosition) {
    const Skill::LevelParams* row = levelParams ? ExplosionParams(*levelParams) : nullptr;
    IngameManagerBase* manager = IngameManagerBase::Instance();
    // Without an explosion row or a manager nothing bursts; the rabbit's own ending is not
    // affected.
    if (!row || !manager) return;
    auto* explosion = manager->LendOrInstantiate<AttackSkillCommonStational>(
        Loaded::TapSkillTimeStopBombExplosion, centerPosition, engine::Quaternion::identity, nullptr);
    if (!explosion) return;
    // The row passed is the explosion's, while the attack power and shield rate are those of the
    // cast. The hit callback copies the shared pointer, so a hit that lands after this process is
    // gone still reaches the same taunt.
    explosion->Setup(
        playerId, row, playerAttackPower, playerShieldDamageRate, 0.0f, false, true, true, true,
        [taunt = forceHate](AttackSkillObject&, EnemyObject& enemy) {
            if (taunt) taunt->SetForceHateEnemy(enemy);
        },
        nullptr, false);
    // The Setup call above does not carry the fixed damage, so it is handed over separately.
    explosion->SetFixedDamageValue(fixedDamageValue);
}
