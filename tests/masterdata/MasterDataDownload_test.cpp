// The master-data download against a content-delivery service that answers badly: a real HTTP
// server on 127.0.0.1 whose metadata announces the genuine new file while its content route sends
// something else. Whatever arrives, the previous file and its saved hash stay until a download
// that is the announced file.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "LoopbackServer.h"
#include "MasterDataTestSupport.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/AssetCrateConfigContext.h"
#include "core/configuration/ConfigContextInitializer.h"
#include "core/configuration/MasterDataConfigContext.h"
#include "core/save/SaveDataManager.h"
#include "core/singletons/Installed.h"
#include "engine/crypto/Digest.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "masterdata/DownloadManager.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/AppTables.h"

using KorvoMasterData::MasterVersions;
using Orvex::LocalDatabaseManager;
using Orvex::SaveDataManager;

namespace {

namespace fs = std::filesystem;

// Both databases are built with this password and NewManager opens them with it, so the two uses
// must agree.
constexpr const char* kDownloadPassword = "download-password";
// One name in three roles: the path in the metadata record, the local file name and the key under
// which the hash is saved.
const std::string kFile(LocalDatabaseManager::MasterFileName);
// The environment and bucket in this path must equal those given to storageSettings in SetUp, or
// the client's requests miss the routes registered here.
const std::string kRelease =
    "/client_api/v1/environments/test-env/buckets/test-bucket/release_by_badge/latest";

// How the content route answers.
enum class Body {
    Genuine,           // the file, with its Content-Length
    Html,              // a service page with status 200
    Garbage,           // bytes of the file's size that are not the file
    CutWithLength,     // half the file under the full Content-Length, then the connection closes
    CutWithoutLength,  // half the file, no Content-Length, then the connection closes (a clean end)
    FlippedBit,        // the file with one bit changed
    Endless,           // chunks of zeros without end (bounded here only to keep a broken client from
                       // running forever)
    Trickle,           // the file under its Content-Length, one byte every 50 ms
};

// Puts a start-up in the state where an old database and its hash are already stored while the
// service announces a new one. A test picks what is announced (hash, size) and what is sent
// (body), runs a start-up through NewManager and InitializeError, then looks at the file, the
// saved hash and the open database.
class MasterDataDownload : public testing::Test {
  protected:
    // What ConfigContextInitializer installs goes with the test.
    Installed<MasterDataConfigContext>::Scope masterDataInstall_{nullptr};
    Installed<AssetCrateConfigContext>::Scope assetsInstall_{nullptr};
    // The order matters: the files must exist before their hash and size can be announced, the
    // server must run before its address goes into the config, and the config must be set before
    // the contexts are initialized from it.
    void SetUp() override {
        engine::PlayerLoop::ResetForTests();
        engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Root");

        ASSERT_NO_FATAL_FAILURE(
            masterdatatest::BuildDatabase(dir / "old.sqlite",
                                          "INSERT INTO versions (id, type, version) VALUES "
                                          "(1, 'masterdata', 'old');",
                                          kDownloadPassword));
        ASSERT_NO_FATAL_FAILURE(
            masterdatatest::BuildDatabase(dir / "new.sqlite",
                                          "INSERT INTO versions (id, type, version) VALUES "
                                          "(1, 'masterdata', 'new');",
                                          kDownloadPassword));
        oldFile = masterdatatest::ReadFile(dir / "old.sqlite");
        newFile = masterdatatest::ReadFile(dir / "new.sqlite");
        // By default the announcement is true to the new file. Tests overwrite these two members
        // to announce something else.
        hash = engine::crypto::Sha256HexLower(newFile);
        size = static_cast<std::int64_t>(newFile.size());

        // The handler reads hash and size at request time, so a test can change them between
        // start-ups without restarting the server. An empty optional leaves its key out of the
        // record.
        server.server().Get(kRelease + "/entry_by_path/",
                            [this](const httplib::Request&, httplib::Response& res) {
                                nlohmann::json record = {{"path", kFile}};
                                if (hash) record["content_hash"] = *hash;
                                if (size) record["content_size"] = *size;
                                res.set_content(record.dump(), "application/json");
                            });
        server.server().Get(kRelease + "/entry_by_path/content/",
                            [this](const httplib::Request&, httplib::Response& res) { Serve(res); });
        server.Start();

        ApplicationConfig config;
        config.contentDeliveryBaseUrl = server.Url("");
        config.masterDataSettings.storageSettings = {"test-project", "test-bucket", "test-env", "test-token"};
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<ApplicationConfigManager>("")->SetConfigs(config, config);
        managers->AddComponent<Orvex::DownloadManager>();
        ConfigContextInitializer::Initialize();

        // A previous start-up left the old file and its hash.
        masterdatatest::WriteFile(LocalFile(), oldFile);
        // The saved hash belongs to the old file and so differs from the announced one, which
        // gives the start-up something to download.
        SaveDataManager::Instance()->SaveData(kFile, OldHash());
    }
    void TearDown() override {
        // Raised before the server is stopped, so that an Endless or Trickle provider still
        // sending ends at its next call.
        stopping = true;
        server.Stop();
        engine::PlayerLoop::ResetForTests();
    }

    // Runs on a server thread. The content providers set here are called after this method has
    // returned, which is why they capture `half` by value and otherwise reach only members of the
    // fixture.
    void Serve(httplib::Response& res) {
        const std::string half = newFile.substr(0, newFile.size() / 2);
        switch (body) {
            case Body::Genuine:
                res.set_content(newFile, "application/octet-stream");
                return;
            case Body::Html:
                res.set_content("<html><body>Service temporarily unavailable</body></html>", "text/html");
                return;
            case Body::Garbage:
                // The size equals the announced one, so a length check passes and the content
                // itself has to give the body away.
                res.set_content(std::string(newFile.size(), '\x5a'), "application/octet-stream");
                return;
            case Body::FlippedBit: {
                // One bit changes three quarters of the way in. The length and the start of the
                // file stay right, so neither a size check nor a look at the first bytes would
                // notice.
                std::string flipped = newFile;
                flipped[flipped.size() * 3 / 4] ^= 0x10;
                res.set_content(flipped, "application/octet-stream");
                return;
            }
            case Body::CutWithLength:
                res.set_content_provider(newFile.size(), "application/octet-stream",
                                         [half](size_t offset, size_t, httplib::DataSink& sink) {
                                             // Once the half is sent, false aborts the response.
                                             // The client was promised the full Content-Length and
                                             // sees the connection close early.
                                             if (offset >= half.size()) return false;
                                             return sink.write(half.data() + offset, half.size() - offset);
                                         });
                return;
            case Body::CutWithoutLength:
                // Without a length or chunks the body ends when the connection closes: no error for HTTP.
                res.set_content_provider("application/octet-stream",
                                         [half](size_t offset, httplib::DataSink& sink) {
                                             // The first call sends the half; when the offset has
                                             // reached its end, done() finishes the body.
                                             // Returning true there too keeps this a normal end,
                                             // where false would abort the response.
                                             if (offset < half.size()) {
                                                 sink.write(half.data() + offset, half.size() - offset);
                                             } else {
                                                 sink.done();
                                             }
                                             return true;
                                         });
                return;
            case Body::Endless:
                res.set_chunked_content_provider("application/octet-stream",
                                                 [this](size_t offset, httplib::DataSink& sink) {
                                                     static const std::string zeros(64 * 1024, '\0');
                                                     // The client's limit of 1048576 bytes is passed by
                                                     // the 17th chunk of 65536 bytes, so a working client
                                                     // hangs up long before this bound of 512 MiB.
                                                     if (stopping || offset > (512u << 20)) return false;
                                                     return sink.write(zeros.data(), zeros.size());
                                                 });
                return;
            case Body::Trickle:
                res.set_content_provider(newFile.size(), "application/octet-stream",
                                         [this](size_t offset, size_t, httplib::DataSink& sink) {
                                             // At 50 ms a byte, the 2 seconds NewManager allows
                                             // let through about 40 bytes, far less than a
                                             // database file. The connection is never idle for
                                             // long, so a limit on the whole download has to end
                                             // it.
                                             std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                             if (stopping) return false;
                                             return sink.write(newFile.data() + offset, 1);
                                         });
                return;
        }
    }

    // Gives each start-up a fresh manager with tight limits: 1 MiB, which the genuine file must
    // stay under and which one expected error quotes as 1048576, and 2 seconds, which keeps the
    // endless and trickling bodies short.
    std::unique_ptr<LocalDatabaseManager> NewManager() {
        Orvex::LocalDatabaseOptions options;
        options.password = kDownloadPassword;
        options.downloadMaxBytes = 1u << 20;
        options.downloadTimeLimit = std::chrono::seconds(2);
        return std::make_unique<LocalDatabaseManager>(options);
    }

    // The message of the error InitializeAsync ends with; empty when it succeeds.
    std::string InitializeError(LocalDatabaseManager& db) {
        // The task advances on the frames run below by this thread, while the server answers on
        // its own. Waiting without running frames would leave it unfinished.
        engine::Task<void> task = db.InitializeAsync();
        // The deadline only keeps a broken test from hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            engine::PlayerLoop::RunFrame();
            std::this_thread::yield();
        }
        // This text is not empty and lacks the word "download", so a hang fails the tests that
        // expect success as well as those that expect a download error.
        if (!task.IsCompleted()) return "the start-up did not end";
        try {
            // Rethrows the error the task ended with. Exceptions other than std::runtime_error are
            // not turned into text and fail the test directly.
            task.GetResult();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

    // Tells which database is open, since the two differ in the version of their one row. A
    // missing or empty table reads as "(none)", which matches neither.
    static std::string OpenVersion(LocalDatabaseManager& db) {
        const auto rows = db.GetList<MasterVersions>("versions");
        return rows && !rows->empty() ? rows->front().version : "(none)";
    }

    // The previous file and hash are in place, nothing else is in the data folder, the file opens.
    void ExpectThePreviousFileKept() {
        // Compared inside EXPECT_TRUE, so a failure prints the message and not the bytes of two
        // databases.
        EXPECT_TRUE(masterdatatest::ReadFile(LocalFile()) == oldFile) << "the previous file was replaced";
        EXPECT_EQ(SaveDataManager::Instance()->GetData(kFile), OldHash());
        // A leftover of a failed download is recognised by its name, the file name followed by
        // ".tmp" and anything after it.
        for (const auto& entry : fs::directory_iterator(fs::path(LocalFile()).parent_path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(kFile + ".tmp")) << entry.path();
    }

    std::string LocalFile() const { return engine::Application::persistentDataPath() + "/" + kFile; }
    std::string OldHash() const { return engine::crypto::Sha256HexLower(oldFile); }

    masterdatatest::TempDataDirectory dir;
    testsupport::LoopbackServer server;
    std::string oldFile, newFile;
    // What the metadata announces; none: the key is left out.
    std::optional<std::string> hash;
    std::optional<std::int64_t> size;
    // Atomic, as is `stopping`, because the test thread writes them while server threads may be
    // reading.
    std::atomic<Body> body{Body::Genuine};
    std::atomic<bool> stopping{false};
};

}  // namespace

TEST_F(MasterDataDownload, TheGenuineFileReplacesThePreviousOneAndItsHashIsSaved) {
    auto db = NewManager();
    EXPECT_EQ(InitializeError(*db), "");
    EXPECT_EQ(OpenVersion(*db), "new");
    EXPECT_EQ(db->RemoteContentSize(), newFile.size());
    // The saved hash has moved on from the old file's to the announced one, together with the
    // file.
    EXPECT_EQ(SaveDataManager::Instance()->GetData(kFile), *hash);
}

// Runs all cases on one fixture. That works because a failed start-up must leave the old file and
// hash as they were, so each case begins where the one before began; ExpectThePreviousFileKept
// checks this after every case.
TEST_F(MasterDataDownload, ABodyThatIsNotTheAnnouncedFileFailsTheStartUpAndKeepsThePreviousFile) {
    struct Case {
        const char* name;
        Body body;
        bool announceSize;
        bool announceSha256;  // otherwise an opaque hash: only the database check is left
        const char* error;
    };
    // The expected texts show which check stops a body: first the length, then the SHA-256, and
    // with neither to go by, the check that the file is the expected database. A half file with no
    // Content-Length fails on size if one is announced, on the hash if only that is, and otherwise
    // on the database check. The 57 bytes are the length of the page in Serve, so the two change
    // together.
    const Case kCases[] = {
        {"a service page", Body::Html, true, true, "the response announces 57 bytes, the content size is"},
        {"a service page, nothing announced", Body::Html, false, false, "not the expected file"},
        {"garbage", Body::Garbage, true, true, "SHA-256 of the body"},
        {"garbage, no hash", Body::Garbage, true, false, "not the expected file"},
        {"a flipped bit", Body::FlippedBit, true, true, "SHA-256 of the body"},
        {"cut under a Content-Length", Body::CutWithLength, true, true, "DataProcessingError"},
        {"cut without a length", Body::CutWithoutLength, true, true, "the announced content size is"},
        {"cut without a length, no size", Body::CutWithoutLength, false, true, "SHA-256 of the body"},
        {"cut without a length, nothing announced", Body::CutWithoutLength, false, false,
         "not the expected file"},
        {"an endless body", Body::Endless, true, true, "longer than"},
        {"an endless body, no size", Body::Endless, false, true,
         "longer than 1048576 bytes (the download limit)"},
        {"a trickle", Body::Trickle, true, true, "timed out"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        body = c.body;
        // The opaque text does not have the form of a SHA-256, so there is no digest to hold the
        // body against.
        hash = c.announceSha256 ? engine::crypto::Sha256HexLower(newFile) : "opaque-version-7";
        size = c.announceSize ? std::optional<std::int64_t>(newFile.size()) : std::nullopt;
        auto db = NewManager();
        const std::string error = InitializeError(*db);
        // Two parts are required: the error names the download as what failed, and it carries the
        // reason of this case.
        EXPECT_NE(error.find("download"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(db->IsConnected());
        ExpectThePreviousFileKept();
        // Opened by hand, as the failed start-up left no connection. Reading "old" shows that the
        // kept file still works as a database.
        db->SQLiteConnection(LocalFile(), kDownloadPassword);
        EXPECT_EQ(OpenVersion(*db), "old");
    }
    // The next start-up with a good answer gets the new file.
    body = Body::Genuine;
    // The failures before it must not stand in the way: a fresh manager, with the announcement of
    // the last case still in place, takes the new file.
    auto db = NewManager();
    EXPECT_EQ(InitializeError(*db), "");
    EXPECT_EQ(OpenVersion(*db), "new");
}

TEST_F(MasterDataDownload, AnUppercaseSha256IsTheSameHash) {
    std::string upper = engine::crypto::Sha256HexUpper(newFile);
    hash = upper;
    auto db = NewManager();
    EXPECT_EQ(InitializeError(*db), "");
    EXPECT_EQ(OpenVersion(*db), "new");
    // The hash is saved in the spelling the service announced, not converted to lowercase.
    EXPECT_EQ(SaveDataManager::Instance()->GetData(kFile), upper);
}
