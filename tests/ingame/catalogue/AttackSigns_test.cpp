// The warning signs built in code: fan and rectangle meshes, outlines, collider builders, the
// pop-up and time-limit fill, the collider switch and the shapes they report.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/ColoredMeshRenderer.h"
#include "engine/render/LineRenderer.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"
#include "ingame/catalogue/signs/SignLines.h"
#include "ingame/catalogue/signs/SignMeshes.h"
#include "ingame/catalogue/support/CatalogueFixture.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/IEnemyAttackAreaClock.h"
#include "ingame/core/ManagerHolder.h"

using namespace engine;

namespace cataloguetest {
namespace {

// The tolerance absorbs the rounding of single-precision sines and cosines; an exact comparison
// would fail on rotated points.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// An enemy manager's clock with a pop-up curve that tops out at `top`.
class TestAreaClock final : public Behaviour, public IEnemyAttackAreaClock {
  public:
    // The curve is a straight line from 0 to this value, so with 0.8 the scale has got only to 0.8
    // when t is 1.
    float top = 1.0f;
    float EnemyActionDT() const override { return 0.5f; }
    float GetEnemyAttackAreaPopupScaleCurve(float t) const override { return t * top; }
};

// Signs are assembled by hand here instead of from templates, and the tests move them on by
// calling Advance with a step of their own.
class AttackSignTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The signs are in-game actors: the scene controller comes first.
        GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    // Puts one component on a new child object of the parent. A separate object for each piece
    // lets a sign move or hide one without touching the others.
    template <class T>
    T* Piece(GameObject* parent, const char* name) {
        GameObject* object = GameObject::Create(name, parent->transform());
        return object->AddComponent<T>();
    }
    // A circle sign with its four pieces and a fan collider under a child "Collider".
    AttackingSignCircle* MakeCircle() {
        GameObject* root = GameObject::Create("Circle");
        auto* sign = root->AddComponent<AttackingSignCircle>();
        sign->baseFan = Piece<EnemyAttackTriangleFan>(root, "BaseFan");
        sign->timelimitFan = Piece<EnemyAttackTriangleFan>(root, "TimeLimitFan");
        sign->outsideLine = Piece<EnemyAttackLineCircle>(root, "OutsideLine");
        sign->insideLine = Piece<EnemyAttackLineCircle>(root, "InsideLine");
        // The collider gets a holder of its own because the sign scales the collider's parent to
        // its outer radius. Were the fan put straight under the root, that scale would stretch the
        // drawn pieces too.
        GameObject* holder = GameObject::Create("Collider", root->transform());
        sign->colliderGenrator = Piece<FanShapeColliderGenrator>(holder, "Fan");
        return sign;
    }
};

// Slices are counted for one half of the fan, and the slice angle is half the range over that
// count: 90 / 2 / 4 = 11.25. A range of 400 is cut to a full turn and gives the same 18 slices as
// 360.
TEST(SignMeshes, FanSlicesPerSide) {
    struct Case {
        float range;
        int n;
        float fanAngle;
    };
    for (const Case& c :
         {Case{360.0f, 18, 10.0f}, Case{90.0f, 4, 11.25f}, Case{30.0f, 2, 7.5f}, Case{400.0f, 18, 10.0f}}) {
        SCOPED_TRACE(c.range);
        const int n = EnemyAttackTriangleFan::NumOneSideFan(c.range);
        EXPECT_EQ(n, c.n);
        EXPECT_FLOAT_EQ(std::min(c.range, 360.0f) / 2.0f / static_cast<float>(n), c.fanAngle);
        const auto vertices = EnemyAttackTriangleFan::BuildVertices(Vector3(), 2.0f, 1.0f, n, c.fanAngle);
        // Each side has n + 1 rays with an outer and an inner vertex, hence 2 * 2 * (n + 1). Each
        // of the 2n slices is two triangles of three indexes, hence 12n. For n = 4 that is 20
        // vertices and 48 indexes.
        ASSERT_EQ(vertices.size(), static_cast<std::size_t>(4 * n + 4));
        EXPECT_EQ(EnemyAttackTriangleFan::BuildTriangles(n).size(), static_cast<std::size_t>(12 * n));
        // Vertices come in pairs, outer before inner, and the first ray points straight up.
        ExpectNear(Vector2(vertices[0]), {0.0f, 2.0f});
        ExpectNear(Vector2(vertices[1]), {0.0f, 1.0f});
        // Angles are measured from the +y axis, and a positive one turns towards -x, which is why
        // the sine carries a minus sign.
        const float a = c.fanAngle * 3.14159265f / 180.0f;
        ExpectNear(Vector2(vertices[2]), {-2.0f * std::sin(a), 2.0f * std::cos(a)});
        // The second side starts at -range / 2.
        const float b = -c.fanAngle * static_cast<float>(n) * 3.14159265f / 180.0f;
        // The first side takes up 2n + 2 vertices, so this is the first outer vertex of the
        // second. For the range of 90 it is index 10 at -45 degrees, which lies on the right at
        // about (1.414, 1.414).
        ExpectNear(Vector2(vertices[2 * n + 2]), {-2.0f * std::sin(b), 2.0f * std::cos(b)});
    }
    // A 4 x 2 rectangle around (1, 1) runs from (-1, 0) to (3, 2); vertices 0 and 3 are these
    // opposite corners.
    const auto rect = EnemyAttackTriangleRect::BuildVertices(Vector3(1.0f, 1.0f, 0.0f), 4.0f, 2.0f);
    ASSERT_EQ(rect.size(), 4u);
    ExpectNear(Vector2(rect[0]), {-1.0f, 0.0f});
    ExpectNear(Vector2(rect[3]), {3.0f, 2.0f});
}

TEST(SignLines, OutlinePointCounts) {
    using Type = EnemyAttackLineCircle::CircleType;
    // A full circle: 36 points, closed; an arc of 90 with its centre lines: 2 x 4 + 1 + 2.
    EXPECT_EQ(EnemyAttackLineCircle::BuildPositions(Type::ArcWithCenterLine, {}, 2.0f, 0.0f, 18, 10.0f, true)
                  .size(),
              36u);
    // The 11 points are one inner end, nine points on the arc and the other inner end. The path
    // starts at the inner radius 1 on the right, at 45 degrees, and index 5 is the middle of the
    // arc, straight up at the outer radius 2.
    const auto arc =
        EnemyAttackLineCircle::BuildPositions(Type::ArcWithCenterLine, {}, 2.0f, 1.0f, 4, 11.25f, false);
    ASSERT_EQ(arc.size(), 11u);
    ExpectNear(Vector2(arc[0]),
               {std::sin(45.0f * 3.14159265f / 180.0f), std::cos(45.0f * 3.14159265f / 180.0f)});
    ExpectNear(Vector2(arc[5]), {0.0f, 2.0f});
    // The plain arc type leaves out the two inner ends, so only the 2 * 4 + 1 points of the arc
    // remain.
    EXPECT_EQ(EnemyAttackLineCircle::BuildPositions(Type::Arc, {}, 2.0f, 0.0f, 4, 11.25f, false).size(), 9u);
}

TEST_F(AttackSignTest, ColliderBuildersFillTheirPaths) {
    GameObject* object = GameObject::Create("Shapes");
    auto* fan = object->AddComponent<FanShapeColliderGenrator>();
    // The reference is bound once and read again after each rebuild, so the checks below rely on
    // the generator refilling the same collider. One that replaced the collider would leave the
    // reference dangling.
    const std::vector<Vector2>& fanPoints = fan->GenerateFanShapeCollider(90.0f)->points();
    // Point 0 is the tip of the fan and the other 33 lie on an arc of radius 1, in 32 steps from
    // -45 to 45 degrees on either side of the +y axis. The radius is not an argument; a sign sets
    // it through the scale of the parent.
    ASSERT_EQ(fanPoints.size(), 34u);
    ExpectNear(fanPoints[0], {0.0f, 0.0f});
    ExpectNear(fanPoints[1], {-0.7071f, 0.7071f});
    ExpectNear(fanPoints[33], {0.7071f, 0.7071f});
    // Built again (a pooled object played anew): another angle reshapes the same collider, the
    // first comes back.
    fan->GenerateFanShapeCollider(60.0f);
    ASSERT_EQ(fanPoints.size(), 34u);
    // Half of 60 is 30 degrees, so the first arc point is (-sin 30, cos 30).
    ExpectNear(fanPoints[1], {-0.5f, 0.866f});
    fan->GenerateFanShapeCollider(90.0f);
    ExpectNear(fanPoints[1], {-0.7071f, 0.7071f});

    GameObject* ringObject = GameObject::Create("Ring");
    auto* ring = ringObject->AddComponent<RingPolygonColliderGenrator>();
    const std::vector<Vector2>& ringPoints = ring->GenerateRingShapeCollider(1.0f, 0.5f)->points();
    ASSERT_EQ(ringPoints.size(), 34u) << "17 outer, 17 inner";
    // Each circle repeats its first point at its end: 0 and 16 coincide on the outer one, 17 and
    // 33 on the inner one. The repeats let the single path close one circle before it crosses to
    // the other.
    ExpectNear(ringPoints[0], {1.0f, 0.0f});
    ExpectNear(ringPoints[16], {1.0f, 0.0f});
    ExpectNear(ringPoints[17], {0.5f, 0.0f});
    ExpectNear(ringPoints[33], {0.5f, 0.0f});
    ring->GenerateRingShapeCollider(2.0f, 1.0f);
    ExpectNear(ringPoints[0], {2.0f, 0.0f});
    ring->vertexNum = 0;
    // The radius of 3 asked for here must not show: the path keeps the 2 of the build before.
    ring->GenerateRingShapeCollider(3.0f, 1.0f);
    ASSERT_EQ(ringPoints.size(), 34u) << "no vertices keep the path";
    ExpectNear(ringPoints[0], {2.0f, 0.0f});

    GameObject* ellipseObject = GameObject::Create("Ellipse");
    auto* ellipse = ellipseObject->AddComponent<EllipseShapeColliderGenerator>();
    const std::vector<Vector2>& ellipsePoints = ellipse->GenerateEllipseShapeCollider(2.0f, 1.0f)->points();
    ASSERT_EQ(ellipsePoints.size(), 36u);
    // With 36 points each step is 10 degrees, so index 9 is a quarter turn from the x axis and
    // lies at the second half-axis. This makes it the point that follows the change from 1 to 3.
    ExpectNear(ellipsePoints[9], {0.0f, 1.0f});
    ellipse->GenerateEllipseShapeCollider(2.0f, 3.0f);
    ExpectNear(ellipsePoints[9], {0.0f, 3.0f});
    ellipse->EnableCollider(false);
    EXPECT_FALSE(ellipse->polygonCollider->enabled());
}

TEST(SignGauges, TheFourGaugeTypes) {
    using G = AttackingSignRect::GaugeType;
    struct Case {
        G type;
        Vector3 centre;
        Vector2 size;
    };
    // The gauge stands at a quarter of a 4 x 2 rectangle. The progress bar is 4 * 0.25 = 1 wide
    // and keeps its left edge at -2, so its centre is -2 + 0.5 = -1.5. The other three stay
    // centred and shrink in both directions, in width only or in height only.
    const Case cases[] = {
        {G::ProgressBar, {-1.5f, 0.0f, 0.0f}, {1.0f, 2.0f}},
        {G::PointToRect, {}, {1.0f, 0.5f}},
        {G::HorizontalLineToRect, {}, {1.0f, 2.0f}},
        {G::VerticalLineToRect, {}, {4.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto [centre, size] = AttackingSignRect::GaugeOf(c.type, 4.0f, 2.0f, 0.25f);
        // Exact comparison works because all these values are halves and quarters, which a float
        // holds without rounding.
        EXPECT_EQ(centre, c.centre);
        EXPECT_EQ(size, c.size);
    }
}

// The rectangle's collider switches on exactly when the pop-up timer reaches 1 (20 frames of 1);
// the time-limit piece follows its gauge; the shape is reported.
TEST_F(AttackSignTest, TheRectanglesColliderComesOnAtTheEndOfItsPopUp) {
    GameObject* root = GameObject::Create("Rect");
    auto* sign = root->AddComponent<AttackingSignRect>();
    sign->baseRect = Piece<EnemyAttackTriangleRect>(root, "Base");
    sign->timeLimitRect = Piece<EnemyAttackTriangleRect>(root, "TimeLimit");
    sign->lineRect = Piece<LineRectObject>(root, "Line");
    sign->boxCollider = root->AddComponent<BoxCollider2D>();
    // The arguments that matter below are the size of 4 x 2, the time limit of 40 and the edge
    // pivot. With that pivot the rectangle starts at the root and extends along its longer side,
    // so the collider and the base both shift by half the width, 2.
    sign->Setup(4.0f, 2.0f, 40.0f, Color::red, Color::blue, Color::green, true,
                AttackingSignRect::GaugeType::ProgressBar);
    EXPECT_FALSE(sign->boxCollider->enabled());
    EXPECT_EQ(sign->boxCollider->offset(), Vector2(2.0f, 0.0f)) << "edge pivot, wider than high";
    EXPECT_EQ(sign->baseRect->transform()->localPosition(), Vector3(2.0f, 0.0f, 0.0f));
    // Nineteen steps bring the pop-up timer to 19 / 20 = 0.95, the last value before the switch. A
    // collider already on here would hit before the sign has fully appeared.
    for (int frame = 1; frame <= 19; ++frame)
        sign->Advance(1.0f);
    EXPECT_FALSE(sign->boxCollider->enabled());
    sign->Advance(1.0f);
    EXPECT_TRUE(sign->boxCollider->enabled());
    EXPECT_FLOAT_EQ(sign->baseRect->width, 4.0f);
    EXPECT_FLOAT_EQ(sign->timeLimitRect->width, 2.0f) << "half the time: half the bar";
    // At time 20 of 40 the bar is 4 * 0.5 = 2 wide with its left edge at -2, which puts the centre
    // at -1.
    EXPECT_FLOAT_EQ(sign->timeLimitRect->centerPosition.x, -1.0f);
    EXPECT_EQ(sign->GetShapeKind(), IAttackSign::ShapeKind::Rect);
    EXPECT_FLOAT_EQ(sign->RectShapeWidth(), 4.0f);
    EXPECT_FLOAT_EQ(sign->RectShapeHeight(), 2.0f);
    // Four corners are enough because the loop flag draws the side from the last back to the
    // first.
    EXPECT_EQ(sign->lineRect->myRenderer->positionCount(), 4);
    EXPECT_TRUE(sign->lineRect->myRenderer->loop);
}

// The circle's collider comes on when its curve reaches 1, and at the end of the pop-up for a
// curve that ends below 1; the time-limit fan fills the ring from the inside out.
TEST_F(AttackSignTest, TheCirclesColliderComesOnAlsoForACurveEndingBelowOne) {
    // After 19 steps the curve gives 0.95 or 0.76, and after 20 it gives 1 or 0.8. In the second
    // pass the value of 1 is not reached, so only the end of the pop-up can switch the collider
    // on.
    for (float top : {1.0f, 0.8f}) {
        SCOPED_TRACE(top);
        GameObject* clockObject = GameObject::Create("EnemyManager");
        auto* clock = clockObject->AddComponent<TestAreaClock>();
        clock->top = top;
        // The clock goes into the manager slot before the sign is set up and stepped, as the
        // sign's scale comes from its curve. Each pass puts in its own, since the one before has
        // been destroyed.
        ManagerHolder::FillSlot(ManagerId::EnemyManager, clock);
        AttackingSignCircle* sign = MakeCircle();
        sign->Setup(3.0f, 1.0f, 90.0f, 40.0f, Color::red, Color::blue, Color::green);
        EXPECT_TRUE(sign->enableInsideLine) << "minRadius > 0";
        // The collider's path has radius 1, so a scale of 3 on its parent brings it to the outer
        // radius.
        EXPECT_EQ(sign->colliderGenrator->transform()->parent()->localScale(), Vector3(3.0f, 3.0f, 3.0f));
        ASSERT_NE(sign->colliderGenrator->polygonCollider, nullptr);
        EXPECT_EQ(sign->colliderGenrator->polygonCollider->points().size(), 34u);
        EXPECT_FALSE(sign->colliderGenrator->polygonCollider->enabled());
        for (int frame = 1; frame <= 19; ++frame)
            sign->Advance(1.0f);
        EXPECT_FALSE(sign->colliderGenrator->polygonCollider->enabled());
        sign->Advance(1.0f);
        EXPECT_TRUE(sign->colliderGenrator->polygonCollider->enabled());
        // The curve's value scales every radius. For a top of 0.8 the base reaches 3 * 0.8 = 2.4,
        // and the fill runs from 0.8 to 0.8 * (1 + 2 * 0.5) = 1.6, where 2 is the width of the
        // ring and 0.5 the time passed, 20 of 40.
        EXPECT_FLOAT_EQ(sign->baseFan->maxR, 3.0f * top);
        EXPECT_FLOAT_EQ(sign->timelimitFan->minR, 1.0f * top);
        EXPECT_FLOAT_EQ(sign->timelimitFan->maxR, top * (1.0f + 2.0f * 0.5f)) << "half filled at half time";
        EXPECT_EQ(sign->GetShapeKind(), IAttackSign::ShapeKind::Circle);
        EXPECT_FLOAT_EQ(sign->FanShapeRadius(), 3.0f);
        EXPECT_FLOAT_EQ(sign->FanShapeAngle(), 90.0f);
        Destroy(sign->gameObject());
        Destroy(clockObject);
        // Destroyed objects end with a frame, so this one clears the sign and the clock before the
        // next pass makes new ones.
        Frame();
    }
}

// Without a time limit the fill is hidden; a disc (minRadius 0) has no inner line.
TEST_F(AttackSignTest, ADiscWithoutTimeLimitOnlyPopsUp) {
    AttackingSignCircle* sign = MakeCircle();
    // The last argument, a time limit of 0, is what hides the fill, and the inner radius of 0 is
    // what hides the inner line.
    sign->Setup(2.0f, 0.0f, 360.0f, 0.0f);
    EXPECT_FALSE(sign->timelimitFan->gameObject()->activeSelf());
    EXPECT_FALSE(sign->insideLine->gameObject()->activeSelf());
    EXPECT_EQ(sign->baseFan->numOneSideFan, 18);
    // A full turn has two sides of 18 slices, hence 36 points; the loop flag joins the last to the
    // first, so no point is repeated.
    EXPECT_EQ(sign->outsideLine->lineRenderer->positionCount(), 36);
    EXPECT_TRUE(sign->outsideLine->lineRenderer->loop);
}

TEST_F(AttackSignTest, LineMarkersKeepTheirCentre) {
    GameObject* rectObject = GameObject::Create("LineRect");
    auto* rect = rectObject->AddComponent<LineRectObject>();
    rect->Setup(Vector3(1.0f, 2.0f, 0.0f), 2.0f, 2.0f, Color::white);
    rect->SetSize(4.0f, 1.0f);
    // SetSize works around the centre given to Setup: (1, 2) less half of 4 x 1 is (-1, 1.5), and
    // the opposite corner, index 2, is (3, 2.5).
    EXPECT_EQ(rect->myRenderer->GetPosition(0), Vector3(-1.0f, 1.5f, 0.0f));
    EXPECT_EQ(rect->myRenderer->GetPosition(2), Vector3(3.0f, 2.5f, 0.0f));
    EXPECT_FLOAT_EQ(rect->w, 2.0f) << "the stored size stays";
    GameObject* circleObject = GameObject::Create("LineCircle");
    auto* circle = circleObject->AddComponent<LineCircleObject>();
    circle->Setup(Vector3(1.0f, 0.0f, 0.0f), 2.0f, Color::white);
    Frame();
    ASSERT_EQ(circle->lineRenderer->positionCount(), 32);
    // Point 8 of 32 is a quarter of the way round and is the leftmost one: the centre's x of 1
    // less the radius of 2.
    EXPECT_NEAR(circle->lineRenderer->GetPosition(8).x, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(circle->lineRenderer->startWidth, 0.2f);
}

}  // namespace
}  // namespace cataloguetest
