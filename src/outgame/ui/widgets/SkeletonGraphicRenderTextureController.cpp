/*
 * Drives a sibling render texture component from the combined canvas group alpha. Awake finds the
 * component and clones the silhouette material; each Update then sets the on/off state and hands
 * over to UpdateSilhouette, which may override it and writes the Silhouette fields into the clone.
 */
#include "outgame/ui/widgets/SkeletonGraphicRenderTextureController.h"

#include "engine/anim/SkeletonGraphicRenderTexture.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void SkeletonGraphicRenderTextureController::Awake() {
    renderTexture = GetComponent<engine::SkeletonGraphicRenderTexture>();
    // SilhouetteMaterial has to be assigned before Awake runs, as the clone is made nowhere else.
    // Cloning keeps the values written each frame out of the shared source material.
    if (SilhouetteMaterial) {
        silhouetteInstMat = std::make_unique<engine::Material>(*SilhouetteMaterial);
        silhouetteInstMat->name = SilhouetteMaterial->name + " (Inst)";
    }
}

void SkeletonGraphicRenderTextureController::Update() {
    // UpdateSilhouette uses the pointer without a check of its own and relies on this return.
    if (!renderTexture) return;
    const float alpha = engine::CanvasGroup::EffectiveAlpha(transform());
    renderTexture->SetEnabled(alpha < 1.0f);
    UpdateSilhouette(alpha);
}

void SkeletonGraphicRenderTextureController::UpdateSilhouette(float alpha) {
    if (!SilhouetteEnable) {
        renderTexture->displayMaterial = nullptr;
        return;
    }
    // Must follow the alpha test in Update: at alpha 1 that test has just switched the texture
    // off, and the silhouette needs it on.
    renderTexture->SetEnabled(true);
    if (!silhouetteInstMat) return;
    renderTexture->displayMaterial = silhouetteInstMat.get();
    if (alpha < 1.0f) SilhouetteColor.a = alpha;
    silhouetteInstMat->SetColor("_FillColor", SilhouetteColor);
    silhouetteInstMat->SetFloat("_Cutoff", SilhouetteCutOff);
    silhouetteInstMat->SetFloat("_EdgeSoft", SilhouetteEdgeSoft);
}

// While SilhouetteEnable is on, Update overwrites this from the SilhouetteColor field, so a
// lasting change belongs in the field.
void SkeletonGraphicRenderTextureController::SetSilhouetteColor(engine::Color color) {
    if (silhouetteInstMat) silhouetteInstMat->SetColor("_FillColor", color);
}

void SkeletonGraphicRenderTextureController::SetSilhouetteCutOff(float cutOff) {
    if (silhouetteInstMat) silhouetteInstMat->SetFloat("_Cutoff", cutOff);
}

void SkeletonGraphicRenderTextureController::SetSilhouetteEdgeSoft(float edgeSoft) {
    if (silhouetteInstMat) silhouetteInstMat->SetFloat("_EdgeSoft", edgeSoft);
}
