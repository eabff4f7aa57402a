#pragma once
// The start-up hook that runs once at process start, before any scene content.
class ApplicationInitializer {
  public:
    static constexpr int kTargetFrameRate = 60;

    // Sets the engine's target frame rate.
    static void Initialize();
};
