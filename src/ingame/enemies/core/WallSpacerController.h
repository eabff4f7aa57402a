#pragma once
// A boss's second collider, enlarged by SpaceTickness world units, that keeps a space around the
// boss while it is enabled; it can grow in with an animation on the boss's enemy clock.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine
class EnemyObject;

class WallSpacerController {
  public:
    static constexpr float SpaceTickness = 3.0f;

    // Keeps the owner and its wall collider: the collider centred on the owner's centre, its local
    // scale SpaceTickness / the owner's master scale + 1 (in world terms the boss's scale + 3).
    void RegisterOwner(EnemyObject& enemy, engine::Collider2D& collider);
    void SetActive(bool actived);
    bool IsActive() const;
    // From scale 0 to the full scale over durationSec seconds of the owner's enemy clock.
    engine::Task<void> ActiveWithAnimationAsync(float durationSec, engine::CancellationToken cancellation);

    engine::Vector3 TargetScale() const { return targetScale; }

  private:
    engine::ObjectRef<EnemyObject> owner;
    engine::ObjectRef<engine::Collider2D> collider;
    engine::Vector3 targetScale;
};
