#include "engine/render/ColoredMeshRenderer.h"

#include "engine/object/Transform.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SortingLayer.h"

namespace engine {

ColoredMeshRenderer::~ColoredMeshRenderer() {
    if (submitter_) RenderServer::RemoveWorldSubmitter(submitter_);
}

void ColoredMeshRenderer::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
}

void ColoredMeshRenderer::OnEnable() {
    submitter_ = RenderServer::AddWorldSubmitter(this);
}

void ColoredMeshRenderer::OnDisable() {
    RenderServer::RemoveWorldSubmitter(submitter_);
    submitter_ = 0;
}

void ColoredMeshRenderer::SubmitWorldSprites(SpriteDrawList& list) {
    if (vertices_.empty() || triangles_.empty()) return;
    world_.positions.clear();
    world_.colors.assign(vertices_.size(), color_);
    const Transform* t = transform();
    for (const Vector3& v : vertices_) {
        const Vector3 p = t->TransformPoint(v);
        world_.positions.emplace_back(p.x, p.y);
    }
    world_.indices = triangles_;
    SpriteDrawItem item;
    item.geometry = &world_;
    item.position = t->position();
    item.sortingLayerValue = SortingLayer::GetLayerValueFromName(sortingLayerName_);
    item.sortingOrder = sortingOrder_;
    list.Add(std::move(item));
}

}  // namespace engine
