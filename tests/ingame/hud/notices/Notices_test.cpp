// The notices on the content templates: the subject queue shows one notice at a time, the rescue
// notice keeps or times its text, every timer stands still in the action pause, and a template
// missing a child is refused with one error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "NoticeFixture.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/Text.h"
#include "ingame/hud/IngameNoticeManager.h"
#include "ingame/hud/IngameNoticeUI.h"
#include "ingame/hud/IngameRescueNoticeUI.h"

namespace noticetest {
namespace {

using Color = IngameNoticeUI::SubjectColor;

// Feeds notices to a manager or straight to a piece, then steps the engine and checks which text
// is up and for how long. Subject notices go through the manager's queue, while the rescue and
// mini notices are created and driven directly. Expected times are sums of action frames, with
// paused steps left out. Two tests use templates written as text to check what happens when a
// reference is absent or leads nowhere.
class NoticesTest : public NoticeTest {
  protected:
    void SetUp() override {
        NoticeTest::SetUp();
        // The base SetUp has to run before this; the step below then gives the manager its first
        // frame before a test queues anything.
        manager_ = engine::GameObject::Create("IngameNoticeManager")->AddComponent<IngameNoticeManager>();
        Step();
    }
    // The subject shown after each of `frames` steps ("" while none).
    std::vector<std::string> ShownSubjects(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            Step();
            // The shown notice is asked for again after every step, because the object changes
            // when the queue moves on.
            engine::GameObject* notice = manager_->ShownNotice();
            shown.push_back(notice ? notice->GetComponent<IngameNoticeUI>()->Subject() : "");
        }
        return shown;
    }
    // The piece gets one step before it is returned, so its start-up has run when a test first
    // uses it.
    IngameRescueNoticeUI* Rescue() {
        auto* rescue = CreatePiece<IngameRescueNoticeUI>(Loaded::RescueNoticeUI);
        Step();
        return rescue;
    }

    IngameNoticeManager* manager_ = nullptr;
};

TEST_F(NoticesTest, TwoNoticesInOneFrameAreShownOneAfterTheOther) {
    Register({Loaded::IngameNoticeUI});
    manager_->Notice(Color::Item, "Potion", "Heals a little");
    manager_->Notice(Color::DoorOpen, "Door", "The door opened");
    EXPECT_FALSE(manager_->IsCleared());
    // A waiting notice cuts the shown one short: Potion is up for one step instead of its 300
    // frames, the next step shows nothing, and Door follows in the third.
    EXPECT_EQ(ShownSubjects(3), (std::vector<std::string>{"Potion", "", "Door"}));
    engine::GameObject* door = manager_->ShownNotice();
    const IngameNoticeUI* ui = door->GetComponent<IngameNoticeUI>();
    EXPECT_EQ(ui->Kind(), Color::DoorOpen);
    // The texts are read one step after the notice appears. The name comes back wrapped in bounce
    // tags, the description plain.
    Step();
    EXPECT_EQ(ui->nameText->text(), "<bounce a=3>Door</bounce>");
    EXPECT_EQ(ui->nameShadowText->text(), "<bounce a=3>Door</bounce>");
    EXPECT_EQ(ui->descriptionText->text(), "The door opened");
    EXPECT_EQ(door->transform()->parent(), Canvas(CanvasKind::GameNotice)->transform());
    // Shown with an empty queue, the manager is not cleared until the notice's 300 frames are over.
    EXPECT_FALSE(manager_->IsCleared());
    // With the step above this makes 300 steps since the one that showed Door, and it is still up;
    // two more see it gone.
    Steps(299);
    EXPECT_FALSE(manager_->IsCleared());
    Steps(2);
    EXPECT_TRUE(manager_->IsCleared());
    EXPECT_EQ(manager_->ShownNotice(), nullptr);
}

TEST_F(NoticesTest, TheSubjectNoticePopsInFromNothingToItsTemplateScale) {
    Register({Loaded::IngameNoticeUI});
    manager_->Notice(Color::DangerLevel, "Danger", "");
    Steps(2);
    engine::GameObject* notice = manager_->ShownNotice();
    ASSERT_NE(notice, nullptr);
    // After two steps the scale is still under half, so the notice does not appear at full size.
    EXPECT_LT(notice->transform()->localScale().x, 0.5f);
    Steps(20);
    EXPECT_FLOAT_EQ(notice->GetComponent<IngameNoticeUI>()->ScaleTimer(), 1.0f);
    EXPECT_FLOAT_EQ(notice->transform()->localScale().x, 1.0f);
}

TEST_F(NoticesTest, TimersStandStillInTheActionPause) {
    Register({Loaded::IngameNoticeUI, Loaded::RescueNoticeUI});
    manager_->Notice(Color::Item, "Potion", "");
    IngameRescueNoticeUI* rescue = Rescue();
    rescue->NoticeText("down", 180.0f);
    Steps(100);
    // Both timers are noted after 100 steps, so the rescue text has about 80 of its 180 frames
    // left.
    const float left = rescue->RemainingFrames();
    const float shown = manager_->ShownNotice()->GetComponent<IngameNoticeUI>()->Timer();
    Pause(true);
    // 400 steps would outlast both notices, 180 and 300 frames, if the pause did not hold their
    // timers.
    Steps(400);
    EXPECT_TRUE(rescue->IsDisplay());
    EXPECT_FLOAT_EQ(rescue->RemainingFrames(), left);
    ASSERT_NE(manager_->ShownNotice(), nullptr);
    EXPECT_FLOAT_EQ(manager_->ShownNotice()->GetComponent<IngameNoticeUI>()->Timer(), shown);
    Pause(false);
    // 100 + 90 = 190 action frames are past the rescue text's 180 but short of the subject
    // notice's 300.
    Steps(90);
    EXPECT_FALSE(rescue->IsDisplay());
    EXPECT_NE(manager_->ShownNotice(), nullptr);
    // 190 + 120 = 310 takes the subject notice past its end as well.
    Steps(120);
    EXPECT_EQ(manager_->ShownNotice(), nullptr);
}

TEST_F(NoticesTest, TheMiniNoticeGoesAfter180ActionFramesAndWaitsInThePause) {
    // The mini notice is filed under the IngameNoticeUI kind, so asking for that kind in this test
    // creates an IngameMiniNoticeUI.
    RegisterText(Loaded::IngameNoticeUI, R"({"root": {"name": "IngameNoticeUI", "components": [
        {"type": "RectTransform"},
        {"type": "IngameMiniNoticeUI", "fields": {"textShadow": {"ref": "Shadow", "component": "Text"},
                                                  "descriptionText": {"ref": "Text", "component": "Text"}}}],
        "children": [{"name": "Shadow", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                     {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}})");
    auto* mini = CreatePiece<IngameMiniNoticeUI>(Loaded::IngameNoticeUI);
    mini->Setup("Item full");
    const engine::ObjectRef<engine::GameObject> object = mini->gameObject();
    Step();
    EXPECT_EQ(mini->descriptionText->text(), "Item full");
    EXPECT_EQ(mini->textShadow->text(), "Item full");
    mini->SetLerpPosition(3.0f);
    // The cast holds because the template gives the root a RectTransform.
    EXPECT_EQ(static_cast<engine::RectTransform*>(mini->transform())->anchoredPosition(),
              engine::Vector2(0, 400));
    // 101 action frames are over at this point. The 200 paused steps would use up the other 79 if
    // they counted, and the 90 after the pause go past 180.
    Steps(100);
    Pause(true);
    Steps(200);
    EXPECT_NE(object.Get(), nullptr);
    Pause(false);
    Steps(90);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(NoticesTest, TheRescueNoticeKeepsAnUntimedTextUntilStoppedAndTimesALaterOne) {
    Register({Loaded::RescueNoticeUI});
    IngameRescueNoticeUI* rescue = Rescue();
    // The piece has registered itself as the installed IRescueNoticeUI by the end of its first
    // step, though nothing is displayed yet.
    EXPECT_EQ(engine::Installed<IRescueNoticeUI>::Get(), rescue);
    EXPECT_FALSE(rescue->IsDisplay());
    EXPECT_FALSE(rescue->descriptionText->enabled());
    rescue->NoticeText("wait", IngameRescueNoticeUI::NoTimeLimit);
    Steps(1000);
    EXPECT_TRUE(rescue->HasText());
    EXPECT_EQ(rescue->descriptionText->text(), "wait");
    EXPECT_EQ(rescue->textShadow->text(), "wait");
    // A timed text replaces the untimed one without a stop in between.
    rescue->NoticeText("down", 180.0f);
    // The text is still up after 179 steps and goes in the 180th.
    Steps(179);
    EXPECT_TRUE(rescue->IsDisplay());
    EXPECT_EQ(rescue->descriptionText->text(), "down");
    Step();
    EXPECT_FALSE(rescue->IsDisplay());
    EXPECT_FALSE(rescue->textShadow->enabled());
    EXPECT_EQ(rescue->CurrentPhase(), IngameRescueNoticeUI::Phase::Idle);
    // Through the player's interface: frames, then the stop.
    engine::Installed<IRescueNoticeUI>::Get()->NoticeText("again", 0);
    // No step runs between these calls and checks: showing and stopping both take effect at once.
    EXPECT_TRUE(rescue->IsDisplay());
    engine::Installed<IRescueNoticeUI>::Get()->StopNotice();
    EXPECT_FALSE(rescue->IsDisplay());
    // Destroying the piece also takes it out of the installed slot, so nobody is left with a
    // pointer to a dead object.
    engine::Destroy(rescue->gameObject());
    Step();
    EXPECT_EQ(engine::Installed<IRescueNoticeUI>::Get(), nullptr);
}

TEST_F(NoticesTest, ATemplateMissingAChildIsRefusedWithOneErrorAndThePieceStaysOff) {
    // The template fills textShadow but has no entry for descriptionText, so the object can be
    // built and the piece itself finds the gap.
    RegisterText(Loaded::RescueNoticeUI, R"({"root": {"name": "RescueNoticeUI", "components": [
        {"type": "RectTransform"},
        {"type": "IngameRescueNoticeUI", "fields": {"textShadow": {"ref": "Shadow", "component": "Text"}}}],
        "children": [{"name": "Shadow", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}})");
    // The capture is given the expected message and has to exist before the piece is made, since
    // the error comes during creation or the first step.
    testsupport::LogCapture log({"RescueNoticeUI has no descriptionText"});
    IngameRescueNoticeUI* rescue = Rescue();
    // Further steps show that the error is not repeated every frame.
    Steps(3);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    EXPECT_FALSE(rescue->enabled());
    EXPECT_EQ(engine::Installed<IRescueNoticeUI>::Get(), nullptr);
}

TEST_F(NoticesTest, ATemplateReferringToAMissingChildMakesNoPieceWithOneErrorNamingTemplateAndField) {
    // Here textShadow refers to a child that the template does not contain, so building fails and
    // no piece is returned.
    RegisterText(Loaded::MonstersCommingUI, R"({"root": {"name": "MonstersCommingUI", "components": [
        {"type": "RectTransform"},
        {"type": "IngameRescueNoticeUI", "fields": {"textShadow": {"ref": "Shadow", "component": "Text"}}}]}})");
    testsupport::LogCapture log({"MonstersCommingUI"});
    EXPECT_EQ(HudPieces::CreateOnCanvas(Loaded::MonstersCommingUI, CanvasKind::GameNotice), nullptr);
    // The second attempt fails like the first but must not log again, hence the single error
    // below. CreateOnCanvas is called directly because the fixture's Create treats null as a
    // failure.
    EXPECT_EQ(HudPieces::CreateOnCanvas(Loaded::MonstersCommingUI, CanvasKind::GameNotice), nullptr);
    const auto errors = log.OfType(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("textShadow"), std::string::npos) << errors[0].message;
    // A failed build must leave no half-made object under the canvas.
    EXPECT_EQ(Canvas(CanvasKind::GameNotice)->transform()->childCount(), 0);
}

}  // namespace
}  // namespace noticetest
