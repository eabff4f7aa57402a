// The HUD's pieces without a battle: the stick under scripted fingers, the fade, the header's
// labels and gauge, the charge buttons' looks, and the HUD template's fields.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "HudFixture.h"
#include "LogCapture.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "core/singletons/Installed.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/hud/FadeController.h"
#include "ingame/hud/InGameGoalTargetiNoticeText.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/hud/VirtualStick.h"
#include "ingame/hud/stamp/InGameStampWindow.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerRechargeableButton.h"
#include "ingame/player/PlayerRechargeableSwitchButton.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;

// The stick of the template on the canvas; one canvas unit per pixel, resolution rate 1.
class StickTest : public hudtest::HudTest {
  protected:
    // Runs one frame before returning, so the stick has been through an update before a test puts
    // a finger down.
    VirtualStick* MakeStick() {
        VirtualStick* stick = Instantiate(hudtest::kStickTemplatePath)->GetComponent<VirtualStick>();
        Frame();
        return stick;
    }
    // Measured from the base and not from the canvas, because a touch moves the base as well.
    float HeadOffsetX(const VirtualStick& stick) const {
        return stick.stickHeadObject->anchoredPosition().x - stick.stickBaseObject->anchoredPosition().x;
    }
};

TEST_F(StickTest, AFingerThreeHundredPixelsRightIsFullRightWithTheHeadSeventyUnitsOut) {
    VirtualStick* stick = MakeStick();
    Input::BeginTouch(1, Vector2(400, 200));
    Frame();
    ASSERT_TRUE(stick->IsPushed());
    // The finger is 300 pixels from where it went down. At 128 pixels for full deflection that
    // would be about 2.34, so the value is clamped to 1 and the head stops at its radius.
    Input::MoveTouch(1, Vector2(700, 200));
    Frame();
    EXPECT_FLOAT_EQ(stick->GetHorizontal(), 1.0f);
    EXPECT_FLOAT_EQ(stick->GetVertical(), 0.0f);
    EXPECT_NEAR(HeadOffsetX(*stick), VirtualStick::kHeadRadius, 1e-3);
    Input::EndTouch(1, Vector2(700, 200));
    Frames(2);
    EXPECT_FALSE(stick->IsPushed());
    EXPECT_EQ(stick->Offset().magnitude(), 0.0f);
}

TEST_F(StickTest, TwentyPixelsStayBelowTheSensitivityAndASecondFingerChangesNothing) {
    VirtualStick* stick = MakeStick();
    Input::BeginTouch(1, Vector2(400, 200));
    Frame();
    Input::MoveTouch(1, Vector2(420, 200));
    Frame();
    // Below full deflection the value is linear: 20 / 128 = 0.15625.
    EXPECT_NEAR(stick->GetHorizontal(), 20.0f / 128.0f, 1e-6);
    // The stick still reports the small offset. The threshold belongs to PlayerManager, so the
    // reader of the stick has to apply it.
    EXPECT_LT(stick->Offset().magnitude(), PlayerManager::VirtualStickSensitivity);
    // The second finger goes 500 pixels left and 200 up. Had the stick followed it, the horizontal
    // value would have changed sign and the vertical one would have left zero.
    Input::BeginTouch(2, Vector2(600, 100));
    Frame();
    Input::MoveTouch(2, Vector2(100, 300));
    Frame();
    // The finger begun with id 1 is reported as 0, so this number is not the id given to
    // BeginTouch.
    EXPECT_EQ(stick->CurrentFingerId(), 0);
    EXPECT_NEAR(stick->GetHorizontal(), 20.0f / 128.0f, 1e-6);
    EXPECT_FLOAT_EQ(stick->GetVertical(), 0.0f);
}

TEST_F(StickTest, WithThePreferenceOffItIsInvisibleAndStillSteers) {
    // Written before the stick is made, since its looks are checked with no later change of the
    // preference.
    save->SetBool(KorvoLocalSaveKey::VirtualStickEnable, false);
    VirtualStick* stick = MakeStick();
    // The head and base objects are switched off, not the stick's own object, which is why it goes
    // on reading touches.
    EXPECT_FALSE(stick->stickHeadObject->gameObject()->activeSelf());
    EXPECT_FALSE(stick->stickBaseObject->gameObject()->activeSelf());
    Input::BeginTouch(1, Vector2(400, 200));
    Frame();
    Input::MoveTouch(1, Vector2(400, 500));
    Frame();
    EXPECT_FLOAT_EQ(stick->GetVertical(), 1.0f);
    EXPECT_TRUE(stick->IsPushed());
}

TEST_F(StickTest, ReleasedItDrawsHeadAndBaseAtTheirAuthoredPlace) {
    VirtualStick* stick = MakeStick();
    // Taken before the touch, as this is the place both parts must return to.
    const Vector2 authored = stick->stickBaseObject->anchoredPosition();
    Input::BeginTouch(1, Vector2(400, 200));
    Frame();
    Input::MoveTouch(1, Vector2(450, 250));
    Frame();
    // A touch brings the base away from its authored place, so the comparison after the release is
    // a real return and not a stick that never moved.
    EXPECT_NE(stick->stickBaseObject->anchoredPosition(), authored);
    Input::EndTouch(1, Vector2(450, 250));
    Frames(2);
    EXPECT_EQ(stick->stickBaseObject->anchoredPosition(), authored);
    EXPECT_EQ(stick->stickHeadObject->anchoredPosition(), authored);
}

using FadeTest = hudtest::HudTest;

TEST_F(FadeTest, FloatToByteRoundsHalvesToEvenAndClamps) {
    // 0.5 * 255 is 127.5, a tie that goes to the even 128, while 0.25 * 255 is 63.75 and rounds to
    // 64 in the ordinary way. 1.2 and -0.1 fall outside the range and end at 255 and 0.
    const struct {
        float value;
        int byte;
    } cases[] = {{0.5f, 128}, {1.2f, 255}, {-0.1f, 0}, {0.0f, 0}, {1.0f, 255}, {0.25f, 64}};
    for (const auto& c : cases)
        EXPECT_EQ(FadeController::FloatToByte(c.value), c.byte) << c.value;
}

TEST_F(FadeTest, AHalfSecondFadeOutTakesAboutThirtyFramesAndStaysOpaque) {
    GameObject* object = GameObject::Create("Fade");
    object->AddComponent<engine::RectTransform>();
    auto* image = object->AddComponent<engine::Image>();
    auto* fade = object->AddComponent<FadeController>();
    // Setup finds the canvas by its kind through the canvas manager and moves the fade under it,
    // so the canvas must have been registered before.
    fade->Setup(CanvasManager::Kind::GameControll);
    EXPECT_EQ(object->transform()->parent(), canvas->transform());
    // The starting alpha of 213 is short of opaque on purpose: the fade out has to end at 255 and
    // not at the alpha of the set colour, with red, green and blue unchanged.
    fade->SetFaderColor(engine::Color32(24, 25, 45, 213));
    Frame();
    EXPECT_EQ(engine::Color32(image->color()), engine::Color32(24, 25, 45, 213));
    fade->FadeOut(0.5f);
    int frames = 0;
    // The limit of 100 frames ends the loop if the fade never becomes stable; the frame count
    // below then fails.
    while (!fade->IsStable() && frames < 100) {
        Frame();
        ++frames;
    }
    // Half a second at 60 frames a second is 30 frames, with one frame allowed for where the count
    // starts.
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_EQ(engine::Color32(image->color()), engine::Color32(24, 25, 45, 255));
}

TEST_F(FadeTest, AFadeInUncoversTheScreenAndSwitchesItsCanvasOff) {
    GameObject* object = GameObject::Create("Fade");
    object->AddComponent<engine::RectTransform>();
    auto* own = object->AddComponent<engine::Canvas>();
    auto* image = object->AddComponent<engine::Image>();
    auto* fade = object->AddComponent<FadeController>();
    // The fade gets a canvas of its own here, because that canvas is switched off at the end and
    // the shared one must not be.
    fade->fadeCanvas = own;
    Frame();
    engine::Task<void> done = fade->FadeInAsync(0.5f);
    // 15 of the 30 frames are a quarter of a second, so alpha is about halfway from 1 to 0. The 20
    // frames that follow take it to 35, past the end, when the task has completed.
    Frames(15);
    EXPECT_EQ(fade->CurrentFadeMode(), FadeController::FadeMode::FadeIn);
    EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
    Frames(20);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(image->color().a, 0.0f);
    EXPECT_FALSE(own->enabled());
}

// A header of the HUD template.
class HeaderTest : public hudtest::HudTest {
  protected:
    void SetUp() override {
        // The base comes first: the template needs the registry and the canvas that it creates.
        HudTest::SetUp();
        hud = Instantiate(hudtest::kHudTemplatePath)->GetComponent<IngameUIObject>();
        header = hud->GetHeaderController()->Header();
    }
    IngameUIObject* hud = nullptr;
    InGameHeaderUI* header = nullptr;
};

TEST_F(HeaderTest, RemainingTimesReadAsMinutesAndSeconds) {
    // 125 is 2 * 60 + 5, and both parts are padded to two digits. Minutes are not carried into
    // hours, so 6000 seconds read as 100 minutes and take three digits.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{125, "02'05\""}, {60, "01'00\""},  {61, "01'01\""},
                 {0, "00'00\""},   {149, "02'29\""}, {6000, "100'00\""}};
    for (const auto& c : cases)
        EXPECT_EQ(InGameHeaderBase::FormatRemainTime(c.seconds), c.text);
}

TEST_F(HeaderTest, LevelAndCountersReadAsTheHeaderShowsThem) {
    header->SetLevelText(12);
    header->SetWaveCountText(2, 5);
    header->SetAreaCountText(1, 3);
    EXPECT_EQ(header->levelText->text(), "LV.12");
    EXPECT_EQ(header->waveCountText->text(), ":2/5");
    EXPECT_EQ(header->areaCountText->text(), ":1/3");
}

TEST_F(HeaderTest, TheTimeContainerShowsOnlyWithATimeLimitAndTheLastTenSecondsAreRed) {
    Frame();
    // The template's own colour is kept to compare with, since the label must get it back after
    // the red.
    const engine::Color authored = header->waveTimeLimitText->color();
    header->ApplyTimeLimit(false, std::nullopt);
    EXPECT_FALSE(header->waveTimeLimitObject->activeSelf());
    header->ApplyTimeLimit(true, 125);
    EXPECT_TRUE(header->waveTimeLimitObject->activeSelf());
    EXPECT_EQ(header->waveTimeLimitText->text(), "02'05\"");
    // 11 is the last second in the normal colour and 10 the first in red; 0 is still red.
    header->ApplyTimeLimit(true, 11);
    EXPECT_EQ(header->waveTimeLimitText->color(), authored);
    for (int second : {10, 5, 0}) {
        header->ApplyTimeLimit(true, second);
        EXPECT_EQ(header->waveTimeLimitText->color(), engine::Color(1, 0, 0, 1)) << second;
        // The header remembers the second it showed last, which lets it tell a new second from one
        // that is applied again.
        EXPECT_EQ(header->PrevRemainSecond(), second);
    }
    // A time limit without a known remaining time clears the label and also takes the red back,
    // which was left over from second 0.
    header->ApplyTimeLimit(true, std::nullopt);
    EXPECT_EQ(header->waveTimeLimitText->text(), "");
    EXPECT_EQ(header->waveTimeLimitText->color(), authored);
    header->ApplyTimeLimit(false, std::nullopt);
    EXPECT_FALSE(header->waveTimeLimitObject->activeSelf());
}

TEST_F(HeaderTest, TheGaugeDropsAtALevelUpAndRisesInTwelveFrameUnits) {
    engine::Image* gauge = header->expGaugeImage.Get();
    // The target of 0.2 lies below the current 0.6, as after a level up, so a single step jumps
    // down to it without an animation.
    gauge->SetFillAmount(0.6f);
    header->SetTargetExpRate(0.2f);
    header->ExpGaugeStep(1.0f);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.2f);
    header->SetTargetExpRate(0.8f);
    // Going up, the distance is spread evenly over 12 units: 0.6 / 12 = 0.05 a step, so six steps
    // lead from 0.2 to 0.5 and twelve to 0.8.
    for (int i = 0; i < 6; ++i)
        header->ExpGaugeStep(1.0f);
    EXPECT_NEAR(gauge->fillAmount(), 0.5f, 1e-5);
    for (int i = 0; i < 6; ++i)
        header->ExpGaugeStep(1.0f);
    EXPECT_NEAR(gauge->fillAmount(), 0.8f, 1e-5);
    // A thirteenth step must not overshoot the target.
    header->ExpGaugeStep(1.0f);
    EXPECT_NEAR(gauge->fillAmount(), 0.8f, 1e-5);
}

TEST_F(HeaderTest, ABossSlidesTheHeaderOutAndTheBossHeaderInAndTheNextAreaPutsItBack) {
    InGameHeaderController* controller = hud->GetHeaderController();
    Frame();
    // The boss calls below go through the installed interface, so the controller has to be the one
    // registered there.
    ASSERT_EQ(Installed<IBossHudSink>::Get(), controller);
    // Read before the boss appears, because showing the boss header moves it away from this place.
    const Vector2 target = controller->bossHeaderParent->anchoredPosition();
    Installed<IBossHudSink>::Get()->ShowBossHeader();
    Installed<IBossHudSink>::Get()->AddEnemyData({1, 7, 3000});
    EXPECT_TRUE(controller->bossHeaderParent->gameObject()->activeSelf());
    // The slide starts 500 units off in y and ends at the authored place. No frame has run yet, so
    // the start is checked exactly.
    EXPECT_EQ(controller->bossHeaderParent->anchoredPosition(), target + Vector2(0, 500));
    EXPECT_TRUE(controller->singleBossHeader->activeSelf());
    // The second entry differs from the first in its second number and counts as another boss,
    // which swaps the single layout for the double one.
    controller->AddEnemyData({1, 8, 3000});
    EXPECT_FALSE(controller->singleBossHeader->activeSelf());
    EXPECT_TRUE(controller->doubleBossHeader->activeSelf());
    // Long enough for both slides to finish. The normal header is switched off once it is out, not
    // merely moved.
    Frames(40);
    EXPECT_EQ(controller->bossHeaderParent->anchoredPosition(), target);
    EXPECT_EQ(controller->headerParent->anchoredPosition(), Vector2(0, 250));
    EXPECT_FALSE(controller->headerParent->gameObject()->activeSelf());
    // The reset switches the two headers back and also empties the boss entries, so the next boss
    // starts again from the single layout.
    controller->ResetHeaerUI();
    EXPECT_TRUE(controller->headerParent->gameObject()->activeSelf());
    EXPECT_FALSE(controller->bossHeaderParent->gameObject()->activeSelf());
    EXPECT_TRUE(controller->BossHeaderParameters().empty());
}

using HudRootTest = HeaderTest;

TEST_F(HudRootTest, TheTemplateHoldsEveryPieceAndSlotIndexTwoIsTapItemSlotThree) {
    // The index counts from 0 while the object names count from 1, so index 2 is TapItemButton3.
    // Index 3 is past the last slot and gives null.
    ASSERT_NE(hud->GetTapItemButtonObject(2), nullptr);
    EXPECT_EQ(hud->GetTapItemButtonObject(2)->name(), "TapItemButton3");
    EXPECT_EQ(hud->GetTapItemButtonObject(0)->name(), "TapItemButton1");
    EXPECT_EQ(hud->GetTapItemButtonObject(3), nullptr);
    EXPECT_NE(hud->GetSkillPointObject(), nullptr);
    EXPECT_NE(hud->GetTapSkillButtonObject(), nullptr);
    EXPECT_NE(hud->GetBurstAttackButtonObject(), nullptr);
}

TEST_F(HudRootTest, WithoutACurrentPlayerTheRefreshIsSkippedWithOneWarning) {
    testsupport::LogCapture log;
    // Three frames are run and one warning is expected, so the skipped refresh must not be
    // reported again in each frame.
    Frames(3);
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[IngameUIObject] No current player"));
    // A solo quest (no co-op, no damage ranking) shows neither the switch button nor the stamps.
    EXPECT_FALSE(hud->switchPlayerButton->gameObject()->activeSelf());
    EXPECT_FALSE(hud->stampWindow->gameObject()->activeSelf());
}

TEST_F(HudRootTest, ATemplateWithoutAFieldNamesTemplateAndFieldOnceAndRunsWithoutIt) {
    GameObject* object = GameObject::Create("ImgameUI");
    object->AddComponent<engine::RectTransform>();
    // Announces the one error this test causes; the count below makes sure it is the sole one.
    testsupport::LogCapture log({"Template 'ImgameUI' has no field 'coinText'"});
    IngameUIObject* bare = object->AddComponent<IngameUIObject>();
    // The pieces are borrowed from the complete HUD before the first frame runs, which leaves
    // coinText as the field that is reported. The two HUD objects share these pieces for the rest
    // of the test.
    bare->tapItemButtons = hud->tapItemButtons;
    bare->headerController = hud->headerController;
    bare->tapSkillButton = hud->tapSkillButton;
    bare->burstAttackButton = hud->burstAttackButton;
    bare->switchPlayerButton = hud->switchPlayerButton;
    bare->stampWindow = hud->stampWindow;
    bare->skillPointText = hud->skillPointText;
    bare->skillPointObject = hud->skillPointObject;
    Frames(3);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    // There is no label to write to, so the call has to return without touching it. It comes after
    // the count of errors and passes by not crashing.
    bare->SetCoinText(5);
}

// A charge button of the template, with its looks.
class ChargeButtonTest : public HeaderTest {
  protected:
    PlayerRechargeableButton& Button() { return *hud->GetBurstAttackButton(); }
    // Reads the object's own switch, so a parent that is switched off does not change the answer.
    bool Shown(const engine::ObjectRef<engine::Image>& image) { return image->gameObject()->activeSelf(); }
};

TEST_F(ChargeButtonTest, LooksEnabledExactlyWithStockAndUserControl) {
    // Stock and control are both needed: a stock of 1 without control is as dim as control with a
    // stock of 0, and more than one stock looks the same as one.
    const struct {
        bool canUserControl;
        int stock;
        bool enabled;
    } cases[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}, {false, 0, false}, {true, 3, true}};
    for (const auto& c : cases) {
        Button().Progress(c.canUserControl, 0.5f, 1.0f, c.stock, 3);
        EXPECT_EQ(Button().IsEnabledVisual(), c.enabled) << c.canUserControl << " " << c.stock;
        EXPECT_EQ(Shown(Button().enabledImage), c.enabled);
        // The two images are exclusive: exactly one of them is on in each case, while the gauge
        // stays visible and filled to 0.5 in both looks.
        EXPECT_EQ(Shown(Button().disabledImage), !c.enabled);
        EXPECT_TRUE(Shown(Button().gaugeImage));
        EXPECT_FLOAT_EQ(Button().gaugeImage->fillAmount(), 0.5f);
    }
}

TEST_F(ChargeButtonTest, AHeldButtonIsReleasedWhenControlIsLost) {
    // Pressed before the first Progress, so the button has neither stock nor control yet and
    // refuses the press.
    Button().OnPointerDown();
    EXPECT_FALSE(Button().IsButtonDown()) << "a dimmed button takes no press";
    Button().Progress(true, 1.0f, 1.0f, 1, 1);
    Button().OnPointerDown();
    // A further Progress with control and stock must keep the press; the button is updated
    // repeatedly while it is held.
    Button().Progress(true, 1.0f, 1.0f, 1, 1);
    EXPECT_TRUE(Button().IsButtonDown());
    int clicks = 0;
    // The callback refers to the local counter, so it is valid just as long as this test runs.
    Button().OnActivateSkill = [&clicks] { ++clicks; };
    // Losing control releases the button without a pointer event. The pointer up that arrives
    // later finds no press to finish and must not count as a click.
    Button().Progress(false, 1.0f, 1.0f, 1, 1);
    EXPECT_FALSE(Button().IsButtonDown());
    Button().OnPointerUp();
    EXPECT_EQ(clicks, 0) << "a press ended by the lost control does not activate";
    // With control back, a full press and release activates once, so the lost press has left
    // nothing behind.
    Button().Progress(true, 1.0f, 1.0f, 1, 1);
    Button().OnPointerDown();
    Button().OnPointerUp();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ChargeButtonTest, TheCounterShowsOnlyWithSeveralStocksAndTheFlashPulses) {
    // The last two numbers are the stock and its maximum: 2 of 3 shows the counter, 1 of 1 hides
    // it.
    Button().Progress(true, 0.0f, 15.0f, 2, 3);
    EXPECT_TRUE(Button().stockText->gameObject()->activeSelf());
    EXPECT_EQ(Button().stockText->text(), "2");
    // The flash follows half a sine over 60 units of the third argument: at 15 that is 0.5 *
    // sin(45 degrees), about 0.354.
    EXPECT_NEAR(Button().flashImage->color().a, 0.5f * std::sin(3.14159265f * 15.0f / 60.0f), 1e-5);
    Button().Progress(true, 0.0f, 15.0f, 1, 1);
    EXPECT_FALSE(Button().stockText->gameObject()->activeSelf());
    // With 1 of 1 the same 15 gives a steady 0.5, so a pulse is not applied here.
    EXPECT_NEAR(Button().flashImage->color().a, 0.5f, 1e-5);
}

// The goal caption waits its delay at x = 400 + offset.x, then slides to -250 + offset.x in 25
// frame units of the action clock.
TEST_F(FadeTest, TheGoalCaptionWaitsItsDelayThenSlidesAcrossInTwentyFiveFrames) {
    // The caption counts its delay on the clock of these components, so they are created before it
    // is set up.
    GameObject* clock = GameObject::Create("GameManager");
    clock->AddComponent<GameManager>();
    clock->AddComponent<FirstProcessManager>();
    GameObject* object = GameObject::Create("Caption");
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetParent(canvas->transform(), false);
    auto* caption = object->AddComponent<InGameGoalTargetiNoticeText>();
    // The offset of (10, 20) shifts the whole path: x runs from 410 to -240, and y stays at -300 +
    // 20 = -280.
    caption->Setup(engine::Vector3(10, 20, 0), 30.0f);
    Frame();
    EXPECT_EQ(rect->anchoredPosition(), Vector2(410, -280));
    // With the frame above this makes 30, the whole delay, and the caption has not moved yet.
    Frames(29);
    EXPECT_NEAR(rect->anchoredPosition().x, 410.0f, 1e-3) << "still waiting";
    // 12 frames into the 25 of the slide, so x is strictly between the two ends.
    Frames(12);
    EXPECT_LT(rect->anchoredPosition().x, 410.0f);
    EXPECT_GT(rect->anchoredPosition().x, -240.0f);
    // 26 frames after the wait the slide is over, and the caption rests at its end without running
    // past it.
    Frames(14);
    EXPECT_NEAR(rect->anchoredPosition().x, -240.0f, 1e-3);
    EXPECT_EQ(rect->anchoredPosition().y, -280.0f);
}

}  // namespace
