#pragma once
// The bosses' one-piece close-range cuts, each a simple bullet of its row (power, element, life,
// hits and the life end are the base's):
// - EnemyAttackSteeltitanCircleSlash: the steel titan's full circle; its collider hits during the
//   first 4 action frames of a use and is off afterwards, the picture staying to the row's life.
// - EnemyAttackLichSickleSlash: the lich's sweep; a lich facing left turns the sweep's child
//   (offsetTransform) upside down about its length axis, so it sweeps the other way.
// - EnemyAttackSpearStub: a combo stab; its child collider slides from the spear's base along the
//   local up by the row's speed (a distance) over the row's life on the action clock.
#include <optional>

#include "engine/math/Quaternion.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

class EnemyAttackSteeltitanCircleSlash final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackSteeltitanCircleSlash";
    static constexpr float HitFrames = 4.0f;

    using EnemyAttackSimpleBulletBaseObject::Setup;
    // The base set-up, then the collider on for HitFrames action frames.
    void Setup(float angle, int attackPower, float npcDamageAdjustRate, float autoPlayingNpcDamageAdjustRate,
               float moveSpeed, float lifeTime, ElementDefs::Type elementType, WallAction wallAction,
               bool penetrationFlg, InGameBuffDefs::Kind inGameBuffId, float scale,
               int eraseEnemyBulletSetting, bool isPossibleDisappearInBarrier,
               std::optional<float> overridePlayerMutekiFrame, bool lifeTimeAutoUpdate,
               PositionCallback onDestroyCallback, PositionCallback onHitWallCallback) override;

    // Template field.
    engine::Collider2D* myCollider = nullptr;

  private:
    engine::Task<void> ColliderOffAsync(engine::CancellationToken token);
};

class EnemyAttackSpearStub final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackSpearStub";

    using EnemyAttackSimpleBulletBaseObject::Setup;
    // The base set-up, then the thrust from the base: reach moveSpeed, over lifeTime frames.
    void Setup(float angle, int attackPower, float npcDamageAdjustRate, float autoPlayingNpcDamageAdjustRate,
               float moveSpeed, float lifeTime, ElementDefs::Type elementType, WallAction wallAction,
               bool penetrationFlg, InGameBuffDefs::Kind inGameBuffId, float scale,
               int eraseEnemyBulletSetting, bool isPossibleDisappearInBarrier,
               std::optional<float> overridePlayerMutekiFrame, bool lifeTimeAutoUpdate,
               PositionCallback onDestroyCallback, PositionCallback onHitWallCallback) override;

    // Template field: the child collider thrust forward.
    engine::Transform* targetCollider = nullptr;

  protected:
    void Update() override;

  private:
    // The collider's place in the template, taken at the first use.
    std::optional<engine::Vector3> startPosition_;
    float time_ = 0.0f;
    float reach_ = 0.0f;
    float duration_ = 0.0f;
};

class EnemyAttackLichSickleSlash final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackLichSickleSlash";

    // The row's set-up at the angle with the owner, the life ending by itself and no callbacks;
    // then, for a lich facing left, the sweep's x rotation set to 180 degrees (y and z kept).
    void Setup(bool isLeft, float angle, EnemyObject* context,
               const KorvoMasterData::MasterEnemyAttack& master);

    // Template field: the child carrying the sickle's picture and collider.
    engine::Transform* offsetTransform = nullptr;

  private:
    using EnemyAttackSimpleBulletBaseObject::Setup;
    // The sweep's rotation in the template, taken at the first use.
    std::optional<engine::Quaternion> templateRotation_;
};
