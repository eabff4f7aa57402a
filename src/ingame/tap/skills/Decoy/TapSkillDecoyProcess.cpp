#include "ingame/tap/skills/Decoy/TapSkillDecoyProcess.h"

#include <algorithm>

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/framework/TapSkillSignObject.h"
#include "ingame/tap/skills/Decoy/TapSkillDecoy.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

// The engine's vector equality.
bool IsZero(engine::Vector3 position) {
    return position.sqrMagnitude() < 9.9999994e-11f;
}

}  // namespace

TapSkillDecoyProcess::ExtraParam TapSkillDecoyProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam extra;
    if (const auto* versatile = levelParams.VersatileParams()) {
        const auto rate = [versatile](VersatileIndex index) {
            return versatile->RateOrZero(static_cast<int>(index));
        };
        extra.MoveStartOffset = rate(VersatileIndex::MoveStartOffset);
        extra.MoveDistance = rate(VersatileIndex::MoveDistance);
        extra.ExplosionStartDelay = rate(VersatileIndex::ExplosionStartDelay) * 60.0f;
        extra.NoSignDistance = rate(VersatileIndex::NoSignDistance);
    }
    return extra;
}

const Skill::LevelParams* TapSkillDecoyProcess::ExplosionParams(const Skill::LevelParams& levelParams) {
    return SubEffect(levelParams, static_cast<int>(SubEffectIndex::Explosion));
}

TapSkillTable::Entry TapSkillDecoyProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    constexpr SkillDefs::Kind kind = SkillDefs::Kind::TapSkillDecoy;
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    return {"TapSkillDecoyProcess",
            kind,
            &TapSkillTable::New<TapSkillDecoyProcess>,
            Loaded::TapSkillDecoySign,
            TapSkillTable::SetupForm::Base,
            TapSkillTable::RecordForm::CentreAngleAndSignPosition,
            {{at(VersatileIndex::MoveStartOffset), "MoveStartOffset", Reader::Rate},
             {at(VersatileIndex::MoveDistance), "MoveDistance", Reader::Rate},
             {at(VersatileIndex::ExplosionStartDelay), "ExplosionStartDelay", Reader::Rate},
             {at(VersatileIndex::NoSignDistance), "NoSignDistance", Reader::Rate}},
            {{"TapSkillDecoy",
              {"TapSkillWalkingBomb", "TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject",
               "ActionObject"},
              {{Loaded::TapSkillDecoy, kind}},
              [](engine::ComponentRegistry& registry) {
                  registry.Register<TapSkillDecoy>(
                      "TapSkillDecoy",
                      AttackSkillCommonBaseFields<TapSkillDecoy>()
                          .Field("imageObject", &TapSkillDecoy::imageObject)
                          .Field("blinkingParticle", &TapSkillDecoy::blinkingParticle)
                          .Field("blinkingGlowParticle", &TapSkillDecoy::blinkingGlowParticle));
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  auto& decoy = static_cast<TapSkillDecoy&>(object);
                  decoy.Setup(playerId, &params, attackPower, shieldDamageRate, 0, 0.0f,
                              TapSkillAttackObject::ServerTimeStamp(), decoy.transform()->position(),
                              CreateExtraParam(params).ExplosionStartDelay, nullptr);
              },
              {},
              {}},
             // A row without its explosion gives a decoy that bursts harmlessly.
             CommonStationalEntry({{Loaded::TapSkillDecoyExplosion, kind}},
                                  static_cast<int>(SubEffectIndex::Explosion), "Explosion", false, true)}};
}

void TapSkillDecoyProcess::StartProcess() {
    const ExtraParam extra = levelParams ? CreateExtraParam(*levelParams) : ExtraParam{};
    const engine::Vector3 start =
        transform()->position() + MathMisc::AngleToDirection(angle) * extra.MoveStartOffset;
    if (!levelParams || !GenerateDecoy(extra, start, signPosition)) Disappear();
}

TapSkillDecoy* TapSkillDecoyProcess::GenerateDecoy(const ExtraParam& extraParam,
                                                   engine::Vector3 startPosition,
                                                   engine::Vector3 goalPosition) {
    engine::Vector3 goal = goalPosition;
    if (IsZero(goalPosition)) {
        const engine::Vector3 origin = transform()->position();
        const float wall = TapSkillSignObject::CalcDistanceToWall(origin, angle);
        goal = origin + MathMisc::AngleToDirection(angle) *
                            std::min(wall - levelParams->ScaleRate() * 0.5f, extraParam.NoSignDistance);
    }
    auto* decoy = LendAttackObject<TapSkillDecoy>(Loaded::TapSkillDecoy, startPosition);
    if (!decoy) return nullptr;
    // The process may be gone first (an area clear): the decoy then ends nothing.
    const engine::ObjectRef<TapSkillDecoyProcess> self(this);
    decoy->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, fixedDamageValue, angle,
                 startTimeStamp, goal, extraParam.ExplosionStartDelay, [self](AttackSkillObject&) {
                     if (TapSkillDecoyProcess* process = self.Get()) process->Disappear();
                 });
    CountHits(*decoy);
    return decoy;
}
