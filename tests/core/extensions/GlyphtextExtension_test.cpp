/*
 * Tests the text that counts from one number to another: how long it runs, how a value is
 * formatted, and which strings are written over time. The fixture's recorder stores each string
 * handed to the setter in shown_, so the tests can compare the whole sequence and not just the
 * final text. Time advances only through Frame and Frames, with a default frame of 1/60 s.
 */
#include "core/extensions/GlyphtextExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utility/StringExtensions.h"
#include "engine/loop/LoopFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;

namespace {

class CountUpTest : public looptest::LoopTest {
  protected:
    // The setter captures the fixture, so a count-up task using it must not outlive the test.
    GlyphtextExtension::TextSetter Recorder() {
        return [this](const std::string& text) { shown_.push_back(text); };
    }
    std::vector<std::string> shown_;
};

TEST(GlyphtextExtension, TheDurationDependsOnTheTargetAlone) {
    struct Case {
        int target;
        float maxDuration;
        float seconds;
    };
    for (const Case& c : {Case{1, 2, 0.2f}, Case{2, 2, 0.2f}, Case{-50, 2, 0.2f}, Case{5000, 2, 2.0f},
                          Case{1000, 3, 3.0f}, Case{501, 2, 1.1f}})
        EXPECT_NEAR(GlyphtextExtension::CountUpDuration(c.target, c.maxDuration), c.seconds, 1e-5f)
            << c.target;
}

TEST(GlyphtextExtension, FormatsWithPrefixAbbreviationAndColour) {
    EXPECT_EQ(GlyphtextExtension::FormatValue(1234, false, "x", std::nullopt), "x1234");
    EXPECT_EQ(GlyphtextExtension::FormatValue(12345, true, "", std::nullopt), "12.3K");
    // The colour is applied after the prefix, so the plus sign is coloured as well.
    EXPECT_EQ(GlyphtextExtension::FormatValue(5, false, "+", Color(1, 0, 0, 1)),
              StringExtensions::AppendColor("+5", Color(1, 0, 0, 1)));
}

TEST_F(CountUpTest, ShowsEachValueAtMostOnceOnTheWayToTheTarget) {
    const Color yellow(1, 1, 0, 1);
    auto task =
        GlyphtextExtension::CountUpTextAsync(Recorder(), 0, 3, 0.0f, 2.0f, false, {}, "", yellow, true);
    // A target of 3 lasts just over 0.2 s, about 13 frames, so 20 frames leave room for the
    // finish.
    Frames(20);
    EXPECT_TRUE(task.IsCompleted());
    // The start value is written without colour, the values on the way with it. The closing plain
    // "3" comes from the revert flag, the last argument, which is true here. Frames that round to
    // the value already shown write nothing.
    const std::vector<std::string> expected = {"0", StringExtensions::AppendColor("1", yellow),
                                               StringExtensions::AppendColor("2", yellow),
                                               StringExtensions::AppendColor("3", yellow), "3"};
    EXPECT_EQ(shown_, expected);
}

TEST_F(CountUpTest, AValueOnAHalfRoundsToTheEvenNeighbour) {
    // Targets up to 2 last 0.2 s; frames of 0.1 s put the first step at p = 0.5. The delay of 0
    // ends on the first frame, whose time the first step counts.
    const Color red(1, 0, 0, 1);
    auto up = GlyphtextExtension::CountUpTextAsync(Recorder(), 1, 2, 0.0f, 2.0f, false, {}, "", red, true);
    Frame(0.1);  // 1.5 -> 2
    EXPECT_EQ(shown_, (std::vector<std::string>{"1", StringExtensions::AppendColor("2", red)}));
    Frames(2, 0.1);
    // The step at p = 1 gives 2 again and is not rewritten; the last entry is the finish putting
    // back the uncoloured text.
    EXPECT_TRUE(up.IsCompleted());
    EXPECT_EQ(shown_.back(), "2");

    shown_.clear();
    auto fromZero =
        GlyphtextExtension::CountUpTextAsync(Recorder(), 0, 1, 0.0f, 2.0f, false, {}, "", red, false);
    Frame(0.1);  // 0.5 -> 0: nothing new
    EXPECT_EQ(shown_, std::vector<std::string>{"0"});
    Frames(2, 0.1);
    EXPECT_TRUE(fromZero.IsCompleted());
    // The finish writes the target once more even when the colour stays, hence the repeated entry.
    const std::vector<std::string> expected = {"0", StringExtensions::AppendColor("1", red),
                                               StringExtensions::AppendColor("1", red)};
    EXPECT_EQ(shown_, expected);  // the colour stays without revertColorOnFinish
}

TEST_F(CountUpTest, WaitsTheDelayInGameTimeAndWritesToALabel) {
    engine::GameObject* object = engine::GameObject::Create("Label");
    object->AddComponent<engine::RectTransform>();
    auto* label = object->AddComponent<engine::Text>();
    auto task = GlyphtextExtension::CountUpTextAsync(label, 10, 20, 0.5f, 2.0f, false, {}, "Lv.");
    // The start value is on the label before any frame has run, so the delay doesn't leave an old
    // text standing.
    EXPECT_EQ(label->text(), "Lv.10");
    Frames(20);  // 1/3 s of the half-second delay
    EXPECT_EQ(label->text(), "Lv.10");
    // 80 frames are 1.33 s in total, more than the 0.5 s delay plus about 0.23 s of counting to
    // 20.
    Frames(60);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(label->text(), "Lv.20");
    // No label: ends at once.
    EXPECT_TRUE(
        GlyphtextExtension::CountUpTextAsync(static_cast<engine::Text*>(nullptr), 0, 1, 0, 1, false, {})
            .IsCompleted());
}

TEST_F(CountUpTest, IsCancellable) {
    engine::CancellationTokenSource cts;
    // Counting to 1000 takes the full 2 s, or 120 frames, so ten frames leave it well short of the
    // end.
    auto task = GlyphtextExtension::CountUpTextAsync(Recorder(), 0, 1000, 0.0f, 2.0f, false, cts.Token());
    Frames(10);
    cts.Cancel();
    // The task notices the cancellation on the following frame. It then counts as completed, and
    // GetResult throws; the target is never written.
    Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), engine::OperationCanceledException);
    EXPECT_NE(shown_.back(), "1000");
}

}  // namespace
