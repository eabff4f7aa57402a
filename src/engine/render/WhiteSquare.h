#pragma once
// A white square sprite one world unit across, made on the device that draws it (again when the
// device changes): what stand-in graphics are drawn with, tinted.
#include <memory>

#include "engine/render/Sprite.h"

namespace engine {

class RenderDevice;

class WhiteSquare {
  public:
    // nullptr without a device.
    const std::shared_ptr<const Sprite>& For(RenderDevice* device);

  private:
    std::shared_ptr<const Sprite> sprite_;
    const RenderDevice* device_ = nullptr;
};

}  // namespace engine
