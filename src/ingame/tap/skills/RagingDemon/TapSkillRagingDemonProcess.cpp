/*
 * Plays the raging demon as one timed sequence: charge, rush attack, explosion. StartProcess looks
 * up the sub-effect rows and the aimed point, then MainSequenceAsync awaits each stage in turn
 * while the small blast sounds run beside it. centerPosition is shared by the stages: it is the
 * charge's goal at first and the centre of both blasts afterwards. The caster is hidden once the
 * charge exists and is given back in OnDestroy, which covers normal and cancelled endings alike.
 */
#include "ingame/tap/skills/RagingDemon/TapSkillRagingDemonProcess.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/RagingDemon/TapSkillRagingDemonCharging.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

}  // namespace

TapSkillTable::Entry TapSkillRagingDemonProcess::TableEntry() {
    constexpr SkillDefs::Kind kind = SkillDefs::Kind::TapSkillRagingDemon;
    // The versatile positions come from TapSkillAimedBlast, which also reads them in StartProcess,
    // so table and process agree on the layout.
    return {"TapSkillRagingDemonProcess",
            kind,
            &TapSkillTable::New<TapSkillRagingDemonProcess>,
            Loaded::TapSkillRagingDemonSign,
            TapSkillTable::SetupForm::Base,
            TapSkillTable::RecordForm::CentreAngleAndSignPosition,
            TapSkillAimedBlast::VersatilePositions(),
            {{"TapSkillRagingDemonCharging",
              {"TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapSkillRagingDemonCharging, kind}},
              [](engine::ComponentRegistry& registry) {
                  registry.Register<TapSkillRagingDemonCharging>(
                      "TapSkillRagingDemonCharging",
                      AttackSkillCommonBaseFields<TapSkillRagingDemonCharging>().Field(
                          "offsetTransform", &TapSkillRagingDemonCharging::offsetTransform));
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  // There is no aimed point on this path, so the object's own position serves as
                  // the goal.
                  static_cast<TapSkillRagingDemonCharging&>(object).Setup(
                      playerId, &params, attackPower, shieldDamageRate, 0, object.transform()->position(),
                      TapSkillAttackObject::ServerTimeStamp());
              },
              {},
              {}},
             CommonStationalEntry({{Loaded::TapSkillRagingDemonRushAttack, kind}},
                                  static_cast<int>(SubEffectIndex::RushAttack), "RushAttack", true, true),
             CommonStationalEntry({{Loaded::TapSkillRagingDemonExplosion, kind}},
                                  static_cast<int>(SubEffectIndex::Explosion), "Explosion", true, false)},
            {{static_cast<int>(SubEffectIndex::RushAttack), "RushAttack"},
             {static_cast<int>(SubEffectIndex::Explosion), "Explosion"}}};
}

void TapSkillRagingDemonProcess::StartProcess() {
    // Leaves before the caster has been touched, so there is nothing to give back.
    if (!levelParams) {
        Disappear();
        return;
    }
    // Either row may be null. The sequence then skips that attack but keeps its timing.
    rushAttackLevelParams = SubEffect(*levelParams, static_cast<int>(SubEffectIndex::RushAttack));
    explosionAttackLevelParams = SubEffect(*levelParams, static_cast<int>(SubEffectIndex::Explosion));
    // Must be set before the sequence starts, because the charge takes it as its goal.
    centerPosition = AimedPosition(TapSkillAimedBlast::CreateExtraParam(*levelParams).NoSignDistance);
    MainSequenceAsync(CancelByDestroySelfOrPlayer()).Forget();
}

engine::Task<void> TapSkillRagingDemonProcess::MainSequenceAsync(engine::CancellationToken cancel) {
    PlaySound(SoundKind::TapSkill_RagingDemon_Start);
    // The charge comes before HideCaster, so a failed loan ends the process with the caster still
    // visible and under control.
    TapSkillRagingDemonCharging* charge = GenerateChargingAttack();
    if (!charge) {
        Disappear();
        co_return;
    }
    HideCaster(true);
    // Completes when the charge vanishes for whatever reason, or goes back to its pool.
    co_await charge->WaitForDisappearedTask(cancel);
    // A cancelled sequence simply stops; OnDestroy restores the caster.
    if (cancel.IsCancellationRequested()) co_return;
    // A wall or a boss can end the charge short of the goal, so the blasts are centred where the
    // caster really stands. Without a caster the aimed point is kept.
    if (const Player* caster = MyPlayer()) centerPosition = caster->GetCenterPosition();
    if (rushAttackLevelParams)
        GenerateStational(Loaded::TapSkillRagingDemonRushAttack, *rushAttackLevelParams, true);
    // Not awaited: the sounds fall at about 30, 60, 90 and 120 frames, inside the 162 frames
    // waited below.
    PlaySmallExplosionSoundAsync(cancel).Forget();
    co_await DelayFrameByActionDeltaTime(RushAttackDuration, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    if (explosionAttackLevelParams)
        GenerateStational(Loaded::TapSkillRagingDemonExplosion, *explosionAttackLevelParams, false);
    PlaySound(SoundKind::TapSkill_RagingDemon_BigExplosion);
    // Keeps the process, and with it the hidden caster, in place for the explosion's life. Without
    // that row the wait is 0 and the process ends straight after the sound.
    co_await DelayFrameByActionDeltaTime(
        explosionAttackLevelParams ? explosionAttackLevelParams->LifeTime() : 0.0f, cancel);
    if (!cancel.IsCancellationRequested()) Disappear();
}

engine::Task<void> TapSkillRagingDemonProcess::PlaySmallExplosionSoundAsync(
    engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(0.5f, cancel);
    // Sounds at 0.5, 1.0 and 1.5 seconds, each followed by another half-second wait, so the
    // closing call after the loop lands at 2.0 seconds. The token is checked before each sound
    // because a cancelled wait returns too.
    for (int blast = 0; blast < 3 && !cancel.IsCancellationRequested(); ++blast) {
        PlaySound(SoundKind::TapSkill_RagingDemon_SmallExplosion);
        co_await DelaySecondByActionDeltaTime(0.5f, cancel);
    }
    if (!cancel.IsCancellationRequested()) PlaySound(SoundKind::TapSkill_RagingDemon_SmallExplosion);
}

TapSkillRagingDemonCharging* TapSkillRagingDemonProcess::GenerateChargingAttack() {
    // Lent at the process's position, with centerPosition passed as the goal. Null tells the
    // caller to give up the skill.
    auto* charge = LendAttackObject<TapSkillRagingDemonCharging>(Loaded::TapSkillRagingDemonCharging,
                                                                 transform()->position());
    if (!charge) return nullptr;
    charge->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, fixedDamageValue,
                  centerPosition, startTimeStamp);
    CountHits(*charge);
    return charge;
}

void TapSkillRagingDemonProcess::GenerateStational(IngameManagerDefs::LoadedObjects kind,
                                                   const Skill::LevelParams& row, bool useStayingHit) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    // A missing manager and a failed loan both end as null, and the stage is then left out without
    // stopping the sequence.
    auto* attack = manager ? manager->LendOrInstantiate<AttackSkillCommonStational>(
                                 kind, centerPosition, engine::Quaternion::identity, nullptr)
                           : nullptr;
    if (!attack) return;
    // Both blasts share this call and differ in the row and in useStayingHit: true for the rush
    // attack, false for the explosion.
    attack->Setup(playerId, &row, playerAttackPower, playerShieldDamageRate, 0.0f, false, useStayingHit, true,
                  true, nullptr, nullptr, false);
    // Setup has no fixed damage parameter here, so the value is set separately.
    attack->SetFixedDamageValue(fixedDamageValue);
    CountHits(*attack);
}

// Switches invincibility, visibility and user control together, so that one call with false undoes
// one with true. casterHidden_ records the last state applied and stays as it was when there is no
// caster.
void TapSkillRagingDemonProcess::HideCaster(bool hidden) {
    Player* caster = MyPlayer();
    if (!caster) return;
    // This flag belongs to this skill alone, so clearing it leaves other sources of invincibility
    // as they are.
    if (PlayerInvincibleController* invincible = caster->InvincibleController())
        invincible->IsInvincibleByTapSkillRagingDemon = hidden;
    caster->SetVisible(!hidden);
    caster->EnableProhibitUserControl(hidden);
    casterHidden_ = hidden;
}

void TapSkillRagingDemonProcess::OnDestroy() {
    // A process that did not hide the caster must not hand back control, which something else may
    // be withholding. It runs before the base tears the process down.
    if (casterHidden_) HideCaster(false);
    TapSkillProcessBase::OnDestroy();
}
