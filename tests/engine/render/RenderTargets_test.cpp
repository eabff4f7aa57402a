// Render targets and textured triangles on the SDL software device and as the null device
// records them.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/SdlRenderDevice.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::GeometryVertex;
using engine::Rect;
using engine::Vector2;

// Width and height of the square output, also used as the far corner of the textured quad.
constexpr int kTargetView = 32;

// Each test owns a device of its own and calls it directly, without the render server. Create can
// fail, so callers assert the pointer before using it.
std::unique_ptr<engine::SdlRenderDevice> TargetDevice() {
    engine::SdlRenderDeviceParams params;
    params.width = params.height = kTargetView;
    params.headless = true;
    return engine::SdlRenderDevice::Create(params);
}

// Copies red, green, blue and alpha out of the frame as ints, so they compare and print as numbers
// and not as characters.
std::array<int, 4> TargetPixelAt(const engine::PixelBuffer& frame, int x, int y) {
    const std::uint8_t* p = frame.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// A red square drawn into a target lands on the frame only where the target is drawn, at the
// alpha it is drawn with; the frame around stays as it was cleared.
TEST(RenderTargetTest, DrawsLandOnTheTargetWhichIsThenDrawnLikeATexture) {
    const std::unique_ptr<engine::SdlRenderDevice> device = TargetDevice();
    ASSERT_TRUE(device);
    const std::shared_ptr<engine::Texture> target = device->CreateRenderTarget(engine::Vector2Int(8, 8));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->width(), 8);
    device->BeginFrame(Color::black);
    // Until the target is set back to null, draws go to the texture and their rectangles are in
    // its own pixels, so this square fills all 8 x 8 of it.
    device->SetRenderTarget(target.get());
    DrawCommand red;
    red.destination = Rect(0, 0, 8, 8);
    red.color = Color(1, 0, 0, 1);
    device->Draw(red);
    device->SetRenderTarget(nullptr);
    DrawCommand shown;
    // The command holds a plain pointer; the shared pointer above keeps the target alive past
    // Present.
    shown.texture = target.get();
    shown.destination = Rect(16, 16, 8, 8);
    shown.color = Color(1, 1, 1, 0.5f);
    device->Draw(shown);
    device->Present();
    const engine::PixelBuffer frame = device->ReadFrame();
    ASSERT_EQ(frame.width, kTargetView);
    // The target is shown from 16 to 24 on both axes, so (19, 19) is inside and (26, 26) outside.
    // Half of 255 is about 128, with 3 allowed for rounding in the blend.
    const std::array<int, 4> inside = TargetPixelAt(frame, 19, 19);
    EXPECT_NEAR(inside[0], 128, 3) << "half the red over black";
    EXPECT_EQ(inside[1], 0);
    EXPECT_EQ(TargetPixelAt(frame, 4, 4)[0], 0) << "nothing drew where the square stood in the target";
    EXPECT_EQ(TargetPixelAt(frame, 26, 26)[0], 0);
}

// Textured triangles take the texture at their corners' coordinates times the corners' colours.
TEST(RenderTargetTest, TexturedTrianglesMixTheirCornerColoursOverTheTexture) {
    const std::unique_ptr<engine::SdlRenderDevice> device = TargetDevice();
    ASSERT_TRUE(device);
    // An all-white texture multiplies the corner colours by one, so what is read back is the blend
    // between the corners alone.
    engine::PixelBuffer white(2, 2);
    for (std::uint8_t& byte : white.rgba)
        byte = 255;
    const std::shared_ptr<engine::Texture> texture = device->CreateTexture(white);
    ASSERT_TRUE(texture);
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    const GeometryVertex quad[] = {{Vector2(0, 0), red, Vector2(0, 0)},
                                   {Vector2(kTargetView, 0), blue, Vector2(1, 0)},
                                   {Vector2(kTargetView, kTargetView), blue, Vector2(1, 1)},
                                   {Vector2(0, kTargetView), red, Vector2(0, 1)}};
    // Two triangles along the diagonal from corner 0 to corner 2 cover the whole output.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    device->BeginFrame(Color::black);
    device->DrawTexturedGeometry(*texture, quad, indices);
    device->Present();
    const engine::PixelBuffer frame = device->ReadFrame();
    // Sampled one pixel in from each side on the middle row. About 5 percent of the other colour
    // has blended in there, roughly 12 of 255, which the limits of 200 and 40 leave room for.
    const std::array<int, 4> left = TargetPixelAt(frame, 1, 16),
                             right = TargetPixelAt(frame, kTargetView - 2, 16);
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 40);
    EXPECT_GT(right[2], 200);
    EXPECT_LT(right[0], 40);
}

TEST(RenderTargetTest, TheNullDeviceRecordsEachDrawsTargetAndEachTrianglesTexture) {
    engine::NullRenderDevice device;
    const std::shared_ptr<engine::Texture> target = device.CreateRenderTarget(engine::Vector2Int(4, 6));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->height(), 6);
    device.BeginFrame(Color::black);
    // Set before the first switch and never set again, so both draws must record no clip: going to
    // the target drops it, and going back to the frame does not restore it.
    device.SetClipRect(Rect(0, 0, 2, 2));
    device.SetRenderTarget(target.get());
    device.Draw(DrawCommand{});
    device.SetRenderTarget(nullptr);
    device.Draw(DrawCommand{});
    const GeometryVertex corners[] = {{}, {}, {}};
    const int indices[] = {0, 1, 2};
    // Geometry is recorded apart from the Draw calls: it adds one texture entry per triangle, null
    // when untextured, and nothing to the lists of targets and clips, which stay at two entries.
    device.DrawGeometry(corners, indices);
    device.DrawTexturedGeometry(*target, corners, indices);
    device.Present();
    EXPECT_EQ(device.lastFrameTargets(), (std::vector<const engine::Texture*>{target.get(), nullptr}));
    EXPECT_EQ(device.lastFrameClips(), (std::vector<std::optional<Rect>>{std::nullopt, std::nullopt}))
        << "a target switch drops the clip";
    EXPECT_EQ(device.lastFrameTriangleTextures(),
              (std::vector<const engine::Texture*>{nullptr, target.get()}));
}

}  // namespace
