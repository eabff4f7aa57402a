#pragma once
// The clear presentation on the GameNotice canvas: the standing figure of the current player's
// character under charaRoot (its tap voices and tap animations off) and the timeline. It starts by
// itself and counts as finished once the timeline's time, rounded up to whole seconds, reaches its
// rounded-up duration; the quest flow then destroys it. A figure that fails to load leaves the
// stand empty and the timeline plays all the same.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

namespace engine {
class PlayableDirector;
class Transform;
}  // namespace engine

class GameClearPanel : public engine::Behaviour {
  public:
    // Template fields.
    engine::ObjectRef<engine::PlayableDirector> director;
    engine::ObjectRef<engine::Transform> charaRoot;

    // ceil(t) >= ceil(d) of the timeline's time and duration in single precision; true without a
    // timeline, so the flow never waits on a template that has none.
    bool IsFinished() const;
    // The rule of IsFinished for a time and a duration in seconds.
    static bool IsFinishedAt(double time, double duration);

  protected:
    void Start() override;

  private:
    engine::Task<void> PlayAsync();
    // The current player's figure under charaRoot; nothing when it does not load.
    engine::Task<void> PlaceFigureAsync();
};
