/*
 * Throws the bone and is done at once; the rest belongs to the bone and its explosion.
 * StartProcess reads the flight values from the level row, lobs the bone, plays the throw sound
 * and disappears without waiting for the landing. CreateExtraParam and CreateExplosionExtraParam
 * decode the versatile values of two different rows, and the sign and the explosion call them too,
 * so that each value is read in one place. TableEntry describes the bone and the explosion, each
 * with its own setup.
 */
#include "ingame/tap/skills/PetRify/TapSkillPetRifyProcess.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/PetRify/TapSkillPetRifyBoneBomb.h"
#include "ingame/tap/skills/PetRify/TapSkillPetRifyExplosion.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

}  // namespace

TapSkillPetRifyProcess::ExtraParam TapSkillPetRifyProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam extra;
    // Without versatile parameters all three values keep their default of 0.
    if (const auto* versatile = levelParams.VersatileParams()) {
        const auto rate = [versatile](VersatileIndex index) {
            return versatile->RateOrZero(static_cast<int>(index));
        };
        extra.LimitDistance = rate(VersatileIndex::LimitDistance);
        extra.NoSignDistance = rate(VersatileIndex::NoSignDistance);
        extra.RotationDegreePerFrame = rate(VersatileIndex::RotationDegreePerFrame);
    }
    return extra;
}

// Needs the explosion's own row, not the skill's: index 0 means ForceHateEffectSec there but
// LimitDistance in the skill's row, so the wrong row would turn a distance into taunt seconds.
// Without versatile parameters the result is 0.
float TapSkillPetRifyProcess::CreateExplosionExtraParam(const Skill::LevelParams& explosionParams) {
    const auto* versatile = explosionParams.VersatileParams();
    return versatile ? versatile->RateOrZero(static_cast<int>(ExplosionVersatileIndex::ForceHateEffectSec))
                     : 0.0f;
}

TapSkillTable::Entry TapSkillPetRifyProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    constexpr SkillDefs::Kind kind = SkillDefs::Kind::TapSkillPetRify;
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    return {
        "TapSkillPetRifyProcess",
        kind,
        &TapSkillTable::New<TapSkillPetRifyProcess>,
        Loaded::TapSkillPetRifySign,
        TapSkillTable::SetupForm::Base,
        TapSkillTable::RecordForm::CentreAngleAndSignPosition,
        {{at(VersatileIndex::LimitDistance), "LimitDistance", Reader::Rate},
         {at(VersatileIndex::NoSignDistance), "NoSignDistance", Reader::Rate},
         {at(VersatileIndex::RotationDegreePerFrame), "RotationDegreePerFrame", Reader::Rate}},
        {{"TapSkillPetRifyBoneBomb",
          {"TapSkillLobbedBomb", "TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject",
           "ActionObject"},
          {{Loaded::TapSkillPetRifyBoneBomb, kind}},
          [](engine::ComponentRegistry& registry) {
              registry.Register<TapSkillPetRifyBoneBomb>(
                  "TapSkillPetRifyBoneBomb", AttackSkillCommonBaseFields<TapSkillPetRifyBoneBomb>().Field(
                                                 "imageObject", &TapSkillPetRifyBoneBomb::imageObject));
          },
          [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
              // The two attack values handed to this setup stay unnamed and unused, since the
              // burst reads them from the owner. The spin is decoded from the same row as in a
              // real throw.
              static_cast<TapSkillPetRifyBoneBomb&>(object).Setup(
                  playerId, &params, 0, 0.0f, 0.0f, CreateExtraParam(params).RotationDegreePerFrame,
                  TapSkillAttackObject::ServerTimeStamp());
          },
          {},
          {}},
         // A row without its explosion gives a bone that lands harmlessly.
         {"TapSkillPetRifyExplosion",
          {"TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
          {{Loaded::TapSkillPetRifyBoneExplosion, kind}},
          [](engine::ComponentRegistry& registry) {
              registry.Register<TapSkillPetRifyExplosion>(
                  "TapSkillPetRifyExplosion", AttackSkillCommonBaseFields<TapSkillPetRifyExplosion>());
          },
          [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
             const Skill::LevelParams& params) {
              // params is the skill's row, while the explosion wants the row of its sub-effect.
              // When that is missing, the skill's row takes its place so that Setup still gets a
              // row.
              const Skill::LevelParams* row =
                  PlayerSkillProcessBase::SubEffect(params, static_cast<int>(SubEffectIndex::Explosion));
              static_cast<TapSkillPetRifyExplosion&>(object).Setup(
                  playerId, row ? row : &params, attackPower, shieldDamageRate, 0,
                  TapSkillAttackObject::ServerTimeStamp(),
                  PlayerSkillProcessBase::SubEffect(params, static_cast<int>(SubEffectIndex::DogCostume)));
          },
          {},
          {}}}};
}

void TapSkillPetRifyProcess::StartProcess() {
    // Without a row nothing is thrown, but the Disappear at the end still runs, so the process
    // does not linger.
    if (levelParams) {
        const ExtraParam extra = CreateExtraParam(*levelParams);
        // LimitDistance is not passed on: it bounds the aim, and the sign applies it.
        LobBomb(Loaded::TapSkillPetRifyBoneBomb, extra.NoSignDistance, extra.RotationDegreePerFrame);
        PlaySound(SoundKind::TapSkill_Petrify_ShootBone);
    }
    Disappear();
}
