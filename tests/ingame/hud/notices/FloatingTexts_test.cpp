// The floating texts on the content templates: a message popup travels for DurationFrame action
// frames (longer across a pause), a buff text rises while a debuff text falls over its target, a
// player's stun text keeps moving until its target ends, and the poison status shows its notice
// once the fog's time is over.
#include <gtest/gtest.h>

#include <string>

#include "NoticeFixture.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/task/CancellationToken.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/hud/InGameMessagePopupUI.h"
#include "ingame/hud/PoisonWarnings.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"
#include "masterdata/tables/BuffTables.h"

namespace noticetest {
namespace {

using engine::GameObject;
using engine::ObjectRef;

// The buff target's side of the popup: a point and the cancellation that ends with the target.
struct PopupTarget final : IInGameBufPopupBaseObject {
    engine::Vector3 GetInGameBuffPopupPosition() override { return engine::Vector3(1.0f, 2.0f, 0.0f); }
    engine::CancellationToken CancelAsPopupBase() override { return ended.Token(); }
    // This stays false even after the source is cancelled, so the token is the only sign a popup
    // gets here that its target has ended.
    bool IsDead() override { return false; }
    bool CanPlayBuffEffectSound() override { return true; }
    // A test ends the target by cancelling this source; the tokens handed out above come from it.
    engine::CancellationTokenSource ended;
};

// The two kinds of row differ in buff_debuff (2 for a debuff, 1 for a buff) and in label. The id
// is the caller's, which lets the stun test make its row here too.
KorvoMasterData::MasterInGameBuff BuffRow(int id, bool debuff) {
    KorvoMasterData::MasterInGameBuff row;
    row.id = id;
    row.buff_debuff = debuff ? 2 : 1;
    row.name_label = debuff ? "Slow" : "Power up";
    return row;
}

class FloatingTextsTest : public NoticeTest {
  protected:
    void SetUp() override {
        // The base has to run first: it creates the catalogue that Register files the templates
        // into.
        NoticeTest::SetUp();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        // The tag makes this the main camera. It stands 10 units along z from the plane that holds
        // the target's point.
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        Register({Loaded::InGameNoticePopup, Loaded::InGameBuffPoupTextUI, Loaded::InGameDeBuffPoupTextUI});
    }
    // Steps until the object is gone, `pauseSteps` of them paused from step `pauseAt` on; the steps
    // taken, or -1 after `limit`.
    int StepsUntilGone(GameObject* object, int limit = 1000, int pauseAt = -1, int pauseSteps = 0) {
        const ObjectRef<GameObject> ref = object;
        int paused = 0;
        for (int steps = 1; steps <= limit; ++steps) {
            // Steps count from 1, so the default of -1 never matches and no pause happens.
            if (steps == pauseAt) {
                Pause(true);
                // The paused steps run as one block outside the loop's count and are added back on
                // return. The pause is released before the next Step, so that step is an action
                // frame again.
                Steps(pauseSteps);
                Pause(false);
                paused = pauseSteps;
            }
            Step();
            if (!ref.Get()) return steps + paused;
        }
        return -1;
    }
    // The popup comes back set up but not playing, so each test starts PlayAsync itself and counts
    // from there.
    InGameMessagePopupUI* Message() {
        auto* popup = CreatePiece<InGameMessagePopupUI>(Loaded::InGameNoticePopup);
        Step();
        popup->Setup(Canvas(CanvasKind::GameNotice), Canvas(CanvasKind::GameNotice)->transform(), "Hello");
        return popup;
    }
    float TextY(const InGameMessagePopupUI& popup) const {
        // The movement is read from the text's own rect, not from the popup's root.
        return popup.popupText->rectTransform()->anchoredPosition().y;
    }
};

TEST_F(FloatingTextsTest, AMessagePopupTravelsForItsFramesOfActionTimeLongerAcrossAPause) {
    InGameMessagePopupUI* first = Message();
    EXPECT_EQ(first->popupText->text(), "Hello");
    EXPECT_EQ(first->popupBackText->text(), "Hello");
    // The empty token gives the test no way to cancel the popup. Forget drops the task, so the
    // test can go on stepping while it plays.
    first->PlayAsync({}).Forget();
    const int plain = StepsUntilGone(first->gameObject());
    EXPECT_NEAR(plain, 120, 1);
    InGameMessagePopupUI* second = Message();
    second->PlayAsync({}).Forget();
    // The first popup's measured length is the base, so the tolerance of 1 above does not loosen
    // this check: 120 plain frames must become exactly 150.
    EXPECT_EQ(StepsUntilGone(second->gameObject(), 1000, 40, 30), plain + 30);
}

TEST_F(FloatingTextsTest, ABuffTextRisesOverItsTargetWhileADebuffTextFalls) {
    PopupTarget target;
    const KorvoMasterData::MasterInGameBuff buff = BuffRow(1, false);
    const KorvoMasterData::MasterInGameBuff debuff = BuffRow(2, true);
    auto* up = CreatePiece<InGameBuffPopupUI>(Loaded::InGameBuffPoupTextUI);
    auto* down = CreatePiece<InGameBuffPopupUI>(Loaded::InGameDeBuffPoupTextUI);
    Step();
    up->Setup(target, buff, true);
    down->Setup(target, debuff, true);
    EXPECT_EQ(up->popupText->text(), "Power up");
    // The popup was created on the GameNotice canvas, so finding it under GameControll shows that
    // it was moved there.
    EXPECT_EQ(up->transform()->parent(), Canvas(CanvasKind::GameControll)->transform());
    up->PlayAsync(target.CancelAsPopupBase()).Forget();
    down->PlayAsync(target.CancelAsPopupBase()).Forget();
    // The start heights are taken after one step of play, so the comparison below is between two
    // points of the same movement.
    Step();
    const float upStart = TextY(*up);
    const float downStart = TextY(*down);
    Steps(30);
    EXPECT_GT(TextY(*up), upStart);
    // The y value grows upwards, so falling means a smaller one.
    EXPECT_LT(TextY(*down), downStart);
    // 31 steps have passed since PlayAsync, and about 29 more make a life of 60.
    EXPECT_NEAR(StepsUntilGone(up->gameObject()), 29, 1);
}

TEST_F(FloatingTextsTest, APlayersStunTextKeepsMovingUntilItsTargetEnds) {
    PopupTarget target;
    // Only the id sets this row apart from the other debuff's, so the id is what marks it as a
    // stun.
    const KorvoMasterData::MasterInGameBuff stun =
        BuffRow(static_cast<int>(InGameBuffDefs::Kind::Stun), true);
    auto* text = CreatePiece<InGameBuffPopupUI>(Loaded::InGameDeBuffPoupTextUI);
    Step();
    text->Setup(target, stun, true);
    text->PlayAsync(target.CancelAsPopupBase()).Forget();
    const ObjectRef<GameObject> ref = text->gameObject();
    // 200 steps are more than three times the 60 that a text playing once lasts.
    Steps(200);
    ASSERT_NE(ref.Get(), nullptr);
    target.ended.Cancel();
    Step();
    const float stopped = TextY(*text);
    Steps(10);
    // The comparison is exact, since after the cancellation the text may not move at all.
    EXPECT_EQ(TextY(*text), stopped);
    // Cancelling stops the movement but leaves the object in place.
    EXPECT_NE(ref.Get(), nullptr);
    // An enemy's stun text plays once.
    PopupTarget enemy;
    auto* once = CreatePiece<InGameBuffPopupUI>(Loaded::InGameDeBuffPoupTextUI);
    Step();
    // The same row with false as the last argument plays once and ends; with true it went on until
    // the cancellation.
    once->Setup(enemy, stun, false);
    once->PlayAsync(enemy.CancelAsPopupBase()).Forget();
    EXPECT_NEAR(StepsUntilGone(once->gameObject()), 60, 1);
}

TEST_F(FloatingTextsTest, ThePoisonStatusShowsItsNoticeOnceTheFogsTimeIsOver) {
    Register({Loaded::PoisonStatusUI});
    auto* status = CreatePiece<PoisonStatusUI>(Loaded::PoisonStatusUI);
    Step();
    EXPECT_FALSE(status->IsActive());
    EXPECT_FALSE(status->descriptionObject->activeSelf());
    status->SetPoisonRemainTime(3.0f);
    // With time still left the status stays off and its text empty; only the zero below switches
    // it on.
    EXPECT_FALSE(status->IsActive());
    EXPECT_EQ(status->descriptionText->text(), "");
    status->SetPoisonRemainTime(0.0f);
    EXPECT_TRUE(status->IsActive());
    // The shadow has its own object and text, so both are checked along with the description.
    EXPECT_TRUE(status->shadowObject->activeSelf());
    EXPECT_EQ(status->descriptionText->text(), PoisonStatusUI::StatusText);
    EXPECT_EQ(status->shadowText->text(), PoisonStatusUI::StatusText);
}

}  // namespace
}  // namespace noticetest
