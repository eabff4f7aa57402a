// The SDL device's copies that reach past the surface: cut to the visible texels, they land
// where the whole copy would put them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/SdlRenderDevice.h"

namespace {

using engine::DrawCommand;
using engine::PixelBuffer;
using engine::Rect;

constexpr int kView = 64;
constexpr int kTexels = 8;
constexpr float kScale = 16.0f;

// Every texel stores its own column and row in the first two channels, so a pixel read back tells
// which texel it came from: texel (3, 5) holds 90 and 150. The largest value is 7 * 30 = 210,
// which fits a byte. The constant 200 in the third channel sets a covered pixel apart from the
// black clear.
PixelBuffer Checker() {
    PixelBuffer pixels(kTexels, kTexels);
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x) {
            std::uint8_t* p = pixels.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 30);
            p[1] = static_cast<std::uint8_t>(y * 30);
            p[2] = 200;
            p[3] = 255;
        }
    return pixels;
}

struct Case {
    const char* name;
    Rect source;  // zero size: the whole texture
    float x, y;   // the copy's top left on the surface
    bool flipX, flipY;
};

TEST(SdlRenderDeviceTest, ACopyPastTheSurfaceShowsTheTexelsTheWholeCopyWouldShow) {
    // At 16 pixels per texel the whole texture is 128 pixels wide, so at x = -40 the surface shows
    // texels 2.5 to 6.5 and the copy is cut on both sides. At y = -72 it ends at row 56, which
    // leaves eight rows that must stay black.
    const Case cases[] = {
        {"whole, above and left", {}, -40.0f, -72.0f, false, false},
        {"whole, flipped both ways", {}, -40.0f, -72.0f, true, true},
        {"part, past every edge", {1, 2, 6, 5}, -24.0f, -8.0f, false, false},
        {"part, flipped across", {1, 2, 6, 5}, -24.0f, -8.0f, true, false},
        {"inside the surface", {0, 0, 2, 2}, 8.0f, 8.0f, false, true},
    };
    engine::SdlRenderDeviceParams params;
    params.width = params.height = kView;
    params.headless = true;
    const std::unique_ptr<engine::SdlRenderDevice> device = engine::SdlRenderDevice::Create(params);
    ASSERT_TRUE(device);
    const std::shared_ptr<engine::Texture> texture = device->CreateTexture(Checker());
    ASSERT_TRUE(texture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The command keeps the zero-size source, but the destination and the expected texels need
        // its real extent.
        const bool whole = c.source.width <= 0;
        const Rect source = whole ? Rect(0, 0, kTexels, kTexels) : c.source;
        device->BeginFrame(engine::Color::black);
        DrawCommand command;
        command.texture = texture.get();
        command.source = c.source;
        command.destination = Rect(c.x, c.y, source.width * kScale, source.height * kScale);
        command.flipX = c.flipX;
        command.flipY = c.flipY;
        device->Draw(command);
        device->Present();
        const PixelBuffer frame = device->ReadFrame();
        ASSERT_EQ(frame.width, kView);
        int checked = 0;
        for (int py = 0; py < kView; ++py)
            for (int px = 0; px < kView; ++px) {
                // The pixel's centre is mapped back into texels. In the first case px = 0 gives
                // (0.5 + 40) / 16 = 2.53, so column 2 and a first channel of 60.
                const float u = (px + 0.5f - c.x) / kScale, v = (py + 0.5f - c.y) / kScale;
                const std::uint8_t* p = frame.pixel(px, py);
                if (u < 0 || v < 0 || u >= source.width || v >= source.height) {
                    EXPECT_EQ(p[2], 0) << px << ", " << py << " is outside the copy";
                    continue;
                }
                // Texel edges are left to the renderer's rounding.
                if (std::abs(u - std::round(u)) < 0.1f || std::abs(v - std::round(v)) < 0.1f) continue;
                int tx = static_cast<int>(u), ty = static_cast<int>(v);
                // Flipping mirrors inside the source rectangle, so it comes before the offset is
                // added. With source x = 1 and width 6, column 0 becomes 5 and then texel 6.
                if (c.flipX) tx = static_cast<int>(source.width) - 1 - tx;
                if (c.flipY) ty = static_cast<int>(source.height) - 1 - ty;
                tx += static_cast<int>(source.x);
                ty += static_cast<int>(source.y);
                ASSERT_EQ(p[0], tx * 30) << px << ", " << py;
                ASSERT_EQ(p[1], ty * 30) << px << ", " << py;
                ++checked;
            }
        // Fails a case in which the skips above left no pixel to compare.
        EXPECT_GT(checked, 0);
    }
}

}  // namespace
