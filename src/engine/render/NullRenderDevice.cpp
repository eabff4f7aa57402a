/*
 * Records what a frame would have drawn instead of drawing it. Draw calls, clips, targets and
 * triangles collect in the current lists from BeginFrame on, and Present moves them to the
 * last-frame lists the accessors read. So a frame in progress stays invisible until Present, and
 * BeginFrame discards whatever was not presented.
 */
#include "engine/render/NullRenderDevice.h"

#include <cstdint>

#include "engine/log/Debug.h"
#include "engine/platform/FileUtil.h"

namespace engine {

namespace {

class NullTexture final : public Texture {
  public:
    NullTexture(int width, int height) : Texture(width, height) {}
};

// The caller must make sure that four bytes exist from `at` on. The bytes 0, 0, 1, 2 give 1 * 256
// + 2 = 258. The cast to an unsigned byte matters: a signed char of 0x80 or more would spread ones
// over the higher bits.
std::uint32_t ReadBigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

}  // namespace

std::shared_ptr<Texture> NullRenderDevice::CreateTexture(const PixelBuffer& pixels) {
    return std::make_shared<NullTexture>(pixels.width, pixels.height);
}

std::shared_ptr<Texture> NullRenderDevice::LoadTexture(const std::string& pngPath) {
    auto bytes = FileUtil::ReadAllBytes(pngPath);
    if (!bytes) {
        Debug::LogError("[Render] Cannot read the image \"" + pngPath + "\"");
        return nullptr;
    }
    return LoadTextureFromMemory(*bytes);
}

std::shared_ptr<Texture> NullRenderDevice::LoadTextureFromMemory(std::string_view encodedImage) {
    // The size test comes first, so the substr calls and the reads at 16 and 20 stay inside the
    // data: 20 + 4 = 24.
    static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // Signature, IHDR length and type, then width and height.
    if (encodedImage.size() < 24 || encodedImage.substr(0, 8) != kSignature ||
        encodedImage.substr(12, 4) != "IHDR") {
        Debug::LogError("[Render] The image is not a PNG");
        return nullptr;
    }
    return std::make_shared<NullTexture>(static_cast<int>(ReadBigEndian32(encodedImage, 16)),
                                         static_cast<int>(ReadBigEndian32(encodedImage, 20)));
}

void NullRenderDevice::Draw(const DrawCommand& command) {
    // One entry goes to each of the three lists, so the same index finds a command, its clip and
    // its target.
    current_.push_back(command);
    clips_.push_back(clip_);
    targets_.push_back(target_);
}

void NullRenderDevice::DrawGeometry(std::span<const GeometryVertex> vertices, std::span<const int> indices) {
    const int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A triangle with a bad corner is dropped whole, which keeps triangles_ at exactly three
        // corners per entry of triangleTextures_.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        triangles_.push_back(vertices[a]);
        triangles_.push_back(vertices[b]);
        triangles_.push_back(vertices[c]);
        triangleTextures_.push_back(nullptr);
    }
}

void NullRenderDevice::DrawTexturedGeometry(const Texture& texture, std::span<const GeometryVertex> vertices,
                                            std::span<const int> indices) {
    // Counts the recorded triangles, not the indices, because DrawGeometry may skip some. Only the
    // texture's address is kept, which does not keep the texture alive.
    const std::size_t before = triangleTextures_.size();
    DrawGeometry(vertices, indices);
    for (std::size_t i = before; i < triangleTextures_.size(); ++i)
        triangleTextures_[i] = &texture;
}

std::shared_ptr<Texture> NullRenderDevice::CreateRenderTarget(Vector2Int size) {
    return std::make_shared<NullTexture>(size.x, size.y);
}

void NullRenderDevice::SetRenderTarget(const Texture* target) {
    target_ = target;
    clip_.reset();
}

void NullRenderDevice::BeginFrame(Color clearColor) {
    current_.clear();
    clips_.clear();
    clip_.reset();
    triangles_.clear();
    triangleTextures_.clear();
    targets_.clear();
    target_ = nullptr;
    clear_ = clearColor;
}

void NullRenderDevice::Present() {
    last_ = std::move(current_);
    // A moved-from vector has no promised content, so each list is cleared before it is used
    // again.
    current_.clear();
    lastClips_ = std::move(clips_);
    clips_.clear();
    lastTriangles_ = std::move(triangles_);
    triangles_.clear();
    lastTriangleTextures_ = std::move(triangleTextures_);
    triangleTextures_.clear();
    lastTargets_ = std::move(targets_);
    targets_.clear();
    lastClear_ = clear_;
    ++presented_;
}

}  // namespace engine
