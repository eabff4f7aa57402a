// Coloured triangle meshes and lines drawn among the world sprites through the main camera
// (400 x 800 output, 80 pixels per unit, the origin at (200, 400)).
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ColoredMeshRenderer.h"
#include "engine/render/LineRenderer.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

// Device pixels come out of several float steps from world units, so a thousandth of a pixel is
// allowed either way.
void ExpectAt(const GeometryVertex& v, float x, float y) {
    EXPECT_NEAR(v.position.x, x, 1e-3f);
    EXPECT_NEAR(v.position.y, y, 1e-3f);
}

}  // namespace

// The vertices are scaled by 2, then moved one unit right: (1, 0) becomes (3, 0), which is 200 + 3
// * 80 = 440 across, and (0, 1) becomes (1, 2), which is 400 - 2 * 80 = 240 down.
TEST_F(RenderTest, AColouredMeshDrawsItsTrianglesByItsTransform) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject* object = GameObject::Create("Mesh");
    object->transform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    object->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    auto* mesh = object->AddComponent<ColoredMeshRenderer>();
    // There are four vertices, so index 9 drops the whole second triangle. Vertex 3 is in no
    // triangle and must not show up among the drawn corners.
    mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 0}}, {0, 1, 2, 0, 1, 9});
    mesh->SetColor(Color::red);
    Frame();
    const std::vector<GeometryVertex>& drawn = null_->lastFrameTriangles();
    ASSERT_EQ(drawn.size(), 3u) << "the triangle with an index outside the vertices is left out";
    ExpectAt(drawn[0], 280.0f, 400.0f);
    ExpectAt(drawn[1], 440.0f, 400.0f);
    ExpectAt(drawn[2], 280.0f, 240.0f);
    EXPECT_EQ(drawn[0].color, Color::red);
    object->SetActive(false);
    Frame();
    EXPECT_TRUE(null_->lastFrameTriangles().empty()) << "not drawn while inactive";
}

// A line of three points: two quads of its width across each segment (a closing third with
// loop), the colours blended from the start to the end.
TEST_F(RenderTest, ALineDrawsAQuadPerSegmentWithItsWidthsAndColours) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // Two segments make two quads of two triangles each, so 2 * 6 = 12 corners; closing the line
    // later adds a third quad for 18.
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line->startWidth = 0.5f;
    line->endWidth = 0.5f;
    line->startColor = Color::red;
    line->endColor = Color::blue;
    Frame();
    const std::vector<GeometryVertex>& open = null_->lastFrameTriangles();
    ASSERT_EQ(open.size(), 12u);
    ExpectAt(open[0], 200.0f, 380.0f);  // 0.25 up, device y down
    ExpectAt(open[1], 200.0f, 420.0f);
    EXPECT_EQ(open[0].color, Color::red);
    EXPECT_EQ(open.back().color, Color::blue);
    line->loop = true;
    Frame();
    EXPECT_EQ(null_->lastFrameTriangles().size(), 18u);
    // The loop flag is still set here, so a closing segment from the single point to itself must
    // not be drawn either.
    line->SetPositionCount(1);
    Frame();
    EXPECT_TRUE(null_->lastFrameTriangles().empty()) << "one point draws nothing";
}

TEST_F(RenderTest, TheOffscreenDeviceFillsTheTriangles) {
    // A fatal assertion inside a helper leaves just the helper, so the wrapper is what ends this
    // test when no device could be made. From here on null_ is null.
    ASSERT_NO_FATAL_FAILURE(UseOffscreen(320, 200));
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::black);
    auto* mesh = GameObject::Create("Square")->AddComponent<ColoredMeshRenderer>();
    // At 200 pixels for 10 units a unit is 20 pixels, so the square covers 140 to 180 across and
    // 80 to 120 down. The triangles wind in opposite directions and share the diagonal from corner
    // 0 to corner 3, next to which the centre pixel is read.
    mesh->SetMesh({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}}, {0, 3, 1, 0, 3, 2});
    mesh->SetColor(Color::red);
    Frame();
    const PixelBuffer frame = RenderServer::device()->ReadFrame();
    ASSERT_FALSE(frame.empty());
    PixelBuffer copy = frame;
    const std::uint8_t* centre = copy.pixel(160, 100);
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(centre[1], 50);
    const std::uint8_t* corner = copy.pixel(5, 5);
    EXPECT_LT(corner[0], 50) << "outside the square";
}
