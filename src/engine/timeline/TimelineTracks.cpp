/*
 * Applies tracks to their targets at a given time. The keyed tracks look up an interpolated value
 * in a shared sampler and write it only if the target is alive and there is a key; the activation
 * track compares the time with its range. No position is kept between calls, so times may jump in
 * either direction.
 */
#include "engine/timeline/TimelineTracks.h"

#include <algorithm>
#include <cstddef>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

// The keyed value at `time`; false when there are no keys (times and values pair up to the
// shorter list).
template <class V>
bool Sample(const std::vector<float>& times, const std::vector<V>& values, double time, V& out) {
    const std::size_t count = std::min(times.size(), values.size());
    if (count == 0) return false;
    if (time <= times[0]) {
        out = values[0];
        return true;
    }
    for (std::size_t i = 1; i < count; ++i) {
        // Earlier keys have been passed by now, so the first later key closes the segment. With
        // keys at 0 and 2, time 0.5 gives t = 0.25. Where two later keys share a time, that time
        // already takes the second one's value.
        if (time < times[i]) {
            const double span = static_cast<double>(times[i]) - times[i - 1];
            const float t = span > 0 ? static_cast<float>((time - times[i - 1]) / span) : 1.0f;
            out = values[i - 1] + (values[i] - values[i - 1]) * t;
            return true;
        }
    }
    out = values[count - 1];
    return true;
}

// Takes the last entry and not the largest, so it relies on ascending order.
double LastKey(const std::vector<float>& times) {
    return times.empty() ? 0.0 : times.back();
}

}  // namespace

void ActivationTrack::Evaluate(double time) {
    GameObject* object = target.Get();
    if (!object) return;
    const bool active = time >= start && time <= end;
    // Skips the call when the object's own flag already matches.
    if (object->activeSelf() != active) object->SetActive(active);
}

void CanvasGroupAlphaTrack::Evaluate(double time) {
    CanvasGroup* group = target.Get();
    float alpha = 0.0f;
    if (group && Sample(times, values, time, alpha)) group->SetAlpha(alpha);
}

double CanvasGroupAlphaTrack::End() const {
    return LastKey(times);
}

void LocalPositionTrack::Evaluate(double time) {
    GameObject* object = target.Get();
    Vector3 position;
    if (object && Sample(times, positions, time, position)) object->transform()->SetLocalPosition(position);
}

double LocalPositionTrack::End() const {
    return LastKey(times);
}

}  // namespace engine
