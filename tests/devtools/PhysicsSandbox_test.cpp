/*
 * Builds the physics sandbox scene and runs it for ten rounds of 60 frames, checking every ball
 * after each round. The fixture loads the scene afresh for each test, and the test then reads the
 * live bodies and the label out of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "devtools/PhysicsSandbox.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class PhysicsSandboxTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        Physics2D::ResetForTests();
        SceneManager::RegisterSceneBuilder("PhysicsSandbox", BuildPhysicsSandbox);
        SceneManager::LoadScene("PhysicsSandbox");
    }
};

}  // namespace

TEST_F(PhysicsSandboxTest, BallsBounceInsideTheWallsAtConstantSpeedAndTheZoneCountsStays) {
    const std::vector<Rigidbody2D*> balls = FindObjectsByType<Rigidbody2D>();
    ASSERT_EQ(balls.size(), 12u);
    Text* label = FindFirstObjectByType<Text>();
    ASSERT_NE(label, nullptr);
    for (int second = 0; second < 10; ++second) {
        Frames(60);
        for (Rigidbody2D* ball : balls) {
            const Vector2 p = ball->position();
            // A ball's centre must stay within 2.2 of the origin in x and 4.2 in y.
            EXPECT_LT(std::fabs(p.x), 2.4f - 0.2f) << ball->name() << " left the walls";
            EXPECT_LT(std::fabs(p.y), 4.4f - 0.2f) << ball->name() << " left the walls";
            EXPECT_NEAR(ball->velocity().magnitude(), 3.0f, 1e-3f);
        }
    }
    // The label shows the count: some ball has crossed the zone in ten seconds.
    const std::string text = label->text();
    // Finds the last non-digit, so the rest is the trailing number: "Hits: 12" gives index 5 and
    // "12".
    const std::size_t digits = text.find_last_not_of("0123456789");
    ASSERT_NE(digits, std::string::npos);
    EXPECT_GT(std::stol(text.substr(digits + 1)), 0) << text;
}
