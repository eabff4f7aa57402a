/*
 * Exercises the start-up of LocalDatabaseManager against a local content server. InitializeAsync
 * asks the server for the file's hash, compares it with the saved one, downloads when they differ
 * or no usable file is on disk, opens the database and saves the hash. The tests prepare the three
 * states involved (what the server publishes, what lies in the data folder, which hash is saved),
 * run a new manager, then look at the open version, the file's bytes, the saved hash and the
 * number of downloads. A failed start has to leave the previous file and hash as they were.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ContentServer.h"
#include "LogCapture.h"
#include "MasterDataLoadSupport.h"
#include "MasterDataTestSupport.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/save/SaveDataManager.h"
#include "engine/crypto/Digest.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/ObjectFind.h"
#include "masterdata/DownloadManager.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/AppTables.h"

using namespace KorvoMasterData;
using localserver::ContentFault;
using localserver::MetadataFault;
using Orvex::LocalDatabaseManager;
using Orvex::SaveDataManager;

namespace {

namespace fs = std::filesystem;

constexpr const char* kStartupPassword = "startup-password";
// One name with three uses: the file in the server's folder, the key of the server's request
// counts and faults, and the key under which the save data holds the hash.
const std::string kFile(LocalDatabaseManager::MasterFileName);

// The version is pasted between quotes unescaped, so it must be plain text without a quote
// character.
std::string Rows(const std::string& version) {
    return "INSERT INTO versions (id, type, version) VALUES (1, 'masterdata', '" + version + "');";
}

// The shared start-up (content server, managers, config contexts, data folder) publishing
// database A, for the database manager alone.
class LocalDatabaseStartup : public masterdatatest::MasterDataStartup {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MasterDataStartup::SetUp());
        ASSERT_NO_FATAL_FAILURE(Publish("A"));
    }

    // Replaces the file the server publishes with a database whose version row reads `version`.
    void Publish(const std::string& version) {
        ASSERT_NO_FATAL_FAILURE(PublishRows(Rows(version), kStartupPassword));
        // Keeps the exact bytes served, read back from disk, since both the hash and the later
        // file comparisons depend on them. Publishing a version again replaces its entry.
        published[version] = masterdatatest::ReadFile(PublishedPath());
    }
    // Expects a version that was published: the map's index operator would otherwise add an empty
    // entry and give the hash of no bytes.
    std::string HashOf(const std::string& version) {
        return engine::crypto::Sha256HexLower(published[version]);
    }

    // Gives each start its own manager, as a restarted program would have, so what carries over
    // between starts is the file on disk and the saved hash, not the manager's members.
    std::unique_ptr<LocalDatabaseManager> NewManager(std::chrono::seconds stall = std::chrono::seconds(0)) {
        Orvex::LocalDatabaseOptions options;
        options.password = kStartupPassword;
        options.timeouts.stall = stall;
        return std::make_unique<LocalDatabaseManager>(options);
    }

    // Runs InitializeAsync to its end; rethrows its error.
    void Initialize(LocalDatabaseManager& db) {
        engine::Task<void> task = db.InitializeAsync();
        // The assertion leaves this function if the task did not end, so GetResult is called only
        // on a finished task.
        ASSERT_TRUE(Drive(task)) << "the start-up did not end";
        task.GetResult();
    }

    // The message of the error InitializeAsync ends with; empty when it succeeds.
    std::string InitializeError(LocalDatabaseManager& db) {
        try {
            Initialize(db);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        // Also reached when the assertion in Initialize failed; the test is then already marked as
        // failed.
        return {};
    }

    // The version row read through the open connection, or "(none)".
    static std::string OpenVersion(LocalDatabaseManager& db) {
        const auto rows = db.GetList<MasterVersions>("versions");
        return rows && !rows->empty() ? rows->front().version : "(none)";
    }

    std::string SavedHash() const { return SaveDataManager::Instance()->GetData(kFile); }
    // A running total, so tests either expect a number that includes the download of StartOnce or
    // compare with a count taken before.
    int Downloads() const { return server->ContentRequestCount(kFile); }

    // A completed first start: file A downloaded, its hash saved.
    void StartOnce() {
        auto db = NewManager();
        ASSERT_NO_FATAL_FAILURE(Initialize(*db));
        ASSERT_EQ(OpenVersion(*db), "A");
        // Closed before returning, so the following steps can overwrite or delete the file without
        // this connection being open on it.
        db->SQLiteClose();
    }

    std::map<std::string, std::string> published;
};

}  // namespace

TEST_F(LocalDatabaseStartup, TheFirstStartDownloadsOpensAndSavesTheHash) {
    ASSERT_FALSE(fs::exists(LocalFile()));
    ASSERT_EQ(SavedHash(), "");
    auto db = NewManager();
    ASSERT_NO_FATAL_FAILURE(Initialize(*db));
    EXPECT_EQ(server->MetadataRequestCount(kFile), 1);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_TRUE(db->IsConnected());
    EXPECT_EQ(OpenVersion(*db), "A");
    EXPECT_EQ(masterdatatest::ReadFile(LocalFile()), published["A"]);
    EXPECT_EQ(SavedHash(), HashOf("A"));
    EXPECT_EQ(db->RemoteMasterHash(), HashOf("A"));
}

TEST_F(LocalDatabaseStartup, AnUnchangedHashOpensTheFileWithoutDownloading) {
    ASSERT_NO_FATAL_FAILURE(StartOnce());
    auto db = NewManager();
    ASSERT_NO_FATAL_FAILURE(Initialize(*db));
    // One metadata request from StartOnce and one from this start: the hash is asked for each
    // time, and only the download is spared.
    EXPECT_EQ(server->MetadataRequestCount(kFile), 2);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(OpenVersion(*db), "A");
    EXPECT_EQ(SavedHash(), HashOf("A"));
}

TEST_F(LocalDatabaseStartup, AChangedHashOrAMissingFileDownloadsAgain) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string version;  // published and expected open afterwards
    };
    const std::vector<Case> cases = {
        {"new content", [this] { Publish("B"); }, "B"},
        {"saved hash differs only in letter case",
         [this] {
             // The hash comparison is exact: the same digest in capitals counts as changed, costs
             // one download and is saved again in lower case.
             std::string upper = HashOf("A");
             for (char& c : upper)
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             // A digest made of digits alone would have no letters to change, and the case would
             // then test nothing.
             ASSERT_NE(upper, HashOf("A"));
             SaveDataManager::Instance()->SaveData(kFile, upper);
         },
         "A"},
        {"file deleted by the clear-cache action", [this] { NewManager()->DeleteDownloadFile(); }, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves B on the server, so A is put back before each pass.
        ASSERT_NO_FATAL_FAILURE(Publish("A"));
        ASSERT_NO_FATAL_FAILURE(StartOnce());
        // Taken after StartOnce, which may download too, for instance when the pass before left B
        // on disk.
        const int before = Downloads();
        c.change();
        auto db = NewManager();
        ASSERT_NO_FATAL_FAILURE(Initialize(*db));
        EXPECT_EQ(Downloads(), before + 1);
        EXPECT_EQ(OpenVersion(*db), c.version);
        EXPECT_EQ(masterdatatest::ReadFile(LocalFile()), published[c.version]);
        EXPECT_EQ(SavedHash(), HashOf(c.version));
    }
}

TEST_F(LocalDatabaseStartup, AFailedMetadataRequestFailsTheStartUpAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartOnce());
    // With B published, a start that got past the failure would download it and alter the file,
    // the hash and the count.
    ASSERT_NO_FATAL_FAILURE(Publish("B"));
    struct Case {
        const char* name;
        std::function<void()> fault;
        const char* error;
    };
    // The order matters. ClearFaults undoes the first three cases but not the changed token in the
    // configuration, so later requests to a running server would get 401, and a stopped server
    // answers nothing at all. These two therefore come last, the stopped server after the token.
    const std::vector<Case> cases = {
        {"error status", [this] { server->SetMetadataFault(kFile, MetadataFault::ErrorStatus, 500); },
         "status 500"},
        {"not found", [this] { server->SetMetadataFault(kFile, MetadataFault::ErrorStatus, 404); },
         "status 404"},
        {"invalid JSON", [this] { server->SetMetadataFault(kFile, MetadataFault::InvalidJson); }, "not JSON"},
        {"wrong token",
         [this] {
             ApplicationConfig config = *ApplicationConfigManager::Instance()->ApplicationConfig();
             config.masterDataSettings.storageSettings.bucketAccessToken = "other-token";
             ApplicationConfigManager::Instance()->SetConfigs(config, config);
         },
         "status 401"},
        {"no server", [this] { server->Stop(); }, "ConnectionError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fault();
        auto db = NewManager();
        const std::string error = InitializeError(*db);
        EXPECT_NE(error.find("metadata"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(db->IsConnected());
        EXPECT_EQ(Downloads(), 1);
        EXPECT_EQ(masterdatatest::ReadFile(LocalFile()), published["A"]);
        EXPECT_EQ(SavedHash(), HashOf("A"));
        server->ClearFaults();
    }
}

TEST_F(LocalDatabaseStartup, AReplyWithoutAHashOpensTheExistingFile) {
    ASSERT_NO_FATAL_FAILURE(StartOnce());
    // B is on the server but its hash cannot be learned, so the start must settle for A and leave
    // the saved hash alone.
    ASSERT_NO_FATAL_FAILURE(Publish("B"));
    for (MetadataFault fault : {MetadataFault::NoContentHash, MetadataFault::NullBody}) {
        server->SetMetadataFault(kFile, fault);
        auto db = NewManager();
        ASSERT_NO_FATAL_FAILURE(Initialize(*db));
        EXPECT_EQ(Downloads(), 1);
        EXPECT_EQ(OpenVersion(*db), "A");
        EXPECT_FALSE(db->RemoteMasterHash().has_value());
        EXPECT_EQ(SavedHash(), HashOf("A"));
    }
}

TEST_F(LocalDatabaseStartup, AReplyWithoutAHashAndNoLocalFileDownloadsAndSavesAnEmptyHash) {
    server->SetMetadataFault(kFile, MetadataFault::NullBody);
    // The leftover hash describes no file on disk. It must be replaced, even by an empty one, or
    // the save data would claim a hash that the file just downloaded does not have.
    SaveDataManager::Instance()->SaveData(kFile, "old-hash");
    auto db = NewManager();
    ASSERT_NO_FATAL_FAILURE(Initialize(*db));
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(OpenVersion(*db), "A");
    EXPECT_EQ(SavedHash(), "");
}

TEST_F(LocalDatabaseStartup, AFailedDownloadKeepsThePreviousFileAndHash) {
    ASSERT_NO_FATAL_FAILURE(StartOnce());
    ASSERT_NO_FATAL_FAILURE(Publish("B"));
    struct Case {
        ContentFault fault;
        int status;
        const char* error;
    };
    for (Case c : {Case{ContentFault::Cut, 0, "DataProcessingError"},
                   Case{ContentFault::ErrorStatus, 503, "status 503"}}) {
        server->SetContentFault(kFile, c.fault, c.status);
        auto db = NewManager();
        const std::string error = InitializeError(*db);
        EXPECT_NE(error.find("download failed"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(db->IsConnected());
        EXPECT_EQ(masterdatatest::ReadFile(LocalFile()), published["A"]);
        EXPECT_EQ(SavedHash(), HashOf("A"));
        // Nothing but the kept file is left in the data folder, and it still opens.
        for (const auto& entry : fs::directory_iterator(fs::path(LocalFile()).parent_path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(kFile + ".tmp")) << entry.path();
        // The failed start must not spoil the manager either: it can still open the kept file.
        db->SQLiteConnection(LocalFile(), kStartupPassword);
        EXPECT_EQ(OpenVersion(*db), "A");
    }
    // The next start-up with a working download gets the new file.
    server->ClearFaults();
    auto db = NewManager();
    ASSERT_NO_FATAL_FAILURE(Initialize(*db));
    EXPECT_EQ(OpenVersion(*db), "B");
    EXPECT_EQ(SavedHash(), HashOf("B"));
}

TEST_F(LocalDatabaseStartup, APublishedFileThatIsNotTheDatabaseFailsTheStartUpAndKeepsThePreviousFile) {
    ASSERT_NO_FATAL_FAILURE(StartOnce());
    // The server announces the hash and size of what it serves: only reading the file tells.
    struct Case {
        const char* name;
        std::function<void()> publish;
    };
    const std::vector<Case> cases = {
        {"a service page",
         [this] {
             masterdatatest::WriteFile(cdn + "/" + kFile, "<html>service page, not a database</html>");
         }},
        {"garbage", [this] { masterdatatest::WriteFile(cdn + "/" + kFile, std::string(8192, '\x5a')); }},
        {"the first half of a database",
         [this] {
             // Publish first records the whole of B, then its first half overwrites the served
             // file; the map keeps the full bytes.
             ASSERT_NO_FATAL_FAILURE(Publish("B"));
             masterdatatest::WriteFile(cdn + "/" + kFile,
                                       published["B"].substr(0, published["B"].size() / 2));
         }},
        {"a database under another password",
         [this] { masterdatatest::BuildDatabase(cdn + "/" + kFile, Rows("B"), "other-password"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.publish();
        const int before = Downloads();
        auto db = NewManager();
        const std::string error = InitializeError(*db);
        EXPECT_NE(error.find("not the expected file"), std::string::npos) << error;
        // The download itself went through, so the refusal came after it, and the checks below
        // show that the received file had not replaced the old one.
        EXPECT_EQ(Downloads(), before + 1);
        EXPECT_FALSE(db->IsConnected());
        EXPECT_EQ(masterdatatest::ReadFile(LocalFile()), published["A"]);
        EXPECT_EQ(SavedHash(), HashOf("A"));
        for (const auto& entry : fs::directory_iterator(fs::path(LocalFile()).parent_path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(kFile + ".tmp")) << entry.path();
    }

    // A refused file must not block later starts: the saved hash is still that of A, so B is seen
    // as new and downloaded.
    ASSERT_NO_FATAL_FAILURE(Publish("B"));
    auto next = NewManager();
    ASSERT_NO_FATAL_FAILURE(Initialize(*next));
    EXPECT_EQ(OpenVersion(*next), "B");
    EXPECT_EQ(SavedHash(), HashOf("B"));
}

TEST_F(LocalDatabaseStartup, AFirstStartWhoseDownloadIsNotTheDatabaseLeavesNoFile) {
    masterdatatest::WriteFile(cdn + "/" + kFile, "<html>service page, not a database</html>");
    auto db = NewManager();
    EXPECT_NE(InitializeError(*db).find("not the expected file"), std::string::npos);
    // A refused download must not appear under the final name, where the next start would find it
    // as its local file.
    EXPECT_FALSE(fs::exists(LocalFile()));
    EXPECT_EQ(SavedHash(), "");
}

TEST_F(LocalDatabaseStartup, ADamagedLocalFileWithAnUnchangedHashIsDownloadedAgain) {
    ASSERT_NO_FATAL_FAILURE(StartOnce());
    // The saved hash still equals the server's, so the comparison alone would keep this file; the
    // start has to notice that it is no longer the database.
    masterdatatest::WriteFile(LocalFile(), std::string(4096, '\x5a'));
    auto db = NewManager();
    ASSERT_NO_FATAL_FAILURE(Initialize(*db));
    EXPECT_EQ(Downloads(), 2);
    EXPECT_EQ(OpenVersion(*db), "A");
    EXPECT_EQ(SavedHash(), HashOf("A"));
}

TEST_F(LocalDatabaseStartup, AStalledMetadataRequestFailsAtItsStallTimeout) {
    ASSERT_NO_FATAL_FAILURE(StartOnce());
    server->SetMetadataFault(kFile, MetadataFault::Stall);
    auto db = NewManager(std::chrono::seconds(1));
    const std::string error = InitializeError(*db);
    EXPECT_NE(error.find("ConnectionError"), std::string::npos) << error;
    EXPECT_FALSE(db->IsConnected());
    EXPECT_EQ(SavedHash(), HashOf("A"));
}

TEST_F(LocalDatabaseStartup, WithoutADownloadManagerTheDownloadFails) {
    // A single manager left over could let the download succeed, so each one found is destroyed
    // before the new start.
    for (auto* manager : engine::FindObjectsByType<Orvex::DownloadManager>())
        engine::Destroy(manager);
    engine::PlayerLoop::RunFrame();
    auto db = NewManager();
    EXPECT_NE(InitializeError(*db).find("no DownloadManager"), std::string::npos);
    EXPECT_FALSE(fs::exists(LocalFile()));
}
