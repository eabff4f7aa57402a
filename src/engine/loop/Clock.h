#pragma once
// Where the frame loop reads time: a monotonic count of seconds from an arbitrary origin.
namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

// The steady clock of the machine.
class RealClock final : public Clock {
  public:
    double Now() const override;
};

// Time moved by hand: tests advance it before each frame.
class ManualClock final : public Clock {
  public:
    double Now() const override { return now_; }
    // Negative steps are ignored: the clock never goes back.
    void Advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

  private:
    double now_ = 0;
};

}  // namespace engine
