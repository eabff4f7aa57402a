/*
 * Gives UI graphics their rect and canvas lookup, a default hit test and a way to draw a quad.
 * DrawQuad sends a plain command when no mesh modifier is enabled; otherwise it builds two
 * triangles, lets the modifiers rewrite them and draws the result as indexed geometry. Both paths
 * multiply in the context's alpha, so callers pass a tint without it.
 */
#include "engine/ui/Graphic.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Null when the object has a transform of another kind; Raycast then reports no hit.
RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent())
        for (Canvas* canvas : t->gameObject()->GetComponents<Canvas>())
            if (canvas->isActiveAndEnabled()) return canvas;
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rect = rectTransform();
    Canvas* owner = canvas();
    if (!rect || !owner) return false;
    return RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, owner->drawingCamera());
}

}  // namespace engine

namespace engine {

void Graphic::DrawQuad(const GraphicDrawContext& context, DrawCommand command, Color tint) const {
    std::vector<IMeshModifier*> modifiers;
    // A modifier that is no Behaviour cannot be disabled and counts as enabled.
    gameObject()->VisitComponents<IMeshModifier>([&](IMeshModifier* modifier) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(modifier);
        if (!behaviour || behaviour->isActiveAndEnabled()) modifiers.push_back(modifier);
    });
    command.color = tint;
    command.color.a *= context.alpha;
    if (modifiers.empty()) {
        // Only the plain path skips an invisible quad; a modifier could still change the vertex
        // colours.
        if (command.color.a > 0.0f) context.device.Draw(command);
        return;
    }
    // Texture coordinates of the source in its texture; the whole 0..1 without a texture.
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    // An empty source keeps the whole texture. Otherwise, a source at x 64 and 32 wide in a
    // texture 256 wide gives u from 0.25 to 0.375.
    if (command.texture && command.source.width > 0.0f && command.source.height > 0.0f) {
        const float width = static_cast<float>(command.texture->width());
        const float height = static_cast<float>(command.texture->height());
        u0 = command.source.x / width;
        v0 = command.source.y / height;
        u1 = command.source.xMax() / width;
        v1 = command.source.yMax() / height;
    }
    // Flipping swaps texture coordinates and leaves the corners alone, so the triangles keep their
    // winding.
    if (command.flipX) std::swap(u0, u1);
    if (command.flipY) std::swap(v0, v1);
    const Rect& d = command.destination;
    const GeometryVertex topLeft{Vector2(d.x, d.y), tint, Vector2(u0, v0)};
    const GeometryVertex topRight{Vector2(d.xMax(), d.y), tint, Vector2(u1, v0)};
    const GeometryVertex bottomRight{Vector2(d.xMax(), d.yMax()), tint, Vector2(u1, v1)};
    const GeometryVertex bottomLeft{Vector2(d.x, d.yMax()), tint, Vector2(u0, v1)};
    // Two triangles sharing the diagonal from bottom left to top right, with the shared corners
    // repeated so that modifiers get a plain triangle list.
    std::vector<GeometryVertex> stream = {bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft};
    for (IMeshModifier* modifier : modifiers)
        modifier->ModifyMesh(stream);
    // Sized after the modifiers have run, as they may add or remove vertices. Fading here also
    // reaches the vertices they added.
    std::vector<int> indices(stream.size());
    for (std::size_t i = 0; i < stream.size(); ++i) {
        stream[i].color.a *= context.alpha;
        indices[i] = static_cast<int>(i);
    }
    if (command.texture)
        context.device.DrawTexturedGeometry(*command.texture, stream, indices);
    else
        context.device.DrawGeometry(stream, indices);
}

}  // namespace engine
