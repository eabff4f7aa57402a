#pragma once
// The HUD stick's stand-in of the developer scenes: finger 0 down sets the centre, its offset from
// there over 100 px is the stick's offset; lifting the finger releases the stick.
#include "engine/math/Vector2.h"
#include "ingame/player/PlayerSeams.h"

class DevVirtualStick final : public IVirtualStick {
  public:
    bool IsPushed() const override { return pushed_; }
    engine::Vector2 Offset() const override { return offset_; }

  protected:
    void Update() override;

  private:
    bool pushed_ = false;
    engine::Vector2 centre_;
    engine::Vector2 offset_;
};
