/*
 * Registers with the render server while enabled and, when asked to submit, adds one draw item
 * built from the transform and the renderer's own fields. Values are read at each submission, so
 * setters need not notify anyone.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderServer.h"
#include "engine/render/SortingLayer.h"

namespace engine {

SpriteRenderer::~SpriteRenderer() {
    // Still set only when the object is destroyed without OnDisable having run.
    if (submitter_) RenderServer::RemoveWorldSubmitter(submitter_);
}

void SpriteRenderer::OnEnable() {
    submitter_ = RenderServer::AddWorldSubmitter(this);
}

void SpriteRenderer::OnDisable() {
    RenderServer::RemoveWorldSubmitter(submitter_);
    submitter_ = 0;
}

Color SpriteRenderer::DrawnColor() const {
    const Color tint = propertyBlock_.GetColor("_Color");
    return Color(color_.r * tint.r, color_.g * tint.g, color_.b * tint.b, color_.a * tint.a);
}

void SpriteRenderer::SubmitWorldSprites(SpriteDrawList& list) {
    if (!sprite_) return;
    SpriteDrawItem item;
    item.sprite = sprite_;
    item.position = transform()->position();
    const Vector3 scale = transform()->lossyScale();
    item.scale = Vector2(scale.x, scale.y);
    item.rotation = transform()->rotation().eulerAngles().z;
    item.color = DrawnColor();
    item.flipX = flipX_;
    item.flipY = flipY_;
    // Looked up each time, since a layer's value can change when another layer is inserted.
    item.sortingLayerValue = SortingLayer::GetLayerValueFromName(sortingLayerName_);
    item.sortingOrder = sortingOrder_;
    list.Add(std::move(item));
}

}  // namespace engine
