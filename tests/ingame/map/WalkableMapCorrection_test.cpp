/*
 * Checks how positions and bodies are brought back onto walkable ground, on a 10 by 10 map with a
 * ditch over cells 3 to 6 in both directions. The fixture analyses that map before each test, and
 * its analyzer_ is passed to each correction call. One correction returns an adjusted position,
 * while the other two move a Rigidbody2D directly. The wall kind decides whether the ditch blocks:
 * WallAndDitch keeps bodies out of it and WallOnly lets them stand in it.
 */
#include "ingame/map/WalkableMapCorrection.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "MapFixture.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace engine;
using Kind = MapAnalyzer::WallKind;

namespace {

class WalkableMapCorrectionTest : public maptest::DitchMapTest {
  protected:
    // Gives a body without a collider, as the corrections are tested through its position alone.
    static Rigidbody2D* BodyAt(Vector2 at) {
        GameObject* object = Place("body", at);
        return Body(object);
    }
};

}  // namespace

TEST_F(WalkableMapCorrectionTest, APositionIsMovedOutOfTheDitchAndIntoTheShrunkMap) {
    // The map is shrunk by the radius plus 0.5 on each side: radius 0.5 moves x = 0.6 to 1.0, and
    // radius 1 moves x = 20 to 10 - 1.5 = 8.5. The search goes outwards in steps of the radius, so
    // from (4.5, 4.5) ring 1 is still in the ditch and ring 2 gives (2.5, 6.5). z passes through
    // unchanged.
    const struct {
        Vector3 pos;
        float attackRadius;
        Kind kind;
        bool clampMapBounds;
        Vector3 expected;
        const char* what;
    } cases[] = {
        {{0.6f, 5.5f, 3.0f},
         0.5f,
         Kind::WallAndDitch,
         false,
         {1.0f, 5.5f, 3.0f},
         "walkable, still clamped to the map shrunk by the radius and a half"},
        {{0.6f, 5.5f, 3.0f}, 0.5f, Kind::WallAndDitch, true, {1.0f, 5.5f, 3.0f}, "clamped first"},
        {{4.5f, 4.5f, 0.0f},
         1.0f,
         Kind::WallAndDitch,
         false,
         {2.5f, 6.5f, 0.0f},
         "out of the ditch to the first walkable point of ring 2"},
        {{4.5f, 4.5f, 0.0f}, 1.0f, Kind::WallOnly, false, {4.5f, 4.5f, 0.0f}, "enemies walk the ditch"},
        {{4.5f, 4.5f, 0.0f},
         0.0f,
         Kind::WallAndDitch,
         false,
         {4.5f, 4.5f, 0.0f},
         "a search of step 0 finds nothing: the position stays"},
        {{20.0f, 4.5f, 0.0f}, 1.0f, Kind::WallAndDitch, true, {8.5f, 4.5f, 0.0f}, "clamped into the map"},
        {{20.0f, 4.5f, 0.0f},
         1.0f,
         Kind::WallAndDitch,
         false,
         {20.0f, 4.5f, 0.0f},
         "off the map and not clamped first: nothing nearby is walkable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WalkableMapCorrection::AdjustPositionToValidLocation(analyzer_, c.pos, c.attackRadius,
                                                                       c.kind, c.clampMapBounds),
                  c.expected);
    }
}

TEST_F(WalkableMapCorrectionTest, ABodyOutsideTheWalkableGroundMovesAlongTheLineToTheStartPosition) {
    // From the centre (4.5, 4.5) towards (8.5, 4.5): 5.5 and 6.5 lie in the ditch, 7.5 does not.
    Rigidbody2D* body = BodyAt({4.4f, 4.5f});
    // The line is walked from the centre, but the body is moved by the same shift: the centre goes
    // 3 to 7.5, so the body goes from 4.4 to 7.4 and keeps its offset of -0.1.
    WalkableMapCorrection::CorrectPositionWithinMap(analyzer_, {8.5f, 4.5f}, {4.5f, 4.5f}, *body, 1.0f,
                                                    Kind::WallAndDitch);
    EXPECT_EQ(body->position(), Vector2(7.4f, 4.5f));

    // No step short of the start is walkable: the whole way.
    Rigidbody2D* inside = BodyAt({4.4f, 4.5f});
    // The way is about 1.41 long, so one step of 1 ends near (5.2, 5.2), still in the ditch, and a
    // second would pass the start. The body is therefore shifted by the whole (1, 1).
    WalkableMapCorrection::CorrectPositionWithinMap(analyzer_, {5.5f, 5.5f}, {4.5f, 4.5f}, *inside, 1.0f,
                                                    Kind::WallAndDitch);
    EXPECT_NEAR(inside->position().x, 5.4f, 1e-5f);
    EXPECT_NEAR(inside->position().y, 5.5f, 1e-5f);

    // Enemies stop at the first step, ditch or not.
    Rigidbody2D* enemy = BodyAt({4.5f, 4.5f});
    // With WallOnly the first step to 5.5 already counts as walkable.
    WalkableMapCorrection::CorrectPositionWithinMap(analyzer_, {8.5f, 4.5f}, {4.5f, 4.5f}, *enemy, 1.0f,
                                                    Kind::WallOnly);
    EXPECT_EQ(enemy->position(), Vector2(5.5f, 4.5f));
}

TEST_F(WalkableMapCorrectionTest, AStepThatCannotShortenTheWayEndsTheSearchAndNoStepIsRefused) {
    // The way is 100 long, where neighbouring floats lie about 8e-6 apart, so taking off 1e-9
    // leaves it unchanged. A search that waited for the way to shrink would not end.
    Rigidbody2D* body = BodyAt({4.5f, 4.5f});
    // 1e-9 is lost against the remaining way: the body goes the whole way at once.
    WalkableMapCorrection::CorrectPositionWithinMap(analyzer_, {104.5f, 4.5f}, {4.5f, 4.5f}, *body, 1e-9f,
                                                    Kind::WallAndDitch);
    EXPECT_EQ(body->position(), Vector2(104.5f, 4.5f));

    testsupport::LogCapture log({"needs a step above 0"});
    Rigidbody2D* still = BodyAt({4.5f, 4.5f});
    for (float scale : {0.0f, -1.0f})
        WalkableMapCorrection::CorrectPositionWithinMap(analyzer_, {8.5f, 4.5f}, {4.5f, 4.5f}, *still, scale,
                                                        Kind::WallAndDitch);
    EXPECT_EQ(still->position(), Vector2(4.5f, 4.5f));
    // One error for the scale 0 and one for -1; neither call moves the body.
    EXPECT_EQ(log.OfType(LogType::Error).size(), 2u);
}

TEST_F(WalkableMapCorrectionTest, ABodyStuckInAWallGoesToTheFirstWalkablePointAroundItFromTheRight) {
    // The points tried lie at twice the given radius, so radius 1 moves x from 1.5 to 3.5, and y =
    // 1.5 stays below the ditch.
    Rigidbody2D* open = BodyAt({1.5f, 1.5f});
    EXPECT_TRUE(WalkableMapCorrection::RecoverRiggidbodyPositionByFreeze(analyzer_, *open, 1.0f));
    EXPECT_EQ(open->position(), Vector2(3.5f, 1.5f)) << "every direction is walkable: the right one";

    // In the ditch, 2 away: 0 to 135 degrees stay in it, 180 leaves it.
    Rigidbody2D* stuck = BodyAt({4.5f, 4.5f});
    EXPECT_TRUE(WalkableMapCorrection::RecoverRiggidbodyPositionByFreeze(analyzer_, *stuck, 1.0f));
    EXPECT_NEAR(stuck->position().x, 2.5f, 1e-5f);
    EXPECT_NEAR(stuck->position().y, 4.5f, 1e-5f);

    // Radius 0.5 tries points 1 away, at most 5.5 and at least 3.5, all in the ditch. The call
    // then returns false and leaves the body where it was.
    Rigidbody2D* deep = BodyAt({4.5f, 4.5f});
    EXPECT_FALSE(WalkableMapCorrection::RecoverRiggidbodyPositionByFreeze(analyzer_, *deep, 0.5f));
    EXPECT_EQ(deep->position(), Vector2(4.5f, 4.5f));
}
