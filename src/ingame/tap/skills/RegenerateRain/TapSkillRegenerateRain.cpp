#include "ingame/tap/skills/RegenerateRain/TapSkillRegenerateRain.h"

#include <algorithm>
#include <cstdint>

#include "audio/AudioManager.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/player/Player.h"

namespace {

using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

}  // namespace

TapSkillRegenerateRain::TapSkillRegenerateRain() : endHash(engine::SpriteAnimator::StringToHash("end")) {}

void TapSkillRegenerateRain::Setup(int owner, float attackPower, float fixedHeal, engine::Vector3 position,
                                   const ::Skill::LevelParams* params) {
    AttackSkillFriendlyFireBulletBase::Setup(owner, attackPower, 0.0f, position, 0.0f, params, false, true,
                                             false, true);
    canHitPlayer = true;
    canHitEnemy = false;
    SetPlayerPenetrationCount(0);
    SetPenetrationCount(0);
    for (PlayerDamageHistory& history : playerHealHistoryList)
        history.Initialize();
    fixedHealValue = fixedHeal;
}

void TapSkillRegenerateRain::Play() {
    AttackSkillFriendlyFireBulletBase::Play();
    if (IsReleased()) return;
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    RainSoundAsync(cancel).Forget();
    SetDamageColliderEnabled(false);
    OpenAsync(cancel).Forget();
}

engine::Task<void> TapSkillRegenerateRain::OpenAsync(engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(OpenFrame, cancel);
    if (!cancel.IsCancellationRequested()) SetDamageColliderEnabled(true);
}

engine::Task<void> TapSkillRegenerateRain::DisappearByFrameTime(float lifeFrame,
                                                                engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(lifeFrame, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    SetDamageColliderEnabled(false);
    if (engine::SpriteAnimator* rain = animator.Get()) rain->SetTrigger(endHash);
    co_await DelayFrameByActionDeltaTime(EndFrame, cancel);
    if (!cancel.IsCancellationRequested()) Disappear();
}

engine::Task<void> TapSkillRegenerateRain::RainSoundAsync(engine::CancellationToken cancel) {
    auto* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (!audio || !levelParams) co_return;
    const int index = co_await audio->PlayInGamePlayerSoundAsync(SoundKind::TapSkill_Regenerate_Rain, 0.0f);
    if (index == -1 || cancel.IsCancellationRequested()) co_return;
    co_await DelayFrameByActionDeltaTime(static_cast<float>(levelParams->LifeTime()) - 30.0f, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    if (auto* stopping = KorvoAudioDefinition::AudioManager::Instance())
        stopping->StopInGamePlayerSoundAsync(SoundKind::TapSkill_Regenerate_Rain, index, 0.5f).Forget();
}

void TapSkillRegenerateRain::OnUpdate(float dt) {
    for (PlayerDamageHistory& history : playerHealHistoryList)
        history.HistoryProgress(dt);
}

void TapSkillRegenerateRain::OnHitPlayer(::Player& hitPlayer) {
    if (hitPlayer.PlayerId < 1 || hitPlayer.PlayerId > PlayerSlots || !levelParams) return;
    PlayerDamageHistory& history = playerHealHistoryList[static_cast<std::size_t>(hitPlayer.PlayerId - 1)];
    if (!history.IsPossibleDamage(attackUid)) return;
    EnemyManager* enemies = EnemyManager::Instance();
    hitPlayer.Damage(OwnerPlayer(), 0, 0.0f, 0.0f, DamageDefs::Player::Direct, ElementDefs::Type::None,
                     enemies ? enemies->GetNewEnemyAttackId() : 0, levelParams->InGameBuffId(),
                     static_cast<float>(levelParams->RepeatHitFrame()), std::nullopt, false);
    history.AddHistory(attackUid,
                       static_cast<std::uint8_t>(std::clamp(levelParams->RepeatHitFrame(), 0, 255)));
}

void TapSkillRegenerateRain::SetDamageColliderEnabled(bool enabled) {
    if (engine::Collider2D* collider = damageCollider.Get()) collider->SetEnabled(enabled);
}

void TapSkillRegenerateRain::Reset() {
    AttackSkillFriendlyFireBulletBase::Reset();
    fixedHealValue = 0.0f;
    for (PlayerDamageHistory& history : playerHealHistoryList)
        history.Reset();
    SetDamageColliderEnabled(true);
}
