#pragma once
// The home's presentations play their timelines once through.
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/timeline/PlayableDirector.h"

// Plays the timeline from its start and completes when it has reached its end, been paused or
// destroyed; at once without one.
engine::Task<void> PlayTimelineToEnd(engine::ObjectRef<engine::PlayableDirector> player,
                                     engine::CancellationToken token);
