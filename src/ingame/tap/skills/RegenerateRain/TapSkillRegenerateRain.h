#pragma once
// The regenerate rain: a field at its centre for its row's LifeTime that meets players only. Its
// trigger opens one second after it starts; a player in it then gets the row's in-game buff (a
// zero-damage hit, applied where that player is run) at once and again every RepeatHitFrame frames,
// each player on a history of its own. At the end of its life the trigger closes, the rain plays
// "end" and is gone a second later. Its sound fades out half a second from 30 frames before the
// end. It outlives its owner's deactivation (healable). A late copy lives its full time.
#include <array>

#include "engine/object/ObjectRef.h"
#include "ingame/player/PlayerDamageHistory.h"
#include "ingame/skills/framework/AttackSkillFriendlyFireBulletBase.h"

namespace engine {
class Collider2D;
class SpriteAnimator;
}  // namespace engine

class TapSkillRegenerateRain final : public AttackSkillFriendlyFireBulletBase {
  public:
    TapSkillRegenerateRain();

    // Frames from the start until the trigger opens, and from the end until the rain is gone.
    static constexpr float OpenFrame = 60.0f;
    static constexpr float EndFrame = 60.0f;

    void Setup(int ownerPlayerId, float playerAttackPower, float fixedHealValue,
               engine::Vector3 initialPosition, const ::Skill::LevelParams* levelParams);
    void Reset() override;
    void Play() override;
    bool IsHealable() const override { return true; }
    void OnUpdate(float dt) override;
    void OnHitPlayer(::Player& hitPlayer) override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;

    float FixedHealValue() const { return fixedHealValue; }

    // Template fields.
    engine::ObjectRef<engine::SpriteAnimator> animator;
    engine::ObjectRef<engine::Collider2D> damageCollider;

  private:
    engine::Task<void> OpenAsync(engine::CancellationToken cancel);
    engine::Task<void> RainSoundAsync(engine::CancellationToken cancel);
    void SetDamageColliderEnabled(bool enabled);

    const int endHash;
    std::array<PlayerDamageHistory, PlayerSlots> playerHealHistoryList;
    float fixedHealValue = 0.0f;
};
