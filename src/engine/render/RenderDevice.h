#pragma once
// What the renderer needs of a drawing back end. Coordinates are device pixels, origin at the
// top left, y down (the render server converts from screen space, whose origin is bottom left).
// A frame is BeginFrame, any number of Draw calls in back-to-front order, then Present.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Texture.h"

namespace engine {

struct DrawCommand {
    // nullptr fills `destination` with `color`.
    const Texture* texture = nullptr;
    // Part of the texture in its pixels (origin top left); zero size: the whole texture.
    Rect source;
    // Device pixels.
    Rect destination;
    // Multiplies the texture (straight alpha, blended over the frame).
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
};

// A corner of a coloured triangle, in device pixels.
struct GeometryVertex {
    Vector2 position;
    Color color = Color::white;
    // Where the corner takes a texture (0..1 across it, origin top left); read only by textured
    // geometry.
    Vector2 texCoord;
};

class RenderDevice {
  public:
    virtual ~RenderDevice() = default;

    // Size of the drawing surface in pixels.
    virtual Vector2Int outputSize() const = 0;

    // Textures; nullptr (and an error logged) when the image cannot be read.
    virtual std::shared_ptr<Texture> CreateTexture(const PixelBuffer& pixels) = 0;
    virtual std::shared_ptr<Texture> LoadTexture(const std::string& pngPath) = 0;
    virtual std::shared_ptr<Texture> LoadTextureFromMemory(std::string_view encodedImage) = 0;

    // Clears the frame and starts it without a clip.
    virtual void BeginFrame(Color clearColor) = 0;
    // Draws (and triangles) after this land only inside `clip` (device pixels, edges rounded to
    // whole pixels; an empty rect draws nothing) until the next call; none draws everywhere.
    virtual void SetClipRect(std::optional<Rect> clip) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    // Untextured triangles, three indices into vertices each, the colours blended across each
    // triangle and over the frame; indices outside vertices draw nothing.
    virtual void DrawGeometry(std::span<const GeometryVertex> vertices, std::span<const int> indices) = 0;
    // The same with the texture at each corner's texCoord, multiplied by the corner's colour.
    virtual void DrawTexturedGeometry(const Texture& texture, std::span<const GeometryVertex> vertices,
                                      std::span<const int> indices) = 0;
    virtual void Present() = 0;

    // A texture that draws can land on, of that size, transparent; nullptr (and an error logged)
    // when the back end cannot make one.
    virtual std::shared_ptr<Texture> CreateRenderTarget(Vector2Int size) = 0;
    // Draws (and triangles) after this land on the target, cleared to transparent first, until the
    // next call; nullptr: the frame again. Either way without a clip.
    virtual void SetRenderTarget(const Texture* target) = 0;

    // The last presented frame; empty when nothing was presented (or the back end keeps no pixels).
    virtual PixelBuffer ReadFrame() const = 0;
};

}  // namespace engine
