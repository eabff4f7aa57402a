#pragma once
// The status the enemy managers share: loading, stable once loaded, then running or stopped in
// the quest.
class EnemyRunStatus {
  public:
    enum class Status : int { Loading = 0, Stable = 1, InGameRunning = 2, Stopped = 3 };

    // Past loading.
    bool IsStable() const { return status_ != Status::Loading; }
    // A stable manager switches to running (nothing while still loading).
    void StartIngame() {
        if (IsStable()) status_ = Status::InGameRunning;
    }
    void StopIngame() {
        if (IsStable()) status_ = Status::Stopped;
    }
    Status GetStatus() const { return status_; }

  protected:
    void MarkStable() {
        if (status_ == Status::Loading) status_ = Status::Stable;
    }

  private:
    Status status_ = Status::Loading;
};
