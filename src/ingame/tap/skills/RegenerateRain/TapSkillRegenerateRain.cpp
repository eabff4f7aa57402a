/*
 * Runs a rain field that gives players a buff through a hit without damage. Setup fills the shared
 * player field, and Play starts two independent timers, one for the sound and one that opens the
 * trigger. Both use the same token, so release of the field or loss of its player stops them
 * together. Touch is the hook through which the field acts on a player inside it.
 */
#include "ingame/tap/skills/RegenerateRain/TapSkillRegenerateRain.h"

#include "audio/AudioManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/player/Player.h"

namespace {

using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

}  // namespace

void TapSkillRegenerateRain::Setup(int owner, float attackPower, float fixedHeal, engine::Vector3 position,
                                   const ::Skill::LevelParams* params) {
    SetupField(owner, attackPower, position, params, fixedHeal);
}

void TapSkillRegenerateRain::Play() {
    TapSkillPlayerField::Play();
    // The base Play may have released the field already; timers started after that would act on a
    // pooled object.
    if (IsReleased()) return;
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    RainSoundAsync(cancel).Forget();
    // The trigger is shut before OpenAsync starts its wait, so a player standing in the rain gets
    // nothing for the first 60 frames.
    SetFieldColliderEnabled(false);
    OpenAsync(cancel).Forget();
}

engine::Task<void> TapSkillRegenerateRain::OpenAsync(engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(OpenFrame, cancel);
    if (!cancel.IsCancellationRequested()) SetFieldColliderEnabled(true);
}

engine::Task<void> TapSkillRegenerateRain::RainSoundAsync(engine::CancellationToken cancel) {
    auto* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (!audio || !levelParams) co_return;
    // The index identifies this one playback, so that the later stop does not silence another
    // rain's sound. -1 means there is nothing to stop.
    const int index = co_await audio->PlayInGamePlayerSoundAsync(SoundKind::TapSkill_Regenerate_Rain, 0.0f);
    if (index == -1 || cancel.IsCancellationRequested()) co_return;
    // With a LifeTime of 300 the fade starts after 270 frames, and its 0.5 seconds fill the last
    // 30 at 60 frames a second.
    co_await DelayFrameByActionDeltaTime(static_cast<float>(levelParams->LifeTime()) - 30.0f, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    // Fetched again because the audio manager may have gone during the wait.
    if (auto* stopping = KorvoAudioDefinition::AudioManager::Instance())
        stopping->StopInGamePlayerSoundAsync(SoundKind::TapSkill_Regenerate_Rain, index, 0.5f).Forget();
}

void TapSkillRegenerateRain::Touch(::Player& hitPlayer) {
    EnemyManager* enemies = EnemyManager::Instance();
    // Damage is 0 because the hit only carries the buff id, and RepeatHitFrame sets the gap before
    // the same player can be hit again. Each touch takes a new attack id, or 0 without an enemy
    // manager.
    hitPlayer.Damage(OwnerPlayer(), 0, 0.0f, 0.0f, DamageDefs::Player::Direct, ElementDefs::Type::None,
                     enemies ? enemies->GetNewEnemyAttackId() : 0, levelParams->InGameBuffId(),
                     static_cast<float>(levelParams->RepeatHitFrame()), std::nullopt, false);
}
