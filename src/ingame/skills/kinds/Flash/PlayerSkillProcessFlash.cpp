/*
 * Drives the flash skill: charge, flash, blow-up, pause, then the next flash. AttackLoopAsync
 * awaits the charge, lends the flash and waits out its life, while the blow-up comes from the
 * flash's disappear callback and not from the loop. Two fields link these paths:
 * blowupAttackParam, read at the start of a cycle and used by the callback, and chargeEffect,
 * shared by the charge, the task that moves the glow, and OnDestroy. Flash and blow-up are both
 * set up through SetupFollowing.
 */
#include "ingame/skills/kinds/Flash/PlayerSkillProcessFlash.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/Flash/AttackSkillFlash.h"

using FlashLoaded = IngameManagerDefs::LoadedObjects;

// Both chains have the same layout: the Blowup sub-effect at position 0, and ChargeEffectScale
// read as a rate.
SkillProcessTable::Entry PlayerSkillProcessFlash::TableEntry() {
    using Sub = SkillProcessTable::SubEffectPosition;
    const auto at = [](auto index) { return static_cast<int>(index); };
    const std::vector<Sub> blowup = {{at(SubEffectIndex::Blowup), "Blowup"}};
    return {"PlayerSkillProcessFlash",
            {{SkillDefs::Kind::Flash, blowup}, {SkillDefs::Kind::EvolvedFlash, blowup}},
            &SkillProcessTable::New<PlayerSkillProcessFlash>,
            {{at(VersatileIndex::ChargeEffectScale), "ChargeEffectScale", SkillProcessTable::Reader::Rate}}};
}

PlayerSkillProcessFlash::ExtraParam PlayerSkillProcessFlash::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    // Without these parameters the scale stays 0, which shrinks the glow to nothing.
    if (const auto* versatile = levelParams.VersatileParams())
        param.ChargeEffectScale = versatile->RateOrZero(static_cast<int>(VersatileIndex::ChargeEffectScale));
    return param;
}

void PlayerSkillProcessFlash::SetupFollowing(AttackSkillFlash& flash, const Player& owner, int owningPlayerId,
                                             const Skill::LevelParams& params, float forwardOffset,
                                             float attackPower, float shieldDamageRate,
                                             AttackSkillObject::OnDisappeared onDestroy) {
    // Setup gives the flash its starting angle from the owner's last move; Follow then attaches
    // the trackers that keep it in step with the owner.
    flash.Setup(owningPlayerId, &params, attackPower, shieldDamageRate, owner.GetLastMoveAngle(),
                std::move(onDestroy));
    flash.Follow(forwardOffset);
}

void PlayerSkillProcessFlash::Start() {
    PlayerSkillProcessBase::Start();
    AttackLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessFlash::OnDestroy() {
    // A charge cut short does not reach the clean-up after its wait, so the glow is given back
    // here. The release check keeps a glow that has already gone from being ended twice.
    if (AttackSkillFlashEffect* glow = chargeEffect.Get(); glow && !glow->IsReleased()) glow->Disappear();
    chargeEffect = {};
    PlayerSkillProcessBase::OnDestroy();
}

engine::Task<void> PlayerSkillProcessFlash::AttackLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        // Null parameters end the loop for good.
        if (!params) co_return;
        const ExtraParam extra = CreateExtraParam(*params);
        // Kept in a field because the blow-up is lent later, from the flash's callback, where this
        // cycle's `params` is out of reach. It is null when the row has no such sub-effect, and
        // then no blow-up follows.
        blowupAttackParam = SubEffect(*params, static_cast<int>(SubEffectIndex::Blowup));
        for (int i = 0; i < params->SkillNum(); ++i) {
            co_await GenerateFlashEffectAsync(extra.ChargeEffectScale, cancel);
            // The owner is looked up after the charge, since it may have gone during the wait; the
            // position and angle are thus those at the moment of firing.
            if (const Player* owner = MyPlayer()) {
                const float forward = params->ForwardPositionOffset();
                const engine::Vector3 at = owner->GetCenterPosition() +
                                           MathMisc::AngleToDirection(owner->GetLastMoveAngle()) * forward;
                if (auto* flash = LendAttackObject<AttackSkillFlash>(
                        IsNormalEvolved() ? FlashLoaded::AttackSkillEvolvedFlash
                                          : FlashLoaded::AttackSkillFlash,
                        at)) {
                    PlaySound(IsNormalEvolved() ? SoundKind::SubSkill_EvolvedFlash_Shoot
                                                : SoundKind::SubSkill_Flash_Shoot);
                    // The callback can run after the process is gone, so it holds a reference and
                    // checks it first.
                    engine::ObjectRef<PlayerSkillProcessFlash> self(this);
                    SetupFollowing(*flash, *owner, playerId, *params, forward, AttackPower(),
                                   ShieldDamageRate(), [self](AttackSkillObject&) {
                                       if (PlayerSkillProcessFlash* process = self.Get())
                                           process->OnGenerateFinishAttack();
                                   });
                    CountHits(*flash);
                }
            }
            // Leaves room for the flash and then its blow-up before RepeatTime: lives of 30 and 12
            // frames give a wait of 42. The wait is the same when no flash could be lent.
            const float blowupLife = blowupAttackParam ? blowupAttackParam->LifeTime() : 0.0f;
            co_await DelayFrameByActionDeltaTime(params->LifeTime() + blowupLife, cancel);
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

engine::Task<void> PlayerSkillProcessFlash::GenerateFlashEffectAsync(float chargeEffectScale,
                                                                     engine::CancellationToken cancel) {
    // A token of its own lets the end of the charge stop the position task, while cancelling the
    // process still stops both.
    engine::CancellationTokenSource sync = engine::CancellationTokenSource::CreateLinkedTokenSource({cancel});
    PlaySound(IsNormalEvolved() ? SoundKind::SubSkill_EvolvedFlash_Lighting
                                : SoundKind::SubSkill_Flash_Lighting);
    chargeEffect = engine::ObjectRef<AttackSkillFlashEffect>(GenerateFlashStartEffect(chargeEffectScale));
    // Started without awaiting, so that it runs beside the charge wait below.
    FlashStartEffectSyncPositionAsync(sync.Token()).Forget();
    co_await DelaySecondByActionDeltaTime(IsNormalEvolved() ? EvolvedFlashEffectLength : FlashEffectLength,
                                          cancel);
    // The position task has no end of its own. Left running, it would go on to move the next
    // charge's glow, as it reads the shared chargeEffect on each pass.
    sync.Cancel();
    if (AttackSkillFlashEffect* glow = chargeEffect.Get(); glow && !glow->IsReleased()) glow->Disappear();
    chargeEffect = {};
}

AttackSkillFlashEffect* PlayerSkillProcessFlash::GenerateFlashStartEffect(float scaleRate) {
    const Player* owner = MyPlayer();
    if (!owner) return nullptr;
    auto* glow = LendAttackObject<AttackSkillFlashEffect>(
        IsNormalEvolved() ? FlashLoaded::AttackSkillEvolvedFlashStartEffect
                          : FlashLoaded::AttackSkillFlashStartEffect,
        owner->GetCenterPosition());
    if (!glow) return nullptr;
    // Multiplies the scale the glow has when lent: a local scale of 2 with a rate of 1.5 becomes
    // 3.
    glow->transform()->SetLocalScale(glow->transform()->localScale() * scaleRate);
    // Lifetime 0 means no timer; GenerateFlashEffectAsync or OnDestroy ends the glow.
    glow->Setup(playerId, levelParams, 0.0f);
    return glow;
}

engine::Task<void> PlayerSkillProcessFlash::FlashStartEffectSyncPositionAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        // PostLateUpdate comes after the frame's ordinary updates, so the glow takes the owner's
        // position after those movements.
        co_await NextUnpausedPass(engine::PlayerLoopTiming::PostLateUpdate, cancel);
        const Player* owner = MyPlayer();
        if (AttackSkillFlashEffect* glow = chargeEffect.Get(); glow && owner)
            glow->transform()->SetPosition(owner->GetCenterPosition());
    }
}

void PlayerSkillProcessFlash::OnGenerateFinishAttack() {
    const Player* owner = MyPlayer();
    // The flash may end when the owner has gone, and a row without a Blowup sub-effect has nothing
    // to lend.
    if (!owner || !blowupAttackParam || !levelParams) return;
    // The distance comes from the skill's row, not from the blow-up's, so the blow-up stands where
    // the flash stood relative to the owner.
    const float forward = levelParams->ForwardPositionOffset();
    const engine::Vector3 at =
        owner->GetCenterPosition() + MathMisc::AngleToDirection(owner->GetLastMoveAngle()) * forward;
    auto* blowup = LendAttackObject<AttackSkillFlash>(
        IsNormalEvolved() ? FlashLoaded::AttackSkillEvolvedFlashFinish : FlashLoaded::AttackSkillFlashFinish,
        at);
    if (!blowup) return;
    PlaySound(IsNormalEvolved() ? SoundKind::SubSkill_EvolvedFlash_FinishBlowup
                                : SoundKind::SubSkill_Flash_FinishBlowup);
    // The null callback ends the chain here: a blow-up lends no further blow-up.
    SetupFollowing(*blowup, *owner, playerId, *blowupAttackParam, forward, AttackPower(), ShieldDamageRate(),
                   nullptr);
    CountHits(*blowup);
}
