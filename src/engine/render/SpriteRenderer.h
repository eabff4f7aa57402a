#pragma once
// Draws a sprite at its object's world position, turned by its world rotation about z, tinted by `color`
// times the "_Color" of its own property block (white when unset: one renderer's tint, never shared),
// mirrored by the flips, sorted by sorting layer, then order in layer, then submission. Forwards
// to the render server while enabled on an active object.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldSubmitter.h"
#include "engine/task/CallbackList.h"

namespace engine {

class SpriteRenderer : public Behaviour, private WorldSubmitter {
  public:
    ~SpriteRenderer() override;

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // The renderer's own property block, read into `block` and written back whole.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    // color times the block's "_Color": what the sprite is drawn with.
    Color DrawnColor() const;
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    // An unknown layer name draws in "Default".
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SubmitWorldSprites(SpriteDrawList& list) override;

    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::white;
    MaterialPropertyBlock propertyBlock_;
    bool flipX_ = false;
    bool flipY_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    CallbackId submitter_ = 0;
};

}  // namespace engine
