// The asset facade's initialisation, catalogue update, download planning and bulk download,
// against the real local content server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "AssetCrateFixture.h"
#include "LogCapture.h"
#include "assets/AssetCrateManager.h"
#include "assets/AssetCratePath.h"
#include "assets/FetchablesDownloadProgressHandler.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/AssetCrateConfigContext.h"
#include "core/errors/KorvoCriticalException.h"
#include "core/errors/KorvoCriticalExceptionHandler.h"
#include "core/singletons/Installed.h"
#include "engine/assets/RemoteContentFixture.h"
#include "engine/crypto/Digest.h"
#include "engine/object/DestroyQueue.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteAtlasManager.h"
#include "engine/task/Scheduler.h"

using engine::AssetType;
using engine::RemoteAssets;
using localserver::ContentFault;

namespace assettest {
namespace {

using Progress = std::pair<std::int64_t, std::int64_t>;

// Record is a plain function and cannot capture the fixture, so this pointer leads it to the
// running test's list. It is null between tests, and Record then drops what it gets.
std::vector<KorvoCriticalExceptionHandler::ExceptionPtr>* published = nullptr;
void Record(const KorvoCriticalExceptionHandler::ExceptionPtr& ex) {
    if (published) published->push_back(ex);
}

// Connects a manager to the local content server: configuration, location placeholder, data folder
// and two listeners whose records the tests read. The manager is left uninitialised, so each test
// can publish content and set faults before the first request goes out.
class AssetCrateRemoteTest : public RemoteContentTest {
  protected:
    void SetUp() override {
        RemoteContentTest::SetUp();
        // A fatal failure in the base SetUp only returns from that method. Without this check the
        // lines below would use a server that may not have started.
        if (HasFatalFailure()) return;
        // Preferences and the data path are process-wide. They are reset here and again in
        // TearDown, so that no stored location or cache passes from one test to the next.
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath(data_.Path());
        ApplicationConfig config;
        config.contentDeliveryBaseUrl = server_->BaseUrl();
        config.assetCrateSettings.android = {"korvo-dev", "assets", "development", kToken};
        engine::GameObject* object = engine::GameObject::Create("Managers");
        object->AddComponent<ApplicationConfigManager>("")->SetConfigs(config, config);
        // Makes the context reachable through Installed until the scope ends. It picks up
        // configuration set later as well, which the fault test relies on when it changes the
        // token between rounds.
        contextInstall_.emplace(std::make_shared<AssetCrateConfigContext>());
        AssetCratePath::ResetForTests();
        // Lets the asset system turn the placeholder in a catalogue's ids into the current
        // location at request time, so a location set during initialisation still applies.
        engine::RemoteAssets::SetInternalIdTransform(AssetCratePath::ReplacePlaceholder);
        managerObject_ = engine::GameObject::Create("AssetCrateManager");
        manager_ = managerObject_->AddComponent<AssetCrateManager>();
        published = &published_;
        // RaiseEvent adds a listener here, whatever its name suggests, and RemoveEvent takes it
        // off. The pointer to the list is set first, so that no exception is lost.
        KorvoCriticalExceptionHandler::RaiseEvent(KorvoCriticalExceptionHandler::HandleException(Record));
        // The listener captures this, so it must be removed before the fixture dies. The member
        // keeps the same shared object, because RemoveEvent needs it to find the entry.
        progressListener_ = std::make_shared<const FetchablesDownloadProgressHandler::HandleProgress>(
            [this](std::int64_t total, std::int64_t done) { progress_.emplace_back(total, done); });
        FetchablesDownloadProgressHandler::RaiseEvent(progressListener_);
    }
    void TearDown() override {
        // Undoes SetUp before the base ends the server: listeners first, then the pointer they
        // write through, then the shared state.
        FetchablesDownloadProgressHandler::RemoveEvent(progressListener_);
        KorvoCriticalExceptionHandler::RemoveEvent(KorvoCriticalExceptionHandler::HandleException(Record));
        published = nullptr;
        contextInstall_.reset();
        AssetCratePath::ResetForTests();
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        RemoteContentTest::TearDown();
    }

    // A developer's location: another release of the local server's bucket.
    std::string DeveloperLocation() const {
        // The same host as the configured bucket but the release named dev, so the requests still
        // carry the bucket's token and the server accepts them.
        return server_->BaseUrl() + server_->ReleasePrefix("dev", "assets") + "/entry_by_path/content/?path=";
    }
    std::string CacheFolder() const { return data_.Path() + "/RemoteAssets"; }
    std::string CachedPath(const engine::AssetEntry& entry) const {
        // Cached files are named by their content hash, in a folder named after its first two
        // characters: a hash starting with ab12 lies in RemoteAssets/ab. Entries with equal bytes
        // therefore share one file.
        return CacheFolder() + "/" + entry.sha256.substr(0, 2) + "/" + entry.sha256;
    }
    // No version leaves the choice to the context, which ends up with latest, whereas an empty
    // string is a version of its own and is used as it is. The empty braces are a token that is
    // never cancelled.
    void InitializeManager(std::optional<std::string> version = std::nullopt) {
        engine::Task<bool> init = manager_->TryInitializeAsync(std::move(version), {});
        ASSERT_TRUE(Finish(init));
        ASSERT_TRUE(init.GetResult());
    }
    // A new start of the client on the same data folder: the cache's index is read again.
    void StartAgain() {
        RemoteAssets::ResetForTests();
        // The reset puts the asset system back to its start, so the transform is set again before
        // the initialisation, in the same order as in SetUp.
        RemoteAssets::SetInternalIdTransform(AssetCratePath::ReplacePlaceholder);
        InitializeManager();
    }
    // Counts the cached files that were read to check their hash. The count belongs to the current
    // provider and starts at 0 after StartAgain.
    static int CacheChecks() { return RemoteAssets::Provider()->cache().checkCount(); }
    // Planning also checks the cached files, and a damaged one is removed on the way. Calling it
    // can therefore change the cache folder as well as report sizes.
    AssetCrateDownloadAssetsInfo Plan(std::vector<std::string> keys) {
        engine::Task<AssetCrateDownloadAssetsInfo> plan =
            manager_->GetDownloadAssetsInfoAsync(std::move(keys));
        EXPECT_TRUE(Finish(plan));
        return plan.GetResult();
    }
    // A remote file of the label, `size` bytes of a string table.
    engine::AssetEntry Content(const std::string& address, std::size_t size, const std::string& label) {
        // The text is wrapped in a table, so tests compare with the entry's size rather than with
        // the number given here. Two calls with the same size give the same bytes, and so one hash
        // and one cache path.
        return RemoteFile(address, AssetType::StringTable, Table(std::string(size, 'c')), {label});
    }
    template <class T>
    static std::string FailureText(engine::Task<T>& task) {
        // Returns the message of the task's failure, or an empty string if it succeeded. The task
        // keeps its failure, so it can be asked again afterwards.
        try {
            task.GetResult();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    testsupport::TempDirectory data_;
    engine::GameObject* managerObject_ = nullptr;
    AssetCrateManager* manager_ = nullptr;
    std::vector<KorvoCriticalExceptionHandler::ExceptionPtr> published_;
    FetchablesDownloadProgressHandler::Listener progressListener_;
    std::vector<Progress> progress_;
    // Optional, because the scope must begin in the middle of SetUp and end in TearDown before the
    // base does, not with the fixture's own lifetime.
    std::optional<Installed<AssetCrateConfigContext>::Scope> contextInstall_;
};

TEST_F(AssetCrateRemoteTest, InitialisesOnTheLocationOfTheBadgeWithTheBucketsAuthorization) {
    PublishRemote({Content("Text/A.stringtable", 10, "BulkDownload")});
    // Nothing is known before initialisation: the location and the atlas subscription are both
    // results of it.
    EXPECT_FALSE(AssetCratePath::RemoteLoadPath());
    EXPECT_FALSE(manager_->IsAtlasRequestSubscribed());
    ASSERT_NO_FATAL_FAILURE(InitializeManager());
    const std::string prefix = server_->BaseUrl() + server_->ReleasePrefix("latest", "assets");
    EXPECT_EQ(AssetCratePath::RemoteLoadPath(), prefix + "/entry_by_path/content/?path=");
    EXPECT_EQ(Installed<AssetCrateConfigContext>::Get()->GetVersion(), "latest");
    // The catalogue's requests carried the header: the server answers 401 without it.
    EXPECT_TRUE(RemoteAssets::IsInitialized());
    EXPECT_TRUE(manager_->IsAtlasRequestSubscribed());
    EXPECT_EQ(engine::SpriteAtlasManager::AtlasRequestedCount(), 1u);

    // Another badge, and an empty one, are used as they are.
    ASSERT_NO_FATAL_FAILURE(InitializeManager("v7"));
    EXPECT_EQ(AssetCratePath::RemoteLoadPath(),
              server_->BaseUrl() + server_->ReleasePrefix("v7", "assets") + "/entry_by_path/content/?path=");
    ASSERT_NO_FATAL_FAILURE(InitializeManager(""));
    EXPECT_EQ(Installed<AssetCrateConfigContext>::Get()->GetVersion(), "");
    EXPECT_EQ(engine::SpriteAtlasManager::AtlasRequestedCount(), 1u);

    // Disabling the manager's object ends the subscription.
    managerObject_->SetActive(false);
    EXPECT_EQ(engine::SpriteAtlasManager::AtlasRequestedCount(), 0u);
}

TEST_F(AssetCrateRemoteTest, TheTransformReplacesEveryPlaceholderWithTheLocation) {
    AssetCrateManager::SetFetchableLocation("http://host/p=");
    // The replacement works on plain text, not on whole path parts: the A directly after the first
    // placeholder stays and follows the inserted location.
    EXPECT_EQ(
        AssetCratePath::ReplacePlaceholder("AssetCratePath.RemoteLoadPathA/AssetCratePath.RemoteLoadPath"),
        "http://host/p=A/http://host/p=");
    // The location itself contains the placeholder. Inserted text must not be searched again, or
    // this replacement would never end; the result has one exclamation mark, so it ran once.
    AssetCrateManager::SetFetchableLocation("AssetCratePath.RemoteLoadPath!");
    EXPECT_EQ(AssetCratePath::ReplacePlaceholder("AssetCratePath.RemoteLoadPath-x"),
              "AssetCratePath.RemoteLoadPath!-x");
    EXPECT_EQ(AssetCratePath::ReplacePlaceholder("plain"), "plain");
}

TEST_F(AssetCrateRemoteTest, TheAuthorizationGoesOnlyToTheConfiguredHost) {
    const std::string expected = Installed<AssetCrateConfigContext>::Get()->GetAuthorizedKey();
    struct Case {
        std::string url;
        bool carries;
    };
    const std::string port = std::to_string(server_->Port());
    const Case cases[] = {
        {server_->BaseUrl() + "/client_api/x", true},
        {"HTTP://127.0.0.1:" + port + "/other", true},
        {"http://127.0.0.1:" + std::to_string(server_->Port() + 1) + "/client_api/x", false},
        {"https://127.0.0.1:" + port + "/client_api/x", false},
        {"http://localhost:" + port + "/client_api/x", false},
        {"http://evil.example/?u=" + server_->BaseUrl(), false},
        {"not a url", false},
    };
    for (const Case& c : cases) {
        // A new request for each case, so that a header added for one URL cannot be seen in the
        // next.
        engine::HttpRequest request;
        request.url = c.url;
        AssetCrateManager::AddPrivateToken(request);
        const engine::HttpHeader* header = engine::FindHeader(request.headers, "Authorization");
        EXPECT_EQ(header != nullptr, c.carries) << c.url;
        if (header) {
            EXPECT_EQ(header->value, expected);
        }
    }
}

// A developer build takes a developer's location on the loopback host; a release build keeps the
// configured bucket's release. The bucket token does not go to the developer's location unless it
// is the configured host.
TEST_F(AssetCrateRemoteTest, TheFetchableLocationPreferenceReplacesTheLocationWhateverTheBadge) {
    // Installed over the fixture's context for this test. The flag makes it a developer build, the
    // kind that honours the stored location.
    Installed<AssetCrateConfigContext>::Scope developerBuild{std::make_shared<AssetCrateConfigContext>(true)};
    PublishRemote({Content("Text/A.stringtable", 10, "BulkDownload")});
    const std::string developer = DeveloperLocation();
    engine::PlayerPrefs::SetString(AssetCrateConfigContext::kFetchableLocationKey, developer);
    // Version v9 would lead to that release's path; the stored location has to win over it.
    ASSERT_NO_FATAL_FAILURE(InitializeManager("v9"));
    EXPECT_EQ(AssetCratePath::RemoteLoadPath(), developer);
}

TEST_F(AssetCrateRemoteTest, AReleaseBuildIgnoresTheFetchableLocationPreference) {
    Installed<AssetCrateConfigContext>::Scope releaseBuild{std::make_shared<AssetCrateConfigContext>(false)};
    PublishRemote({Content("Text/A.stringtable", 10, "BulkDownload")});
    // The same preference as in the test before. The build flag is the one difference, and the
    // location now follows v9.
    engine::PlayerPrefs::SetString(AssetCrateConfigContext::kFetchableLocationKey, DeveloperLocation());
    ASSERT_NO_FATAL_FAILURE(InitializeManager("v9"));
    ASSERT_TRUE(AssetCratePath::RemoteLoadPath());
    EXPECT_EQ(*AssetCratePath::RemoteLoadPath(),
              server_->BaseUrl() + server_->ReleasePrefix("v9", "assets") + "/entry_by_path/content/?path=");
}

TEST_F(AssetCrateRemoteTest, CancellingDuringInitialisationFailsItAndLeavesTheAtlasHookUnsubscribed) {
    PublishRemote({Content("Text/A.stringtable", 10, "BulkDownload")});
    // Sending the catalogue's hash file slowly keeps the initialisation pending long enough to be
    // cancelled in the middle.
    server_->SetContentFault(RemoteAssets::kCatalogueHashFile, ContentFault::Trickle);
    engine::CancellationTokenSource source;
    engine::Task<bool> init = manager_->TryInitializeAsync(std::nullopt, source.Token());
    // Lets the request get under way, so that the cancellation meets a running initialisation and
    // not one that has yet to start.
    Frames(2);
    source.Cancel();
    ASSERT_TRUE(Finish(init));
    EXPECT_THROW(init.GetResult(), engine::OperationCanceledException);
    // Subscribing belongs to a successful end, so a cancelled start leaves no listener behind. The
    // location is set earlier than the catalogue request and therefore remains.
    EXPECT_FALSE(manager_->IsAtlasRequestSubscribed());
    // The location stays set.
    EXPECT_TRUE(AssetCratePath::RemoteLoadPath());
}

TEST_F(AssetCrateRemoteTest, TheCatalogueUpdateReportsProgressOnlyWhenThereIsAnUpdate) {
    PublishRemote({Content("Text/A.stringtable", 10, "BulkDownload")});
    ASSERT_NO_FATAL_FAILURE(InitializeManager());
    std::vector<float> reported;
    // The catalogue on the server is the one just loaded, so the callback must not run at all, not
    // even with a final 1.0.
    engine::Task<void> none = manager_->UpdateCatalogsAsync([&](float p) { reported.push_back(p); }, {});
    ASSERT_TRUE(Finish(none));
    none.GetResult();
    EXPECT_TRUE(reported.empty());

    // Publishing again gives a new catalogue with a new hash, which is what the update compares;
    // the returned hash is the one the client must end on.
    const std::string newer = PublishRemote({Content("Text/B.stringtable", 20, "BulkDownload")});
    engine::Task<void> update = manager_->UpdateCatalogsAsync([&](float p) { reported.push_back(p); }, {});
    ASSERT_TRUE(Finish(update));
    update.GetResult();
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 1.0f);
    EXPECT_EQ(RemoteAssets::CatalogueHash(), newer);
}

TEST_F(AssetCrateRemoteTest, APlanListsOnlyTheKeysWithSomethingToDownload) {
    // The three sizes differ, so the files have different bytes and hashes, and caching one cannot
    // make another look present.
    const engine::AssetEntry b = Content("Text/B.stringtable", 3000, "b");
    PublishRemote({Content("Text/A.stringtable", 100, "a"), b, Content("Text/C.stringtable", 50, "c")});
    ASSERT_NO_FATAL_FAILURE(InitializeManager());
    ASSERT_EQ(RemoteAssets::DownloadDependencies("a").IsValid(), true);
    // Puts a and c into the cache, which leaves b as the one key with work to do.
    Finish(manager_->TryDownloadAsync(Plan({"a", "c"}), {}));
    // The plan drops the cached keys and the empty key, and its total is b's size alone.
    const AssetCrateDownloadAssetsInfo plan = Plan({"a", "", "b", "c"});
    EXPECT_EQ(plan.DownloadAssetKeys, std::vector<std::string>{"b"});
    EXPECT_EQ(plan.TotalDownloadSize, static_cast<std::int64_t>(b.size));
    engine::Task<std::int64_t> empty = manager_->GetAssetDownloadSizeAsync("");
    // An empty key is answered at once with 0 and needs no frame.
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_EQ(empty.GetResult(), 0);
}

TEST_F(AssetCrateRemoteTest, ABulkDownloadFillsTheCacheAndEndsWithTheCompleteProgress) {
    const engine::AssetEntry a = Content("Text/A.stringtable", 150'000, "BulkDownload");
    const engine::AssetEntry b = Content("Text/B.stringtable", 90'000, "Other");
    PublishRemote({a, b});
    ASSERT_NO_FATAL_FAILURE(InitializeManager());
    // Two keys with one file each: the plan's total is the sum of both files, and it is the total
    // that progress reports later.
    const AssetCrateDownloadAssetsInfo plan = Plan({"BulkDownload", "Other"});
    ASSERT_EQ(plan.TotalDownloadSize, static_cast<std::int64_t>(a.size + b.size));
    engine::Task<bool> download = manager_->TryDownloadAsync(plan, {});
    // Already true when the call returns, before a frame has run, so a caller can rely on it
    // straight away.
    EXPECT_TRUE(manager_->IsDownloading());
    ASSERT_TRUE(Finish(download));
    EXPECT_TRUE(download.GetResult());
    EXPECT_FALSE(manager_->IsDownloading());
    ASSERT_FALSE(progress_.empty());
    // The last report has to be complete: a progress bar fed by it would otherwise stop short of
    // the end.
    EXPECT_EQ(progress_.back(), Progress(plan.TotalDownloadSize, plan.TotalDownloadSize));
    // Starts at 1 because each report is compared with the one before. The total must stay the
    // same and the bytes done may stand still but must not fall.
    for (std::size_t i = 1; i < progress_.size(); ++i) {
        EXPECT_EQ(progress_[i].first, plan.TotalDownloadSize);
        EXPECT_GE(progress_[i].second, progress_[i - 1].second);
    }
    EXPECT_TRUE(std::filesystem::exists(CachedPath(a)));
    EXPECT_TRUE(std::filesystem::exists(CachedPath(b)));
    EXPECT_TRUE(published_.empty());
    engine::Task<std::int64_t> size = manager_->GetDownloadAssetSize();
    ASSERT_TRUE(Finish(size));
    // Both files are in the cache, so nothing is left to download.
    EXPECT_EQ(size.GetResult(), 0);
}

TEST_F(AssetCrateRemoteTest, APlanOfNothingReturnsTrueAtOnceWithoutProgress) {
    PublishRemote({Content("Text/A.stringtable", 10, "BulkDownload")});
    ASSERT_NO_FATAL_FAILURE(InitializeManager());
    // The key has content that is not cached, but the plan's total is 0. The total decides: the
    // call returns without a download and without a progress report.
    engine::Task<bool> nothing =
        manager_->TryDownloadAsync(AssetCrateDownloadAssetsInfo(0, {"BulkDownload"}), {});
    ASSERT_TRUE(nothing.IsCompleted());
    EXPECT_TRUE(nothing.GetResult());
    EXPECT_TRUE(progress_.empty());
}

// Each failing key hands its own exception to the critical-exception hub; the download fails with
// it, keeps what the cache held and can be tried again.
TEST_F(AssetCrateRemoteTest, EachFailingKeyPublishesItsDownloadFailureAndANewAttemptCanStart) {
    const engine::AssetEntry kept = Content("Text/Kept.stringtable", 100, "Kept");
    const engine::AssetEntry x = Content("Text/X.stringtable", 4000, "x");
    const engine::AssetEntry y = Content("Text/Y.stringtable", 4000, "y");
    PublishRemote({kept, x, y});
    ASSERT_NO_FATAL_FAILURE(InitializeManager());
    // Fills the cache with one whole file first, so that the failures below have something they
    // could damage.
    ASSERT_TRUE(Finish(manager_->TryDownloadAsync(Plan({"Kept"}), {})));
    server_->SetContentFault(x.file, ContentFault::ErrorStatus, 500);
    server_->SetContentFault(y.file, ContentFault::ErrorStatus, 500);
    const AssetCrateDownloadAssetsInfo plan = Plan({"x", "y"});
    engine::Task<bool> download = manager_->TryDownloadAsync(plan, {});
    ASSERT_TRUE(Finish(download));
    EXPECT_NE(FailureText(download).find("status 500"), std::string::npos) << FailureText(download);
    EXPECT_THROW(download.GetResult(), FetchableDownloadException);
    // The first failure does not stop the second key: two exceptions arrive, in the order of the
    // plan's keys, each naming its own key.
    ASSERT_EQ(published_.size(), 2u);
    for (const auto& ex : published_)
        EXPECT_NE(dynamic_cast<const FetchableDownloadException*>(ex.get()), nullptr);
    EXPECT_NE(std::string(published_[0]->what()).find("'x'"), std::string::npos);
    EXPECT_NE(std::string(published_[1]->what()).find("'y'"), std::string::npos);
    EXPECT_FALSE(manager_->IsDownloading());
    EXPECT_FALSE(std::filesystem::exists(CachedPath(x)));
    EXPECT_TRUE(std::filesystem::exists(CachedPath(kept)));

    server_->ClearFaults();
    // Uses the same plan again: a failed download leaves no running state that would block or join
    // a new attempt.
    engine::Task<bool> again = manager_->TryDownloadAsync(plan, {});
    ASSERT_TRUE(Finish(again));
    EXPECT_TRUE(again.GetResult());
    EXPECT_TRUE(std::filesystem::exists(CachedPath(y)));
}

// Each fault of the server fails the bulk download with its FetchableDownloadException, published
// once to the critical-exception hub, and keeps the cached content; nothing of the failed file
// stays.
TEST_F(AssetCrateRemoteTest, EachServerFaultPublishesTheDownloadFailureAndKeepsTheCachedContent) {
    // One round of the test: the server's fault, the token the client sends, whether the file's
    // bytes are swapped, and the text that must appear in the published message. The status is 0
    // for faults that send none.
    struct Case {
        const char* name;
        ContentFault fault;
        int status;
        const char* token;
        bool changeFile;
        const char* says;
    };
    const Case cases[] = {
        {"cut body", ContentFault::Cut, 0, kToken, false, "DataProcessingError"},
        {"wrong hash", ContentFault::Altered, 0, kToken, false, "does not match the SHA-256"},
        {"500", ContentFault::ErrorStatus, 500, kToken, false, "status 500"},
        {"wrong token", ContentFault::None, 0, "wrong-token", false, "status 401"},
        // A slow body that, once in, is not the catalogue's.
        {"slow trickle", ContentFault::Trickle, 0, kToken, true, "does not match the SHA-256"},
    };
    const engine::AssetEntry kept = Content("Text/Kept.stringtable", 100, "Kept");
    // Four raw bytes without the table wrapping, so that the swapped FFFF has the same size and
    // only the hash can show the difference.
    const engine::AssetEntry failing =
        RemoteFile("Text/F.stringtable", AssetType::StringTable, "ffff", {"Failing"});
    PublishRemote({kept, failing});
    ASSERT_NO_FATAL_FAILURE(InitializeManager());
    ASSERT_TRUE(Finish(manager_->TryDownloadAsync(Plan({"Kept"}), {})));
    // One plan serves all rounds. It stays valid because no round gets the failing file into the
    // cache.
    const AssetCrateDownloadAssetsInfo plan = Plan({"Failing"});
    ASSERT_EQ(plan.TotalDownloadSize, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        published_.clear();
        server_->ClearFaults();
        if (c.fault != ContentFault::None) server_->SetContentFault(failing.file, c.fault, c.status);
        // Writes the server's file again in each round, which also undoes a swap from an earlier
        // one. The loaded catalogue still holds the hash of ffff.
        RemoteFile(failing.file, AssetType::StringTable, c.changeFile ? "FFFF" : "ffff");
        ApplicationConfig config;
        config.contentDeliveryBaseUrl = server_->BaseUrl();
        config.assetCrateSettings.android = {"korvo-dev", "assets", "development", c.token};
        // The token is set in each round too, otherwise the wrong one would carry over. The
        // initialisation above needed the right one.
        ApplicationConfigManager::Instance()->SetConfigs(config, config);

        engine::Task<bool> download = manager_->TryDownloadAsync(plan, {});
        ASSERT_TRUE(Finish(download));
        EXPECT_THROW(download.GetResult(), FetchableDownloadException);
        ASSERT_EQ(published_.size(), 1u);
        EXPECT_NE(dynamic_cast<const FetchableDownloadException*>(published_[0].get()), nullptr);
        EXPECT_NE(std::string(published_[0]->what()).find(c.says), std::string::npos)
            << published_[0]->what();
        EXPECT_FALSE(std::filesystem::exists(CachedPath(failing)));
        EXPECT_TRUE(std::filesystem::exists(CachedPath(kept)));
        // Counts the files in the cache folder other than the catalogue and the index. One must be
        // left, the kept file; a partial download would make it two.
        std::size_t files = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(CacheFolder()))
            files += file.is_regular_file() && file.path().filename() != RemoteAssets::kCatalogueFile &&
                     file.path().filename() != engine::HashNamedCache::kIndexFile;
        EXPECT_EQ(files, 1u) << "a temporary or a partial file was left";
        EXPECT_FALSE(manager_->IsDownloading());
    }
}

// A second download while one runs awaits the running one and ends as it ends. The server sends
// the files byte by byte, so that the first download still runs when the second call comes.
TEST_F(AssetCrateRemoteTest, ASecondDownloadWhileOneRunsAwaitsItsOutcome) {
    const engine::AssetEntry slow =
        RemoteFile("Text/Slow.stringtable", AssetType::StringTable, "slow", {"slow"});
    // The bucket's file no longer has the catalogue's hash: it fails once it has arrived.
    const engine::AssetEntry broken =
        RemoteFile("Text/Broken.stringtable", AssetType::StringTable, "brok", {"broken"});
    PublishRemote({slow, broken});
    // Changed after publishing, so the catalogue expects the hash of brok while the server sends
    // BROK. The size is equal, so the failure comes only once the body is complete.
    RemoteFile("Text/Broken.stringtable", AssetType::StringTable, "BROK");
    ASSERT_NO_FATAL_FAILURE(InitializeManager());
    server_->SetContentFault(slow.file, ContentFault::Trickle);
    server_->SetContentFault(broken.file, ContentFault::Trickle);

    const AssetCrateDownloadAssetsInfo plan = Plan({"slow"});
    engine::Task<bool> first = manager_->TryDownloadAsync(plan, {});
    // Lets the first download get going before the second call, so that the second one meets a
    // download in progress.
    Frames(3);
    engine::Task<bool> second = manager_->TryDownloadAsync(plan, {});
    Frames(3);
    EXPECT_FALSE(second.IsCompleted()) << "the second call must wait for the running download";
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    EXPECT_TRUE(first.GetResult());
    EXPECT_TRUE(second.GetResult());
    EXPECT_TRUE(std::filesystem::exists(CachedPath(slow)));

    // The same pair of calls with a download that fails, to show that the waiting call receives
    // the failure too and not just a success.
    const AssetCrateDownloadAssetsInfo failing = Plan({"broken"});
    engine::Task<bool> third = manager_->TryDownloadAsync(failing, {});
    Frames(3);
    engine::Task<bool> fourth = manager_->TryDownloadAsync(failing, {});
    Frames(3);
    EXPECT_FALSE(fourth.IsCompleted());
    ASSERT_TRUE(Finish(third));
    ASSERT_TRUE(Finish(fourth));
    EXPECT_NE(FailureText(third).find("does not match the SHA-256"), std::string::npos) << FailureText(third);
    // The waiting call ends with the same message, while the hub gets the exception once: joining
    // a download does not publish its failure again.
    EXPECT_EQ(FailureText(fourth), FailureText(third));
    EXPECT_EQ(published_.size(), 1u);
    EXPECT_FALSE(manager_->IsDownloading());
}

// A cached file of the right size whose content is not the catalogue's is not held: the plan counts
// it, the bulk download fetches it again, names it and ends with the file whole, whether the damaged
// copy was there before any check (a cache from before the index) or came after its check.
TEST_F(AssetCrateRemoteTest, ACachedFileOfTheRightSizeAndAnotherHashIsFetchedAgainAndNamed) {
    const engine::AssetEntry popup =
        RemoteFile("Assets/ProjectAssets/OutGame/UI/BulkDownloadPopup.prefab", AssetType::ObjectTemplate,
                   TemplateText("BulkDownloadPopup"), {"BulkDownload"});
    const engine::AssetEntry text = Content("Text/A.stringtable", 5'000, "BulkDownload");
    PublishRemote({popup, text});
    std::string damaged = TemplateText("BulkDownloadPopup");
    // Flips the lowest bit of the middle byte. The length stays the same, so a check by size alone
    // would accept the file.
    damaged[damaged.size() / 2] ^= 1;
    InitializeManager();
    for (const bool checkedBefore : {false, true}) {
        SCOPED_TRACE(checkedBefore ? "damaged after its check" : "damaged before any check");
        // Each round starts from an empty cache, so the copies of the first round cannot help the
        // second.
        manager_->ClearCache();
        if (checkedBefore) {
            ASSERT_TRUE(Finish(manager_->TryDownloadAsync(Plan({"BulkDownload"}), {})));
        } else {
            // Writes the whole text file by hand, bypassing the download, so the cache has no
            // index entry for it and must check it by reading.
            ASSERT_TRUE(
                engine::FileUtil::WriteFileAtomically(CachedPath(text), Table(std::string(5'000, 'c'))));
        }
        // In both rounds the popup ends up damaged: in one it is a file never checked before, in
        // the other it replaces one already known as whole.
        ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(CachedPath(popup), damaged));
        // The server's counts run on through both rounds, so the checks below compare with the
        // values taken here.
        const int popupRequests = server_->ContentRequestCount(popup.file);
        const int textRequests = server_->ContentRequestCount(text.file);

        const AssetCrateDownloadAssetsInfo plan = Plan({"BulkDownload"});
        // Only the popup is counted. The text file was found whole and must not be fetched again.
        EXPECT_EQ(plan.TotalDownloadSize, static_cast<std::int64_t>(popup.size));
        EXPECT_FALSE(std::filesystem::exists(CachedPath(popup))) << "the damaged copy is removed";
        engine::Task<bool> download = manager_->TryDownloadAsync(plan, {});
        ASSERT_TRUE(Finish(download));
        EXPECT_TRUE(download.GetResult());
        EXPECT_EQ(manager_->RefetchedFiles(), std::vector<std::string>{popup.address});
        // A missing file is hashed as empty content, so it fails this comparison instead of
        // throwing.
        EXPECT_EQ(
            engine::crypto::Sha256HexLower(engine::FileUtil::ReadAllBytes(CachedPath(popup)).value_or("")),
            popup.sha256);
        EXPECT_EQ(server_->ContentRequestCount(popup.file), popupRequests + 1);
        EXPECT_EQ(server_->ContentRequestCount(text.file), textRequests);
        EXPECT_TRUE(published_.empty());
        EXPECT_EQ(Plan({"BulkDownload"}).TotalDownloadSize, 0);
    }
}

// Each cached file is read for its check once: a second plan, and the next start's plan and
// download, find every file in the cache's index and read none.
TEST_F(AssetCrateRemoteTest, ASecondRunReadsNoCachedFileAgain) {
    const engine::AssetEntry a = Content("Text/A.stringtable", 40'000, "BulkDownload");
    const engine::AssetEntry b = Content("Text/B.stringtable", 30'000, "BulkDownload");
    const engine::AssetEntry c = Content("Text/C.stringtable", 20'000, "BulkDownload");
    PublishRemote({a, b, c});
    InitializeManager();
    // Sets up three states: a is whole, b has other bytes of the same size, and c is not there at
    // all.
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(CachedPath(a), Table(std::string(40'000, 'c'))));
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(CachedPath(b), Table(std::string(30'000, 'd'))));
    const AssetCrateDownloadAssetsInfo plan = Plan({"BulkDownload"});
    EXPECT_EQ(plan.TotalDownloadSize, static_cast<std::int64_t>(b.size + c.size));
    // Two reads: a and b had to be checked, while c has no file to read. The plan is b plus c,
    // since a passed and b did not.
    EXPECT_EQ(CacheChecks(), 2);
    engine::Task<bool> first = manager_->TryDownloadAsync(plan, {});
    ASSERT_TRUE(Finish(first));
    EXPECT_TRUE(first.GetResult());
    // Only b is named. C was fetched as well, but it was missing rather than damaged.
    EXPECT_EQ(manager_->RefetchedFiles(), std::vector<std::string>{b.address});
    EXPECT_EQ(Plan({"BulkDownload"}).TotalDownloadSize, 0);
    EXPECT_EQ(CacheChecks(), 2) << "the fetched files are known whole, the checked one stays known";

    ASSERT_NO_FATAL_FAILURE(StartAgain());
    const AssetCrateDownloadAssetsInfo second = Plan({"BulkDownload"});
    EXPECT_EQ(second.TotalDownloadSize, 0);
    // The total of 1 is made up on purpose: a plan of 0 would return at once, and this call must
    // go through the keys and find everything held.
    engine::Task<bool> nothing =
        manager_->TryDownloadAsync(AssetCrateDownloadAssetsInfo(1, {"BulkDownload"}), {});
    ASSERT_TRUE(Finish(nothing));
    EXPECT_TRUE(nothing.GetResult());
    EXPECT_TRUE(manager_->RefetchedFiles().empty());
    // The new start took the state of all three files from the index, so neither the plan nor the
    // download read a cached file.
    EXPECT_EQ(CacheChecks(), 0);
    // File a was never requested, since the copy written by hand was whole. B and c were requested
    // once each, over both starts.
    for (const engine::AssetEntry* entry : {&a, &b, &c})
        EXPECT_EQ(server_->ContentRequestCount(entry->file), entry == &a ? 0 : 1) << entry->address;
}

// A replacement cut on its way leaves no half file and no temporary, fails the download and keeps
// the whole files; the next attempt fetches it and names it.
TEST_F(AssetCrateRemoteTest, ACutReplacementLeavesNoHalfFileAndFailsTheDownload) {
    const engine::AssetEntry kept = Content("Text/Kept.stringtable", 100, "BulkDownload");
    const engine::AssetEntry cut = Content("Text/Cut.stringtable", 60'000, "BulkDownload");
    PublishRemote({kept, cut});
    InitializeManager();
    ASSERT_TRUE(Finish(manager_->TryDownloadAsync(Plan({"BulkDownload"}), {})));
    // Replaces the cached file with other bytes of the same length, so the next plan finds it
    // damaged and removes it.
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(CachedPath(cut), Table(std::string(60'000, 'x'))));
    server_->SetContentFault(cut.file, ContentFault::Cut);
    const AssetCrateDownloadAssetsInfo plan = Plan({"BulkDownload"});
    ASSERT_EQ(plan.TotalDownloadSize, static_cast<std::int64_t>(cut.size));
    engine::Task<bool> download = manager_->TryDownloadAsync(plan, {});
    ASSERT_TRUE(Finish(download));
    EXPECT_THROW(download.GetResult(), FetchableDownloadException);
    EXPECT_EQ(published_.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(CachedPath(cut)));
    std::vector<std::string> left;
    for (const auto& file : std::filesystem::recursive_directory_iterator(CacheFolder()))
        if (file.is_regular_file()) left.push_back(file.path().filename().string());
    // Directory order is not defined, so both lists are sorted before they are compared.
    std::ranges::sort(left);
    // What may remain is the kept file under its hash, the index and the catalogue. Listing the
    // names makes a leftover visible in the failure message.
    std::vector<std::string> expected{kept.sha256, engine::HashNamedCache::kIndexFile,
                                      RemoteAssets::kCatalogueFile};
    std::ranges::sort(expected);
    EXPECT_EQ(left, expected) << "a temporary or a half file was left";
    // After the failure the file still counts in full: the bytes that did arrive give no credit.
    EXPECT_EQ(Plan({"BulkDownload"}).TotalDownloadSize, static_cast<std::int64_t>(cut.size));

    server_->ClearFaults();
    engine::Task<bool> again = manager_->TryDownloadAsync(Plan({"BulkDownload"}), {});
    ASSERT_TRUE(Finish(again));
    EXPECT_TRUE(again.GetResult());
    // The damage was found before the failed attempt, and the file is still named once a later
    // attempt has replaced it.
    EXPECT_EQ(manager_->RefetchedFiles(), std::vector<std::string>{cut.address});
    EXPECT_EQ(engine::crypto::Sha256HexLower(engine::FileUtil::ReadAllBytes(CachedPath(cut)).value_or("")),
              cut.sha256);
}

// A file that the download found whole but that is damaged before it ends fails the download: done
// means every file of the keys is in the cache with its hash.
TEST_F(AssetCrateRemoteTest, AFileDamagedWhileTheDownloadRunsFailsIt) {
    // The file has two labels, so it can be cached through Kept first and then be part of the
    // larger BulkDownload set.
    const engine::AssetEntry kept =
        RemoteFile("Text/Kept.stringtable", AssetType::StringTable, Table("kept"), {"Kept", "BulkDownload"});
    const engine::AssetEntry fetched = Content("Text/Fetched.stringtable", 50'000, "BulkDownload");
    PublishRemote({kept, fetched});
    InitializeManager();
    ASSERT_TRUE(Finish(manager_->TryDownloadAsync(Plan({"Kept"}), {})));
    engine::Task<bool> download = manager_->TryDownloadAsync(Plan({"BulkDownload"}), {});
    // One fetch is running, for the other file. The kept one has already been accepted, so damage
    // done from here on can be noticed only by a check at the end.
    ASSERT_EQ(RemoteAssets::Provider()->FetchCount(), 1u) << "the download has taken the kept file as whole";
    // Same length, one letter changed: only the hash gives it away.
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(CachedPath(kept), Table("kepT")));
    ASSERT_TRUE(Finish(download));
    EXPECT_THROW(download.GetResult(), FetchableDownloadException);
    ASSERT_EQ(published_.size(), 1u);
    // The final check removes nothing from the success of the other file: the message speaks of a
    // missing file, and the fetched one stays in the cache.
    EXPECT_NE(std::string(published_[0]->what()).find("still missing"), std::string::npos)
        << published_[0]->what();
    EXPECT_TRUE(std::filesystem::exists(CachedPath(fetched)));
    // A new plan asks for the damaged file alone, so the next attempt costs only its size.
    EXPECT_EQ(Plan({"BulkDownload"}).TotalDownloadSize, static_cast<std::int64_t>(kept.size));
}

TEST_F(AssetCrateRemoteTest, ClearCacheDeletesTheContentFolderAndRefusesOneNotBelowADataFolder) {
    const engine::AssetEntry a = Content("Text/A.stringtable", 100, "BulkDownload");
    PublishRemote({a});
    ASSERT_NO_FATAL_FAILURE(InitializeManager());
    ASSERT_TRUE(Finish(manager_->TryDownloadAsync(Plan({"BulkDownload"}), {})));
    ASSERT_TRUE(std::filesystem::exists(CachedPath(a)));
    manager_->ClearCache();
    EXPECT_FALSE(std::filesystem::exists(CacheFolder()));
    // A missing folder: nothing to do.
    manager_->ClearCache();

    // The data folder "/" makes the content folder "/RemoteAssets": refused, nothing deleted.
    engine::Application::SetPersistentDataPath("/");
    // The context is created after the path change, so its cache directory is formed from the root
    // folder. The scope ends with the test, before TearDown clears the path.
    Installed<AssetCrateConfigContext>::Scope rootData{std::make_shared<AssetCrateConfigContext>()};
    EXPECT_THROW(manager_->ClearCache(), std::invalid_argument)
        << Installed<AssetCrateConfigContext>::Get()->GetCacheDirectory();
}

TEST_F(AssetCrateRemoteTest, ClearingTheCacheOfAKeyRemovesOnlyItsFiles) {
    // Different sizes, so different hashes and two files on disk. With equal bytes both keys would
    // share one file, and removing it for a would take it from b.
    const engine::AssetEntry a = Content("Text/A.stringtable", 100, "a");
    const engine::AssetEntry b = Content("Text/B.stringtable", 200, "b");
    PublishRemote({a, b});
    ASSERT_NO_FATAL_FAILURE(InitializeManager());
    ASSERT_TRUE(Finish(manager_->TryDownloadAsync(Plan({"a", "b"}), {})));
    ASSERT_TRUE(std::filesystem::exists(CachedPath(a)));
    // The overload with keys deletes the files of those keys and leaves the folder itself in
    // place, unlike the call without arguments.
    manager_->ClearCache(std::vector<std::string>{"a"});
    EXPECT_FALSE(std::filesystem::exists(CachedPath(a)));
    EXPECT_TRUE(std::filesystem::exists(CachedPath(b)));
}

}  // namespace
}  // namespace assettest
