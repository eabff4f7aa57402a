// The remote catalogue and its content against the real local content server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/assets/AssetLoadError.h"
#include "engine/assets/CatalogueHash.h"
#include "engine/assets/RemoteContentFixture.h"
#include "engine/localization/StringTable.h"

using engine::AssetSystem;
using engine::AssetType;
using engine::AsyncOperationStatus;
using engine::RemoteAssets;
using engine::StringTable;
using localserver::ContentFault;

namespace assettest {
namespace {

constexpr const char* kTableAddress = "Text/Lines.stringtable";

class RemoteAssetsTest : public RemoteContentTest {
  protected:
    // The bound is read when the settings are built, so a test must set transfers_ before
    // StartAgain configures the provider; a later change has no effect on one already running.
    engine::HttpAssetProviderSettings Settings() override {
        engine::HttpAssetProviderSettings settings = RemoteContentTest::Settings();
        if (transfers_) settings.maxConcurrentDownloads = *transfers_;
        return settings;
    }
    // ASSERT_TRUE returns from this function only, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well. GetResult rethrows a failed start, which then ends
    // the test with that exception.
    void Initialize() {
        engine::Task<void> init = RemoteAssets::InitializeAsync();
        ASSERT_TRUE(Finish(init));
        init.GetResult();
    }
    // A new start of the client on the same cache folder.
    void StartAgain() {
        // Both systems are reset so that what they hold in memory is gone, while the cache folder
        // and the server's request counts live on. The token and the transform are set again after
        // Configure and before Initialize, which needs both to reach the server.
        RemoteAssets::ResetForTests();
        AssetSystem::ResetForTests();
        RemoteAssets::Configure(Settings());
        SetToken(kToken);
        // Cuts the load path off by length without looking at it, so it expects ids that begin
        // with kLoadPath; one shorter than the prefix would make substr throw.
        RemoteAssets::SetInternalIdTransform(
            [this](const std::string& id) { return Location() + id.substr(std::string(kLoadPath).size()); });
        ASSERT_NO_FATAL_FAILURE(Initialize());
    }
    // The text of KEY in the table at the address, loaded through the asset system.
    std::string LoadText(const std::string& address) {
        // A failed load and a missing KEY give two different marker texts, so a failing comparison
        // shows which of them happened. The text is copied out before the handle is released,
        // because the release may let go of the table.
        engine::AssetHandle handle = AssetSystem::LoadAssetAsync<StringTable>(address);
        EXPECT_TRUE(RunUntil([&] { return handle.IsDone(); }));
        if (handle.Status() != AsyncOperationStatus::Succeeded) return "<failed>";
        const std::string text =
            handle.Convert<std::shared_ptr<StringTable>>().Result()->Find("KEY", "en").value_or("<none>");
        AssetSystem::Release(handle);
        return text;
    }
    // Returns a finished download whether it succeeded or failed; the caller checks the status and
    // decides when to release it.
    engine::ContentDownload Download(const std::string& key) {
        engine::ContentDownload download = RemoteAssets::DownloadDependencies(key);
        EXPECT_TRUE(RunUntil([&] { return download.IsDone(); }));
        return download;
    }
    // The download carries its failure as an exception pointer, whose message can be read only by
    // rethrowing it. No error gives an empty text.
    static std::string ErrorText(const engine::ContentDownload& download) {
        try {
            if (download.Error()) std::rethrow_exception(download.Error());
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    // The bound on running transfers; the provider's default when unset.
    std::optional<std::size_t> transfers_;
};

TEST_F(RemoteAssetsTest, LoadsRemoteContentIntoAHashNamedCacheAndServesItFromThereAfterwards) {
    // The table is published with its label before the start, because the start takes the
    // catalogue as it is on the server at that moment.
    const engine::AssetEntry table =
        RemoteFile(kTableAddress, AssetType::StringTable, Table("remote"), {"Texts"});
    PublishRemote({table});
    ASSERT_NO_FATAL_FAILURE(Initialize());
    // A SHA-256 is 32 bytes, written as 64 hexadecimal digits.
    EXPECT_EQ(RemoteAssets::CatalogueHash().size(), 64u);

    EXPECT_EQ(LoadText(kTableAddress), "remote");
    EXPECT_EQ(engine::FileUtil::ReadAllBytes(CachePath(table)), Table("remote"));
    EXPECT_EQ(server_->ContentRequestCount(kTableAddress), 1);
    // The cached copy serves the next load and the next start, the catalogue included.
    EXPECT_EQ(LoadText(kTableAddress), "remote");
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(LoadText(kTableAddress), "remote");
    // The file and the catalogue were each asked for once over both starts, but the hash file once
    // per start: it is what tells the client whether its cached catalogue is still current.
    EXPECT_EQ(server_->ContentRequestCount(kTableAddress), 1);
    EXPECT_EQ(server_->ContentRequestCount(RemoteAssets::kCatalogueFile), 1);
    EXPECT_EQ(server_->ContentRequestCount(RemoteAssets::kCatalogueHashFile), 2);
}

TEST_F(RemoteAssetsTest, ACachedCatalogueIsNotUsedOnceTheServerHasAnother) {
    PublishRemote({RemoteFile(kTableAddress, AssetType::StringTable, Table("first"), {"Texts"})});
    ASSERT_NO_FATAL_FAILURE(Initialize());
    ASSERT_EQ(LoadText(kTableAddress), "first");

    // The address stays the same and only the content differs. The cache names files by hash, so
    // the copy of "first" cannot be taken for "second" once the new catalogue is in use.
    const std::string newer =
        PublishRemote({RemoteFile(kTableAddress, AssetType::StringTable, Table("second"), {"Texts"})});
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(RemoteAssets::CatalogueHash(), newer);
    EXPECT_EQ(server_->ContentRequestCount(RemoteAssets::kCatalogueFile), 2)
        << "the new catalogue was fetched";
    EXPECT_EQ(LoadText(kTableAddress), "second");
}

TEST_F(RemoteAssetsTest, AFileLabelledWithTheKeyAndADependencyOfAnotherCountsOnce) {
    // The texture carries the label itself and is also a dependency of the atlas, so the key
    // reaches it by two ways. With 5,000 bytes for it and 39 for the atlas the plan is 5,039
    // bytes; counting it twice would give 10,039.
    const engine::AssetEntry png =
        RemoteFile("Images/Icons.png", AssetType::Texture, std::string(5'000, 'p'), {"BulkDownload"});
    const engine::AssetEntry atlas =
        RemoteFile("Images/Icons.spriteatlas", AssetType::SpriteAtlas,
                   R"({"texture": "Icons.png", "sprites": []})", {"BulkDownload"}, {png.address});
    PublishRemote({png, atlas});
    ASSERT_NO_FATAL_FAILURE(Initialize());
    EXPECT_EQ(RemoteAssets::GetDownloadSize("BulkDownload"), png.size + atlas.size);
    engine::ContentDownload download = Download("BulkDownload");
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(download.TotalBytes(), png.size + atlas.size);
    EXPECT_EQ(download.DownloadedBytes(), png.size + atlas.size);
    download.Release();
    EXPECT_EQ(server_->ContentRequestCount(png.address), 1);
}

TEST_F(RemoteAssetsTest, PlansAndDownloadsAKeyWithItsDependenciesCountingTheBytes) {
    const std::string big(200'000, 'p');
    // The texture has no label here, so the key reaches it only as the atlas's dependency. The
    // expected plan is 200,000 + 39 = 200,039 bytes.
    const engine::AssetEntry png = RemoteFile("Images/Icons.png", AssetType::Texture, big);
    const engine::AssetEntry atlas =
        RemoteFile("Images/Icons.spriteatlas", AssetType::SpriteAtlas,
                   R"({"texture": "Icons.png", "sprites": []})", {"BulkDownload"}, {png.address});
    const engine::AssetEntry other = RemoteFile(kTableAddress, AssetType::StringTable, Table("x"), {"Texts"});
    PublishRemote({png, atlas, other});
    ASSERT_NO_FATAL_FAILURE(Initialize());

    EXPECT_EQ(RemoteAssets::GetDownloadSize("BulkDownload"), png.size + atlas.size);
    EXPECT_EQ(RemoteAssets::GetDownloadSize("Texts"), other.size);
    engine::ContentDownload download = Download("BulkDownload");
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(download.DownloadedBytes(), png.size + atlas.size);
    EXPECT_EQ(download.TotalBytes(), png.size + atlas.size);
    download.Release();
    EXPECT_TRUE(std::filesystem::exists(CachePath(png)));
    EXPECT_TRUE(std::filesystem::exists(CachePath(atlas)));
    // The cache folder also holds the catalogue, which this count leaves out: two is the texture
    // and the atlas.
    EXPECT_EQ(CachedFileCount(), 2);
    EXPECT_EQ(RemoteAssets::GetDownloadSize("BulkDownload"), 0u);
    EXPECT_EQ(RemoteAssets::GetDownloadSize("Texts"), other.size);

    // Nothing left to fetch: done at once, nothing counted.
    engine::ContentDownload again = RemoteAssets::DownloadDependencies("BulkDownload");
    // The status is read without running a frame, so a download with an empty plan must be
    // complete when the call returns.
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(again.TotalBytes(), 0u);

    // Clearing a key removes its dependencies too: the plan is back at the full 200,039 bytes, not
    // just the atlas's 39.
    RemoteAssets::ClearDependencyCache("BulkDownload");
    EXPECT_EQ(RemoteAssets::GetDownloadSize("BulkDownload"), png.size + atlas.size);
    // An unknown key is reported in two ways: the size query throws, while the download call
    // returns a download that has already failed, so its caller has to look at the status.
    EXPECT_THROW(RemoteAssets::GetDownloadSize("NoSuchKey"), engine::AssetLoadError);
    EXPECT_EQ(RemoteAssets::DownloadDependencies("NoSuchKey").Status(), AsyncOperationStatus::Failed);
}

TEST_F(RemoteAssetsTest, DownloadsAListOfLocationsOverTwoGroupsWithTheirDependenciesEachFileOnce) {
    // Two groups (labels) whose atlases share one texture; a third group is left alone.
    const engine::AssetEntry png =
        RemoteFile("Images/Shared.png", AssetType::Texture, std::string(50'000, 's'));
    const engine::AssetEntry heroes =
        RemoteFile("Images/Heroes.spriteatlas", AssetType::SpriteAtlas,
                   R"({"texture": "Shared.png", "sprites": []})", {"Heroes"}, {png.address});
    // The space inside the brackets matters. Without it both atlases would have the same bytes and
    // therefore the same hash and cache file, and the count below would be two files, not three.
    const engine::AssetEntry foes =
        RemoteFile("Images/Foes.spriteatlas", AssetType::SpriteAtlas,
                   R"({"texture": "Shared.png", "sprites": [ ]})", {"Foes"}, {png.address});
    const engine::AssetEntry lines = RemoteFile(kTableAddress, AssetType::StringTable, Table("x"), {"Texts"});
    PublishRemote({png, heroes, foes, lines});
    ASSERT_NO_FATAL_FAILURE(Initialize());

    // Each label is located separately and the lists are joined. The shared texture has no label
    // and is not among the two locations; it has to come in through their dependencies.
    engine::ResourceLocationList locations = AssetSystem::Locate({"Heroes"}, std::nullopt);
    const engine::ResourceLocationList foeLocations = AssetSystem::Locate({"Foes"}, std::nullopt);
    locations.insert(locations.end(), foeLocations.begin(), foeLocations.end());
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0]->dependencyHash, locations[1]->dependencyHash)
        << "both depend on the texture alone";

    engine::ContentDownload download = RemoteAssets::DownloadDependencies(locations);
    ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << ErrorText(download);
    // The texture enters the sum once: 50,000 + 40 + 41 = 50,081 bytes, although both locations
    // depend on it.
    EXPECT_EQ(download.TotalBytes(), png.size + heroes.size + foes.size);
    EXPECT_EQ(download.DownloadedBytes(), download.TotalBytes());
    download.Release();
    for (const engine::AssetEntry* entry : {&png, &heroes, &foes})
        EXPECT_TRUE(std::filesystem::exists(CachePath(*entry))) << entry->address;
    EXPECT_EQ(server_->ContentRequestCount(png.address), 1) << "the shared texture is fetched once";
    EXPECT_EQ(CachedFileCount(), 3);
    EXPECT_EQ(RemoteAssets::GetDownloadSize("Texts"), lines.size);

    // An empty list is a finished success with zero bytes, while a list holding a null location
    // fails. Both results are there without a frame being run.
    engine::ContentDownload none = RemoteAssets::DownloadDependencies(engine::ResourceLocationList{});
    EXPECT_EQ(none.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(none.TotalBytes(), 0u);
    EXPECT_EQ(RemoteAssets::DownloadDependencies(engine::ResourceLocationList{nullptr}).Status(),
              AsyncOperationStatus::Failed);
}

// Each fault of the server fails the download, leaves no file of it in the cache (no temporary
// either) and keeps what the cache held before.
TEST_F(RemoteAssetsTest, AFailedDownloadLeavesNothingOfItAndKeepsTheCachedContent) {
    // The status goes to the server together with the fault and is 0 where the fault sends none.
    // The last field is a part of the error text that must appear, so each case has to fail for
    // its own reason.
    struct Case {
        const char* name;
        ContentFault fault;
        int status;
        const char* token;
        const char* says;
    };
    // In the last case the server has no fault at all and the client's token alone causes the
    // refusal.
    const Case cases[] = {
        {"cut body", ContentFault::Cut, 0, kToken, "DataProcessingError"},
        {"wrong hash", ContentFault::Altered, 0, kToken, "does not match the SHA-256"},
        {"error status", ContentFault::ErrorStatus, 500, kToken, "status 500"},
        {"slow trickle", ContentFault::Trickle, 0, kToken, "ConnectionError"},
        {"wrong token", ContentFault::None, 0, "wrong-token", "status 401"},
    };
    const engine::AssetEntry kept =
        RemoteFile("Text/Kept.stringtable", AssetType::StringTable, Table("kept"), {"Kept"});
    const engine::AssetEntry failing =
        RemoteFile(kTableAddress, AssetType::StringTable, Table(std::string(5000, 'f')), {"Failing"});
    PublishRemote({kept, failing});
    ASSERT_NO_FATAL_FAILURE(Initialize());
    // This puts one sound file into the cache first. It is the one file that the count in the loop
    // may find after each failure.
    ASSERT_EQ(Download("Kept").Status(), AsyncOperationStatus::Succeeded);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults and token are set anew in each round, because a fault left from the round before
        // would hide the one under test.
        server_->ClearFaults();
        if (c.fault != ContentFault::None) server_->SetContentFault(kTableAddress, c.fault, c.status);
        SetToken(c.token);
        engine::ContentDownload download = Download("Failing");
        EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
        EXPECT_NE(ErrorText(download).find(c.says), std::string::npos) << ErrorText(download);
        download.Release();
        // The final path must be free and the count must still be one: the first shows that no bad
        // file was accepted, the second that no leftover lies under another name.
        EXPECT_FALSE(std::filesystem::exists(CachePath(failing)));
        EXPECT_EQ(CachedFileCount(), 1) << "a temporary or a partial file was left";
        EXPECT_EQ(engine::FileUtil::ReadAllBytes(CachePath(kept)), Table("kept"));
        EXPECT_EQ(RemoteAssets::GetDownloadSize("Failing"), failing.size);
    }
    // With the fault gone and the right token back, the same client completes the download, so
    // five failures in a row leave no lasting mark.
    server_->ClearFaults();
    SetToken(kToken);
    EXPECT_EQ(Download("Failing").Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(LoadText(kTableAddress), std::string(5000, 'f'));
}

TEST_F(RemoteAssetsTest, ACatalogueUpdateAppliesTheNewCatalogueAndCleansTheCache) {
    const engine::AssetEntry first =
        RemoteFile(kTableAddress, AssetType::StringTable, Table("first"), {"Texts"});
    const std::string firstHash = PublishRemote({first});
    ASSERT_NO_FATAL_FAILURE(Initialize());
    EXPECT_EQ(LoadText(kTableAddress), "first");

    // The server still has the catalogue in use, so the check returns an empty list, which means
    // no update and is not an error.
    engine::Task<std::vector<std::string>> none = RemoteAssets::CheckForCatalogUpdatesAsync();
    ASSERT_TRUE(Finish(none));
    EXPECT_TRUE(none.GetResult().empty());

    const engine::AssetEntry second =
        RemoteFile(kTableAddress, AssetType::StringTable, Table("second"), {"Texts"});
    const std::string secondHash = PublishRemote({second});
    engine::Task<std::vector<std::string>> check = RemoteAssets::CheckForCatalogUpdatesAsync();
    ASSERT_TRUE(Finish(check));
    // The ids found by the check are handed to the update as they are. There is one catalogue, so
    // a changed hash gives exactly one id.
    const std::vector<std::string> ids = check.GetResult();
    ASSERT_EQ(ids, std::vector<std::string>{RemoteAssets::kCatalogueName});
    std::vector<float> progress;
    // The callback writes into a local vector by reference, so the vector must outlive the update;
    // Finish runs the task to its end before the values are read.
    engine::Task<void> update =
        RemoteAssets::UpdateCatalogsAsync(ids, true, [&](float value) { progress.push_back(value); });
    ASSERT_TRUE(Finish(update));
    update.GetResult();
    EXPECT_EQ(RemoteAssets::CatalogueHash(), secondHash);
    // At least one value must be reported, each within 0 to 1, and the last exactly 1. The order
    // of the values in between is not checked.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    for (float value : progress)
        EXPECT_TRUE(value >= 0.0f && value <= 1.0f) << value;
    // The first file is no catalogue's any more: cleaned away.
    EXPECT_FALSE(std::filesystem::exists(CachePath(first)));
    EXPECT_EQ(LoadText(kTableAddress), "second");
    EXPECT_NE(firstHash, secondHash);
}

// A catalogue that does not match its hash file, or does not parse, changes nothing: the catalogue
// in use and the cached one stay.
TEST_F(RemoteAssetsTest, ACatalogueThatFailsItsCheckKeepsTheCatalogueInUse) {
    const engine::AssetEntry first =
        RemoteFile(kTableAddress, AssetType::StringTable, Table("first"), {"Texts"});
    const std::string firstHash = PublishRemote({first});
    ASSERT_NO_FATAL_FAILURE(Initialize());
    ASSERT_EQ(Download("Texts").Status(), AsyncOperationStatus::Succeeded);
    // Kept as bytes so that the cached catalogue can be compared after the failed updates. Reading
    // it through the dereferenced optional relies on the start having stored it there.
    const std::string cached = *engine::FileUtil::ReadAllBytes(cache_ / RemoteAssets::kCatalogueFile);

    const engine::AssetEntry second =
        RemoteFile(kTableAddress, AssetType::StringTable, Table("second"), {"Texts"});
    PublishRemote({second});
    // The finished task is returned instead of its result, so that each case can check which
    // exception it holds. EXPECT is used because ASSERT cannot return from a function that yields
    // a value.
    const auto update = [&] {
        engine::Task<void> task = RemoteAssets::UpdateCatalogsAsync({RemoteAssets::kCatalogueName}, true, {});
        EXPECT_TRUE(Finish(task));
        return task;
    };
    // An altered and a cut catalogue both disagree with the published hash, so they are refused as
    // a remote failure before their content matters.
    server_->SetContentFault(RemoteAssets::kCatalogueFile, ContentFault::Altered);
    engine::Task<void> altered = update();
    EXPECT_THROW(altered.GetResult(), engine::RemoteCatalogueError);
    server_->SetContentFault(RemoteAssets::kCatalogueFile, ContentFault::Cut);
    engine::Task<void> cut = update();
    EXPECT_THROW(cut.GetResult(), engine::RemoteCatalogueError);
    // A hash file that matches a catalogue that is no catalogue.
    server_->ClearFaults();
    // The catalogue and its hash now agree, so the hash check passes and the parser has to refuse
    // the text, which has no entries. The exception type differs for that reason.
    ASSERT_TRUE(
        engine::FileUtil::WriteFileAtomically(bucket_ / RemoteAssets::kCatalogueFile, "{\"version\": 1}"));
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(bucket_ / RemoteAssets::kCatalogueHashFile,
                                                      engine::crypto::Sha256HexLower("{\"version\": 1}")));
    engine::Task<void> broken = update();
    EXPECT_THROW(broken.GetResult(), engine::AssetCatalogueError);
    server_->SetContentFault(RemoteAssets::kCatalogueHashFile, ContentFault::ErrorStatus, 500);
    engine::Task<void> noHash = update();
    EXPECT_THROW(noHash.GetResult(), engine::RemoteCatalogueError);

    // Four failed updates later, the hash in use, the cached bytes and the loaded text are all
    // still those of the first catalogue.
    EXPECT_EQ(RemoteAssets::CatalogueHash(), firstHash);
    EXPECT_EQ(engine::FileUtil::ReadAllBytes(cache_ / RemoteAssets::kCatalogueFile), cached);
    EXPECT_EQ(LoadText(kTableAddress), "first");
}

TEST_F(RemoteAssetsTest, ACachedFileThatLostItsHashIsFetchedAgain) {
    const engine::AssetEntry table =
        RemoteFile(kTableAddress, AssetType::StringTable, Table("whole"), {"Texts"});
    PublishRemote({table});
    ASSERT_NO_FATAL_FAILURE(Initialize());
    ASSERT_EQ(Download("Texts").Status(), AsyncOperationStatus::Succeeded);
    // Flipping the lowest bit of one byte keeps the length, so a check of the size alone would
    // accept the file; only its hash shows the damage.
    std::string damaged = Table("whole");
    damaged[3] ^= 1;
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(CachePath(table), damaged));
    EXPECT_EQ(LoadText(kTableAddress), "whole");
    // One request belongs to the first download and one to the repair during the load. The caller
    // of the load sees no failure, and the cached file is whole again afterwards.
    EXPECT_EQ(server_->ContentRequestCount(kTableAddress), 2);
    EXPECT_EQ(engine::FileUtil::ReadAllBytes(CachePath(table)), Table("whole"));
}

// A cached file of the right size whose content lost its hash counts as missing: planned, fetched
// again and named by the download. Each file is read for its check once: the next start plans and
// downloads from the cache's index without reading a cached file.
TEST_F(RemoteAssetsTest, ACachedFileOfTheRightSizeAndAnotherHashIsPlannedFetchedAgainAndNamed) {
    const engine::AssetEntry png =
        RemoteFile("Images/Icons.png", AssetType::Texture, std::string(20'000, 'p'), {"BulkDownload"});
    const engine::AssetEntry table =
        RemoteFile(kTableAddress, AssetType::StringTable, Table("whole"), {"BulkDownload"});
    PublishRemote({png, table});
    Initialize();
    ASSERT_EQ(Download("BulkDownload").Status(), AsyncOperationStatus::Succeeded);
    // The same 20,000 bytes in length but another letter throughout, written behind the provider's
    // back, so only the content tells that the file is wrong.
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(CachePath(png), std::string(png.size, 'q')));

    ASSERT_NO_FATAL_FAILURE(StartAgain());
    // The damaged texture is planned again in full and the table not at all. Planning makes this
    // check itself, before a download is asked for.
    EXPECT_EQ(RemoteAssets::GetDownloadSize("BulkDownload"), png.size);
    EXPECT_EQ(RemoteAssets::Provider()->cache().checkCount(), 1) << "only the changed file is read";
    engine::ContentDownload download = Download("BulkDownload");
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << ErrorText(download);
    // A repaired file is named by its address, so a caller can tell it from a first download. The
    // list stays readable after Release.
    EXPECT_EQ(download.Refetched(), std::vector<std::string>{png.address});
    EXPECT_EQ(download.TotalBytes(), png.size);
    download.Release();
    EXPECT_EQ(download.Refetched(), std::vector<std::string>{png.address}) << "kept by the release";
    EXPECT_EQ(engine::FileUtil::ReadAllBytes(CachePath(png)), std::string(20'000, 'p'));
    EXPECT_EQ(server_->ContentRequestCount(png.address), 2);
    EXPECT_EQ(server_->ContentRequestCount(table.address), 1);
    EXPECT_EQ(RemoteAssets::GetDownloadSize("BulkDownload"), 0u);
    // The count has not moved, so the bytes just fetched and verified are not read a second time
    // from the cache.
    EXPECT_EQ(RemoteAssets::Provider()->cache().checkCount(), 1) << "the fetched file is known whole";

    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(RemoteAssets::GetDownloadSize("BulkDownload"), 0u);
    engine::ContentDownload nothing = Download("BulkDownload");
    EXPECT_EQ(nothing.TotalBytes(), 0u);
    EXPECT_TRUE(nothing.Refetched().empty());
    EXPECT_EQ(LoadText(kTableAddress), "whole");
    // Counting begins anew with each start, so 0 covers the plan, the download and the load of
    // this one: the index alone vouched for both files.
    EXPECT_EQ(RemoteAssets::Provider()->cache().checkCount(), 0);
}

TEST_F(RemoteAssetsTest, ManyFilesDownloadThroughTheBoundedNumberOfTransfersAndFileNamesAreEncoded) {
    std::vector<engine::AssetEntry> entries;
    // An unencoded "?" would start the query of an address and "#" its fragment, cutting the name
    // short at the server. The number gives each table its own text, so there are 40 different
    // cache files.
    for (int i = 0; i < 40; ++i)
        entries.push_back(RemoteFile("Text/Line " + std::to_string(i) + "?&#.stringtable",
                                     AssetType::StringTable, Table("line " + std::to_string(i)), {"Lines"}));
    PublishRemote(entries);
    // A transfer's end is delivered by the frame after the one that started it: a frame finishes
    // at most as many files as the bound lets run.
    for (const std::size_t bound :
         {std::size_t{1}, std::size_t{4}, engine::HttpAssetProviderSettings{}.maxConcurrentDownloads}) {
        SCOPED_TRACE("at most " + std::to_string(bound) + " transfers");
        // The bound has to be set before the restart that reads it. The cache is cleared after the
        // restart because the round before left all 40 files there, and the download would have no
        // work.
        transfers_ = bound;
        ASSERT_NO_FATAL_FAILURE(StartAgain());
        RemoteAssets::ClearCache();
        engine::ContentDownload download = RemoteAssets::DownloadDependencies("Lines");
        // Read before any frame has run: all 40 files are counted even when one transfer is
        // allowed, so the count includes files that are waiting.
        EXPECT_EQ(RemoteAssets::Provider()->FetchCount(), entries.size());
        std::size_t finished = 0;
        std::size_t mostInAFrame = 0;
        // The condition also measures. If 40 files were outstanding and now 36 are, four finished
        // since the last call, which a bound of 4 allows and a bound of 1 does not. The values are
        // unsigned, so the finished number must never fall; a second call in one frame just adds a
        // difference of 0.
        ASSERT_TRUE(RunUntil([&] {
            const std::size_t now = entries.size() - RemoteAssets::Provider()->FetchCount();
            mostInAFrame = std::max(mostInAFrame, now - finished);
            finished = now;
            return download.IsDone();
        }));
        EXPECT_LE(mostInAFrame, bound);
        EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << ErrorText(download);
        EXPECT_EQ(CachedFileCount(), 40);
        // One load by an address with the special characters shows that the name survives the way
        // to the server and back to the right table.
        EXPECT_EQ(LoadText("Text/Line 7?&#.stringtable"), "line 7");
        download.Release();
    }
}

TEST_F(RemoteAssetsTest, InitialisationFailsWithoutTheHashFileOrWithAnUnreadableOne) {
    const engine::AssetEntry table = RemoteFile(kTableAddress, AssetType::StringTable, Table("x"));
    PublishRemote({table});
    // The files on the server are sound, so the token is the only reason for this start to fail.
    SetToken("wrong-token");
    engine::Task<void> refused = RemoteAssets::InitializeAsync();
    ASSERT_TRUE(Finish(refused));
    EXPECT_THROW(refused.GetResult(), engine::RemoteCatalogueError);
    EXPECT_FALSE(RemoteAssets::IsInitialized());

    // The token is right again and the hash file is replaced by text that is no hash. The second
    // start follows the failed one without a reset, so it must be a real new attempt.
    SetToken(kToken);
    ASSERT_TRUE(
        engine::FileUtil::WriteFileAtomically(bucket_ / RemoteAssets::kCatalogueHashFile, "not a hash\n"));
    engine::Task<void> unreadable = RemoteAssets::InitializeAsync();
    ASSERT_TRUE(Finish(unreadable));
    EXPECT_THROW(unreadable.GetResult(), engine::RemoteCatalogueError);
    // Without a catalogue the query reports the missing remote content, not the error it gives for
    // an unknown key once a catalogue is loaded.
    EXPECT_THROW(RemoteAssets::GetDownloadSize(kTableAddress), engine::RemoteCatalogueError);
}

TEST(CatalogueHash, TakesSixtyFourLowerCaseDigitsWithOneOptionalLineEnd) {
    const std::string hash(64, 'a');
    // The line end is dropped from the result, so the three spellings give the same 64 characters
    // and can be compared directly with a computed hash.
    EXPECT_EQ(engine::ParseCatalogueHash(hash), hash);
    EXPECT_EQ(engine::ParseCatalogueHash(hash + "\n"), hash);
    EXPECT_EQ(engine::ParseCatalogueHash(hash + "\r\n"), hash);
    // Upper case is refused, not converted, and a leading space is not trimmed. The entry ending
    // in "g" has the right length of 64 and fails on the digit alone.
    for (const std::string& bad : {hash + "\n\n", std::string(63, 'a'), std::string(64, 'A'), " " + hash,
                                   std::string(63, 'a') + "g", std::string()})
        EXPECT_FALSE(engine::ParseCatalogueHash(bad)) << bad;
}

}  // namespace
}  // namespace assettest
