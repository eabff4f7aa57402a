#pragma once
// A sprite stretched over the rect, tinted by the colour; without a sprite, the rect filled with
// the colour. The fill amount (0..1) draws only that share of the rect and sprite, from the left.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    void Draw(const GraphicDrawContext& context) override;

  private:
    std::shared_ptr<const Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
