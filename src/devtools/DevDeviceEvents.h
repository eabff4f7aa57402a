#pragma once
// Developer options --dev-background F:S and --dev-vanish-at F: what a phone does to a running
// game, at a frame. In the background the main loop stops for S seconds of wall time (the
// behaviours hear the pause and the resume; the network threads run on), and a headless run's frame
// clock moves on by those seconds before the resume, as a phone's clock does while it sleeps.
// Vanishing ends the process at once, with no leave message, as a phone that lost power.
#include <optional>

#include "engine/loop/Clock.h"
#include "engine/object/Behaviour.h"

class DevDeviceEvents : public engine::Behaviour {
  public:
    struct Background {
        long long frame = 0;
        double seconds = 0.0;
    };
    DevDeviceEvents(std::optional<Background> background, std::optional<long long> vanishFrame,
                    engine::ManualClock* frameClock)
        : background_(background), vanishFrame_(vanishFrame), frameClock_(frameClock) {}

    // Adds the component on an object of its own in the active scene. frameClock: the headless
    // run's clock (it outlives the component), none when the machine's clock runs the frames.
    static void Start(std::optional<Background> background, std::optional<long long> vanishFrame,
                      engine::ManualClock* frameClock);

  protected:
    void Update() override;

  private:
    std::optional<Background> background_;
    std::optional<long long> vanishFrame_;
    engine::ManualClock* frameClock_;
};
