#pragma once
// The jackalope's mud dumpling (kind 577): a shot from the row that flies along its angle at the
// row's speed per second while its picture hops above its path, once every 40 enemy frames with a
// peak of 1 unit. A second trigger collider (damageCollider) hits like its own. Its end runs the
// thrower's destroy callback with the last position.
#include "engine/math/Vector3.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

class CommonAdditionalCollider;
namespace engine {
class GameObject;
}

class EnemyAttackJackalopeMudDumpling final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackJackalopeMudDumpling";

    // The row's set-up with its life ending by itself, the picture back on the path. (The base's
    // set-ups stay hidden: a dumpling set up without this one would not fly.)
    void Setup(float shotAngle, EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master,
               PositionCallback onDestroyCallback);
    // A contact of damageCollider, handled as one of the object's own.
    void OnHitCollider(engine::Collider2D& other);

    float JumpOffsetY() const { return jumpOffsetY; }

    // Template fields.
    engine::GameObject* imageObject = nullptr;
    CommonAdditionalCollider* damageCollider = nullptr;

  protected:
    void Awake() override;
    void MoveProgress(float dt) override;

  private:
    engine::Vector3 originalImagePosition;
    float jumpOffsetY = 0.0f;
    float speedPerFrame = 0.0f;
    float jumpTimer = 0.0f;
};
