#pragma once
// The arc of the lobbed shots: the shot moves along the ground line and only its picture (a child
// object) is raised, by min(flight frames / 60, 2) x sin(progress x pi), so a flight of one second
// or more peaks at 2 units. The flight lasts length / (units per frame) frames; a flight without
// length or speed lands at once. A timed flight lasts its frames under a peak of its own.
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"

class LobbedArc {
  public:
    static constexpr float MaxHeight = 2.0f;

    // The picture (none: nothing is raised) at its template position.
    void Bind(engine::Transform* image);
    // A new flight of `length` units at `stepPerFrame` units per frame; the picture back down.
    void Begin(float length, float stepPerFrame);
    // A flight of `length` units over `frames` frames (none: it lands at once) peaking at `peak`.
    void BeginTimed(float length, float frames, float peak);
    // The picture's height at `timer` frames of the flight, and the picture placed there.
    float Raise(float timer);
    // The picture `height` above its template position.
    void Lift(float height);
    bool Landed(float timer) const { return timer >= totalTimer; }

    float Length() const { return length; }
    float TotalTimer() const { return totalTimer; }
    float JumpOffsetY() const { return jumpOffsetY; }
    float PeakHeight() const;
    // Units per frame along the ground (0 for a flight that lands at once).
    float StepPerFrame() const { return totalTimer > 0.0f ? length / totalTimer : 0.0f; }

  private:
    engine::ObjectRef<engine::Transform> imageObject;
    engine::Vector3 originalImagePosition;
    float length = 0.0f;
    float totalTimer = 0.0f;
    float jumpOffsetY = 0.0f;
    std::optional<float> fixedPeak;
};
