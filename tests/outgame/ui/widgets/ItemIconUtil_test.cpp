// The icons' count text: "x" and the abbreviated number, the red tag of a marked amount, the hidden
// label below 1, and the count-up from half the target that ends coloured on the target.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/task/CancellationToken.h"
#include "engine/ui/Text.h"
#include "outgame/ui/UiFixture.h"
#include "outgame/ui/widgets/ItemIcon.h"
#include "outgame/ui/widgets/ItemIconUtil.h"

namespace {

using namespace outgameuitest;

class ItemIconUtilTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject* root = UiObject("Icon");
        icon_ = root->AddComponent<ItemIcon>();
        label_ = UiObject("Count", root)->AddComponent<engine::Text>();
        icon_->countText = label_;
    }
    ItemIcon* icon_ = nullptr;
    engine::Text* label_ = nullptr;
};

const std::string kRed = "<color=#FF0000>";

TEST_F(ItemIconUtilTest, AmountsAreAbbreviatedAfterTheirPrefixAndMarkedOnesWrappedInRed) {
    const struct {
        int value;
        bool red;
        std::string text;
    } cases[] = {
        {1, false, "x1"},
        {9999, false, "x9999"},
        {10000, false, "x10.0K"},
        {12345, false, "x12.3K"},
        {9999999, false, "x9999.9K"},
        {10000000, false, "x10.0M"},
        {12345678, false, "x12.3M"},
        {999999999, false, "x999.9M"},
        {std::numeric_limits<int>::max(), false, "x999.9M"},
        {5, true, kRed + "x5</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ItemIconUtil::AmountString(c.value, c.red), c.text);
    }
    EXPECT_EQ(ItemIconUtil::AmountString(3, false, "EXP "), "EXP 3");
    EXPECT_EQ(ItemIconUtil::TextWithPrefix("12", "x"), "x12");
}

TEST_F(ItemIconUtilTest, ACountBelowOneHidesTheLabelAndTheRedMarkStaysForLaterCounts) {
    icon_->SetupByUnitType(161000, 2, 12345, AssetCrateReleaseLabel::Outgame, false);
    EXPECT_TRUE(label_->gameObject()->activeSelf());
    EXPECT_EQ(label_->text(), "x12.3K");
    EXPECT_EQ(icon_->CountValue(), 12345);
    for (int hidden : {0, -3}) {
        icon_->SetupByUnitType(161000, 2, hidden, AssetCrateReleaseLabel::Outgame, true);
        EXPECT_FALSE(label_->gameObject()->activeSelf()) << hidden;
        EXPECT_EQ(icon_->CountValue(), hidden);
    }
    icon_->SetupByUnitType(161000, 2, 5, AssetCrateReleaseLabel::Outgame, true);
    EXPECT_TRUE(label_->gameObject()->activeSelf());
    EXPECT_EQ(label_->text(), kRed + "x5</color>");
}

// The count-up waits 0.5 s on the plain half value, then shows coloured steps; to 1 it starts at 0
// and runs 0.2 s, to 1 000 from 500 over 1 s.
TEST_F(ItemIconUtilTest, TheCountUpStartsPlainAtHalfTheTargetAndEndsColouredOnIt) {
    const struct {
        int target;
        std::string start;
        double seconds;
    } cases[] = {{1, "x0", 0.2}, {1000, "x500", 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        engine::Task<void> countUp = icon_->CountUpTextAsync(c.target, {});
        EXPECT_EQ(label_->text(), c.start);
        Frames(25);
        EXPECT_EQ(label_->text(), c.start) << "still waiting at 0.42 s";
        std::vector<std::string> shown;
        int frames = 0;
        while (!countUp.IsCompleted() && frames < 600) {
            Frame();
            ++frames;
            if (shown.empty() || shown.back() != label_->text()) shown.push_back(label_->text());
        }
        ASSERT_TRUE(countUp.IsCompleted());
        EXPECT_EQ(label_->text(), kRed + "x" + std::to_string(c.target) + "</color>");
        // 0.5 s of waiting minus the 25 frames, then the duration (one frame of slack each side).
        const double counted = frames / 60.0 - (0.5 - 25 / 60.0);
        EXPECT_NEAR(counted, c.seconds, 2.5 / 60) << frames;
        for (const std::string& text : shown)
            if (text != c.start) {
                EXPECT_EQ(text.rfind(kRed, 0), 0u) << text;
            }
    }
    // A cancelled count-up keeps the last text shown.
    engine::CancellationTokenSource cancel;
    engine::Task<void> cancelled = icon_->CountUpTextAsync(1000, cancel.Token());
    Frames(45);
    const std::string before = label_->text();
    cancel.Cancel();
    Frames(90);
    EXPECT_EQ(label_->text(), before);
}

}  // namespace
