#pragma once
// Two helpers of the enemies that the in-game manager creates with itself. Partial: their set-up
// and disposal; what they track comes with the enemy core.

// The inhale states of enemies: two tables, created by Initialize and dropped by Dispose.
class EnemyInhaleStateManager {
  public:
    void Initialize() { initialized_ = true; }
    void Dispose() { initialized_ = false; }
    bool IsInitialized() const { return initialized_; }

  private:
    bool initialized_ = false;
};

// The queue that turns enemies hit by the dog-costume skill into dog costumes.
class EnemyDogifyVisualManager {
  public:
    void Initialize() { running_ = true; }
    void Dispose() { running_ = false; }
    bool IsRunning() const { return running_; }

  private:
    bool running_ = false;
};
