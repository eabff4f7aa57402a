/*
 * Checks which popup a critical error opens and which scene follows once it is closed. The first
 * test asks the table alone, with no scene; the others publish to the hub or write to the log in
 * the running game, then run frames until a popup is in front. While hub_->isRunning is true the
 * hub drops further errors, so a test waits for it to fall before publishing one that has to show.
 * An error outside the table reaches the player through the log's hook, with the popup of type
 * Other.
 */
#include "startup/flow/KorvoCriticalExceptionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "SceneFlowFixture.h"
#include "core/errors/KorvoCriticalExceptionHandler.h"
#include "engine/ui/Text.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/ui/popups/MaintenancePopup.h"
#include "startup/flow/CriticalExceptionPopupTable.h"

using SceneName = SceneLoader::SceneName;
using Category = PopupDefinition::PopupCategory;
using Type = CriticalErrorPopup::PopupType;
using Hub = ExceptionHandler<KorvoCriticalException>;

namespace {

// The exceptions are passed as pointers to their base class, so the table has to go by the class
// of the object. Maintenance and the plain critical error both have no type here; only the
// maintenance text tells them apart.
TEST(CriticalExceptionPopupTableTest, EachCriticalClassOpensItsPopupTypeAndMaintenanceItsNotice) {
    struct Case {
        std::shared_ptr<KorvoCriticalException> exception;
        std::optional<Type> type;
    };
    const std::vector<Case> cases = {
        {std::make_shared<KorvoApiException>("GetHome : broken"), Type::ApiError},
        {std::make_shared<ChangedDateException>(), Type::ChangedDateError},
        {std::make_shared<NotAllowedApplicationVersionException>(), Type::ApplicationVersion},
        {std::make_shared<NotAllowedMasterDataVersionException>(), Type::MasterDataVersion},
        {std::make_shared<NotAllowedRemoteAssetsVersionException>(), Type::RemoteAssetsVersion},
        {std::make_shared<InvalidVersionFormatException>(), Type{6}},
        {std::make_shared<KorvoPlayerBannedException>(), Type::PlayerBAN},
        {std::make_shared<FetchableDownloadException>(), Type::FetchableDownload},
        {std::make_shared<KorvoMaintenanceException>("back at noon"), std::nullopt},
        {std::make_shared<KorvoCriticalException>(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exception->what());
        EXPECT_EQ(CriticalExceptionPopupTable::PopupTypeOf(c.exception.get()), c.type);
    }
    // A null pointer is accepted and answers no type, like a class outside the table.
    EXPECT_EQ(CriticalExceptionPopupTable::PopupTypeOf(nullptr), std::nullopt);
    // With two arguments the notice shows the second one, not the message. An exception of another
    // class has no such text.
    const KorvoMaintenanceException maintenance("message", "back at noon");
    EXPECT_EQ(CriticalExceptionPopupTable::MaintenanceTextOf(&maintenance), "back at noon");
    const KorvoApiException api("x");
    EXPECT_EQ(CriticalExceptionPopupTable::MaintenanceTextOf(&api), std::nullopt);
}

class CriticalExceptionHubTest : public startuptest::SceneFlowTest {
  protected:
    // Hides the base function of the same name to give it a default of 60 frames. The call names
    // the base class, as it would otherwise call itself.
    template <class T>
    bool RunUntilDone(const engine::Task<T>& task, int frames = 60) {
        return AssetCrateTest::RunUntilDone(task, frames);
    }
    // Tests the condition before each frame and once more after the last, so a condition met in
    // the final frame still counts, and one that already holds runs no frame.
    template <class Predicate>
    bool RunUntil(Predicate done, int frames = 120) {
        for (int i = 0; i < frames && !done(); ++i)
            Frame();
        return done();
    }
    // The controller of the front popup, or nullptr when none is open; the popup manager keeps the
    // popup.
    PopupControllerBase* Front() const {
        const PopupManager::PopupInfo* front = popups_->GetFrontPopup();
        return front ? front->Controller.Get() : nullptr;
    }
    void GoOutgame() {
        engine::Task<void> change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
        ASSERT_TRUE(RunUntilDone(change));
        // Throws again an error the change ended in, so a failed change does not pass as a
        // finished one.
        change.GetResult();
    }
    // Stands for one load of the title: another value after an error means that the scene was
    // loaded again. 0 means that no title is there.
    int TitleHandle() const {
        const engine::Scene* title = engine::SceneManager::GetSceneByName("Title");
        return title ? title->handle() : 0;
    }
};

TEST_F(CriticalExceptionHubTest,
       AnApiErrorOutGameShowsItsPopupOnceThenTheTitleLoadsAndTheHubTakesTheNextOne) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    ASSERT_NO_FATAL_FAILURE(GoOutgame());
    Hub::Publish(KorvoApiException("GetHome : broken"));
    Hub::Publish(KorvoPlayerBannedException());  // same frame: dropped
    // No frame has run since the first call, so Publish itself marks the hub as busy, and that is
    // how the second error comes to be dropped.
    EXPECT_TRUE(hub_->isRunning);
    ASSERT_TRUE(RunUntil([&] { return Front() != nullptr; }));
    // Gives a second popup time to appear, in case the other error had only been put off.
    Frames(5);
    EXPECT_EQ(popups_->GetPopupCount(), 1);
    auto* popup = dynamic_cast<CriticalErrorPopup*>(Front());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupType(), Type::ApiError);

    popup->Close();
    ASSERT_TRUE(RunUntil([&] { return !hub_->isRunning; }));
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Title));
    EXPECT_EQ(popups_->GetPopupCount(), 0);

    // The class dropped before is now shown, so it was the busy hub that kept it out and not its
    // kind.
    Hub::Publish(KorvoPlayerBannedException());
    ASSERT_TRUE(RunUntil([&] { return Front() != nullptr; }));
    auto* banned = dynamic_cast<CriticalErrorPopup*>(Front());
    ASSERT_NE(banned, nullptr);
    EXPECT_EQ(banned->popupType(), Type::PlayerBAN);
}

TEST_F(CriticalExceptionHubTest,
       OnTheTitleMaintenanceOnlyClearsThePopupsWhileAFailedDownloadReloadsTheTitle) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    // Taken before the error, to tell a title that stayed from one loaded again.
    const int title = TitleHandle();
    Hub::Publish(KorvoMaintenanceException("back at noon"));
    ASSERT_TRUE(
        RunUntil([&] { return popups_->GetOpenningPopup<MaintenancePopup>(Category::MaintenancePopup); }));
    MaintenancePopup* maintenance = popups_->GetOpenningPopup<MaintenancePopup>(Category::MaintenancePopup);
    ASSERT_NE(maintenance->descriptionText.Get(), nullptr);
    EXPECT_EQ(maintenance->descriptionText->text(), "back at noon");
    maintenance->Close();
    ASSERT_TRUE(RunUntil([&] { return !hub_->isRunning; }));
    EXPECT_EQ(TitleHandle(), title) << "the title is not loaded again";
    EXPECT_EQ(popups_->GetPopupCount(), 0);

    Hub::Publish(FetchableDownloadException());
    ASSERT_TRUE(RunUntil([&] { return Front() != nullptr; }));
    auto* download = dynamic_cast<CriticalErrorPopup*>(Front());
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(download->popupType(), Type::FetchableDownload);
    download->Close();
    ASSERT_TRUE(RunUntil([&] { return !hub_->isRunning; }));
    EXPECT_NE(TitleHandle(), title) << "loaded again after a failed download";
    // A missing title would also differ from the old handle, so this makes sure that one is there.
    EXPECT_NE(TitleHandle(), 0);
}

TEST_F(CriticalExceptionHubTest, AClassOutsideTheTableOpensNoPopupOfItsOwnAndLeavesTheHubReady) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    {
        // The not-implemented error reaches the log, whose hook shows the popup of type Other.
        testsupport::LogCapture log({"No popup is defined for the critical exception"});
        Hub::Publish(KorvoCriticalException("plain"));
        Frames(3);
        EXPECT_TRUE(
            log.Contains(engine::LogType::Exception, "No popup is defined for the critical exception"));
    }
    // The hub is free again before the popup is answered: that popup belongs to the log's hook,
    // not to the hub's own run.
    EXPECT_FALSE(hub_->isRunning);
    ASSERT_TRUE(RunUntil([&] { return Front() != nullptr; }));
    auto* other = dynamic_cast<CriticalErrorPopup*>(Front());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->popupType(), Type::Other);
    other->Close();
    // The old popup has to be gone before the next error, or Front would return it at once and the
    // type check would read the wrong popup.
    RunUntil([&] { return popups_->GetPopupCount() == 0; });

    Hub::Publish(ChangedDateException());
    ASSERT_TRUE(RunUntil([&] { return Front() != nullptr; }));
    EXPECT_EQ(dynamic_cast<CriticalErrorPopup*>(Front())->popupType(), Type::ChangedDateError);
}

TEST_F(CriticalExceptionHubTest, TheLogHookOpensOneOtherPopupForExceptionsAndNoneForErrorsOrWarnings) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    {
        testsupport::LogCapture log({"an error entry"});
        engine::Debug::LogWarning("a warning entry");
        engine::Debug::LogError("an error entry");
        // Leaves time for a popup to open, so the count of 0 does not come merely from looking too
        // early.
        Frames(5);
    }
    EXPECT_EQ(popups_->GetPopupCount(), 0);
    {
        testsupport::LogCapture log({"first failure", "second failure"});
        engine::Debug::LogException(std::runtime_error("first failure"));
        // The frames between put the two exceptions at different moments, so the single popup
        // expected below does not depend on both being logged in one frame.
        Frames(2);
        engine::Debug::LogException(std::runtime_error("second failure"));
        ASSERT_TRUE(RunUntil([&] { return Front() != nullptr; }));
        Frames(5);
    }
    EXPECT_EQ(popups_->GetPopupCount(), 1);
    auto* popup = dynamic_cast<CriticalErrorPopup*>(Front());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupType(), Type::Other);
}

}  // namespace
