#pragma once
// The hell hound's fire bullet (kind 483) and its fire pillar (kind 484). The bullet is set up from
// the row with its life not ending it and at the row's VersatileRate2 scale; it flies the row's
// VersatileRate1 units along its angle at the row's Speed on the enemy clock, then, with the
// pillar sound (210610), raises the pillar where it is and ends. Ended before (a player hit
// without penetration, a breaking wall, the area clear) it raises the pillar there, without the
// sound. The pillar: at the bullet's angle and scale, the owner's power x the row's AttackRate,
// penetrating, the row's HitRepeatSec x 60 as the players' re-hit frames (0 kept as 0); it hurts
// on contact and while a player stays, and ends when its animation (layer 0) has played once.
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class SpriteAnimator;
}

class EnemyAttackHellHoundBullet final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackHellHoundBullet";
    enum class AttackType : int { bullet = 0, explosion = 1 };

    using EnemyAttackSimpleBulletBaseObject::Setup;
    void Setup(float angle, EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master,
               bool useStayingHit);
    // Lends and sets up the pillar at the bullet, then ends the bullet.
    void ImpactExplosionProcess();

    // The flight on the enemy clock beside the life count, which ends it only when automatic.
    void CommonUpdate() override;

    float ExplosionTime() const { return explosionTime; }
    float TotalTimer() const { return totalTimer; }

  private:
    float explosionTime = 0.0f;
    float totalTimer = 0.0f;
    float length = 0.0f;
};

class EnemyAttackHellHoundExplosion final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackHellHoundExplosion";

    using EnemyAttackSimpleBulletBaseObject::Setup;
    // The base's set-up, its animation from the start.
    void Setup(float angle, int attackPower, float npcDamageAdjustRate, float autoPlayingNpcDamageAdjustRate,
               float moveSpeed, float lifeTime, ElementDefs::Type elementType, WallAction wallAction,
               bool penetrationFlg, InGameBuffDefs::Kind inGameBuffId, float scale,
               int eraseEnemyBulletSetting, bool isPossibleDisappearInBarrier,
               std::optional<float> overridePlayerMutekiFrame, bool lifeTimeAutoUpdate,
               PositionCallback onDestroyCallback, PositionCallback onHitWallCallback) override;
    // Ends once its animation has played (not while paused).
    void CommonUpdate() override;

    // Template field.
    engine::SpriteAnimator* animator = nullptr;
};
