/*
 * Throws a ball that makes one hop along a straight path and leaves a fire where it vanishes. The
 * ball's Setup registers a callback for its disappearance, and that callback lends the fire and
 * sets it up from the ball's first sub-effect. The fire keeps its collider on for its life time,
 * then plays its ending and goes. Both objects do their work in a coroutine started by Play, which
 * relies on the values Setup stored.
 */
#include "ingame/skills/kinds/Blaze/AttackSkillBlaze.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

bool IsGaming() {
    const GameManager* game = GameManager::Instance();
    return game && game->battleContext.currentStateEventId.Value() == QuestStateEventId::Gaming;
}

}  // namespace

// --- The ball.

float AttackSkillBlaze::NormalizeAngle(float value) {
    // Wraps by whole turns: -90 becomes 270 and 450 becomes 90. Rounding can turn a tiny negative
    // angle into exactly 360, so the upper end is included.
    return std::clamp(value - 360.0f * std::floor(value / 360.0f), 0.0f, 360.0f);
}

void AttackSkillBlaze::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                             float shieldDamageRate, float shotAngle) {
    angle = NormalizeAngle(shotAngle);
    AttackSkillCommonBase::Setup(
        playerId, param, attackPower, shieldDamageRate, shotAngle, true, true, false, false, nullptr,
        [](AttackSkillObject& self) { static_cast<AttackSkillBlaze&>(self).OnBallDisappeared(); }, false);
    // The bounds are uneven: exactly 90 does not count as left, exactly 270 does. This only
    // chooses which way the sprite turns.
    isLeft = angle > 90.0f && angle <= 270.0f;
}

void AttackSkillBlaze::Reset() {
    AttackSkillCommonBase::Reset();
    angle = 0.0f;
    isLeft = false;
}

void AttackSkillBlaze::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    AttackAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> AttackSkillBlaze::AttackAsync(engine::CancellationToken cancel) {
    engine::Vector3 basePosition = transform()->position();
    // Time here is counted in frames of 1/60 s: a SpeedRate of 6 moves the ball 0.1 units per
    // frame.
    const float speedPerFrame = levelParams->SpeedRate() / 60.0f;
    const engine::Vector3 direction = MathMisc::AngleToDirection(angle);
    float hop = 0.0f;
    float spriteAngle = StartSpriteAngle;
    float timer = 0.0f;
    for (;;) {
        const float dt = GetActionDT();
        const float lifeFrame = levelParams->LifeTime();
        // The turns add up to 180 degrees over the whole life, so the sine below rises and falls
        // once, with its top at half time. With LifeTime 90 each frame turns 2 degrees; a life of
        // 0 turns nothing and avoids the division.
        const float turn = lifeFrame > 0.0f ? dt * 180.0f / lifeFrame : 0.0f;
        spriteAngle += isLeft ? turn : -turn;
        hop += turn;
        // The path is kept apart from the hop; adding the height to the stored position would pile
        // it up on every pass.
        basePosition += direction * (dt * speedPerFrame);
        transform()->SetPosition(
            basePosition + engine::Vector3(0.0f, HopHeight * std::sin(hop * engine::Mathf::Deg2Rad), 0.0f));
        transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, spriteAngle));
        timer += dt;
        // Tested after the move, so the fire appears at the ball's final position. A LifeTime of 0
        // ends the ball on its first pass.
        if (timer >= lifeFrame) {
            Disappear();
            co_return;
        }
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

void AttackSkillBlaze::OnBallDisappeared() {
    const ::Player* owner = Player();
    // A ball that goes away outside the Gaming state, or whose owner is inactive, leaves no fire.
    if (IsGaming() && owner && owner->gameObject()->activeInHierarchy())
        GenerateFire(transform()->position());
}

void AttackSkillBlaze::GenerateFire(engine::Vector3 centerPosition) {
    // The index test also protects the front() call below, which needs at least one sub-effect.
    if (!levelParams || !levelParams->CanUseSubEffectIndex(0)) return;
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!manager) return;
    auto* fire = manager->LendOrInstantiate<AttackSkillBlazeFire>(
        IsNormalEvolved() ? Loaded::AttackSkillEvolvedBlazeFire : Loaded::AttackSkillBlazeFire,
        centerPosition, engine::Quaternion::identity, nullptr);
    if (!fire) return;
    fire->Setup(PlayerId, &levelParams->SubEffectParams()->front(), playerAttackPower,
                playerShieldDamageRate);
    // Its burns count for the ball's skill.
    fire->hitTally = hitTally;
}

// --- The fire.

void AttackSkillBlazeFire::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                 float shieldDamageRate) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false,
                                 false, nullptr, nullptr, false);
}

void AttackSkillBlazeFire::Play() {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    if (const ::Player* owner = Player(); owner && owner->IsCurrentPlayer())
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayOneShotInGamePlayerSound(Sound::SubSkill_Blaze_Hit);
    AttackAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

// The collider's enabled state doubles as the burning flag, so this turns false when the ending
// starts, while the fire is still on show.
bool AttackSkillBlazeFire::IsBurning() const {
    const engine::Collider2D* collider = attackCollider.Get();
    return !IsReleased() && collider && collider->enabled();
}

engine::Task<void> AttackSkillBlazeFire::AttackAsync(engine::CancellationToken cancel) {
    // The previous run ended with the collider off, so a reused fire has to switch it on again.
    if (engine::Collider2D* collider = attackCollider.Get()) collider->SetEnabled(true);
    co_await DelayFrameByActionDeltaTime(lifeTime, cancel);
    if (engine::SpriteAnimator* fireAnimator = animator.Get()) fireAnimator->SetTrigger(endHash);
    // Damage stops as the ending animation begins: with lifeTime 120 and effectFadeFrame 30 the
    // fire can hit for 120 frames and leaves after 150.
    if (engine::Collider2D* collider = attackCollider.Get()) collider->SetEnabled(false);
    co_await DelayFrameByActionDeltaTime(effectFadeFrame, cancel);
    Disappear();
}
