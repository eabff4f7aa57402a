#pragma once
// A sprite stretched over the rect, tinted by the colour; without a sprite, the rect filled with
// the colour.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    void Draw(const GraphicDrawContext& context) override;

  private:
    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine
