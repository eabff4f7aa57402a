/*
 * Sounds clips as a play head crosses them. Evaluate keeps one behaviour per clip, matched by
 * index, and sends it to ProcessFrame inside the clip's range or OnBehaviourPause outside; the
 * played flag it keeps between calls limits an entry to one sound.
 */
#include "outgame/ui/effects/TimelineOutGameSe.h"

#include <algorithm>

#include "core/sound/UiSound.h"
#include "engine/object/GameObject.h"

void TimelineOutGameSePlayableBehaviour::ProcessFrame(const engine::GameObject* boundObject) {
    // Returns without setting played, so a clip whose object becomes active midway still sounds
    // then.
    if (boundObject && !boundObject->activeInHierarchy()) return;
    if (played || kind == 0) return;
    UiSound::PlayOneShotOutGameSound(kind);
    played = true;
}

void TimelineOutGameSeTrack::Evaluate(double time) {
    behaviours_.resize(clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const TimelineOutGameSeClip& clip = clips[i];
        TimelineOutGameSePlayableBehaviour& behaviour = behaviours_[i];
        behaviour.kind = clip.kind;
        // With start 1.0 and duration 0.5, time 1.0 is inside and 1.5 is already outside.
        if (time >= clip.start && time < static_cast<double>(clip.start) + clip.duration)
            behaviour.ProcessFrame(boundObject.Get());
        else
            behaviour.OnBehaviourPause();
    }
}

double TimelineOutGameSeTrack::End() const {
    double end = 0.0;
    for (const TimelineOutGameSeClip& clip : clips)
        end = std::max(end, static_cast<double>(clip.start) + clip.duration);
    return end;
}

void TimelinePlayOutGameSe::OnEnable() {
    if (kind != 0) UiSound::PlayOneShotOutGameSound(kind);
}
