// The bulk download with confirmation of the loading overlay, against the real local content
// server: the catalogue update, the plan, the confirmation popup and the gauge's ranges.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "BulkContentBucket.h"
#include "SceneFlowFixture.h"
#include "core/errors/KorvoCriticalExceptionHandler.h"
#include "engine/assets/RemoteAssets.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/loading/LoadingGauge.h"

namespace {

// Lives outside the fixture because the handler is a free function, which TearDown can name again
// to remove it. The count outlasts a test, so SetUp sets it back to zero.
int criticalCount = 0;
void CountCritical(const KorvoCriticalExceptionHandler::ExceptionPtr&) {
    ++criticalCount;
}

class BulkDownloadWithConfirmTest : public startuptest::SceneFlowTest {
  protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        // A fatal failure in the base setup only returns from that function, so it is checked here
        // before anything is built on it.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(content_.StartServer());
        ASSERT_NO_FATAL_FAILURE(StartAtTitle());
        content_.Configure();
        // Reset and registered after the title is up, so only critical errors raised from here on
        // count.
        criticalCount = 0;
        KorvoCriticalExceptionHandler::RaiseEvent(
            KorvoCriticalExceptionHandler::HandleException(CountCritical));
    }
    void TearDown() override {
        KorvoCriticalExceptionHandler::RemoveEvent(
            KorvoCriticalExceptionHandler::HandleException(CountCritical));
        content_.Stop();
        SceneFlowTest::TearDown();
    }

    // Publishes one remote file of the label BulkDownload, with its catalogue; its hash.
    std::string PublishBulkFile(std::size_t size, const std::string& listedSize = "") {
        return content_.Publish("Bulk/File.png", size, listedSize);
    }

    // Opens the overlay and initialises the asset system.
    LoadingGauge* OpenAndInitialize() {
        // The overlay is open before its gauge is read. The checks are EXPECT because a fatal
        // assertion cannot be used in a function that returns a value; callers test the gauge for
        // null instead.
        engine::Task<void> open = overlay_->Open();
        EXPECT_TRUE(Run(open));
        engine::Task<bool> init = assets_->TryInitializeAsync(std::nullopt, {});
        EXPECT_TRUE(Run(init));
        EXPECT_TRUE(init.GetResult());
        return overlay_->loadingGauge.Get();
    }
    template <class T>
    bool Run(const engine::Task<T>& task) {
        // The server is a real one, so the number of frames a download needs is not fixed. The
        // high limit only stops a run that never ends, and the result is then false.
        for (int i = 0; i < 200000 && !task.IsCompleted(); ++i)
            Frame();
        return task.IsCompleted();
    }
    // Runs until the confirmation is open; it, or nullptr.
    BulkDownloadPopup* WaitForPopup(const engine::Task<BulkDouwnloadStatus>& run) {
        // Looks for the popup before each frame, so one that is already open is returned without
        // running another. nullptr means that the run ended without asking, or that the limit was
        // reached.
        for (int i = 0; i < 200000 && !run.IsCompleted(); ++i) {
            if (auto* popup = popups_->GetOpenningPopup<BulkDownloadPopup>(
                    PopupDefinition::PopupCategory::BulkDownloadPopup))
                return popup;
            Frame();
        }
        return nullptr;
    }
    // Cached files lie in folders named after the first two characters of their hash: a hash
    // starting with "ab12" is found under RemoteAssets/ab/.
    std::string CachedPath(const std::string& hash) const {
        return data_.Path() + "/RemoteAssets/" + hash.substr(0, 2) + "/" + hash;
    }
    bool IsCached(const std::string& hash) const { return std::filesystem::exists(CachedPath(hash)); }

    testsupport::BulkContentBucket content_;
};

TEST_F(BulkDownloadWithConfirmTest, NothingToDownloadAnswersSuccessWithoutAskingWithTheBarFull) {
    const std::string hash = PublishBulkFile(1000);
    LoadingGauge* gauge = OpenAndInitialize();
    ASSERT_NE(gauge, nullptr);
    // The first run fetches the file; the second finds nothing to fetch.
    engine::Task<BulkDouwnloadStatus> first = overlay_->TryBulkDownloadWithConfirm();
    BulkDownloadPopup* popup = WaitForPopup(first);
    ASSERT_NE(popup, nullptr);
    // Calls the button's callback directly, with no touch input simulated.
    popup->decideButton.Get()->CustomOnClickCallBack();
    ASSERT_TRUE(Run(first));
    EXPECT_EQ(first.GetResult(), BulkDouwnloadStatus::Success);
    EXPECT_TRUE(IsCached(hash));
    // After success the range is [0.95, 1].
    EXPECT_FLOAT_EQ(gauge->minRange, 0.95f);
    EXPECT_FLOAT_EQ(gauge->maxRange, 1.0f);
    // The gauge maps progress from 0 to 1 into its range: with [0.95, 1], 0 shows as 0.95 and 1 as
    // 1.
    gauge->SetProgress(0.0f);
    EXPECT_FLOAT_EQ(gauge->GetProgress(), 0.95f);
    gauge->SetProgress(1.0f);
    EXPECT_FLOAT_EQ(gauge->GetProgress(), 1.0f);

    // Puts the bar back to 0.25 on the full range, so the 1.0 expected at the end has to come from
    // the second run and cannot be left over from the first.
    gauge->SetRange(0.0f, 1.0f);
    gauge->SetProgress(0.25f);
    engine::Task<BulkDouwnloadStatus> second = overlay_->TryBulkDownloadWithConfirm();
    // Has its own loop in place of Run because the count is checked at every frame; a popup that
    // opened and closed again would escape a check made only at the end.
    for (int i = 0; i < 200000 && !second.IsCompleted(); ++i) {
        ASSERT_EQ(popups_->GetPopupCount(), 0) << "nothing to fetch: nothing is asked";
        Frame();
    }
    EXPECT_EQ(second.GetResult(), BulkDouwnloadStatus::Success);
    EXPECT_FLOAT_EQ(gauge->GetProgress(), 1.0f);
    EXPECT_EQ(criticalCount, 0);
}

TEST_F(BulkDownloadWithConfirmTest, DecliningAnswersCanceledDownloadsNothingAndLeavesTheBarFull) {
    const std::string hash = PublishBulkFile(1000);
    LoadingGauge* gauge = OpenAndInitialize();
    ASSERT_NE(gauge, nullptr);
    engine::Task<BulkDouwnloadStatus> run = overlay_->TryBulkDownloadWithConfirm();
    BulkDownloadPopup* popup = WaitForPopup(run);
    ASSERT_NE(popup, nullptr);
    popup->cancelButton.Get()->CustomOnClickCallBack();
    ASSERT_TRUE(Run(run));
    EXPECT_EQ(run.GetResult(), BulkDouwnloadStatus::Canceled);
    // The file was published and offered, so its absence from the cache shows that declining
    // stopped the download itself.
    EXPECT_FALSE(IsCached(hash));
    EXPECT_FLOAT_EQ(gauge->GetProgress(), 1.0f);
    EXPECT_EQ(popups_->GetPopupCount(), 0) << "the popup is gone before the answer";
}

TEST_F(BulkDownloadWithConfirmTest, AFailedDownloadAnswersFailedAfterItsCriticalError) {
    PublishBulkFile(1000);
    // The fault is on the content file alone. The catalogue still arrives, so the confirmation
    // opens and the failure comes only after it is accepted.
    content_.Server().SetContentFault("Bulk/File.png", localserver::ContentFault::ErrorStatus, 500);
    LoadingGauge* gauge = OpenAndInitialize();
    ASSERT_NE(gauge, nullptr);
    engine::Task<BulkDouwnloadStatus> run = overlay_->TryBulkDownloadWithConfirm();
    BulkDownloadPopup* popup = WaitForPopup(run);
    ASSERT_NE(popup, nullptr);
    popup->decideButton.Get()->CustomOnClickCallBack();
    ASSERT_TRUE(Run(run));
    EXPECT_EQ(run.GetResult(), BulkDouwnloadStatus::Failed);
    EXPECT_EQ(criticalCount, 1);
    // The range still ends at 0.95: the last part, from 0.95 to 1, is opened only by a success.
    EXPECT_FLOAT_EQ(gauge->maxRange, 0.95f);
}

// A cached file of the right size and another hash is not taken as downloaded: the download is
// offered and fetches it again. Whole, the answer is Success with the file's hash in place; cut on
// its way, the answer is Failed and nothing of the file is left, no temporary either.
TEST_F(BulkDownloadWithConfirmTest, ACachedFileWithAnotherHashIsFetchedAgainAndSuccessMeansItIsWhole) {
    struct Case {
        const char* name;
        localserver::ContentFault fault;
        BulkDouwnloadStatus status;
        bool whole;
    };
    const Case cases[] = {
        {"a whole replacement", localserver::ContentFault::None, BulkDouwnloadStatus::Success, true},
        {"a cut replacement", localserver::ContentFault::Cut, BulkDouwnloadStatus::Failed, false},
    };
    // Published once for both cases, so the expected hash is the same and only the server's
    // behaviour differs.
    const std::string hash = PublishBulkFile(60'000);
    ASSERT_NE(OpenAndInitialize(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the count and the faults outlast a pass of the loop, so each case clears them
        // before it starts.
        criticalCount = 0;
        content_.Server().ClearFaults();
        if (c.fault != localserver::ContentFault::None)
            content_.Server().SetContentFault("Bulk/File.png", c.fault);
        // The same length with other bytes, so a check of the size alone would accept it. In the
        // second case it also overwrites the good file that the first one left in the cache.
        ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(CachedPath(hash), std::string(60'000, 'x')));
        engine::Task<BulkDouwnloadStatus> run = overlay_->TryBulkDownloadWithConfirm();
        BulkDownloadPopup* popup = WaitForPopup(run);
        ASSERT_NE(popup, nullptr) << "the damaged copy is not taken as downloaded";
        popup->decideButton.Get()->CustomOnClickCallBack();
        ASSERT_TRUE(Run(run));
        EXPECT_EQ(run.GetResult(), c.status);
        const std::optional<std::string> bytes = engine::FileUtil::ReadAllBytes(CachedPath(hash));
        // "none" stands for a missing file. A file with wrong bytes would show its own hash and so
        // fail in both cases.
        EXPECT_EQ(bytes ? engine::crypto::Sha256HexLower(*bytes) : "none", c.whole ? hash : "none");
        // Compares the whole folder, since a leftover temporary file would not show up in a check
        // of the final path.
        EXPECT_EQ(testsupport::ListNames(std::filesystem::path(CachedPath(hash)).parent_path().string()),
                  c.whole ? std::vector<std::string>{hash} : std::vector<std::string>{});
        EXPECT_EQ(criticalCount, c.whole ? 0 : 1);
    }
}

// A size no download can have: the catalogue is refused, nothing is offered, and the run ends in
// that error, never in a success with nothing downloaded.
TEST_F(BulkDownloadWithConfirmTest, ACatalogueListingASizeBeyondReasonIsRefusedNotReportedAsDone) {
    PublishBulkFile(1000);
    ASSERT_NE(OpenAndInitialize(), nullptr);
    // The good catalogue published first is the one in use; its hash is kept to show that a
    // refused update does not replace it.
    const std::string inUse = engine::RemoteAssets::CatalogueHash();
    // The first size is 2^63, one more than a signed 64-bit number can hold, and the second is
    // 2^64 - 1, the largest unsigned one. Forced into a signed number they would turn negative,
    // the second into -1.
    for (const char* listed : {"9223372036854775808", "18446744073709551615"}) {
        SCOPED_TRACE(listed);
        const std::string hash = PublishBulkFile(1000, listed);
        engine::Task<BulkDouwnloadStatus> run = overlay_->TryBulkDownloadWithConfirm();
        ASSERT_TRUE(Run(run));
        // Run only tells that the task has ended; the error it ended in comes out when the result
        // is asked for.
        EXPECT_THROW(run.GetResult(), engine::AssetCatalogueError);
        EXPECT_EQ(popups_->GetPopupCount(), 0) << "nothing is offered";
        EXPECT_FALSE(IsCached(hash));
        EXPECT_EQ(engine::RemoteAssets::CatalogueHash(), inUse) << "the catalogue in use stays";
    }
}

}  // namespace
