/*
 * Keeps a clock over a set of tracks and applies them at its current time. While playing, a frame
 * advances the clock and then evaluates the tracks, in that order, so they see the new time.
 * Setting the time or calling Play alone applies nothing.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>

#include "engine/loop/Time.h"

namespace engine {

void PlayableDirector::SetTime(double seconds) {
    time_ = std::clamp(seconds, 0.0, duration());
}

double PlayableDirector::duration() const {
    double end = 0.0;
    for (const ObjectRef<TimelineTrack>& track : tracks)
        if (const TimelineTrack* alive = track.Get()) end = std::max(end, alive->End());
    return end;
}

void PlayableDirector::Play() {
    if (state_ == PlayState::Playing) return;
    // Later calls keep the current time. The clamp uses the tracks as they are now, so without
    // live tracks the start is 0.
    if (!played_) SetTime(initialTime);
    played_ = true;
    state_ = PlayState::Playing;
}

void PlayableDirector::Pause() {
    state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
    Play();
}

void PlayableDirector::Evaluate() {
    for (const ObjectRef<TimelineTrack>& track : tracks)
        if (TimelineTrack* alive = track.Get()) alive->Evaluate(time_);
}

void PlayableDirector::Awake() {
    if (playOnAwake) Play();
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing || timeUpdateMode == DirectorUpdateMode::Manual) return;
    const float delta = timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime()
                                                                               : Time::deltaTime();
    // Past the end the clamp returns the duration, so the final state is applied again in each
    // further playing frame.
    SetTime(time_ + delta);
    Evaluate();
}

}  // namespace engine
