#pragma once
// Frame time, written by the frame loop once per frame and once per fixed step. Seconds unless
// stated. Inside a fixed step (FixedUpdate callbacks, fixed loop points) deltaTime reads
// fixedDeltaTime and time reads fixedTime, so code reads the same values in either phase.
namespace engine {

class Time {
  public:
    static constexpr float kDefaultFixedDeltaTime = 1.0f / 60.0f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;
    static constexpr int kDefaultTargetFrameRate = 60;

    // Scaled length of this frame: min(unscaledDeltaTime, maximumDeltaTime) * timeScale.
    static float deltaTime();
    // Measured real length of this frame, not capped.
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // Real seconds one fixed step stands for at the current time scale.
    static float fixedUnscaledDeltaTime();
    static float maximumDeltaTime();
    static float timeScale();

    // Frames begun since start-up; 1 during the first frame.
    static long frameCount();
    // Scaled seconds since start-up (the start of this frame; fixedTime inside a fixed step).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    // Scaled time covered by the fixed steps run so far, the current one included.
    static float fixedTime();
    // Real seconds since the frame loop's clock was installed, read live.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();

    static bool inFixedTimeStep();

    // Frames per second the loop is paced at; 0 or less runs unpaced.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // 0 stops scaled time (no fixed steps); negative values are refused with an error.
    static void SetTimeScale(float scale);
    // Refused (error) unless positive.
    static void SetFixedDeltaTime(float seconds);
    // Refused (error) unless positive.
    static void SetMaximumDeltaTime(float seconds);

  private:
    friend class PlayerLoop;
    static void ResetDefaults();
    // Starts a frame of `unscaledSeconds` real time.
    static void BeginFrame(double unscaledSeconds);
    static void BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
