/*
 * Holds the process's single set of frame times and settings, and answers reads according to the
 * phase the loop is in. BeginFrame computes the frame's values once; BeginFixedStep and
 * EndFixedStep then bracket each step, switching the delta and time readers to fixed values.
 * Settings are checked when set, so the arithmetic here can rely on a non-negative scale and
 * positive step and cap.
 */
#include "engine/loop/Time.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/loop/PlayerLoop.h"

namespace engine {
namespace {

struct TimeState {
    float fixedDeltaTime = Time::kDefaultFixedDeltaTime;
    float maximumDeltaTime = Time::kDefaultMaximumDeltaTime;
    float timeScale = 1.0f;
    int targetFrameRate = Time::kDefaultTargetFrameRate;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    long frameCount = 0;
    // The running totals are doubles so that small deltas still add up after long runs; the float
    // getters narrow them only on reading.
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    bool inFixedTimeStep = false;
};

TimeState& Timing() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::deltaTime() {
    const TimeState& s = Timing();
    return s.inFixedTimeStep ? s.fixedDeltaTime : s.deltaTime;
}

float Time::unscaledDeltaTime() {
    const TimeState& s = Timing();
    return s.inFixedTimeStep ? fixedUnscaledDeltaTime() : s.unscaledDeltaTime;
}

float Time::fixedDeltaTime() {
    return Timing().fixedDeltaTime;
}

// At scale 2, a 0.02 s step stands for 0.01 real seconds. At scale 0 the plain step is returned,
// which avoids dividing by zero.
float Time::fixedUnscaledDeltaTime() {
    const TimeState& s = Timing();
    return s.timeScale > 0.0f ? s.fixedDeltaTime / s.timeScale : s.fixedDeltaTime;
}

float Time::maximumDeltaTime() {
    return Timing().maximumDeltaTime;
}

float Time::timeScale() {
    return Timing().timeScale;
}

long Time::frameCount() {
    return Timing().frameCount;
}

float Time::time() {
    return static_cast<float>(timeAsDouble());
}

double Time::timeAsDouble() {
    const TimeState& s = Timing();
    return s.inFixedTimeStep ? s.fixedTime : s.time;
}

// Does not switch inside a fixed step: it stays at this frame's value.
float Time::unscaledTime() {
    return static_cast<float>(Timing().unscaledTime);
}

float Time::fixedTime() {
    return static_cast<float>(Timing().fixedTime);
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

double Time::realtimeSinceStartupAsDouble() {
    return PlayerLoop::RealtimeSinceStartup();
}

bool Time::inFixedTimeStep() {
    return Timing().inFixedTimeStep;
}

int Time::targetFrameRate() {
    return Timing().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    Timing().targetFrameRate = framesPerSecond;
}

void Time::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN is refused too; the setters below do the same.
    if (!(scale >= 0.0f)) {
        Debug::LogError("[Time] SetTimeScale(" + std::to_string(scale) +
                        ") refused: the time scale is 0 (stopped) or more.");
        return;
    }
    // The frame's deltaTime keeps the old scale until the next BeginFrame, while
    // fixedUnscaledDeltaTime follows at once.
    Timing().timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Debug::LogError("[Time] SetFixedDeltaTime(" + std::to_string(seconds) +
                        ") refused: a fixed step lasts more than 0 seconds.");
        return;
    }
    Timing().fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Debug::LogError("[Time] SetMaximumDeltaTime(" + std::to_string(seconds) +
                        ") refused: the cap on a frame's delta is more than 0 seconds.");
        return;
    }
    Timing().maximumDeltaTime = seconds;
}

// Clears the frame count and the accumulated times as well as the settings.
void Time::ResetDefaults() {
    Timing() = TimeState{};
}

void Time::BeginFrame(double unscaledSeconds) {
    TimeState& s = Timing();
    ++s.frameCount;
    s.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    // The cap applies before the scale: a 0.5 s frame with a 1/3 s cap at scale 2 gives about
    // 0.667 s.
    s.deltaTime = std::min(s.unscaledDeltaTime, s.maximumDeltaTime) * s.timeScale;
    s.time += s.deltaTime;
    // Adds the full measured time, so after a long frame it gains more than the capped scaled time
    // does at scale 1.
    s.unscaledTime += unscaledSeconds;
}

void Time::BeginFixedStep() {
    TimeState& s = Timing();
    s.inFixedTimeStep = true;
    // Advanced before the step's callbacks, which therefore see the time at the end of their step.
    s.fixedTime += s.fixedDeltaTime;
}

void Time::EndFixedStep() {
    Timing().inFixedTimeStep = false;
}

}  // namespace engine
