// The slot buttons on their content template, following the real players' tap items: hidden while
// empty, the roulette over lottery 1, the settled item with its flash, the use, the help card, a
// player switch during a press and the warning cover.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SkillTestAudio.h"
#include "TapFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/tap/ui/TapItemButton.h"
#include "ingame/tap/ui/TapItemButtons.h"
#include "ingame/tap/ui/TapItemIcons.h"
#include "ingame/tap/ui/TapItemLongPushPopUp.h"
#include "support/LogCapture.h"

namespace taptest {
namespace {

// Puts the slot buttons' content template on a canvas beside the real players and checks that they
// follow the tap items in each slot. A test adds an item to a player's slots, steps the frame loop
// so that the button picks up the change, and reads the button's image, texts, phase and light.
// Press and Release imitate a finger through the touch input and the pointer handlers, and whether
// an item was used is read back from the slot's count. The sound fixture adds an audio device to
// the same set-up.
class TapItemButtonTest : public TapTest {
  protected:
    void SetUp() override {
        TapTest::SetUp();
        // A failed assertion leaves just the function it stands in, so a broken base set-up has to
        // be noticed here before its objects are used.
        if (HasFatalFailure()) return;
        icons = engine::GameObject::Create("TapItemIcons")->AddComponent<TapItemIcons>();
        // A separate sprite for each icon: the tests compare pointers, so a shared sprite or null
        // would make different items look alike.
        for (auto& sprite : icons->sprites)
            sprite = std::make_shared<engine::Sprite>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        const std::string path = std::string(KORVO_SOURCE_DIR) + "/content/templates/UI/TapItemButtons.json";
        row = engine::ObjectTemplate::LoadFile(path)
                  .Instantiate(registry_, canvas->transform())
                  ->GetComponent<TapItemButtons>();
        ASSERT_NE(row, nullptr);
        const std::string card =
            std::string(KORVO_SOURCE_DIR) + "/content/assets/" + std::string(kIngameAssetRoot) + "/" +
            std::string(IngameManagerBase::IngameCommonResources()[Kind::TapItemLongPushPopUp].address);
        // Registers the help card's template as loaded, so that a long push has something to open.
        ingame->RegisterActualLoadedObject(
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::LoadFile(card)));
        // Gives the new buttons one frame before a test looks at them.
        Step();
    }
    void TearDown() override {
        // The input state is static and would carry a held touch into the next test.
        engine::Input::ResetForTests();
        TapTest::TearDown();
    }

    // Slots count from 1 and the row's buttons from 0.
    TapItemButton& Button(int slot) const { return *row->buttons[static_cast<std::size_t>(slot - 1)].Get(); }
    PlayerTapItems& Slots(int id = 1) const { return PlayerOf(id)->playerTapItems; }
    std::shared_ptr<const engine::Sprite> Shown(int slot) const { return Button(slot).image.Get()->sprite(); }
    std::shared_ptr<const engine::Sprite> IconOf(SkillKind kind) const { return icons->GetTapItemIcon(kind); }
    // A finger held on the screen and the button's press, as the event system gives it.
    void Press(int slot) {
        // The touch begins before the handlers run, so the button finds a finger on the screen
        // when it is pressed.
        finger = engine::Input::BeginTouch(1, {100.0f, 100.0f});
        Button(slot).OnPointerEnter();
        Button(slot).OnPointerDown();
    }
    void Release(int slot) {
        // The touch ends first, then the button is told; the reverse of a press.
        engine::Input::EndTouch(1, {100.0f, 100.0f});
        Button(slot).OnPointerUp();
    }
    // Steps until the slot's roulette is over and its button settled; the steps taken.
    int StepsUntilSettled(int slot, int limit = 120) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (Button(slot).GetPhase() == TapItemButton::Phase::Stable) return i;
        }
        // The slot did not settle within the limit.
        return -1;
    }

    TapItemIcons* icons = nullptr;
    TapItemButtons* row = nullptr;
    int finger = 0;
};

TEST_F(TapItemButtonTest, TheButtonsAreHiddenWhileTheirSlotsAreEmpty) {
    for (int slot : {1, 2, 3})
        EXPECT_FALSE(Button(slot).gameObject()->activeSelf()) << slot;
    // The last argument false puts the item straight into the slot; true sends it through the
    // roulette.
    Slots().AddTapItem(SkillKind::TapItemBomb, 2, false);
    Step();
    EXPECT_TRUE(Button(1).gameObject()->activeSelf());
    EXPECT_FALSE(Button(2).gameObject()->activeSelf());
    // GetButtonObject counts from 0, so 0 is slot 1.
    EXPECT_EQ(row->GetButtonObject(0), Button(1).gameObject());
}

// Lottery 1 has five rows (items 93 to 97): a new icon every 6 frames, row 0 again at frame 30;
// after the 60-frame roulette the drawn item, its name and count, once logged, with the flash.
TEST_F(TapItemButtonTest, TheRouletteFlipsThroughTheLotteryThenSettlesWithAFlash) {
    // Starts before the item is added, so the count at the end covers the whole roulette.
    testsupport::LogCapture log;
    Slots().AddTapItem(SkillKind::TapItemBarrier, 2, true);
    // The lottery's rows in their order, 93 to 97; the drawn barrier is 95, the third.
    const SkillKind rows[] = {SkillKind::TapItemTatsumaki, SkillKind::TapItemBomb, SkillKind::TapItemBarrier,
                              SkillKind::TapItemCrystalTurret, SkillKind::TapItemTorch};
    // 36 frames show the five icons and the wrap: frame 29 gives 29 / 6 = 4, the torch, and frame
    // 30 gives 5 % 5 = 0, the tornado again.
    for (int frame = 0; frame < 36; ++frame) {
        Step();
        ASSERT_EQ(Button(1).GetPhase(), TapItemButton::Phase::Roulette) << frame;
        EXPECT_EQ(Shown(1), IconOf(rows[(frame / 6) % 5])) << "frame " << frame;
        EXPECT_EQ(Button(1).tapItemName.Get()->text(), "");
    }
    const int more = StepsUntilSettled(1);
    // The 36 frames of the loop count towards the roulette's 60.
    EXPECT_GE(36 + more, 59);
    EXPECT_LE(36 + more, 62);
    EXPECT_EQ(Shown(1), IconOf(SkillKind::TapItemBarrier));
    EXPECT_EQ(Button(1).tapItemName.Get()->text(), "Barrier");
    EXPECT_EQ(Button(1).tapItemValueText.Get()->text(), "2");
    // Set to 1 at the settling and faded once in the same frame.
    EXPECT_FLOAT_EQ(Button(1).LightAlpha(), 1.0f - TapItemButton::LightFadePerFrame);
    int settled = 0;
    for (const testsupport::LogEntry& entry : log.Entries())
        settled += entry.message == "[TapItemButton] Slot 1 settled: kind 95 x 2";
    EXPECT_EQ(settled, 1);
    // With the settling frame's fade that makes 39 of 40, so one fortieth of the light is left for
    // the next step.
    Steps(38);
    EXPECT_GT(Button(1).LightAlpha(), 0.0f);
    Step();
    EXPECT_NEAR(Button(1).LightAlpha(), 0.0f, 1e-5f) << "gone in 40 frames";
    Steps(5);
    // Compares with all entries, so a message of any other text fails here too.
    EXPECT_EQ(log.Entries().size(), static_cast<std::size_t>(settled)) << "nothing more";
}

// The roulette's start and stop sounds on the null audio device (ten-second clips): the start once
// at the roulette's first frame, the stop once as the slot settles.
class TapItemRouletteSoundTest : public TapItemButtonTest {
  protected:
    using CommonSound = KorvoAudioDefinition::InGameCommonSound::Kind;

    void SetUp() override {
        TapItemButtonTest::SetUp();
        if (HasFatalFailure()) return;
        // Created after the base set-up, which has built the scene by then.
        audio_.emplace();
        audio_->Register(CommonSound::ItemDrop_Box_RouletteStart);
        audio_->Register(CommonSound::ItemDrop_Box_RouletteStop);
    }
    void TearDown() override {
        TapItemButtonTest::TearDown();
        // Reset after the base teardown, so the device is still there while the scene's objects
        // go.
        audio_.reset();
    }

    std::optional<skillprocesstest::SkillTestAudio> audio_;
};

TEST_F(TapItemRouletteSoundTest, TheRouletteSoundsItsStartOnceAndItsStopOnceAtTheSettling) {
    Slots().AddTapItem(SkillKind::TapItemBarrier, 2, true);
    // Adding the item makes no sound by itself; the button starts it in its first roulette frame.
    EXPECT_EQ(audio_->PlayingSounds(), 0);
    Step();
    EXPECT_EQ(audio_->PlayingSounds(), 1) << "the start";
    Steps(30);
    EXPECT_EQ(audio_->PlayingSounds(), 1) << "no second start during the roulette";
    ASSERT_GT(StepsUntilSettled(1), 0);
    // The clips last ten seconds and the roulette about one, so the start still plays and the
    // number of playing sounds equals the number started.
    EXPECT_EQ(audio_->PlayingSounds(), 2) << "the stop beside the start's clip";
    Steps(30);
    EXPECT_EQ(audio_->PlayingSounds(), 2) << "nothing more once settled";
}

TEST_F(TapItemButtonTest, ATapUsesTheSlotsItemAndADragAimsIt) {
    Slots().AddTapItem(SkillKind::TapItemBomb, 2, false);
    Step();
    Press(1);
    EXPECT_TRUE(PlayerOf()->tapItemAimFlag);
    Steps(3);
    Release(1);
    EXPECT_FALSE(PlayerOf()->tapItemAimFlag);
    // The release is what uses the item, and the slot's count drops at once.
    EXPECT_EQ(Slots().GetSlot(1).Num, 1);
    EXPECT_EQ(Idle(Kind::TapItemBomb), 4) << "the bomb is put down";
    // The button's text follows the slot at the next step.
    Step();
    EXPECT_EQ(Button(1).tapItemValueText.Get()->text(), "1");
}

TEST_F(TapItemButtonTest, APressDuringTheRouletteUsesNothing) {
    Slots().AddTapItem(SkillKind::TapItemBomb, 1, true);
    // Well inside the 60 frames of the roulette, so the whole press falls before the settling.
    Steps(5);
    Press(1);
    Step();
    Release(1);
    EXPECT_EQ(Slots().GetSlot(1).Num, 1);
}

TEST_F(TapItemButtonTest, HoldingThirtyFramesOpensTheHelpCardAndTheReleaseUsesNothing) {
    Slots().AddTapItem(SkillKind::TapItemTorch, 1, false);
    Step();
    Press(1);
    Steps(30);
    EXPECT_EQ(Button(1).LongPushPopUp(), nullptr) << "30 frames are not past the long push";
    // The 31st held frame is the first one past the threshold.
    Step();
    engine::GameObject* card = Button(1).LongPushPopUp();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->GetComponent<TapItemLongPushPopUp>(), nullptr);
    EXPECT_EQ(card->GetComponent<TapItemLongPushPopUp>()->kind, SkillKind::TapItemTorch);
    EXPECT_FALSE(PlayerOf()->tapItemAimFlag) << "the card clears the aim";
    // The release closes the card, seen after the next step, and leaves the torch unused.
    Release(1);
    Step();
    EXPECT_EQ(Button(1).LongPushPopUp(), nullptr);
    EXPECT_EQ(Slots().GetSlot(1).Num, 1);
}

TEST_F(TapItemButtonTest, APlayerSwitchDuringAPressUsesNothing) {
    Slots(1).AddTapItem(SkillKind::TapItemBomb, 1, false);
    // Both players hold a bomb in the same slot, so a use charged to either of them would show.
    Slots(2).AddTapItem(SkillKind::TapItemBomb, 1, false);
    Step();
    Press(1);
    // The press began on player 1 and its release now arrives with player 2 in control.
    players->SwitchCurrentPlayerObject(2);
    Release(1);
    EXPECT_EQ(Slots(1).GetSlot(1).Num, 1);
    EXPECT_EQ(Slots(2).GetSlot(1).Num, 1);
    // The aim of the player who was left must not stay set.
    EXPECT_FALSE(PlayerOf(1)->tapItemAimFlag);
}

TEST_F(TapItemButtonTest, ThePlayersWarningBlinksTheCoverAndAUseStopsIt) {
    Slots().AddTapItem(SkillKind::TapItemBomb, 2, false);
    Step();
    engine::Image* cover = Button(1).alartImage.Get();
    engine::Text* text = Button(1).alartText.Get();
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(text, nullptr);
    // Noted before the warning, to check that the blinking gives the cover its own alpha back.
    const float alpha = cover->color().a;
    Step();
    PlayerOf()->LaunchNoticePopup("The slots are full", true);
    Step();
    EXPECT_TRUE(cover->gameObject()->activeSelf());
    EXPECT_TRUE(text->gameObject()->activeSelf());
    Steps(20);
    // About 20 frames into the first fade of 30.
    EXPECT_LT(cover->color().a, alpha);
    // 96 frames after the notice: past the cover's three fades of 30 frames, but short of the
    // text's 120.
    Steps(75);
    EXPECT_FALSE(cover->gameObject()->activeSelf()) << "three fades of 0.5 s";
    EXPECT_FLOAT_EQ(cover->color().a, alpha);
    EXPECT_TRUE(text->gameObject()->activeSelf()) << "the text holds 2 s";
    // Used while the text still has about 24 frames to go, so it is the use and not the time that
    // hides it.
    Press(1);
    Release(1);
    Step();
    EXPECT_FALSE(text->gameObject()->activeSelf()) << "a use stops the warning";
}

}  // namespace
}  // namespace taptest
