#pragma once
// A UI element that draws into its canvas over its rect: colour (multiplied by the canvas
// groups' alpha) and raycastTarget (whether it catches pointers). Subclasses draw in Draw.
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderDevice;

struct GraphicDrawContext {
    RenderDevice& device;
    const Canvas& canvas;
    // Screen rect of the graphic's rect (pixels, origin bottom left; rotation not drawn).
    Rect screenRect;
    // Output height, to turn screen rects into device rects.
    float outputHeight = 0.0f;
    // Canvas groups' alpha at the graphic.
    float alpha = 1.0f;
    // The clip in force (device pixels), for a graphic that draws into a render target and back.
    std::optional<Rect> clip;

    // A screen rect in device pixels (origin top left).
    Rect ToDevice(Rect screen) const {
        return Rect(screen.x, outputHeight - screen.yMax(), screen.width, screen.height);
    }
};

// A component that rewrites the triangle stream of the graphic on its object whenever the graphic
// is drawn (the UI's mesh effects): corners in device pixels with their colour (the graphic's,
// before the canvas groups' alpha) and texture coordinates. The enabled ones run in the order they
// were added.
class IMeshModifier {
  public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(std::vector<GeometryVertex>& triangleStream) = 0;
};

class Graphic : public UIBehaviour {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above (or on) the object.
    Canvas* canvas() const;

    // Draws the graphic; called by the canvas pass while the graphic is active and enabled.
    virtual void Draw(const GraphicDrawContext& context) = 0;
    // Whether a screen point (pixels, bottom left) hits the graphic; its rect by default.
    virtual bool Raycast(Vector2 screenPoint) const;

  protected:
    Graphic() = default;

    // Draws the quad of `command` (destination, texture and source, flips) tinted `tint` and faded
    // by the canvas groups' alpha; through the mesh modifiers on the object as two triangles when
    // it has any enabled, else as the plain command.
    void DrawQuad(const GraphicDrawContext& context, DrawCommand command, Color tint) const;

  private:
    Color color_ = Color::white;
    bool raycastTarget_ = true;
};

}  // namespace engine
