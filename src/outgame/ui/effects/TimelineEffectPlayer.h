#pragma once
// Plays an effect timeline from its start and waits for its end: the object is activated, the
// director set to 0 and played; the wait ends once its time reaches the duration or it stops
// playing (checked once per frame), and then, with inactiveOnEnd, the object is deactivated.
// The wait is bound to the token and to the player's destruction: cancelled, it fails the task
// with OperationCanceledException and leaves the object as it is.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class PlayableDirector;
}

class TimelineEffectPlayer : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::PlayableDirector> playableDirector;
    bool inactiveOnEnd = false;

    engine::Task<void> Play();
    engine::Task<void> Play(engine::CancellationToken cancellationToken);
};
