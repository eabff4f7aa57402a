#pragma once
// The mowing-down beam (kind 402): it sticks to its owner's centre, firingPointOffset along its
// angle; it grows to its full length over scaleTime frames, holds its angle for unrotationFrame
// frames, then turns by the row's speed in degrees per enemy frame. Each fixed step it is cut
// where a wall or a player barrier stands in its way (the full length is kept, so it grows back
// past the obstacle). It ends at the row's life, when its owner is gone or dead, or when the map
// that was current at its set-up is no longer. Player hits are the simple bullet's.
//
// The template: the child animationTarget whose local y scale is the beam's length (UnitLength per
// unit, before the row's scale).
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class Transform;
}
class IEnemyMapHost;

class EnemyAttackBeamSoldierBeam final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackBeamSoldierBeam";
    static constexpr float UnitLength = 0.3f;
    static constexpr float scaleTime = 30.0f;
    // Wall (8) and PlayerBarrier (19).
    static constexpr int kBeamStopMask = 0x80100;

    using EnemyAttackSimpleBulletBaseObject::Setup;
    // Starts the beam's tasks at once (a pooled object starts once, a use at each set-up).
    void Setup(float angle, EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master,
               float beamLength, float unrotationFrame, bool useStayingHit);
    // The length left to a beam from rootPosition along angle before the first wall or player
    // barrier within 50 units, at most length.
    static float CalcBeamLength(engine::Vector3 rootPosition, float angle, float length);

    // Template field.
    engine::Transform* animationTarget = nullptr;

    float FiringPointOffset() const { return firingPointOffset; }
    engine::Vector3 AnimationScale() const { return animationScale; }

  protected:
    void Awake() override;

  private:
    engine::Task<void> ObserveMapMissingAsync(engine::CancellationToken cancel);
    engine::Task<void> ObserveOwnerMissingAsync(engine::CancellationToken cancel);
    engine::Task<void> TrackOwnerPositionAsync(engine::CancellationToken cancel);
    engine::Task<void> MoveAsync(engine::CancellationToken cancel);
    engine::Task<void> StreachAsync(engine::CancellationToken cancel);
    engine::Task<void> ObserveWallHitAsync(engine::CancellationToken cancel);
    // The map the boss plays on now; none without a map directory.
    const IEnemyMapHost* CurrentMap() const;
    void PlaceAtOwner();

    float firingPointOffset = 1.5f;
    engine::Vector3 originalScale;
    float unrotationFrame = 0.0f;
    engine::Vector3 animationScale;
    float unscaledBeamLength = 1.0f;
    // animationTarget's scale in the template.
    engine::Vector3 templateScale_{1.0f, 1.0f, 1.0f};
};
