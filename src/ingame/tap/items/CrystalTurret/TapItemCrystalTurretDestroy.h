#pragma once
// The crystal turret's end effect: a plain picture (no attack object) shown where the turret
// shattered for LifeFrames action frames, then hidden. Each turret keeps the one it first made and
// shows it again at its next end.
#include <optional>

#include "engine/math/Vector3.h"
#include "ingame/core/ActionObject.h"

class TapItemCrystalTurretDestroy final : public ActionObject {
  public:
    static constexpr float LifeFrames = 30.0f;

    // At the position, scaled by the turret's scale from the template's own scale; hidden after
    // LifeFrames (counted again from a later Show).
    void Show(engine::Vector3 position, float turretScale);

  private:
    engine::Task<void> HideAfterLife(int show);

    std::optional<engine::Vector3> templateScale;
    int showCount = 0;
};
