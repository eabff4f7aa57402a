#pragma once
// A render device that draws nothing and records the draw calls of each frame (tests, and runs
// without any drawing), with the clip in force at each. Textures keep their size only.
#include <optional>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class NullRenderDevice final : public RenderDevice {
  public:
    explicit NullRenderDevice(Vector2Int size = Vector2Int(1080, 1920)) : size_(size) {}

    Vector2Int outputSize() const override { return size_; }
    void SetOutputSize(Vector2Int size) { size_ = size; }

    std::shared_ptr<Texture> CreateTexture(const PixelBuffer& pixels) override;
    // Reads the PNG header for the size; the pixels are not kept.
    std::shared_ptr<Texture> LoadTexture(const std::string& pngPath) override;
    std::shared_ptr<Texture> LoadTextureFromMemory(std::string_view encodedImage) override;

    void BeginFrame(Color clearColor) override;
    void SetClipRect(std::optional<Rect> clip) override { clip_ = clip; }
    void Draw(const DrawCommand& command) override;
    void DrawGeometry(std::span<const GeometryVertex> vertices, std::span<const int> indices) override;
    void DrawTexturedGeometry(const Texture& texture, std::span<const GeometryVertex> vertices,
                              std::span<const int> indices) override;
    void Present() override;
    PixelBuffer ReadFrame() const override { return {}; }
    std::shared_ptr<Texture> CreateRenderTarget(Vector2Int size) override;
    void SetRenderTarget(const Texture* target) override;

    // Draw calls of the last presented frame, in order.
    const std::vector<DrawCommand>& lastFrame() const { return last_; }
    // The clip in force at each draw call of the last presented frame (as lastFrame).
    const std::vector<std::optional<Rect>>& lastFrameClips() const { return lastClips_; }
    // The triangles of the last presented frame, three corners each, in order, and the texture of
    // each triangle (nullptr: untextured).
    const std::vector<GeometryVertex>& lastFrameTriangles() const { return lastTriangles_; }
    const std::vector<const Texture*>& lastFrameTriangleTextures() const { return lastTriangleTextures_; }
    // The render target each draw call of the last presented frame landed on (as lastFrame;
    // nullptr: the frame).
    const std::vector<const Texture*>& lastFrameTargets() const { return lastTargets_; }
    Color lastClearColor() const { return lastClear_; }
    int presentedFrames() const { return presented_; }

  private:
    Vector2Int size_;
    std::vector<DrawCommand> current_;
    std::vector<DrawCommand> last_;
    std::optional<Rect> clip_;
    std::vector<std::optional<Rect>> clips_;
    std::vector<std::optional<Rect>> lastClips_;
    std::vector<GeometryVertex> triangles_;
    std::vector<GeometryVertex> lastTriangles_;
    std::vector<const Texture*> triangleTextures_;
    std::vector<const Texture*> lastTriangleTextures_;
    const Texture* target_ = nullptr;
    std::vector<const Texture*> targets_;
    std::vector<const Texture*> lastTargets_;
    Color clear_;
    Color lastClear_;
    int presented_ = 0;
};

}  // namespace engine
