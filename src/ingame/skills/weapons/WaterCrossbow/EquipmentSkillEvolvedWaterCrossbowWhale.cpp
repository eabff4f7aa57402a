/*
 * Keeps a companion object at a fixed offset from its owner and makes it spout in cycles. Play
 * records the offset, then starts two independent loops: one follows the owner's position and
 * facing, the other waits for permission to attack, asks the process for the two blow pieces and
 * waits them out. Both loops share a cancellation that fires on release or on the owner's
 * destruction or death. The current pieces are held only as references, so that Disappear can end
 * them together with the whale.
 */
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowWhale.h"

#include "engine/math/Quaternion.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowWhalesBlow.h"
#include "ingame/skills/weapons/WaterCrossbow/PlayerSkillProcessWaterCrossbow.h"

void EquipmentSkillEvolvedWaterCrossbowWhale::Setup(int playerId, const ::Skill::LevelParams* param,
                                                    float attackPower, float shieldDamageRate,
                                                    PlayerSkillProcessWaterCrossbow* process,
                                                    const ::Skill::LevelParams* blowParams,
                                                    float blowHeight) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false,
                                 false, nullptr, nullptr, false);
    skillProcesser = engine::ObjectRef<PlayerSkillProcessWaterCrossbow>(process);
    // Kept as a bare pointer and read again in each attack cycle, so the row has to outlive this
    // use of the whale.
    whalesBlowLevelParams = blowParams;
    whalesBlowHeight = blowHeight;
}

void EquipmentSkillEvolvedWaterCrossbowWhale::Reset() {
    whalesBlowHeight = 0.0f;
    whalesBlowLevelParams = nullptr;
    skillProcesser = {};
    generatedWhalesBlow = {};
    generatedWhalesBlowTop = {};
    offsetPosition = engine::Vector3::zero;
    latestHorizontalDirection = ::Player::HorizontalDirection::Left;
    AttackSkillCommonBase::Reset();
}

void EquipmentSkillEvolvedWaterCrossbowWhale::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(
            KorvoAudioDefinition::InGamePlayerSound::Kind::EquipmentSkill_EvolvedWaterCrossBow_Appear_Whale);
    // The offset must be taken before SyncPositionAsync starts, since that loop rebuilds the
    // position from it. Lent 3 units above the owner's centre, the whale keeps (0, 3, 0) from then
    // on.
    if (const ::Player* owner = Player())
        offsetPosition = transform()->position() - owner->GetCenterPosition();
    // Forced because latestHorizontalDirection starts as Left: with an owner already facing left,
    // an unforced call would return early and leave the half turn unapplied.
    FlipDirection(true);
    SyncPositionAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    AttackMainAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

void EquipmentSkillEvolvedWaterCrossbowWhale::FlipDirection(bool isForce) {
    const ::Player* owner = Player();
    if (!owner) return;
    const ::Player::HorizontalDirection direction = owner->GetHorizontalDirection();
    // Unforced calls come on each pass of the follow loop, so the rotation is written only when
    // the facing changes.
    if (!isForce && direction == latestHorizontalDirection) return;
    latestHorizontalDirection = direction;
    transform()->SetLocalRotation(direction == ::Player::HorizontalDirection::Left
                                      ? engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                                      : engine::Quaternion::identity);
}

engine::Task<void> EquipmentSkillEvolvedWaterCrossbowWhale::SyncPositionAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        if (const ::Player* owner = Player())
            transform()->SetPosition(owner->GetCenterPosition() + offsetPosition);
        FlipDirection(false);
        // Following stands still in the action pause, as the loop resumes only on unpaused fixed
        // steps.
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> EquipmentSkillEvolvedWaterCrossbowWhale::AttackMainAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        for (;;) {
            // The process is looked up again on each pass because it may have gone while the loop
            // was suspended; without it the attack loop ends for good.
            const PlayerSkillProcessWaterCrossbow* process = skillProcesser.Get();
            if (!process) co_return;
            if (const PlayerSkillProcesser* host = process->SkillProcesser();
                host && host->IsPossibleSkillAttack())
                break;
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        }
        PlayerSkillProcessWaterCrossbow* process = skillProcesser.Get();
        if (!process || !whalesBlowLevelParams) co_return;
        if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
            sounds->RequestPlayInGamePlayerSound(KorvoAudioDefinition::InGamePlayerSound::Kind::
                                                     EquipmentSkill_EvolvedWaterCrossBow_Appear_WhalesBlow);
        EquipmentSkillEvolvedWaterCrossbowWhalesBlow* blow =
            process->GenerateWhalesBlow(*whalesBlowLevelParams, emitterTransform.Get(), whalesBlowHeight);
        generatedWhalesBlow = engine::ObjectRef<EquipmentSkillEvolvedWaterCrossbowWhalesBlow>(blow);
        generatedWhalesBlowTop = engine::ObjectRef<EquipmentSkillEvolvedWaterCrossbowWhalesBlow>(
            process->GenerateWhalesBlowTop(*whalesBlowLevelParams, emitterTransform.Get(), whalesBlowHeight));
        // Only the lower blow is awaited; its top shares the same row. If no blow could be lent,
        // the loop goes straight on to the cool time and tries again after it.
        if (blow) co_await blow->WaitForDisappearedTask(cancel);
        // Cleared before the cool time, so the getters return null between spouts.
        generatedWhalesBlow = {};
        generatedWhalesBlowTop = {};
        co_await DelayFrameByActionDeltaTime(whalesBlowLevelParams->CoolTime(), cancel);
    }
}

// Copies the references and clears the fields first, so that anything run by a piece's Disappear
// already sees no current blow. Pieces that are gone or released are skipped, so none is ended
// twice.
void EquipmentSkillEvolvedWaterCrossbowWhale::DisappearBlows() {
    const auto blow = generatedWhalesBlow;
    const auto top = generatedWhalesBlowTop;
    generatedWhalesBlow = {};
    generatedWhalesBlowTop = {};
    for (const auto& ref : {blow, top})
        if (EquipmentSkillEvolvedWaterCrossbowWhalesBlow* piece = ref.Get(); piece && !piece->IsReleased())
            piece->Disappear();
}

void EquipmentSkillEvolvedWaterCrossbowWhale::Disappear() {
    DisappearBlows();
    AttackSkillCommonBase::Disappear();
}
