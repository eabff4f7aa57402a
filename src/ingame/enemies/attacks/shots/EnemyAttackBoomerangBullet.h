#pragma once
// A thrown weapon that comes back (the minotaur's axe, kind 579, and its kin): set up from its row
// (its Speed the outward speed, its power and hits the base's; no life count), it flies toward
// where the target's centre was at the throw, losing brekingAccellSpeed units a frame of speed each
// step, until it is as far from its launch point as the target stood; it hovers keepSecond seconds
// there and flies back to its thrower's centre (plus the return offset) on a constant-acceleration
// curve aimed anew every step to arrive after |distance| x returnSpeed frames. The picture child
// (offsetTransform) spins rotationSpeed degrees a frame, the other way when thrown to the right.
// Everything runs on the action clock at pausable fixed steps. It ends through its destroy request:
// at its return, a player hit without penetration, a destroying wall, an area clear, or at once
// when the thrower's behaviour cancellation fires or the thrower is released; every end completes
// WaitForDisappearedTask.
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class Transform;
}

class EnemyAttackBoomerangBullet : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackBoomerangBullet";
    enum class Phase : int { None = 0, Start = 1, Keep = 2, StartReturn = 3 };

    void Setup(Player* targetPlayer, EnemyObject* context, engine::CancellationToken enemyProcessCancellation,
               const KorvoMasterData::MasterEnemyAttack& master, float rotationSpeed, float keepSecond,
               float brekingAccellSpeed, float returnSpeed,
               std::optional<engine::Vector3> returnOffsetPosition = std::nullopt);
    using EnemyAttackSimpleBulletBaseObject::Setup;

    // Completes when the boomerang ends (also when it has ended before the call).
    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken token = {}) const;

    Phase CurrentPhase() const { return phase; }
    bool IsThrowingLeft() const { return isThrowingLeft; }
    float RotationSpeed() const { return rotationSpeed; }
    engine::Vector3 Velocity() const { return velocityVec; }
    // Homing steps taken on the way back.
    int ReturnSteps() const { return returnSteps; }

    // Template field: the spinning picture.
    engine::Transform* offsetTransform = nullptr;

  protected:
    void OnFinalize() override;

  private:
    struct Turn {
        engine::Vector3 position;
        engine::Vector3 velocity;
    };
    engine::Task<void> LifeTimeAsync(engine::CancellationToken token);
    engine::Task<Turn> InertialMoveAsync(engine::CancellationToken token);
    engine::Task<void> HomingToOwnerAsync(engine::Vector3 initialPosition, engine::Vector3 initialVelocity,
                                          engine::CancellationToken token);
    engine::Task<void> RollingAsync(engine::CancellationToken token);
    void UpdateRotation(float deltaTime);
    engine::Vector3 ReturnPoint() const;
    void CancelAttack();

    engine::ObjectRef<Player> targetPlayer;
    engine::CancellationToken enemyProcessCancellation;
    float rotationSpeed = 0.0f;
    float keepSecond = 0.0f;
    float brekingAccellSpeed = 0.0f;
    float returnSpeed = 0.0f;
    std::optional<engine::Vector3> returnOffsetPosition;
    bool isThrowingLeft = false;
    engine::Vector3 initialLaunchedPosition;
    engine::Vector3 targetPlayerPosition;
    std::optional<engine::CancellationTokenSource> attackCancellation;
    engine::CompletionSource<void> waitForDisappearedTaskSource;
    engine::Vector3 velocityVec;
    engine::Vector3 lastOwnerCentre;
    Phase phase = Phase::None;
    int returnSteps = 0;
};
