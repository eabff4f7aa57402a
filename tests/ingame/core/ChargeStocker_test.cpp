// The charge gauge: stocks from full gauges, the surplus carried, spending, the speed factors,
// the completion sound for this device's player only, and the refused parameters.
#include "ingame/core/ChargeStocker.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ingame/core/support/InGameAudioFixture.h"

namespace {

using CommonSound = KorvoAudioDefinition::InGameCommonSound::Kind;

// Gives each test an audio manager with the charge completion sound registered, so sounds can be
// counted through PlayingSources.
class ChargeStockerTest : public ingametest::InGameAudioTest {
  protected:
    void SetUp() override {
        InGameAudioTest::SetUp();
        RegisterSound(CommonSound::Player_ChargeComplete);
    }
};

// The gauge holds 1.0. The calls give 0.6, then 1.2 as one stock and 0.2, then 0.8, then 1.4 as
// the second stock. At the stock limit the gauge shows full, 1.0, and the surplus 0.4 is not kept.
// Two completed stocks mean two sounds, or none for another player.
TEST_F(ChargeStockerTest, FourChargesOfSixTenthsFillTwoStocksAndSoundOnlyForThisDevicesPlayer) {
    for (const bool isCurrentUser : {true, false}) {
        SCOPED_TRACE(isCurrentUser ? "this device's player" : "another player");
        // Both passes share one audio manager, so sounds left from the first would otherwise be
        // counted in the second.
        Frames(700);  // earlier sounds end
        ASSERT_EQ(PlayingSources(), 0);
        ChargeStocker stocker(2, 0, 1.0f, 0.0f, 0.0f, isCurrentUser, false);
        std::vector<std::pair<int, float>> seen;
        for (int call = 0; call < 4; ++call) {
            stocker.AddEnergy(0.6f);
            seen.emplace_back(stocker.CurrentStock(), stocker.CurrentEnergy());
            Frames(10);  // past the group's window against repeated starts
        }
        EXPECT_EQ(seen[0].first, 0);
        EXPECT_EQ(seen[1].first, 1);
        EXPECT_NEAR(seen[1].second, 0.2f, 1e-5f);
        EXPECT_EQ(seen[3].first, 2);
        EXPECT_FLOAT_EQ(seen[3].second, 1.0f);
        EXPECT_FLOAT_EQ(stocker.EnergyRate(), 1.0f);
        EXPECT_EQ(PlayingSources(), isCurrentUser ? 2 : 0);
    }
}

// The stocker is built for this device's player, so completing the gauge would normally play the
// sound. With the manager destroyed, the stock must be granted all the same.
TEST_F(ChargeStockerTest, AChargeCompletedAfterTheAudioManagerWentStillCounts) {
    ChargeStocker stocker(1, 0, 1.0f, 0.0f, 0.0f, true, false);
    engine::Destroy(audio_->gameObject());
    Frame();
    stocker.AddEnergy(1.0f);
    EXPECT_EQ(stocker.CurrentStock(), 1);
}

// One row is a starting state, an action on it and the stock and energy it must leave. The four
// numbers go to the constructor in the order they stand here.
struct Case {
    const char* name;
    int maxStock, initialStock;
    float maxEnergy, initialEnergy;
    std::function<void(ChargeStocker&)> act;
    int stock;
    float energy;
};

TEST_F(ChargeStockerTest, AddingAndSpending) {
    const std::vector<Case> cases = {
        {"adding to a full stocker changes nothing", 2, 2, 1.0f, 1.0f,
         [](ChargeStocker& s) { s.AddEnergy(0.7f); }, 2, 1.0f},
        {"spending from a full stocker empties the gauge", 2, 2, 1.0f, 1.0f,
         [](ChargeStocker& s) { s.UseStock(); }, 1, 0.0f},
        {"spending one of two keeps the partial energy", 2, 1, 1.0f, 0.3f,
         [](ChargeStocker& s) { s.UseStock(); }, 0, 0.3f},
        {"spending without a stock does nothing", 2, 0, 1.0f, 0.4f, [](ChargeStocker& s) { s.UseStock(); }, 0,
         0.4f},
        {"two and a half gauges at once give one stock", 3, 0, 2.0f, 0.0f,
         [](ChargeStocker& s) { s.AddEnergy(5.0f); }, 1, 3.0f},
        {"the surplus completes the next stock at the next call", 3, 0, 2.0f, 0.0f,
         [](ChargeStocker& s) {
             s.AddEnergy(5.0f);
             s.AddEnergy(0.001f);
         },
         2, 1.001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The charge speed is 0 and no progress is made, so any change in energy comes from the
        // row's action.
        ChargeStocker stocker(c.maxStock, c.initialStock, c.maxEnergy, c.initialEnergy, 0.0f, false, false);
        c.act(stocker);
        EXPECT_EQ(stocker.CurrentStock(), c.stock);
        EXPECT_NEAR(stocker.CurrentEnergy(), c.energy, 1e-5f);
    }
}

// After one stock is taken 3.0 remains in a gauge of 2.0. The plain ratio would be 1.5, which a
// gauge display could not show, so the rate stops at 1.
TEST_F(ChargeStockerTest, TheGaugeRateIsCappedAtOneWhileASurplusWaits) {
    ChargeStocker stocker(3, 0, 2.0f, 0.0f, 0.0f, false, false);
    stocker.AddEnergy(5.0f);
    EXPECT_FLOAT_EQ(stocker.EnergyRate(), 1.0f);
}

// The base speed is 0.1 per second. The free stocker charges at 0.1 * 0.5 = 0.05 and gains 0.1 in
// 2 seconds; the fixed one keeps 0.1 and gains 0.2.
TEST_F(ChargeStockerTest, AFixedSpeedIgnoresTheOuterRateWhichOtherwiseScalesCharging) {
    ChargeStocker free(5, 0, 10.0f, 0.0f, 0.1f, false, false);
    ChargeStocker fixed(5, 0, 10.0f, 0.0f, 0.1f, false, true);
    for (ChargeStocker* stocker : {&free, &fixed}) {
        stocker->SetOuterSpeedRate(0.5f);
        stocker->ChargeProgress(2.0f);
    }
    EXPECT_FLOAT_EQ(free.CalcChargeSpeed(), 0.05f);
    EXPECT_FLOAT_EQ(free.CurrentEnergy(), 0.1f);
    EXPECT_FLOAT_EQ(fixed.CalcChargeSpeed(), 0.1f);
    EXPECT_FLOAT_EQ(fixed.CurrentEnergy(), 0.2f);
}

// Built for another player with a fixed speed, the stocker comes out as this device's player's,
// and the final false drops the fixed speed. The outer rate set before survives, so the new speed
// 0.2 gives 0.2 * 0.25 = 0.05.
TEST_F(ChargeStockerTest, ReinitializingKeepsTheOuterRateAndOverridingMakesTheStockerThisDevicesPlayers) {
    ChargeStocker stocker(2, 0, 1.0f, 0.0f, 0.1f, false, true);
    stocker.SetOuterSpeedRate(0.25f);
    stocker.OverrideParams(4, 1, 3.0f, 0.5f, 0.2f, false);
    EXPECT_FLOAT_EQ(stocker.OuterSpeedRate(), 0.25f);
    EXPECT_TRUE(stocker.IsCurrentUser());
    EXPECT_FALSE(stocker.FixedChargeSpeed().has_value());
    EXPECT_EQ(stocker.MaxStock(), 4);
    EXPECT_EQ(stocker.CurrentStock(), 1);
    EXPECT_FLOAT_EQ(stocker.MaxEnergy(), 3.0f);
    EXPECT_FLOAT_EQ(stocker.CurrentEnergy(), 0.5f);
    EXPECT_FLOAT_EQ(stocker.CalcChargeSpeed(), 0.05f);
}

// The checks must come before any member is written, since a throw halfway through OverrideParams
// would leave a mix of old and new values.
TEST_F(ChargeStockerTest, ParametersThatBreakTheGaugeAreRefusedByValueAndChangeNothing) {
    struct Refused {
        int maxStock, initialStock;
        float maxEnergy;
        // The part of the message that must name the refused value, so that whoever reads the
        // error knows which parameter to correct.
        std::string named;
    };
    const std::vector<Refused> refused = {
        {2, 0, 0.0f, "max energy 0"},
        {2, 0, -1.0f, "max energy -1"},
        {-1, 0, 1.0f, "max stock -1"},
        {2, -1, 1.0f, "initial stock -1"},
        {2, 3, 1.0f, "initial stock 3 is above max stock 2"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.named);
        try {
            ChargeStocker(r.maxStock, r.initialStock, r.maxEnergy, 0.0f, 0.0f, false, false);
            // Reached only if the constructor did not throw. Without it a parameter that was
            // accepted would pass the test silently.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(r.named), std::string::npos) << e.what();
        }
        ChargeStocker stocker(2, 1, 1.0f, 0.5f, 0.1f, false, false);
        EXPECT_THROW(stocker.OverrideParams(r.maxStock, r.initialStock, r.maxEnergy, 0.0f, 0.0f, false),
                     std::invalid_argument);
        EXPECT_EQ(stocker.CurrentStock(), 1);
        EXPECT_FLOAT_EQ(stocker.MaxEnergy(), 1.0f);
        // A successful override sets this flag to true, so false shows that the refused call
        // stopped before that change as well.
        EXPECT_FALSE(stocker.IsCurrentUser());
    }
}

}  // namespace
