#pragma once
// The UI graphic of a skeletal animation: its AnimationState (advanced every frame by the scaled
// frame time) and a material whose named colours ("_Color" tint, "_Black" dark colour) the
// skeleton is drawn with. The stand-in draws its rect filled with the "_Color" tint (white until
// one is set, the default material's) times the graphic's colour. With an enabled
// SkeletonGraphicRenderTexture beside it, it is drawn through that.
#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
  public:
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    // nullptr until skeleton data is set.
    AnimationState* AnimationStateOf() { return state_.get(); }

    Material& material() { return material_; }
    const Material& material() const { return material_; }

    void Draw(const GraphicDrawContext& context) override;
    // The figure over the device rect, its colours' alpha times `alpha`; white (the colours'
    // alpha kept) for a silhouette.
    void DrawFigure(RenderDevice& device, Rect destination, float alpha, bool white) const;

  protected:
    void Update() override;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<AnimationState> state_;
    Material material_;
};

}  // namespace engine
