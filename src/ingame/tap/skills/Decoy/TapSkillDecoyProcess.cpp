/*
 * Turns a decoy's level row into a walking bomb. CreateExtraParam reads the row's tuning values,
 * StartProcess hands the two that shape the walk to StartWalkingBomb, and GenerateBomb lends the
 * decoy and gives it its goal and countdown. TableEntry describes the skill to the tap-skill
 * table, including how its component is registered and how a decoy is set up without a process.
 */
#include "ingame/tap/skills/Decoy/TapSkillDecoyProcess.h"

#include <utility>

#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/Decoy/TapSkillDecoy.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

TapSkillDecoyProcess::ExtraParam TapSkillDecoyProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    // A row without versatile parameters leaves every value at its default of 0.
    ExtraParam extra;
    if (const auto* versatile = levelParams.VersatileParams()) {
        const auto rate = [versatile](VersatileIndex index) {
            return versatile->RateOrZero(static_cast<int>(index));
        };
        extra.MoveStartOffset = rate(VersatileIndex::MoveStartOffset);
        extra.MoveDistance = rate(VersatileIndex::MoveDistance);
        // The row's delay is in seconds and the decoy counts 60 Hz frames, so 1.5 becomes 90; the
        // distances are taken over unscaled.
        extra.ExplosionStartDelay = rate(VersatileIndex::ExplosionStartDelay) * 60.0f;
        extra.NoSignDistance = rate(VersatileIndex::NoSignDistance);
    }
    return extra;
}

TapSkillTable::Entry TapSkillDecoyProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    // VersatileIndex is a scoped enum and does not convert to int by itself. Taking the indices
    // from it keeps the table's columns on the same slots that CreateExtraParam reads.
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    return TapSkillWalkingBombProcess::TableEntry(
        {"TapSkillDecoyProcess",
         SkillDefs::Kind::TapSkillDecoy,
         &TapSkillTable::New<TapSkillDecoyProcess>,
         Loaded::TapSkillDecoySign,
         {{at(VersatileIndex::MoveStartOffset), "MoveStartOffset", Reader::Rate},
          {at(VersatileIndex::MoveDistance), "MoveDistance", Reader::Rate},
          {at(VersatileIndex::ExplosionStartDelay), "ExplosionStartDelay", Reader::Rate},
          {at(VersatileIndex::NoSignDistance), "NoSignDistance", Reader::Rate}},
         "TapSkillDecoy",
         Loaded::TapSkillDecoy,
         [](engine::ComponentRegistry& registry) {
             registry.Register<TapSkillDecoy>(
                 "TapSkillDecoy", AttackSkillCommonBaseFields<TapSkillDecoy>()
                                      .Field("imageObject", &TapSkillDecoy::imageObject)
                                      .Field("blinkingParticle", &TapSkillDecoy::blinkingParticle)
                                      .Field("blinkingGlowParticle", &TapSkillDecoy::blinkingGlowParticle));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             auto& decoy = static_cast<TapSkillDecoy&>(object);
             // The decoy's own position serves as its goal, which leaves no distance to walk
             // before the countdown. The fixed damage and the angle are 0, and no callback is
             // given.
             decoy.Setup(playerId, &params, attackPower, shieldDamageRate, 0, 0.0f,
                         TapSkillAttackObject::ServerTimeStamp(), decoy.transform()->position(),
                         CreateExtraParam(params).ExplosionStartDelay, nullptr);
         },
         Loaded::TapSkillDecoyExplosion});
}

void TapSkillDecoyProcess::StartProcess() {
    // Without a row both values passed on are 0. MoveDistance stays out of this call because the
    // sign is what uses it, as the limit of the aim.
    const ExtraParam extra = levelParams ? CreateExtraParam(*levelParams) : ExtraParam{};
    StartWalkingBomb(extra.MoveStartOffset, extra.NoSignDistance);
}

TapSkillWalkingBomb* TapSkillDecoyProcess::GenerateBomb(engine::Vector3 startPosition,
                                                        engine::Vector3 goalPosition,
                                                        AttackSkillObject::OnDisappeared onDisappeared) {
    auto* decoy = LendAttackObject<TapSkillDecoy>(Loaded::TapSkillDecoy, startPosition);
    // No Setup has run at this point and onDisappeared is dropped uncalled, so the null result is
    // the caller's only notice that there is no decoy.
    if (!decoy) return nullptr;
    decoy->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, fixedDamageValue, angle,
                 startTimeStamp, goalPosition, CreateExtraParam(*levelParams).ExplosionStartDelay,
                 std::move(onDisappeared));
    return decoy;
}
