// The skeleton graphic through its render texture: drawn into a target of its rect's size and
// shown as one picture with the canvas groups' alpha; with a display material as a silhouette of
// the material's fill colour.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Material.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonGraphicRenderTexture.h"
#include "engine/loop/LoopFixture.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

// Sets up one figure under a canvas with a group, drawn through a device that records the last
// frame's draws and their targets. The figure gets no skeleton data, yet it still makes one draw
// in its material's colour.
class SkeletonGraphicRenderTextureTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        auto device = std::make_unique<NullRenderDevice>(Vector2Int(400, 800));
        // The server takes ownership of the device, so this plain pointer is only good until
        // Uninstall in TearDown.
        null_ = device.get();
        RenderServer::Install(std::move(device));
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        group_ = canvas->AddComponent<CanvasGroup>();
        GameObject* figure = GameObject::Create("Figure", canvas->transform());
        auto* rect = figure->AddComponent<RectTransform>();
        // With anchors and pivot at zero, the position (10, 20) is the offset of the figure's
        // lower left corner from that of the canvas.
        rect->SetAnchorMin(Vector2::zero);
        rect->SetAnchorMax(Vector2::zero);
        rect->SetPivot(Vector2::zero);
        rect->SetAnchoredPosition(Vector2(10, 20));
        rect->SetSizeDelta(Vector2(64, 128));
        graphic_ = figure->AddComponent<SkeletonGraphic>();
        graphic_->material().SetColor("_Color", Color(0.2f, 0.4f, 0.6f, 1));
        through_ = figure->AddComponent<SkeletonGraphicRenderTexture>();
    }
    void TearDown() override {
        PlayerLoop::ResetForTests();
        RenderServer::Uninstall();
    }

    NullRenderDevice* null_ = nullptr;
    CanvasGroup* group_ = nullptr;
    SkeletonGraphic* graphic_ = nullptr;
    SkeletonGraphicRenderTexture* through_ = nullptr;
};

TEST_F(SkeletonGraphicRenderTextureTest, TheFigureIsDrawnIntoItsTargetAndShownFadedAsOnePicture) {
    group_->SetAlpha(0.5f);
    Frame();
    ASSERT_NE(through_->target(), nullptr);
    EXPECT_EQ(through_->target()->width(), 64);
    EXPECT_EQ(through_->target()->height(), 128);
    // The figure goes into the target first, and the target is then drawn to the screen, which is
    // recorded as a null target.
    ASSERT_EQ(null_->lastFrame().size(), 2u);
    EXPECT_EQ(null_->lastFrameTargets()[0], through_->target());
    EXPECT_EQ(null_->lastFrame()[0].color, Color(0.2f, 0.4f, 0.6f, 1)) << "drawn whole into the target";
    EXPECT_EQ(null_->lastFrame()[0].destination, Rect(0, 0, 64, 128));
    EXPECT_EQ(null_->lastFrameTargets()[1], nullptr);
    EXPECT_EQ(null_->lastFrame()[1].texture, through_->target());
    EXPECT_EQ(null_->lastFrame()[1].color, Color(1, 1, 1, 0.5f)) << "faded as one picture";
    // Rects on the screen count y from the top, the canvas from the bottom: 800 - 20 - 128 = 652.
    EXPECT_EQ(null_->lastFrame()[1].destination, Rect(10, 800 - 20 - 128, 64, 128));

    Material silhouette("Silhouette");
    silhouette.SetColor("_FillColor", Color(0, 0, 0, 0.5f));
    silhouette.SetFloat("_Cutoff", 0.2f);
    silhouette.SetFloat("_EdgeSoft", 0.6f);
    // The component keeps a plain address, so the material has to outlive the frames drawn with
    // it.
    through_->displayMaterial = &silhouette;
    Frame();
    ASSERT_EQ(null_->lastFrame().size(), 2u);
    EXPECT_EQ(null_->lastFrame()[0].color, Color(1, 1, 1, 1)) << "the figure in white";
    // The group's alpha is still 0.5 here, but the two alphas are not multiplied, which would give
    // 0.25.
    EXPECT_EQ(null_->lastFrame()[1].color, Color(0, 0, 0, 0.5f)) << "shown in the fill colour";

    // Without the component the graphic draws itself to the screen again, and the group's alpha
    // goes into its own colour: 1 * 0.5.
    through_->SetEnabled(false);
    Frame();
    ASSERT_EQ(null_->lastFrame().size(), 1u);
    EXPECT_EQ(null_->lastFrame()[0].texture, nullptr);
    EXPECT_EQ(null_->lastFrame()[0].color, Color(0.2f, 0.4f, 0.6f, 0.5f))
        << "drawn straight, faded part by part";
}

}  // namespace
