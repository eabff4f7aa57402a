// Rect masks: the graphics under an enabled one draw only inside its rect on screen, nested ones
// intersect, a disabled one clips nothing, and what lies outside the masked subtree is unclipped.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace engine;
using enginetest::UiTest;

constexpr int kSize = 100;

class RectMaskTest : public UiTest {
  protected:
    // Canvas units are device pixels here; y of a canvas rect counts from the bottom.
    struct Scene {
        RectMask2D* outer = nullptr;
        RectMask2D* inner = nullptr;
        Image* clipped = nullptr;  // under both masks
        Image* beside = nullptr;   // after the masked subtree, outside it
    };
    Scene Build() {
        GameObject* canvas = MakeCanvas();
        Scene scene;
        Image* outerBox = Box("Outer", canvas->transform(), engine::Rect(10, 10, 40, 40));
        outerBox->SetEnabled(false);
        scene.outer = outerBox->gameObject()->AddComponent<RectMask2D>();
        // The inner mask sits at canvas (30, 30) to (70, 70).
        Image* innerBox = Box("Inner", outerBox->transform(), engine::Rect(20, 20, 40, 40));
        innerBox->SetEnabled(false);
        scene.inner = innerBox->gameObject()->AddComponent<RectMask2D>();
        // Canvas (0, 0) to (80, 80), red.
        scene.clipped = Box("Clipped", innerBox->transform(), engine::Rect(-30, -30, 80, 80));
        scene.clipped->SetColor(Color(1, 0, 0, 1));
        // Canvas (0, 60) to (100, 100), blue.
        scene.beside = Box("Beside", canvas->transform(), engine::Rect(0, 60, 100, 40));
        scene.beside->SetColor(Color(0, 0, 1, 1));
        return scene;
    }
    static bool Inside(engine::Rect r, float x, float y) {
        return x >= r.xMin() && x < r.xMax() && y >= r.yMin() && y < r.yMax();
    }
};

struct Case {
    const char* name;
    bool outer, inner;
    // The red part seen, in device pixels (y down); zero size: none.
    engine::Rect red;
};

// The masks' device rects: outer (10, 50) to (50, 90), inner (30, 30) to (70, 70).
const Case kCases[] = {
    {"no clip", false, false, {0, 20, 80, 80}},
    {"outer clip", true, false, {10, 50, 40, 40}},
    {"inner clip", false, true, {30, 30, 40, 40}},
    {"both: the intersection", true, true, {30, 50, 20, 20}},
};

TEST_F(RectMaskTest, AClippedImageShowsOnlyItsPartInsideEveryEnabledMaskOnTheSoftwareFrame) {
    SdlRenderDeviceParams params;
    params.width = params.height = kSize;
    params.headless = true;
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Create(params);
    ASSERT_TRUE(device);
    RenderServer::Install(std::move(device));
    null_ = nullptr;
    const Scene scene = Build();
    const engine::Rect blue(0, 0, 100, 40);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        scene.outer->SetEnabled(c.outer);
        scene.inner->SetEnabled(c.inner);
        Frame();
        const PixelBuffer frame = RenderServer::device()->ReadFrame();
        ASSERT_EQ(frame.width, kSize);
        int red = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const std::uint8_t* p = frame.pixel(x, y);
                const float cx = x + 0.5f, cy = y + 0.5f;
                // The later blue image covers its own rect whatever the masks.
                if (Inside(blue, cx, cy)) {
                    ASSERT_EQ(p[2], 255) << x << ", " << y;
                    ASSERT_EQ(p[0], 0) << x << ", " << y;
                    continue;
                }
                ASSERT_EQ(p[0], Inside(c.red, cx, cy) ? 255 : 0) << x << ", " << y;
                red += p[0] == 255;
            }
        EXPECT_GT(red, 0);
    }
    // Masks with nothing in common: none of the image is drawn.
    static_cast<RectTransform*>(scene.inner->transform())->SetAnchoredPosition(Vector2(100, 100));
    Frame();
    const PixelBuffer frame = RenderServer::device()->ReadFrame();
    for (int y = 40; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_EQ(frame.pixel(x, y)[0], 0) << x << ", " << y;
}

TEST_F(RectMaskTest, TheNullDeviceRecordsTheClipOfEachDrawAndNoneOnceTheMaskedSubtreeEnds) {
    const Scene scene = Build();
    // A later canvas: the pass leaves no clip behind for it.
    GameObject* top = MakeCanvas(1);
    Box("Top", top->transform(), engine::Rect(0, 0, 10, 10));
    const struct {
        const char* name;
        bool outer, inner;
        std::optional<engine::Rect> clip;
    } cases[] = {
        {"no clip", false, false, std::nullopt},
        {"outer clip", true, false, engine::Rect(10, 750, 40, 40)},
        {"both: the intersection", true, true, engine::Rect(30, 750, 20, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene.outer->SetEnabled(c.outer);
        scene.inner->SetEnabled(c.inner);
        Frame();
        ASSERT_EQ(null_->lastFrame().size(), 3u);
        ASSERT_EQ(null_->lastFrameClips().size(), 3u);
        // Clipped, Beside, Top.
        EXPECT_EQ(null_->lastFrame()[0].destination, engine::Rect(0, 720, 80, 80));
        EXPECT_EQ(null_->lastFrameClips()[0], c.clip);
        EXPECT_EQ(null_->lastFrameClips()[1], std::nullopt);
        EXPECT_EQ(null_->lastFrameClips()[2], std::nullopt);
    }
    // Masks with nothing in common leave an empty clip.
    static_cast<RectTransform*>(scene.inner->transform())->SetAnchoredPosition(Vector2(100, 100));
    scene.outer->SetEnabled(true);
    scene.inner->SetEnabled(true);
    Frame();
    ASSERT_EQ(null_->lastFrameClips().size(), 3u);
    ASSERT_TRUE(null_->lastFrameClips()[0]);
    EXPECT_EQ(null_->lastFrameClips()[0]->width * null_->lastFrameClips()[0]->height, 0.0f);
}

}  // namespace
