#pragma once
// Developer options --dev-background F:S and --dev-vanish-at F: what a phone does to a running
// game, at a frame. In the background the main loop stops for S seconds of wall time (the
// behaviours hear the pause and the resume; the network threads run on). Vanishing ends the
// process at once, with no leave message, as a phone that lost power.
#include <optional>

#include "engine/object/Behaviour.h"

class DevDeviceEvents : public engine::Behaviour {
  public:
    struct Background {
        long long frame = 0;
        double seconds = 0.0;
    };
    DevDeviceEvents(std::optional<Background> background, std::optional<long long> vanishFrame)
        : background_(background), vanishFrame_(vanishFrame) {}

    // Adds the component on an object of its own in the active scene.
    static void Start(std::optional<Background> background, std::optional<long long> vanishFrame);

  protected:
    void Update() override;

  private:
    std::optional<Background> background_;
    std::optional<long long> vanishFrame_;
};
