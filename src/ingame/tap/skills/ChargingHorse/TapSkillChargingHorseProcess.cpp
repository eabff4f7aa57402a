/*
 * Turns one cast into one horse and then ends. StartProcess reads the taunt length from the row,
 * chooses the side the drawing faces, plays the sound and hands over to GenerateChargingHorse,
 * which adds the caster's bonus, lends the horse and sets it up. Nothing here waits for the horse,
 * which runs on after the process has disappeared. The table entry's set-up also goes through
 * CreateExtraParam, so both paths read the taunt time the same way.
 */
#include "ingame/tap/skills/ChargingHorse/TapSkillChargingHorseProcess.h"

#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/framework/TapSkillSignObject.h"
#include "ingame/tap/skills/ChargingHorse/TapSkillChargingHorse.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

}  // namespace

TapSkillChargingHorseProcess::ExtraParam TapSkillChargingHorseProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    // The row's value is in seconds and the horse counts frames: 3 becomes 180. A row without
    // versatile parameters gives 0.
    const auto* versatile = levelParams.VersatileParams();
    return {versatile ? versatile->RateOrZero(static_cast<int>(VersatileIndex::ForceHateEffectTime)) * 60.0f
                      : 0.0f};
}

float TapSkillChargingHorseProcess::CalcDistanceToWall(engine::Vector3 startPosition, float angle) {
    return TapSkillSignObject::CalcDistanceToWall(startPosition, angle);
}

TapSkillTable::Entry TapSkillChargingHorseProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    constexpr SkillDefs::Kind kind = SkillDefs::Kind::TapSkillChargingHorse;
    return {"TapSkillChargingHorseProcess",
            kind,
            &TapSkillTable::New<TapSkillChargingHorseProcess>,
            Loaded::TapSkillChargingHorseSign,
            TapSkillTable::SetupForm::Base,
            TapSkillTable::RecordForm::CentreAndAngle,
            {{static_cast<int>(VersatileIndex::ForceHateEffectTime), "ForceHateEffectTime", Reader::Rate}},
            {{"TapSkillChargingHorse",
              {"TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapSkillChargingHorse, kind}},
              [](engine::ComponentRegistry& registry) {
                  registry.Register<TapSkillChargingHorse>(
                      "TapSkillChargingHorse",
                      AttackSkillCommonBaseFields<TapSkillChargingHorse>()
                          .Field("effectAnimator", &TapSkillChargingHorse::effectAnimator)
                          .Field("detectCollider", &TapSkillChargingHorse::detectCollider)
                          .Field("offsetTransform", &TapSkillChargingHorse::offsetTransform));
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  // This path is given no caster and no aim, so it uses angle 0, no fixed damage,
                  // no taunt bonus and an unturned drawing.
                  static_cast<TapSkillChargingHorse&>(object).Setup(
                      playerId, &params, attackPower, shieldDamageRate, 0.0f, 0,
                      CreateExtraParam(params).ForceHateEffectFrame, false,
                      TapSkillAttackObject::ServerTimeStamp());
              },
              {},
              {}}}};
}

void TapSkillChargingHorseProcess::StartProcess() {
    if (levelParams) {
        const float forceHateEffectFrame = CreateExtraParam(*levelParams).ForceHateEffectFrame;
        const engine::Vector3 position = transform()->position();
        // The side is judged from the point reached by going back from the caster against the aim
        // by this distance. At x 2 with direction (1, 0) and a distance of 5 it lies at 2 - 5 =
        // -3, so the drawing is not turned; with direction (-1, 0) it lies at 7, so it is.
        const float wall = CalcDistanceToWall(position, angle);
        // Vector3Extensions.IsLeft: x above 0.
        const bool isLeft = (position - MathMisc::AngleToDirection(angle) * wall).x > 0.0f;
        PlaySound(SoundKind::TapSkill_ChargingHorse);
        GenerateChargingHorse(forceHateEffectFrame, isLeft);
    }
    // Runs with or without a row or a horse, so a cast that could start nothing does not leave its
    // process behind.
    Disappear();
}

void TapSkillChargingHorseProcess::GenerateChargingHorse(float forceHateEffectFrame, bool isLeft) {
    const Player* caster = MyPlayer();
    const PlayerBuffParams* buffs = caster ? caster->GetBuffParams() : nullptr;
    const int bonus = buffs ? buffs->CalculatedTapSkillHateTimeSecondValue() : 0;
    auto* horse =
        LendAttackObject<TapSkillChargingHorse>(Loaded::TapSkillChargingHorse, transform()->position());
    if (!horse) return;
    // The bonus is in seconds: a base of 180 frames and a bonus of 2 give 300.
    horse->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, angle, fixedDamageValue,
                 forceHateEffectFrame + static_cast<float>(bonus) * 60.0f, isLeft, startTimeStamp);
    CountHits(*horse);
}
