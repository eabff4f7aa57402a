#pragma once
// The tracks of a timeline (PlayableDirector): each applies its target's state at a time in
// seconds and tells where it ends. Keyed tracks interpolate linearly between keys (times in
// ascending order) and hold the first key's value before it and the last one's after it; a
// track without keys, or without its target, applies nothing.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/ObjectRef.h"

namespace engine {

class CanvasGroup;
class GameObject;

class TimelineTrack : public Component {
  public:
    virtual void Evaluate(double time) = 0;
    // Seconds.
    virtual double End() const = 0;
};

// Its target is active from `start` to `end` (both included), inactive outside.
class ActivationTrack : public TimelineTrack {
  public:
    ObjectRef<GameObject> target;
    float start = 0.0f;
    float end = 0.0f;

    void Evaluate(double time) override;
    double End() const override { return end; }
};

// The alpha of a canvas group.
class CanvasGroupAlphaTrack : public TimelineTrack {
  public:
    ObjectRef<CanvasGroup> target;
    std::vector<float> times;
    std::vector<float> values;

    void Evaluate(double time) override;
    double End() const override;
};

// The local position of a game object.
class LocalPositionTrack : public TimelineTrack {
  public:
    ObjectRef<GameObject> target;
    std::vector<float> times;
    std::vector<Vector3> positions;

    void Evaluate(double time) override;
    double End() const override;
};

}  // namespace engine
