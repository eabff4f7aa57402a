#include "engine/render/LineRenderer.h"

#include "engine/object/Transform.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {

Color Blend(Color a, Color b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

}  // namespace

LineRenderer::~LineRenderer() {
    if (submitter_) RenderServer::RemoveWorldSubmitter(submitter_);
}

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::OnEnable() {
    submitter_ = RenderServer::AddWorldSubmitter(this);
}

void LineRenderer::OnDisable() {
    RenderServer::RemoveWorldSubmitter(submitter_);
    submitter_ = 0;
}

const WorldGeometry& LineRenderer::BuildGeometry() {
    world_.positions.clear();
    world_.colors.clear();
    world_.indices.clear();
    const int count = positionCount();
    if (count < 2) return world_;
    const int segments = loop ? count : count - 1;
    const Transform* t = transform();
    auto point = [&](int i) {
        const Vector3 p = positions_[static_cast<std::size_t>(i % count)];
        const Vector3 w = useWorldSpace ? p : t->TransformPoint(p);
        return Vector2(w.x, w.y);
    };
    for (int s = 0; s < segments; ++s) {
        const Vector2 a = point(s);
        const Vector2 b = point(s + 1);
        const Vector2 along = b - a;
        const float length = along.magnitude();
        if (length <= 0.0f) continue;
        const Vector2 across = Vector2(-along.y, along.x) / length;
        // Width and colour run from the start to the end over the segments.
        const float t0 = static_cast<float>(s) / static_cast<float>(segments);
        const float t1 = static_cast<float>(s + 1) / static_cast<float>(segments);
        const float w0 = (startWidth + (endWidth - startWidth) * t0) * 0.5f;
        const float w1 = (startWidth + (endWidth - startWidth) * t1) * 0.5f;
        const Color c0 = Blend(startColor, endColor, t0);
        const Color c1 = Blend(startColor, endColor, t1);
        const int first = static_cast<int>(world_.positions.size());
        world_.positions.insert(world_.positions.end(),
                                {a + across * w0, a - across * w0, b + across * w1, b - across * w1});
        world_.colors.insert(world_.colors.end(), {c0, c0, c1, c1});
        world_.indices.insert(world_.indices.end(),
                              {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    }
    return world_;
}

void LineRenderer::SubmitWorldSprites(SpriteDrawList& list) {
    if (BuildGeometry().indices.empty()) return;
    SpriteDrawItem item;
    item.geometry = &world_;
    item.position = transform()->position();
    item.sortingLayerValue = SortingLayer::GetLayerValueFromName(sortingLayerName);
    item.sortingOrder = sortingOrder;
    list.Add(std::move(item));
}

}  // namespace engine
