// The mesh effects of the UI: a graphic with an enabled modifier is drawn as the triangles the
// modifier leaves, textured when it has a texture, then faded by the canvas groups; without one it
// is the plain draw.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using namespace enginetest;

// Paints every corner green and records the stream it was given.
class GreenCorners final : public Behaviour, public IMeshModifier {
  public:
    void ModifyMesh(std::vector<GeometryVertex>& stream) override {
        seen = stream;
        for (GeometryVertex& corner : stream)
            corner.color = Color(0, 1, 0, 1);
    }
    std::vector<GeometryVertex> seen;
};

class MeshModifierTest : public UiTest {};

TEST_F(MeshModifierTest, AnEnabledModifierRewritesTheQuadWhichTheCanvasGroupsFadeAfterwards) {
    GameObject* canvas = MakeCanvas();
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* image = Box("Image", canvas->transform(), engine::Rect(100, 200, 40, 20));
    image->SetColor(Color(1, 0, 0, 1));
    auto* modifier = image->gameObject()->AddComponent<GreenCorners>();
    Frame();
    ASSERT_EQ(modifier->seen.size(), 6u) << "two triangles";
    for (const GeometryVertex& corner : modifier->seen) {
        EXPECT_EQ(corner.color, Color(1, 0, 0, 1)) << "the graphic's colour, before the group's alpha";
        EXPECT_TRUE(corner.texCoord.x == 0.0f || corner.texCoord.x == 1.0f);
    }
    EXPECT_TRUE(null_->lastFrame().empty()) << "drawn as triangles";
    ASSERT_EQ(null_->lastFrameTriangles().size(), 6u);
    for (const GeometryVertex& corner : null_->lastFrameTriangles())
        EXPECT_EQ(corner.color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(null_->lastFrameTriangleTextures(), (std::vector<const Texture*>{nullptr, nullptr}));
    float left = 1e9f, right = -1e9f;
    for (const GeometryVertex& corner : null_->lastFrameTriangles()) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
    }
    EXPECT_EQ(left, 100.0f);
    EXPECT_EQ(right, 140.0f);

    modifier->SetEnabled(false);
    Frame();
    EXPECT_TRUE(null_->lastFrameTriangles().empty());
    ASSERT_EQ(null_->lastFrame().size(), 1u);
    EXPECT_EQ(null_->lastFrame()[0].color, Color(1, 0, 0, 0.5f));
}

// A label takes the mesh effects too: its text block is drawn as the triangles the modifier
// leaves, textured with the rendered text; without one it is the plain draw.
TEST_F(MeshModifierTest, ALabelWithAModifierIsDrawnAsTexturedTriangles) {
    GameObject* canvas = MakeCanvas();
    Image* box = Box("Label", canvas->transform(), engine::Rect(0, 0, 400, 100));
    box->SetEnabled(false);
    auto* label = box->gameObject()->AddComponent<Text>();
    label->SetText("SR");
    label->SetFontSize(40);
    Frame();
    ASSERT_EQ(null_->lastFrame().size(), 1u);
    const Texture* rendered = null_->lastFrame()[0].texture;
    ASSERT_NE(rendered, nullptr);
    EXPECT_TRUE(null_->lastFrameTriangles().empty());

    auto* modifier = box->gameObject()->AddComponent<GreenCorners>();
    Frame();
    ASSERT_EQ(modifier->seen.size(), 6u);
    EXPECT_TRUE(null_->lastFrame().empty());
    ASSERT_EQ(null_->lastFrameTriangles().size(), 6u);
    for (const GeometryVertex& corner : null_->lastFrameTriangles())
        EXPECT_EQ(corner.color, Color(0, 1, 0, 1));
    EXPECT_EQ(null_->lastFrameTriangleTextures().size(), 2u);
    for (const Texture* texture : null_->lastFrameTriangleTextures())
        EXPECT_NE(texture, nullptr) << "the text's texture";
}

}  // namespace
