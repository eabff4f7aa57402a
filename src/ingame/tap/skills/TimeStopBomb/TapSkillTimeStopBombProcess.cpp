#include "ingame/tap/skills/TimeStopBomb/TapSkillTimeStopBombProcess.h"

#include <algorithm>

#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/framework/TapSkillSignObject.h"
#include "ingame/tap/skills/TimeStopBomb/TapSkillTimeStopBomb.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

// The engine's vector equality.
bool IsZero(engine::Vector3 position) {
    return position.sqrMagnitude() < 9.9999994e-11f;
}

}  // namespace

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

float TapSkillTimeStopBombProcess::CreateExplosionExtraParam(const Skill::LevelParams& explosionParams) {
    const auto* versatile = explosionParams.VersatileParams();
    return versatile ? versatile->RateOrZero(static_cast<int>(ExplosionVersatileIndex::ForceHateEffectSec))
                     : 0.0f;
}

const Skill::LevelParams* TapSkillTimeStopBombProcess::ExplosionParams(
    const Skill::LevelParams& levelParams) {
    return SubEffect(levelParams, static_cast<int>(SubEffectIndex::Explosion));
}

TapSkillTable::Entry TapSkillTimeStopBombProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    constexpr SkillDefs::Kind kind = SkillDefs::Kind::TapSkillTimeStopBomb;
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    return {"TapSkillTimeStopBombProcess",
            kind,
            &TapSkillTable::New<TapSkillTimeStopBombProcess>,
            Loaded::TapSkillTimeStopBombSign,
            TapSkillTable::SetupForm::Base,
            TapSkillTable::RecordForm::CentreAngleAndSignPosition,
            {{at(VersatileIndex::MoveDistance), "MoveDistance", Reader::Rate},
             {at(VersatileIndex::ExplosionStartDelaySec), "ExplosionStartDelaySec", Reader::Rate},
             {at(VersatileIndex::NoSignDistance), "NoSignDistance", Reader::Rate},
             {at(VersatileIndex::MaximumRabbitScale), "MaximumRabbitScale", Reader::Rate}},
            {{"TapSkillTimeStopBomb",
              {"TapSkillWalkingBomb", "TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject",
               "ActionObject"},
              {{Loaded::TapSkillTimeStopBombRabbit, kind}},
              [](engine::ComponentRegistry& registry) {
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
                  rabbit.Setup(playerId, &params, attackPower, shieldDamageRate, 0, 0.0f,
                               TapSkillAttackObject::ServerTimeStamp(), nullptr,
                               rabbit.transform()->position(), extra.ExplosionStartDelaySec,
                               extra.MaximumRabbitScale, nullptr);
              },
              {},
              {}},
             // A row without its explosion gives a rabbit that bursts harmlessly.
             CommonStationalEntry({{Loaded::TapSkillTimeStopBombExplosion, kind}},
                                  static_cast<int>(SubEffectIndex::Explosion), "Explosion", false, true)}};
}

void TapSkillTimeStopBombProcess::StartProcess() {
    forceHate = std::make_shared<ForceHate>();
    forceHate->playerId = playerId;
    if (const Skill::LevelParams* explosion = levelParams ? ExplosionParams(*levelParams) : nullptr)
        forceHate->forceHateEffectFrame = CreateExplosionExtraParam(*explosion) * 60.0f;
    const ExtraParam extra = levelParams ? CreateExtraParam(*levelParams) : ExtraParam{};
    const engine::Vector3 start =
        transform()->position() +
        MathMisc::AngleToDirection(angle) * (levelParams ? levelParams->ForwardPositionOffset() : 0.0f);
    if (!levelParams || !GenerateRabbit(extra, start, signPosition)) Disappear();
}

TapSkillTimeStopBomb* TapSkillTimeStopBombProcess::GenerateRabbit(const ExtraParam& extraParam,
                                                                  engine::Vector3 startPosition,
                                                                  engine::Vector3 goalPosition) {
    engine::Vector3 goal = goalPosition;
    if (IsZero(goalPosition)) {
        const engine::Vector3 origin = transform()->position();
        const float wall = TapSkillSignObject::CalcDistanceToWall(origin, angle);
        goal = origin + MathMisc::AngleToDirection(angle) *
                            std::min(wall - levelParams->ScaleRate() * 0.5f, extraParam.NoSignDistance);
    }
    auto* rabbit = LendAttackObject<TapSkillTimeStopBomb>(Loaded::TapSkillTimeStopBombRabbit, startPosition);
    if (!rabbit) return nullptr;
    // The process may be gone first (an area clear): the rabbit then ends nothing.
    const engine::ObjectRef<TapSkillTimeStopBombProcess> self(this);
    rabbit->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, fixedDamageValue, angle,
                  startTimeStamp, this, goal, extraParam.ExplosionStartDelaySec,
                  extraParam.MaximumRabbitScale, [self](AttackSkillObject&) {
                      if (TapSkillTimeStopBombProcess* process = self.Get()) process->Disappear();
                  });
    CountHits(*rabbit);
    return rabbit;
}

void TapSkillTimeStopBombProcess::GenerateExplostion(engine::Vector3 centerPosition) {
    const Skill::LevelParams* row = levelParams ? ExplosionParams(*levelParams) : nullptr;
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!row || !manager) return;
    auto* explosion = manager->LendOrInstantiate<AttackSkillCommonStational>(
        Loaded::TapSkillTimeStopBombExplosion, centerPosition, engine::Quaternion::identity, nullptr);
    if (!explosion) return;
    explosion->Setup(
        playerId, row, playerAttackPower, playerShieldDamageRate, 0.0f, false, true, true, true,
        [taunt = forceHate](AttackSkillObject&, EnemyObject& enemy) {
            if (taunt) taunt->SetForceHateEnemy(enemy);
        },
        nullptr, false);
    explosion->SetFixedDamageValue(fixedDamageValue);
}

void TapSkillTimeStopBombProcess::ForceHate::SetForceHateEnemy(EnemyObject& hitEnemyObject) {
    const Player* player = AttackSkillObject::PlayerOf(playerId);
    if (!player || !player->IsLocalPlayer() || hatedEnemies.contains(&hitEnemyObject)) return;
    hitEnemyObject.SetForceHateByLocalPlayer(*player, forceHateEffectFrame,
                                             TapSkillAttackObject::ServerTimeStamp());
    hatedEnemies.insert(&hitEnemyObject);
}
