/*
 * Drives a loading gauge and a tips panel frame by frame and checks what they put on screen. The
 * fixture builds the gauge with its references set before it wakes; the tests then feed it
 * fractions or byte counts and read back the value, the bar's scale and the label. Dummy progress
 * is a task that advances with the frames, so its test runs a counted number of them and looks at
 * the task and the value together. The tips test samples the panel once per interval and compares
 * the samples with the panel's own order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/localization/LocalizationSettings.h"
#include "engine/task/CancellationToken.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/ui/UiFixture.h"
#include "outgame/ui/loading/LoadingGauge.h"
#include "outgame/ui/loading/TipsPanel.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class LoadingTest : public outgameuitest::UiTest {
  protected:
    // The object stays inactive until the references are set, because waking writes the first
    // label. Without the bar, progressGauge stays unset, so Bar() must not be called on such a
    // gauge.
    LoadingGauge* MakeGauge(bool withBar = true) {
        GameObject* object = UiObject("Gauge");
        object->SetActive(false);
        auto* gauge = object->AddComponent<LoadingGauge>();
        gauge->progressText = UiObject("Progress", object)->AddComponent<Text>();
        gauge->initializePhaseText = UiObject("Phase", object)->AddComponent<Text>();
        if (withBar) gauge->progressGauge = UiObject("Bar", object)->AddComponent<Image>();
        object->SetActive(true);
        return gauge;
    }
    static float Bar(LoadingGauge* gauge) { return gauge->progressGauge->transform()->localScale().x; }
    static std::string Label(LoadingGauge* gauge) { return gauge->progressText->text(); }
};

TEST_F(LoadingTest, ProgressMapsIntoTheRangeAndShowsAsAPercentage) {
    LoadingGauge* gauge = MakeGauge();
    EXPECT_EQ(Label(gauge), "0.0%");  // set when the gauge wakes
    struct Case {
        float min, max, progress;
        float bar;
        const char* text;
    };
    // The fraction is placed between min and max: 0.2 + 0.25 * (0.6 - 0.2) = 0.3. A fraction of
    // 1.7 is cut to 1, while -0.5 goes through as 0.5 - 0.5 * 0.5 = 0.25, below the range's own
    // minimum.
    const std::vector<Case> cases = {
        {0.95f, 1.0f, 0.5f, 0.975f, "97.5%"},
        {0.0f, 1.0f, 1.7f, 1.0f, "100.0%"},
        {0.2f, 0.6f, 0.25f, 0.3f, "30.0%"},
        {0.5f, 1.0f, -0.5f, 0.25f, "25.0%"},  // only the upper side is clamped
    };
    for (const Case& c : cases) {
        gauge->SetRange(c.min, c.max);
        gauge->SetProgress(c.progress);
        EXPECT_NEAR(gauge->GetProgress(), c.bar, 1e-6f) << c.text;
        EXPECT_NEAR(Bar(gauge), c.bar, 1e-6f) << c.text;
        EXPECT_EQ(Label(gauge), c.text);
    }
}

TEST_F(LoadingTest, DownloadsShowTheirSizesAndAnEmptyTotalCountsAsDone) {
    LoadingGauge* gauge = MakeGauge();
    gauge->SetRange(0.0f, 0.95f);
    // 1572864 of 3145728 bytes is one half, and half of the range up to 0.95 gives 0.475.
    gauge->SetProgress(std::int64_t{1572864}, std::int64_t{3145728});
    EXPECT_EQ(Label(gauge), "1.50 MB/3.00 MB\n47.5%");
    EXPECT_NEAR(Bar(gauge), 0.475f, 1e-6f);
    // A total of zero or less gives no usable ratio, so the gauge goes to the end of its range.
    // Only the part from the line break on is compared, which leaves the size text open for such
    // totals.
    for (std::int64_t total : {std::int64_t{0}, std::int64_t{-5}}) {
        gauge->SetProgress(std::int64_t{0}, total);
        EXPECT_FLOAT_EQ(gauge->GetProgress(), 0.95f);
        EXPECT_EQ(Label(gauge).substr(Label(gauge).find('\n')), "\n95.0%");
    }
    // One byte over 1024 already reads as KB, while exactly 1024 still reads as bytes. The ratio
    // just above 1 is clamped, so the gauge stops at 95.0%.
    gauge->SetProgress(std::int64_t{1025}, std::int64_t{1024});
    EXPECT_EQ(Label(gauge), "1.00 KB/1024.00 B\n95.0%");
}

TEST_F(LoadingTest, AGaugeWithoutItsBarIgnoresProgressAndTheTextsSwitch) {
    LoadingGauge* gauge = MakeGauge(false);
    gauge->SetProgress(0.5f);
    gauge->SetProgress(std::int64_t{1}, std::int64_t{2});
    // Neither overload keeps the value when the bar is missing, and the label is empty because not
    // even waking wrote its 0.0%.
    EXPECT_FLOAT_EQ(gauge->GetProgress(), 0.0f);
    EXPECT_EQ(Label(gauge), "");
    gauge->ShowInitializePhaseText();
    EXPECT_TRUE(gauge->initializePhaseText->enabled());
    EXPECT_FALSE(gauge->progressText->enabled());
    gauge->ShowProgressText();
    EXPECT_FALSE(gauge->initializePhaseText->enabled());
    EXPECT_TRUE(gauge->progressText->enabled());
}

TEST_F(LoadingTest, DummyProgressCreepsToItsTargetAndGivesWayToRealProgress) {
    LoadingGauge* gauge = MakeGauge();
    gauge->SetProgress(0.2f);
    // From 0.2 to 0.9 at 0.5 per second takes 1.4 s, which is 84 frames at 60 per second. The
    // checks after 83 and 85 frames sit on both sides of that, and the 0.01 tolerance covers one
    // frame's step of about 0.008.
    Task<void> dummy = gauge->StartDummyProgress(0.9f, 0.5f, {});
    Frames(83);  // 1.383 s
    EXPECT_FALSE(dummy.IsCompleted());
    EXPECT_LT(gauge->GetProgress(), 0.9f);
    Frames(2);
    EXPECT_TRUE(dummy.IsCompleted());
    EXPECT_NEAR(gauge->GetProgress(), 0.9f, 0.01f);
    Frames(10);
    EXPECT_NEAR(gauge->GetProgress(), 0.9f, 0.01f);

    gauge->SetProgress(0.2f);
    Task<void> overtaken = gauge->StartDummyProgress(0.9f, 0.5f, {});
    Frames(5);
    // After five frames the dummy is near 0.24. A real value beyond its target of 0.9 must end it
    // on the next frame.
    gauge->SetProgress(0.95f);
    Frame();
    EXPECT_TRUE(overtaken.IsCompleted());
    EXPECT_FLOAT_EQ(gauge->GetProgress(), 0.95f);  // never moved back

    gauge->SetProgress(0.1f);
    CancellationTokenSource cts;
    Task<void> cancelled = gauge->StartDummyProgress(0.9f, 0.5f, cts.Token());
    Frames(10);
    cts.Cancel();
    Frame();
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_NO_THROW(cancelled.GetResult());  // quietly
    const float stopped = gauge->GetProgress();
    Frames(10);
    EXPECT_FLOAT_EQ(gauge->GetProgress(), stopped);

    // A gauge destroyed under its dummy progress ends it.
    Task<void> orphan = gauge->StartDummyProgress(0.9f, 0.5f, {});
    // This dummy gets no token to cancel it and is far more than two frames from its target, so
    // only the loss of its gauge can end it here.
    Object::Destroy(gauge->gameObject());
    Frames(2);
    EXPECT_TRUE(orphan.IsCompleted());
}

TEST_F(LoadingTest, TipsCycleThroughOneFixedOrderEachForItsInterval) {
    LocalizationSettings::ResetForTests();
    GameObject* object = UiObject("Tips");
    object->SetActive(false);
    auto* tips = object->AddComponent<TipsPanel>();
    tips->tipImage = object->AddComponent<Image>();
    tips->description = UiObject("Text", object)->AddComponent<Text>();
    tips->displayIntervalSec = 0.5f;
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(std::make_shared<Sprite>());
        tips->descriptionStrings.push_back({"OutGameLocalizeTable", "KEY_TIP_" + std::to_string(i)});
    }
    tips->tipSprites = sprites;
    object->SetActive(true);
    Frame();  // starts
    const std::vector<int> order = tips->Order();
    // Any permutation is accepted, so only the members are checked. A failure stops the test
    // because order[0] to order[2] are read below.
    ASSERT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{0, 1, 2}));
    std::vector<int> shown;
    auto current = [&] {
        for (int i = 0; i < 3; ++i)
            if (tips->tipImage->sprite() == sprites[static_cast<std::size_t>(i)]) return i;
        return -1;
    };
    // Each pass reads first and then waits one interval, so six reads span two rounds. The second
    // must repeat the first, which shows that the order is not drawn again.
    for (int round = 0; round < 6; ++round) {
        shown.push_back(current());
        EXPECT_EQ(tips->description->text(),
                  tips->descriptionStrings[static_cast<std::size_t>(shown.back())].GetLocalizedString());
        Frames(30);  // 0.5 s
    }
    EXPECT_EQ(shown, (std::vector<int>{order[0], order[1], order[2], order[0], order[1], order[2]}));
}

TEST_F(LoadingTest, TipsWithoutMatchingListsShowNothing) {
    testsupport::LogCapture log({"[TipsPanel]"});
    GameObject* object = UiObject("Tips");
    auto* tips = object->AddComponent<TipsPanel>();
    tips->tipImage = object->AddComponent<Image>();
    // One sprite against no description: the counts differ, so the panel builds no order and
    // leaves the image empty.
    tips->tipSprites = {std::make_shared<Sprite>()};
    Frames(3);
    EXPECT_TRUE(tips->Order().empty());
    EXPECT_EQ(tips->tipImage->sprite(), nullptr);
}

}  // namespace
