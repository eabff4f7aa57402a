/*
 * Takes popups through opening, focus, closing and destruction, and through opens that fail or
 * come too late. A test starts an open, then advances frames with Run or Settle, because loading,
 * animation and closing are spread over frames. Results are read from the parent a popup sits
 * under, its background, the manager's count and counts_, which gains the new number of open
 * popups as it changes. Checks on a closing popup are made before Settle finishes the close.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LogCapture.h"
#include "core/device/TouchGuardManager.h"
#include "core/loading/LoadingManager.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetProvider.h"
#include "engine/platform/FileUtil.h"
#include "engine/task/Waits.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/popups/InformationPopup.h"
#include "outgame/ui/popups/MaintenancePopup.h"
#include "outgame/ui/popups/PopupFixture.h"

using namespace popuptest;

namespace {

std::shared_ptr<InformationPopupParam> Info(const std::string& title) {
    return std::make_shared<InformationPopupParam>(title, "body of " + title);
}
std::shared_ptr<MaintenancePopupParam> FrontMaintenance() {
    auto param = std::make_shared<MaintenancePopupParam>("maintenance until 12:00");
    // This flag marks the popup as a front one: it takes the focus from ordinary popups and is
    // left out of the category search.
    param->IsFrontPopup = true;
    return param;
}

float AlphaOf(const engine::ObjectRef<CanvasGroupFader>& fader) {
    return fader->canvasGroup->alpha();
}

class PopupManagerTest : public PopupTest {};

TEST_F(PopupManagerTest, TheNewestPopupIsFocusedAndFrontPopupsTakeTheFocusFromOrdinaryOnes) {
    auto* first = Open<InformationPopup>(Category::InformationPopup, Info("first"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), FocusedParent());
    EXPECT_TRUE(BackgroundActive(first));
    EXPECT_EQ(TextAt(first, "Frame/Title"), "first");
    EXPECT_EQ(TextAt(first, "Frame/Description"), "body of first");

    auto* second = Open<InformationPopup>(Category::InformationPopup, Info("second"));
    ASSERT_NE(second, nullptr);
    // Losing the focus means a move to the ordinary parent and a background switched off. The
    // popup stays open, so the search below still finds first.
    EXPECT_EQ(first->transform()->parent(), PopupParent());
    EXPECT_FALSE(BackgroundActive(first));
    EXPECT_EQ(second->transform()->parent(), FocusedParent());
    EXPECT_TRUE(BackgroundActive(second));
    EXPECT_EQ(manager_->GetOpenningPopup<InformationPopup>(Category::InformationPopup), first)
        << "the oldest";

    auto* front = Open<MaintenancePopup>(Category::MaintenancePopup, FrontMaintenance());
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->transform()->parent(), FrontParent());
    EXPECT_TRUE(BackgroundActive(front));
    EXPECT_EQ(second->transform()->parent(), PopupParent());
    EXPECT_FALSE(BackgroundActive(second));
    EXPECT_FALSE(BackgroundActive(first));
    // Later siblings are drawn over earlier ones, so second has to come back as the last child.
    EXPECT_EQ(PopupParent()->GetChild(PopupParent()->childCount() - 1), second->transform())
        << "drawn above first";
    EXPECT_EQ(manager_->GetFrontPopup()->Controller.Get(), front);
    EXPECT_EQ(manager_->GetOpenningPopup<MaintenancePopup>(Category::MaintenancePopup), nullptr)
        << "front popups are not searched";
    EXPECT_EQ(counts_, (std::vector<int>{1, 2, 3}));

    Settle();
    front->Close();
    Settle();
    EXPECT_EQ(second->transform()->parent(), FocusedParent());
    EXPECT_TRUE(BackgroundActive(second));
    EXPECT_EQ(counts_, (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(manager_->GetPopupCount(), 2);
}

TEST_F(PopupManagerTest, TheOnlyPopupFadesItsBackgroundInAndOutASecondOneKeepsItOpaque) {
    auto* first = Open<InformationPopup>(Category::InformationPopup, Info("first"));
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(AlphaOf(first->backgroundFader), 0.0f);
    EXPECT_FLOAT_EQ(first->flame->transform()->localScale().x, 0.0f);
    // Three frames are enough to start the fade and too few to end it, so a background that jumped
    // straight to opaque would fail here.
    Run(3);
    const float early = AlphaOf(first->backgroundFader);
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);
    EXPECT_TRUE(TouchGuardManager::Instance()->IsTouchGuardEnabled()) << "input is blocked while it animates";
    Settle();
    EXPECT_FLOAT_EQ(AlphaOf(first->backgroundFader), 1.0f);
    EXPECT_FLOAT_EQ(first->flame->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(first->IsInAnimationEnd());
    EXPECT_FALSE(TouchGuardManager::Instance()->IsTouchGuardEnabled());

    auto* second = Open<InformationPopup>(Category::InformationPopup, Info("second"));
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(AlphaOf(second->backgroundFader), 1.0f) << "opaque from its creation";
    // Its in-animation runs as the first one's did, and the background stays opaque throughout.
    for (int frame = 1; frame <= 6; ++frame) {
        Run(1);
        EXPECT_FLOAT_EQ(AlphaOf(second->backgroundFader), 1.0f)
            << "frame " << frame << " of its in-animation";
    }
    // Shows that the loop sampled the animation itself: the scale is still under 1 after six
    // frames, so the opaque readings were not taken after its end.
    EXPECT_LT(second->flame->transform()->localScale().x, 1.0f) << "still in its in-animation";
    Settle();
    // first is still open beneath, so this close shows no fade. Three frames after first itself
    // closes the alpha has dropped, as it is then the last popup.
    second->Close();
    Run(3);
    EXPECT_FLOAT_EQ(AlphaOf(second->backgroundFader), 1.0f) << "not the last popup: no fade-out";
    Settle();
    first->Close();
    Run(3);
    EXPECT_LT(AlphaOf(first->backgroundFader), 1.0f);
    Settle();
    EXPECT_EQ(manager_->GetPopupCount(), 0);
    EXPECT_FALSE(TouchGuardManager::Instance()->IsTouchGuardEnabled());
}

TEST_F(PopupManagerTest, EveryWayOfClosingRunsTheCloseOnceAndReleasesTheWaiter) {
    struct Case {
        const char* how;
        std::function<void(PopupControllerBase*)> close;
    };
    const Case cases[] = {
        {"close button", [this](PopupControllerBase* p) { TapButton(p, "Frame/CloseButton"); }},
        {"decide button", [this](PopupControllerBase* p) { TapButton(p, "Frame/DecideButton"); }},
        {"background", [this](PopupControllerBase*) { TapBeside(); }},
        {"back key", [this](PopupControllerBase*) { PressBackKey(); }},
        {"two closes",
         [this](PopupControllerBase* p) {
             // The second call comes two frames after the first, with the close already begun, and
             // the callback must still have run just once.
             p->Close();
             Run(2);
             p->Close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto* popup = Open<InformationPopup>(Category::InformationPopup, Info(c.how));
        ASSERT_NE(popup, nullptr);
        int closes = 0;
        // Captures a local by reference, so the popup has to be closed before the loop body ends;
        // the count of 0 at the bottom confirms it.
        popup->OnCloseCallBack = [&closes] { ++closes; };
        engine::Task<std::shared_ptr<IResultPopup>> wait = popup->WaitUntilClosePopup();
        Settle();
        // 60 frames of 1/30 s make 2 s. Accepted taps share one interval, so without this pause a
        // tap could be refused because of the one in the case before.
        Run(60, 1.0 / 30);  // past the tap interval
        c.close(popup);
        Settle();
        EXPECT_TRUE(wait.IsCompleted());
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(manager_->GetPopupCount(), 0);
    }
}

TEST_F(PopupManagerTest, TheBackKeyClosesTheTopPopupOnly) {
    auto* lower = Open(Category::InformationPopup, Info("lower"));
    auto* upper = Open(Category::InformationPopup, Info("upper"));
    ASSERT_NE(upper, nullptr);
    Settle();
    ASSERT_NO_FATAL_FAILURE(PressBackKey());
    Settle();
    EXPECT_EQ(manager_->GetPopupCount(), 1);
    EXPECT_EQ(manager_->GetFrontPopup()->Controller.Get(), lower);
    EXPECT_FALSE(lower->IsClose());
    EXPECT_EQ(sounds_.played, (std::vector<std::string>{"TAP_CANCEL"})) << "the cancel sound of the key";
}

TEST_F(PopupManagerTest, ForceClosesCloseTheOrdinaryWayAndMissNothing) {
    manager_->ForceClosePopup(Category::InformationPopup);  // none open: nothing
    auto* ordinary = Open(Category::InformationPopup, Info("ordinary"));
    auto* front = Open(Category::MaintenancePopup, FrontMaintenance());
    auto* other = Open(Category::InformationPopup, Info("other"));
    ASSERT_NE(other, nullptr);
    Settle();
    manager_->ForceClosePopup(Category::InformationPopup);
    // IsClose turns true at the call, while the popup leaves the manager's count once the closing
    // has run its frames; hence one check before Settle and another after it.
    EXPECT_TRUE(ordinary->IsClose()) << "the oldest of the category";
    EXPECT_FALSE(other->IsClose());
    Settle();
    EXPECT_EQ(manager_->GetPopupCount(), 2);
    // Unlike the call by category, which took one popup, this closes those that are left, the
    // front one included.
    manager_->ForceClosePopupAll();
    EXPECT_TRUE(front->IsClose());
    EXPECT_TRUE(other->IsClose());
    Settle();
    EXPECT_EQ(manager_->GetPopupCount(), 0);
    EXPECT_EQ(counts_.back(), 0);
}

TEST_F(PopupManagerTest, DestroyAllReleasesTheWaitersWithoutClosing) {
    auto* first = Open(Category::InformationPopup, Info("first"));
    auto* second = Open(Category::MaintenancePopup, FrontMaintenance());
    ASSERT_NE(second, nullptr);
    int closes = 0;
    first->OnCloseCallBack = [&closes] { ++closes; };
    engine::Task<std::shared_ptr<IResultPopup>> firstWait = first->WaitUntilClosePopup();
    engine::Task<std::shared_ptr<IResultPopup>> secondWait = second->WaitUntilClosePopup();
    Settle();
    manager_->DestroyAllPopup();
    Run(3);
    EXPECT_TRUE(firstWait.IsCompleted());
    EXPECT_TRUE(secondWait.IsCompleted());
    // The wait ends as completed with a null result and not as cancelled, so code awaiting a popup
    // must be ready for null when popups are destroyed. The close callback does not run on this
    // path.
    EXPECT_FALSE(firstWait.IsCanceled());
    EXPECT_EQ(firstWait.GetResult(), nullptr);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(manager_->GetPopupCount(), 0);
    EXPECT_EQ(counts_.back(), 0);
}

TEST_F(PopupManagerTest, AnOpenWhoseTemplateFailsAnswersNoneAndLogsOnce) {
    testsupport::LogCapture log({"MissionPopup"});
    // A template that fails to load gives a completed task with a null popup, not an exception, so
    // the caller has to test the result.
    engine::Task<PopupControllerBase*> open =
        manager_->OpenPopupAsync(Category::MissionPopup, std::make_shared<OutGamePopupParamBase>());
    Run(5);
    ASSERT_TRUE(open.IsCompleted());
    EXPECT_EQ(open.GetResult(), nullptr);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    EXPECT_EQ(manager_->GetPopupCount(), 0);
    EXPECT_TRUE(counts_.empty());
    EXPECT_FALSE(AndroidBackKeyManager::Instance()->isPopupInitialiseInProgress.IsSet());
}

TEST_F(PopupManagerTest, AnOpenWithoutARecordOrWithoutAControllerFailsAndRegistersNothing) {
    // The call itself does not throw: the exception is kept in the task and comes out of
    // GetResult, unlike a failed template, which yields null.
    engine::Task<PopupControllerBase*> bare = manager_->OpenPopupAsync(Category::InformationPopup, nullptr);
    Run(5);
    ASSERT_TRUE(bare.IsCompleted());
    EXPECT_THROW(bare.GetResult(), std::invalid_argument);
    const engine::ObjectTemplate plain =
        engine::ObjectTemplate::Parse("Plain", R"({"root": {"name": "Plain"}})");
    EXPECT_THROW(manager_->CreatePopupCore(plain, Category::InformationPopup, Info("x")), std::runtime_error);
    // The instance already exists when the missing controller is noticed; these frames let its
    // destruction take effect before the children are counted.
    Run(2);
    EXPECT_EQ(manager_->GetPopupCount(), 0);
    EXPECT_TRUE(counts_.empty());
    EXPECT_EQ(PopupParent()->childCount(), 0) << "the instance without a controller is gone";
    EXPECT_FALSE(AndroidBackKeyManager::Instance()->isPopupInitialiseInProgress.IsSet());
}

// Serves one address as the content-delivery service would over a slow line: the bytes of the
// built-in file after `seconds` of game time.
class SlowProvider final : public engine::AssetProvider {
  public:
    explicit SlowProvider(float seconds) : seconds_(seconds) {}
    // Taking the shared pointer by value keeps the location alive in the coroutine across the
    // delay, when the caller's own copy may be gone.
    engine::Task<std::string> ReadAsync(std::shared_ptr<const engine::ResourceLocation> location) override {
        co_await engine::Delay(seconds_);
        CountRead();
        co_return engine::FileUtil::ReadAllBytes(engine::AssetSystem::BuiltInContentRoot() + "/" +
                                                 location->file)
            .value_or("");
    }

  private:
    float seconds_;
};

// Brackets the time limit from both sides. After 9.75 s plus two short frames the open is still
// pending; another 0.5 s takes it past 10 s, and it completes with null, the lock lowered and a
// warning logged. The template arrives at 12 s and must then be dropped without a popup or a
// reported count.
TEST_F(PopupManagerTest, ALockScreenOpenPastItsLimitAnswersNoneAndThePopupNeverAppears) {
    const engine::AssetCatalogue builtIn = engine::AssetCatalogue::Parse(
        engine::FileUtil::ReadAllBytes(engine::AssetSystem::BuiltInCataloguePath()).value_or(""), "built-in");
    const engine::AssetEntry* entry =
        builtIn.Find(FetchablesKeys::GetPopupAddress(Category::InformationPopup));
    ASSERT_NE(entry, nullptr);
    // The added catalogue holds just the entry copied from the built-in one, and has to take
    // precedence for its address. The template is thus the usual one and the delay is what
    // differs.
    engine::AssetSystem::AddCatalogue(engine::AssetCatalogue({*entry}),
                                      std::make_shared<SlowProvider>(12.0f));

    testsupport::LogCapture log;
    engine::Task<PopupControllerBase*> open =
        manager_->OpenPopupWithLockScreenAsync(Category::InformationPopup, Info("slow"));
    Run(2);
    EXPECT_TRUE(LoadingManager::Instance()->IsActive(LoadingManager::LoadingType::PopupLock));
    Run(39, 0.25);  // 9.75 s
    EXPECT_FALSE(open.IsCompleted());
    Run(2, 0.25);
    ASSERT_TRUE(open.IsCompleted());
    EXPECT_EQ(open.GetResult(), nullptr);
    EXPECT_FALSE(LoadingManager::Instance()->IsActive(LoadingManager::LoadingType::PopupLock));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "InformationPopup"));
    // Another 5 s brings the total to about 15.25 s, so a popup created from the late template
    // would show up in the checks below.
    Run(20, 0.25);  // past the 12 s of the template
    EXPECT_EQ(manager_->GetPopupCount(), 0);
    EXPECT_TRUE(counts_.empty());
    EXPECT_FALSE(AndroidBackKeyManager::Instance()->isPopupInitialiseInProgress.IsSet());
}

TEST_F(PopupManagerTest, ALockScreenOpenInTimeAnswersThePopupAndLowersTheLock) {
    engine::Task<PopupControllerBase*> open =
        manager_->OpenPopupWithLockScreenAsync(Category::InformationPopup, Info("quick"));
    Run(5);
    ASSERT_TRUE(open.IsCompleted());
    EXPECT_NE(open.GetResult(), nullptr);
    EXPECT_FALSE(LoadingManager::Instance()->IsActive(LoadingManager::LoadingType::PopupLock));
}

// The uniqueness test looks at registered popups, and a popup is registered after its loading. No
// frame runs between the first two calls, so b does not see a and both open; c comes after they
// are registered and is turned away, leaving the count at 2.
TEST_F(PopupManagerTest, OpenIfUniqueSeesOnlyRegisteredPopups) {
    manager_->OpenPopupIfUnique(Category::InformationPopup, Info("a"));
    manager_->OpenPopupIfUnique(Category::InformationPopup, Info("b"));
    Run(5);
    EXPECT_EQ(manager_->GetPopupCount(), 2) << "both were still loading";
    manager_->OpenPopupIfUnique(Category::InformationPopup, Info("c"));
    Run(5);
    EXPECT_EQ(manager_->GetPopupCount(), 2);
}

TEST_F(PopupManagerTest, SetCameraDrawsThePopupCanvasesThroughThatCamera) {
    engine::Camera* overlay = engine::GameObject::Create("OverlayCamera")->AddComponent<engine::Camera>();
    manager_->SetCamera(overlay);
    EXPECT_EQ(manager_->popupCanvas->worldCamera(), overlay);
    EXPECT_EQ(manager_->focusedPopupCanvas->worldCamera(), overlay);
    ASSERT_NE(Open(Category::InformationPopup, Info("over the overlay")), nullptr);
    EXPECT_EQ(manager_->currentCamera(), overlay);
    // Null drops the chosen camera; the next open then picks the main one.
    manager_->SetCamera(nullptr);
    ASSERT_NE(Open(Category::InformationPopup, Info("plain")), nullptr);
    EXPECT_EQ(manager_->currentCamera(), engine::Camera::main())
        << "an open without a camera takes the main one";
}

}  // namespace
