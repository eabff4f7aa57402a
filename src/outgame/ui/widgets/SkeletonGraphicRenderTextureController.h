#pragma once
// Beside the render texture of a UI skeleton: every frame the render texture is on exactly while
// the figure is translucent (the canvas groups' alpha below 1), so it fades as one picture; with
// SilhouetteEnable it is always on and shown through a private copy of SilhouetteMaterial
// ("<name> (Inst)") filled with SilhouetteColor, its cut-off and soft edge. The silhouette's alpha
// follows the figure's while that is below 1 and keeps the last such alpha afterwards.
#include <memory>

#include "engine/anim/Material.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {
class SkeletonGraphicRenderTexture;
}

class SkeletonGraphicRenderTextureController : public engine::Behaviour {
  public:
    std::shared_ptr<const engine::Material> SilhouetteMaterial;
    bool SilhouetteEnable = false;
    engine::Color SilhouetteColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    float SilhouetteCutOff = 0.2f;
    float SilhouetteEdgeSoft = 0.6f;

    // On the private copy only (nothing without one); the next frame writes the settings again.
    void SetSilhouetteColor(engine::Color color);
    void SetSilhouetteCutOff(float cutOff);
    void SetSilhouetteEdgeSoft(float edgeSoft);
    const engine::Material* SilhouetteInstance() const { return silhouetteInstMat.get(); }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void UpdateSilhouette(float alpha);

    engine::SkeletonGraphicRenderTexture* renderTexture = nullptr;
    std::unique_ptr<engine::Material> silhouetteInstMat;
};
