/*
 * Keeps a healing field on its owner. Setup stores the cast's lateness for the lifetime, Play
 * turns on the collider and starts the follow loop, and touches the base reports arrive as heals
 * of local players.
 */
#include "ingame/tap/skills/HealingFollowBarrier/TapSkillHealingFollowBarrier.h"

#include "audio/AudioManager.h"
#include "engine/object/Transform.h"
#include "ingame/player/Player.h"

void TapSkillHealingFollowBarrier::Setup(int owner, const ::Skill::LevelParams* params,
                                         engine::Vector3 position, float fixedHeal, int startTimeStamp) {
    SetupField(owner, 0.0f, position, params, fixedHeal);
    baseAlpha = 1.0f;
    delayedFrameByTimeStamp = LatenessFrame(startTimeStamp);
}

void TapSkillHealingFollowBarrier::Play() {
    TapSkillPlayerField::Play();
    // The base Play can leave the object released, and then neither collider, sound nor loop may
    // start.
    if (IsReleased()) return;
    SetFieldColliderEnabled(true);
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGamePlayerSound(
            KorvoAudioDefinition::InGamePlayerSound::Kind::TapSkill_HealingFollowBarrier, 0.0f, nullptr,
            nullptr);
    // The loop runs unawaited, so its token is what stops it on release or when the player is
    // destroyed.
    FollowOwnerAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> TapSkillHealingFollowBarrier::FollowOwnerAsync(engine::CancellationToken cancel) {
    while (!cancel.IsCancellationRequested()) {
        const ::Player* owner = OwnerPlayer();
        // Without an owner the following stops for good and the barrier stays at its last
        // position.
        if (!owner) co_return;
        transform()->SetPosition(owner->GetCenterPosition());
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

bool TapSkillHealingFollowBarrier::AcceptsPlayer(const ::Player& hitPlayer) const {
    return hitPlayer.IsLocalPlayer();
}

void TapSkillHealingFollowBarrier::OnTriggerHealPlayer(::Player& targetPlayer) {
    HealFromMaxHp(targetPlayer);
}

void TapSkillHealingFollowBarrier::Reset() {
    TapSkillPlayerField::Reset();
    delayedFrameByTimeStamp = 0.0f;
}
