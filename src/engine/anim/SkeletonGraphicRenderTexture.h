#pragma once
// The skeletal runtime's render texture, beside a SkeletonGraphic: while enabled the skeleton is
// drawn into a render target of its rect's size, and the target is shown in its place as one
// picture faded by the canvas groups (so overlapping parts do not show through each other). With
// a display material (displayMaterial) the picture is a silhouette: the figure drawn in white into
// the target, shown in the material's "_FillColor" (its alpha too), its edge shaped by "_Cutoff"
// and "_EdgeSoft" (smoothstep(cutoff, cutoff + edgeSoft, coverage); the stand-in figure covers its
// pixels fully, so they act on that one coverage).
#include <memory>

#include "engine/math/Vector2Int.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Material;
class SkeletonGraphic;
class Texture;
struct GraphicDrawContext;

class SkeletonGraphicRenderTexture : public Behaviour {
  public:
    // The material the picture is shown with; nullptr: as drawn. Must outlive its use.
    const Material* displayMaterial = nullptr;

    // Draws the graphic through the target (called by the graphic's draw while this is enabled).
    void Draw(const GraphicDrawContext& context, const SkeletonGraphic& graphic);
    // The target the last draw used; nullptr before one.
    const Texture* target() const { return target_.get(); }

  private:
    std::shared_ptr<Texture> target_;
    Vector2Int targetSize_;
};

}  // namespace engine
