// The banners, warnings and countdowns on the content templates and the action clock: the wave
// number's digits, the area clear text's three phases, the red flash's pulses, the warp countdown
// and the area progress bar; each ends itself and stands still in the action pause.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "NoticeFixture.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/hud/CountdownTexts.h"
#include "ingame/hud/QuestProgressBarUI.h"
#include "ingame/hud/WarningNotices.h"
#include "ingame/hud/WaveBanners.h"

namespace noticetest {
namespace {

using engine::GameObject;
using engine::ObjectRef;

// Each test registers the templates it needs, creates a piece on a canvas, moves the engine on
// with Step and reads the piece's images, text or transform. Register has to come first, because
// creation draws on the catalogue that it fills. Lifetimes are measured in steps through an
// ObjectRef, which reads null once the object is destroyed. Paused steps are left out of the
// expected totals, so the numbers stand for action frames.
class BannersTest : public NoticeTest {
  protected:
    // Steps until the object is gone; the steps taken, or -1 after `limit`.
    int StepsUntilGone(GameObject* object, int limit = 1000) {
        // The object is destroyed inside one of the steps below, so a raw pointer could not be
        // tested afterwards.
        const ObjectRef<GameObject> ref = object;
        for (int steps = 1; steps <= limit; ++steps) {
            Step();
            // The step that removes the object is counted, so 1 means it went in the very next
            // step.
            if (!ref.Get()) return steps;
        }
        return -1;
    }
};

TEST_F(BannersTest, TheWaveBannerShowsOneDigitBelowTenAndTwoFromTen) {
    Register({Loaded::WaveNoticeUI});
    // Sprites are compared by pointer, so ten blank ones are enough; the index is the digit.
    std::vector<std::shared_ptr<const engine::Sprite>> digits;
    for (int i = 0; i < 10; ++i)
        digits.push_back(std::make_shared<engine::Sprite>());
    struct Case {
        int wave;
        int first;
        int second;  // -1: hidden
    };
    // 9 and 10 sit on either side of the switch to two digits. 123 expects 2 and 3: the hundreds
    // are dropped.
    const Case cases[] = {{1, 1, -1}, {9, 9, -1}, {10, 1, 0}, {47, 4, 7}, {123, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        auto* banner = CreatePiece<InGameWaveNoticeUI>(Loaded::WaveNoticeUI);
        banner->numberSprite = digits;
        banner->currentWave = c.wave;
        Step();
        EXPECT_EQ(banner->firstDigitImage->sprite(), digits[static_cast<std::size_t>(c.first)]);
        EXPECT_EQ(banner->secondDigitImage->enabled(), c.second >= 0);
        if (c.second >= 0) {
            EXPECT_EQ(banner->secondDigitImage->sprite(), digits[static_cast<std::size_t>(c.second)]);
        }
        // The step after Destroy lets the removal go through before the next case makes its
        // banner.
        engine::Destroy(banner->gameObject());
        Step();
    }
}

TEST_F(BannersTest, TheWaveBannerEndsAfterItsAnimationInActionFrames) {
    Register({Loaded::WaveNoticeUI});
    auto* banner = CreatePiece<InGameWaveNoticeUI>(Loaded::WaveNoticeUI);
    banner->Setup(2);
    Step();
    // The template's state lasts 2 s: 120 action frames from its first frame on (which counts), with
    // 30 paused frames in between.
    Steps(60);
    Pause(true);
    Steps(30);
    Pause(false);
    // One step plus 60 makes 61 action frames before the pause; the 30 paused ones do not count,
    // so 120 - 61 = 59 remain.
    EXPECT_EQ(StepsUntilGone(banner->gameObject()), 59);
}

TEST_F(BannersTest, TheAreaClearTextZoomsSwingsAndFadesOut) {
    Register({Loaded::RoomClearText});
    auto* text = CreatePiece<RoomClearText>(Loaded::RoomClearText);
    const ObjectRef<GameObject> ref = text->gameObject();
    // The steps spent in each phase, one action frame a step; a pause in the swing changes nothing.
    int steps[4] = {0, 0, 0, 0};
    int step = 0;
    while (ref.Get() && step < 200) {
        Step();
        ++step;
        // The text is gone with its object, so Phase() must not be read after the last step.
        if (!ref.Get()) break;
        ++steps[text->Phase()];
        // The scale is still above 1 at step 6 and exactly 1 at step 7, which pins the frame where
        // the zoom ends.
        if (step == 6) {
            EXPECT_GT(text->transform()->localScale().x, 1.0f);
        }
        if (step == 7) {
            EXPECT_FLOAT_EQ(text->transform()->localScale().x, 1.0f);
        }
        // The swing's count is 5 after a single step only, so the pause block runs once.
        if (text->Phase() == 2 && steps[2] == 5) {
            const float angle = text->transform()->localEulerAngles().z;
            // A tilt other than zero is needed here, or the comparison after the pause would prove
            // nothing.
            EXPECT_NE(angle, 0.0f);
            EXPECT_FLOAT_EQ(text->maskImage->color().a, 0.0f);
            Pause(true);
            // These steps bypass both counters, so the totals below hold action frames only. 50 is
            // more than the swing's 29, so a running clock would have left phase 2.
            Steps(50);
            EXPECT_EQ(text->Phase(), 2);
            EXPECT_FLOAT_EQ(text->transform()->localEulerAngles().z, angle);
            Pause(false);
        }
    }
    EXPECT_EQ(ref.Get(), nullptr);
    // The mask fades for 20 frames, the swing lasts about 29 and the fade 10 (the last one ends it).
    EXPECT_NEAR(steps[1], 20, 1);
    EXPECT_NEAR(steps[2], 29, 1);
    // The tenth fade frame destroys the object before it can be counted, which leaves 9.
    EXPECT_NEAR(steps[3], 9, 1);
}

TEST_F(BannersTest, TheRedFlashPulsesToAQuarterAtFrame30AndEndsAfter180) {
    Register({Loaded::WarningRedFlush});
    auto* flash = CreatePiece<WarningRedFlush>(Loaded::WarningRedFlush, CanvasKind::BlackBackGround);
    auto* image = flash->GetComponent<engine::Image>();
    std::vector<float> alpha;
    for (int frame = 1; frame <= 180; ++frame) {
        Step();
        // Index n holds the alpha after frame n + 1, so alpha[29] is frame 30.
        alpha.push_back(image->color().a);
    }
    // The peaks at frames 30, 90 and 150 are 60 frames apart, with zero checked between the first
    // two: three pulses in 180 frames.
    EXPECT_NEAR(alpha[29], 0.25f, 1e-6f);
    EXPECT_NEAR(alpha[89], 0.25f, 1e-6f);
    EXPECT_NEAR(alpha[149], 0.25f, 1e-6f);
    EXPECT_NEAR(alpha[59], 0.0f, 1e-6f);
    // The flash starts from near zero: even a straight climb to 0.25 over 30 frames would give
    // about 0.008 here.
    EXPECT_LT(alpha[0], 0.02f);
    EXPECT_EQ(image->color().r, 1.0f);
    // The image was still read after frame 180, so the object goes in step 181.
    EXPECT_EQ(StepsUntilGone(flash->gameObject()), 1);
}

TEST_F(BannersTest, TheWarningsStandStillInTheActionPause) {
    Register({Loaded::MonstersCommingUI, Loaded::WarningRedFlush});
    GameObject* coming = Create(Loaded::MonstersCommingUI);
    GameObject* flash = Create(Loaded::WarningRedFlush, CanvasKind::BlackBackGround);
    const ObjectRef<GameObject> flashRef = flash;
    Steps(100);
    Pause(true);
    Steps(300);
    Pause(false);
    // 100 steps before the pause and 81 after it make 181; the 300 paused steps add nothing.
    EXPECT_EQ(StepsUntilGone(coming), 81);
    // The flash has the same 181 step life, so it has gone by now too.
    EXPECT_EQ(flashRef.Get(), nullptr);
}

TEST_F(BannersTest, TheWarpCountdownCountsFiveToOneSixtyActionFramesEach) {
    Register({Loaded::WarpCountdownTextUI});
    auto* countdown = CreatePiece<WarpCountdownTextUI>(Loaded::WarpCountdownTextUI);
    std::string shown;
    const ObjectRef<GameObject> ref = countdown->gameObject();
    int frames = 0;
    while (ref.Get() && frames < 400) {
        Step();
        ++frames;
        // A text is added only when its last character differs from the last one noted, so 60
        // frames of "5" leave one "5".
        if (ref.Get() && (shown.empty() || shown.back() != countdown->text->text().back()))
            shown += countdown->text->text();
        // The pause falls in the middle of the count, and its 50 steps are not added to frames, so
        // the total stays 5 * 60 = 300.
        if (frames == 150) {
            Pause(true);
            Steps(50);
            Pause(false);
        }
    }
    EXPECT_EQ(shown, "54321");
    EXPECT_EQ(frames, 300);
    struct Case {
        float timer;
        int number;
    };
    // The expected numbers fit floor(timer / 60) + 1, held at 5: 240 gives 4 + 1 = 5, 239.5 gives
    // 3 + 1 = 4, and 300 would give 6 but stays at 5.
    for (const Case& c : {Case{300, 5}, Case{241, 5}, Case{240, 5}, Case{239.5f, 4}, Case{59, 1}, Case{0, 1}})
        EXPECT_EQ(WarpCountdownTextUI::DisplayNumber(c.timer), c.number) << c.timer;
}

TEST_F(BannersTest, TheProgressBarMovesTheIconFromThePreviousAreaToTheCurrentOne) {
    Register({Loaded::QuestProgressBarUI});
    struct Case {
        int area;
        int max;
        float start;
        float target;
        const char* label;
    };
    // The positions fit -225 + 450 * (area - 1) / max: area 3 of 4 gives 0 and area 2 gives
    // -112.5. Area 1 has no area before it, so its icon starts on its target.
    const Case cases[] = {{3, 4, -112.5f, 0.0f, "エリア 3/4"},
                          {1, 4, -225.0f, -225.0f, "エリア 1/4"},
                          {2, 2, -225.0f, 0.0f, "エリア 2/2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* bar = CreatePiece<QuestProgressBarUI>(Loaded::QuestProgressBarUI);
        bar->Setup(c.area, c.max);
        Step();
        EXPECT_EQ(bar->areaText->text(), c.label);
        const float first = bar->currentPositionIcon->anchoredPosition().x;
        // One frame covers 1/50 of the way: for area 3 of 4 that is -112.5 + 0.02 * 112.5 =
        // -110.25. The 49 steps below complete the 50.
        EXPECT_NEAR(first, c.start + 0.02f * (c.target - c.start), 1e-4f);
        Steps(49);
        EXPECT_NEAR(bar->currentPositionIcon->anchoredPosition().x, c.target, 1e-3f);
        // The icon arrives after 50 steps and the bar stays on, going in step 181 overall.
        EXPECT_EQ(StepsUntilGone(bar->gameObject()), 131);
    }
}

}  // namespace
}  // namespace noticetest
