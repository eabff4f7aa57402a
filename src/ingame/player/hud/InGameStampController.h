#pragma once
// A stamp balloon (pooled catalogue kind StampController): GenerateStamp lends one onto a canvas;
// PlayAsync shows the stamp's picture, follows the tracking target's world position every frame
// and plays the animator's "multistamp" state, ending when the state has played once or after
// MaxDulationSec of game time, whichever comes first; then the balloon goes back to the pool.
// Disappear ends it early (its PlayAsync then ends at once). Main thread.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/InGameStampDefs.h"

namespace engine {
class Image;
class SpriteAnimator;
class Transform;
}  // namespace engine

class InGameStampController : public engine::Behaviour {
  public:
    static constexpr float MaxDulationSec = 3.0f;
    static constexpr const char* kStateName = "multistamp";

    // A balloon lent from the pool under `canvasTransform` (world placement kept, local scale 1);
    // nullptr without the catalogue or its pool.
    static InGameStampController* GenerateStamp(engine::Transform& canvasTransform);

    engine::Task<void> PlayAsync(InGameStampDefs::Id id, engine::Transform* trackingTarget);
    void Disappear();
    bool IsPlaying() const { return playing; }

    // Template fields.
    engine::ObjectRef<engine::Image> icon;
    engine::ObjectRef<engine::SpriteAnimator> animator;

  private:
    engine::Task<void> TrackAsync(engine::ObjectRef<engine::Transform> target,
                                  engine::CancellationToken token);

    engine::CancellationTokenSource cancelByDisappear;
    bool playing = false;
};
