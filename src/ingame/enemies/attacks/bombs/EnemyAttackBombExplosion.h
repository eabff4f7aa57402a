#pragma once
// A bomb's explosion (kind 405 and its kin): set up from its row (no life count, no movement), it
// shakes the camera (0.15, 0.01 a frame, 0.8) and hurts as a shot through its circle collider for
// its first 10 enemy frames; it is erased once its animation has played through. Every set-up,
// whichever overload its lender calls, starts it again: collider on, animation from its start.
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class CircleCollider2D;
class SpriteAnimator;
}  // namespace engine

class EnemyAttackBombExplosion : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackBombExplosion";
    static constexpr float ColliderFrames = 10.0f;

    virtual void Setup(EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master);
    using EnemyAttackSimpleBulletBaseObject::Setup;
    void Setup(float angle, int attackPower, float npcDamageAdjustRate, float autoPlayingNpcDamageAdjustRate,
               float moveSpeed, float lifeTime, ElementDefs::Type elementType, WallAction wallAction,
               bool penetrationFlg, InGameBuffDefs::Kind inGameBuffId, float scale,
               int eraseEnemyBulletSetting, bool isPossibleDisappearInBarrier,
               std::optional<float> overridePlayerMutekiFrame, bool lifeTimeAutoUpdate,
               PositionCallback onDestroyCallback, PositionCallback onHitWallCallback) override;
    void CommonUpdate() override;

    bool ColliderEnabled() const;

    // Template fields.
    engine::SpriteAnimator* bombAnimator = nullptr;
    engine::CircleCollider2D* myCollider = nullptr;

  protected:
    // The collider off once the timer passes colliderOffFrame.
    void CountDownCollider(float colliderOffFrame);

  private:
    bool enableCollider = false;
};
