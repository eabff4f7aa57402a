/*
 * Turns a caller's frame count into a half-sine height and applies it to a bound picture. Bind
 * comes first, as it records the rest position that Lift adds to; Begin or BeginTimed then fixes
 * duration and peak, and Raise is called as the flight goes on. The elapsed time is the caller's
 * to keep.
 */
#include "ingame/enemies/attacks/lobbed/LobbedArc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void LobbedArc::Bind(engine::Transform* image) {
    imageObject = image;
    if (image) originalImagePosition = image->localPosition();
}

void LobbedArc::Begin(float flightLength, float stepPerFrame) {
    length = flightLength;
    // For example, 6 units at 0.1 per frame take 60 frames, which gives a peak of 1 unit.
    totalTimer = stepPerFrame > 0.0f && flightLength > 0.0f ? flightLength / stepPerFrame : 0.0f;
    // Without this, a peak left by an earlier timed flight would override the computed one.
    fixedPeak.reset();
    Raise(0.0f);
}

void LobbedArc::BeginTimed(float flightLength, float frames, float peak) {
    length = flightLength;
    totalTimer = std::max(frames, 0.0f);
    fixedPeak = peak;
    Raise(0.0f);
}

float LobbedArc::PeakHeight() const {
    return fixedPeak ? *fixedPeak : std::min(totalTimer / 60.0f, MaxHeight);
}

float LobbedArc::Raise(float timer) {
    // A zero duration counts as finished, which avoids dividing by zero; past the end, progress
    // stays at 1 so the picture does not sink below its rest height.
    const float progress = totalTimer > 0.0f ? std::min(timer / totalTimer, 1.0f) : 1.0f;
    Lift(PeakHeight() * std::sin(progress * std::numbers::pi_v<float>));
    return jumpOffsetY;
}

void LobbedArc::Lift(float height) {
    jumpOffsetY = height;
    if (engine::Transform* image = imageObject.Get())
        image->SetLocalPosition(originalImagePosition + engine::Vector3(0.0f, jumpOffsetY, 0.0f));
}
