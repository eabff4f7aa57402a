// The party presentation on its content template: a party of one takes slot 2 with slots 0 and 1
// hidden and the lower slots snapped to the canvas's top, slot 3's clip on for a party below three
// (what is created under its mask is drawn inside it), a figure that fails to load ends the play
// with its error logged, and closing destroys the presentation once. The quest name's captions on
// theirs: the dark translucent backdrop from their first frame, the name for the timeline's whole
// seconds, then both gone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LogCapture.h"
#include "NoticeFixture.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ingame/hud/FadeController.h"
#include "ingame/hud/InGameStartCharaDirection.h"
#include "ingame/hud/QuestStartCaptionsUI.h"
#include "ingame/player/Player.h"

namespace noticetest {
namespace {

// Drives two start-of-quest presentations through their own calls and checks the scene that
// results. The fixture supplies one inactive player as plain data, and a larger party is that same
// pointer repeated. Each party test sets the presentation up, steps a frame and forces the
// canvases to lay out before playing, because slot positions and mask rects are compared with the
// canvas afterwards. Objects expected to go are held through an ObjectRef, since the raw pointers
// must not be used after the step that destroys them.
class PresentationsTest : public NoticeTest {
  protected:
    void SetUp() override {
        NoticeTest::SetUp();
        Register({Loaded::InGameStartCharaDirection});
        engine::GameObject* object = engine::GameObject::Create("Player");
        // Deactivated before Player is added, so the component is not put on an active object; the
        // tests use it for its id and name.
        object->SetActive(false);
        player_ = object->AddComponent<Player>();
        player_->CharacterId = 1;
        player_->PlayerName = "Elsk";
    }
    // Corners 1 and 2 are the upper two in the order GetWorldCorners returns; the higher one is
    // the top edge even if the rect is tilted.
    static float Top(engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return std::max(corners[1].y, corners[2].y);
    }

    Player* player_ = nullptr;
};

TEST_F(PresentationsTest, APartyOfOneTakesSlotTwoWithSlotsZeroAndOneHidden) {
    auto* direction = CreatePiece<InGameStartCharaDirection>(Loaded::InGameStartCharaDirection);
    direction->Setup(Canvas(CanvasKind::GameNotice)->transform());
    Step();
    engine::Canvas::ForceUpdateCanvases();
    // The capture has to exist before PlayAsync, because the load fails inside that call. No
    // AssetCrateManager is created here, which is what the expected message is about.
    testsupport::LogCapture log({"needs the AssetCrateManager"});
    engine::Task<void> play = direction->PlayAsync({player_}, {});
    EXPECT_FALSE(direction->charaRoots[0]->gameObject()->activeSelf());
    EXPECT_FALSE(direction->charaRoots[1]->gameObject()->activeSelf());
    EXPECT_TRUE(direction->charaRoots[2]->gameObject()->activeSelf());
    // The mask image follows the party size: off for one player, on for three.
    EXPECT_FALSE(direction->lowerCharaMaskImage->enabled());
    for (const auto& plate : direction->charaNamePlates)
        EXPECT_FALSE(plate->activeSelf());
    engine::RectTransform* canvas = Canvas(CanvasKind::GameNotice)->rectTransform();
    const auto corners = canvas->GetWorldCorners();
    const float height = std::fabs(corners[1].y - corners[0].y);
    // Slot 2's top sits a fifth of the canvas height below the canvas's top, and slot 3's a
    // further 4 units down. With a height of 1000 that is 200 and 204 below. The slots are
    // compared without a step after PlayAsync, so the snap has to happen within the call.
    EXPECT_NEAR(Top(*direction->charaRoots[2]), Top(*canvas) - height * 0.2f, 1e-2f);
    EXPECT_NEAR(Top(*direction->charaRoots[3]), Top(*canvas) - height * 0.2f - 4.0f, 1e-2f);
    // The figure's load fails at once: the play ends with that error, logged.
    ASSERT_TRUE(play.IsCompleted());
    // The failure is reported twice over: kept in the task, where GetResult throws it, and logged
    // exactly once.
    EXPECT_THROW(play.GetResult(), std::exception);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    const engine::ObjectRef<engine::GameObject> ref = direction->gameObject();
    engine::Task<void> close = direction->CloseAsync();
    // A second close while the object still awaits destruction must be complete on return and must
    // not destroy again.
    engine::Task<void> again = direction->CloseAsync();
    EXPECT_TRUE(again.IsCompleted());
    Step();
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(PresentationsTest, ALargerPartyKeepsEverySlotInPlace) {
    auto* direction = CreatePiece<InGameStartCharaDirection>(Loaded::InGameStartCharaDirection);
    direction->Setup(Canvas(CanvasKind::GameNotice)->transform());
    Step();
    engine::Canvas::ForceUpdateCanvases();
    // Read after the layout pass, so the exact comparison below shows that PlayAsync did not move
    // the slot at all.
    const float before = direction->charaRoots[3]->position().y;
    testsupport::LogCapture log({"needs the AssetCrateManager"});
    engine::Task<void> play = direction->PlayAsync({player_, player_, player_}, {});
    for (const auto& root : direction->charaRoots)
        EXPECT_TRUE(root->gameObject()->activeSelf());
    EXPECT_TRUE(direction->lowerCharaMaskImage->enabled());
    EXPECT_EQ(direction->charaRoots[3]->position().y, before);
    engine::Task<void> close = direction->CloseAsync();
    Step();
}

TEST_F(PresentationsTest, SlotThreesClipIsOnExactlyForAPartyBelowThree) {
    const struct {
        int players;
        bool clipped;
    } cases[] = {{1, true}, {2, true}, {3, false}, {4, false}};
    // The cast is unchecked: the test depends on the render server running the null device, whose
    // record of the last frame's draws and clips is read below.
    auto* device = static_cast<engine::NullRenderDevice*>(engine::RenderServer::device());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        auto* direction = CreatePiece<InGameStartCharaDirection>(Loaded::InGameStartCharaDirection);
        direction->Setup(Canvas(CanvasKind::GameNotice)->transform());
        Step();
        auto* mask = static_cast<engine::RectTransform*>(direction->charaMasks[3].Get());
        auto* clip = mask->GetComponent<engine::RectMask2D>();
        ASSERT_NE(clip, nullptr);
        // Off before the play, so the state checked afterwards is the work of PlayAsync.
        EXPECT_FALSE(clip->enabled());
        // A graphic under the mask reaching 100 units past it on every side.
        engine::GameObject* probe = engine::GameObject::Create("Probe", mask);
        auto* rect = probe->AddComponent<engine::RectTransform>();
        // With the anchors at the parent's corners, the size delta is added to the parent's size:
        // a mask of 300 by 400 gives a probe of 500 by 600.
        rect->SetAnchorMin(engine::Vector2::zero);
        rect->SetAnchorMax(engine::Vector2::one);
        rect->SetSizeDelta(engine::Vector2(200, 200));
        probe->AddComponent<engine::Image>();
        testsupport::LogCapture log({"needs the AssetCrateManager"});
        engine::Task<void> play = direction->PlayAsync(std::vector<const Player*>(c.players, player_), {});
        EXPECT_EQ(clip->enabled(), c.clipped);
        // The recorded frame must be drawn after PlayAsync has switched the clip, hence a step
        // before the device is read.
        Step();
        const float height = static_cast<float>(device->outputSize().y);
        // Screen rects count y from the bottom, the device from the top. At a height of 1080, a
        // rect at y 100 and 200 high ends at 300, so its device y is 780.
        const auto DeviceRect = [height](engine::RectTransform* r) {
            const engine::Rect screen = engine::RectTransformUtility::ScreenRect(r, nullptr);
            return engine::Rect(screen.x, height - screen.yMax(), screen.width, screen.height);
        };
        const engine::Rect drawn = DeviceRect(rect);
        int found = 0;
        for (std::size_t i = 0; i < device->lastFrame().size(); ++i) {
            // The probe's draw is recognised by its full, uncut rect; a clip does not shrink the
            // destination but is recorded at the same index in lastFrameClips.
            if (device->lastFrame()[i].destination != drawn) continue;
            ++found;
            const std::optional<engine::Rect> expected =
                c.clipped ? std::optional<engine::Rect>(DeviceRect(mask)) : std::nullopt;
            EXPECT_EQ(device->lastFrameClips()[i], expected);
        }
        // Without this count a probe that was never drawn would pass, as the loop would have
        // compared nothing.
        EXPECT_EQ(found, 1);
        engine::Task<void> close = direction->CloseAsync();
        // Lets the closed presentation leave the scene before the next case opens its own.
        Steps(2);
    }
}

TEST_F(PresentationsTest, TheCaptionsShowTheNameOverTheBackdropForTheTimelinesWholeSeconds) {
    Register({Loaded::QuestStartCaptionsUI, Loaded::BlackBackGround});
    auto* captions = CreatePiece<QuestStartCaptionsUI>(Loaded::QuestStartCaptionsUI);
    captions->Setup(Canvas(CanvasKind::GameNotice)->transform());
    const engine::ObjectRef<engine::GameObject> ref = captions->gameObject();
    engine::Task<void> play = captions->PlayAsync("Grass Field (Normal)", {});
    EXPECT_EQ(captions->questNameText->text(), "Grass Field (Normal)");
    Step();
    FadeController* backdrop = captions->Backdrop();
    ASSERT_NE(backdrop, nullptr);
    const engine::ObjectRef<engine::GameObject> backdropRef = backdrop->gameObject();
    EXPECT_EQ(backdrop->transform()->parent(), Canvas(CanvasKind::BlackBackGround)->transform());
    Step();
    // Compared as 8-bit channels, so the rounding of the float colour does not matter; an alpha of
    // 213 is about 0.84.
    EXPECT_EQ(engine::Color32(backdrop->GetComponent<engine::Image>()->color()),
              engine::Color32(24, 25, 45, 213));
    // The template's timeline lasts 3.2 s: 3000 ms of game time.
    int frames = 2;
    // The count starts at 2 for the steps already made since PlayAsync. 3000 ms is 180 frames at
    // 60 a second, while the full 3.2 s would be 192 and miss the tolerance. The limit of 400 ends
    // the loop if the play never completes.
    while (!play.IsCompleted() && frames < 400) {
        Step();
        ++frames;
    }
    // Throws if the play ended with an error, which the frame count alone could not tell from a
    // normal end.
    play.GetResult();
    EXPECT_NEAR(frames, 180, 2);
    Step();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(backdropRef.Get(), nullptr);
}

TEST_F(PresentationsTest, DisposingTwiceActsOnce) {
    Register({Loaded::QuestStartCaptionsUI, Loaded::BlackBackGround});
    auto* captions = CreatePiece<QuestStartCaptionsUI>(Loaded::QuestStartCaptionsUI);
    Step();
    // Neither Setup nor PlayAsync has been called: one step after creation is enough for the
    // backdrop to exist, and Dispose has to take it away as well.
    const engine::ObjectRef<engine::GameObject> backdrop = captions->Backdrop()->gameObject();
    captions->Dispose();
    EXPECT_TRUE(captions->IsDisposed());
    // Called before the step, while the objects of the first call may still be awaiting
    // destruction.
    captions->Dispose();
    Step();
    EXPECT_EQ(backdrop.Get(), nullptr);
}

}  // namespace
}  // namespace noticetest
