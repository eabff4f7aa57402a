#pragma once
// The SDL2 render device: a window with SDL's renderer, or, headless, a software renderer on an
// offscreen surface (needs no display and no video driver). Textures keep the renderer alive.
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/RenderDevice.h"

struct SDL_Texture;

namespace engine {

struct SdlRenderDeviceParams {
    // Size of the window or of the offscreen surface, in pixels.
    int width = 540;
    int height = 1100;
    // true: no window, an offscreen surface.
    bool headless = true;
    std::string title = "korvo";
    // Window mode: copy each frame back before presenting so ReadFrame has it (costs a read-back).
    bool retainFrames = false;
};

class SdlRenderDevice final : public RenderDevice {
  public:
    // nullptr (and an error) when SDL cannot create the window or renderer.
    static std::unique_ptr<SdlRenderDevice> Create(const SdlRenderDeviceParams& params);
    ~SdlRenderDevice() override;

    Vector2Int outputSize() const override;
    std::shared_ptr<Texture> CreateTexture(const PixelBuffer& pixels) override;
    std::shared_ptr<Texture> LoadTexture(const std::string& pngPath) override;
    std::shared_ptr<Texture> LoadTextureFromMemory(std::string_view encodedImage) override;
    void BeginFrame(Color clearColor) override;
    void SetClipRect(std::optional<Rect> clip) override;
    void Draw(const DrawCommand& command) override;
    void DrawGeometry(std::span<const GeometryVertex> vertices, std::span<const int> indices) override;
    void DrawTexturedGeometry(const Texture& texture, std::span<const GeometryVertex> vertices,
                              std::span<const int> indices) override;
    void Present() override;
    PixelBuffer ReadFrame() const override;
    std::shared_ptr<Texture> CreateRenderTarget(Vector2Int size) override;
    void SetRenderTarget(const Texture* target) override;

    void SetRetainFrames(bool retain) { retainFrames_ = retain; }

    struct Context;  // SDL objects shared with the textures

  private:
    SdlRenderDevice() = default;
    // The triangles of the indices that name vertices, as SDL draws them.
    void DrawTriangles(SDL_Texture* texture, std::span<const GeometryVertex> vertices,
                       std::span<const int> indices);
    // The size draws are cut to: the render target's, else the output's.
    Vector2Int ViewSize() const;
    std::shared_ptr<Context> context_;
    bool retainFrames_ = false;
    bool presented_ = false;
    // An empty clip: SDL would take a zero-size clip rect as none.
    bool clipEmpty_ = false;
    // The size of the render target draws land on; none: the output.
    std::optional<Vector2Int> targetSize_;
    PixelBuffer lastFrame_;
};

}  // namespace engine
