#pragma once
// The real start-up of a master-data load for tests: a content server on 127.0.0.1 publishing the
// database file, a scene with the configuration, download and master-data managers, the config
// contexts and a fresh data folder. Databases are built through the real builder: the sample
// (the schema and the committed row files, plus an optional SQL patch) or a fixture of given rows.
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ContentServer.h"
#include "LogCapture.h"
#include "MasterDataTestSupport.h"
#include "MasterDatabaseBuilder.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/AssetCrateConfigContext.h"
#include "core/configuration/ConfigContextInitializer.h"
#include "core/configuration/MasterDataConfigContext.h"
#include "core/singletons/Installed.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Task.h"
#include "masterdata/DownloadManager.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataManager.h"

namespace masterdatatest {

inline const std::string kMasterFile(Orvex::LocalDatabaseManager::MasterFileName);

// Builds a database at `output` from the generated schema, `rowFiles` in order and then `patchSql`.
inline void BuildWithRows(const std::string& output, std::vector<std::string> rowFiles,
                          const std::string& patchSql, const std::string& password) {
    const std::string patch = output + ".patch.sql";
    WriteFile(patch, patchSql);
    rowFiles.push_back(patch);
    masterdata_build::BuildOptions options;
    options.schemaPath = KORVO_MASTERDATA_SCHEMA_SQL;
    options.rowFiles = std::move(rowFiles);
    options.outputPath = output;
    options.password = password;
    std::string error;
    ASSERT_TRUE(masterdata_build::BuildMasterDatabase(options, &error)) << error;
    std::filesystem::remove(patch);
}

// The committed row files of the sample database, in build order.
inline std::vector<std::string> SampleRowFiles() {
    return masterdata_build::RowFilesIn(std::string(KORVO_SOURCE_DIR) + "/content/masterdata/rows");
}

class MasterDataStartup : public testing::Test {
  protected:
    // What ConfigContextInitializer installs goes with the test.
    Installed<MasterDataConfigContext>::Scope masterDataInstall_{nullptr};
    Installed<AssetCrateConfigContext>::Scope assetsInstall_{nullptr};
    void SetUp() override {
        engine::PlayerLoop::ResetForTests();
        engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Root");

        std::filesystem::create_directories(cdn);
        localserver::ContentServerOptions options;
        options.contentDirectory = cdn;
        options.environment = "test-env";
        options.bucket = "test-bucket";
        options.token = "test-token";
        server = std::make_unique<localserver::ContentServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;

        ApplicationConfig config;
        config.contentDeliveryBaseUrl = server->BaseUrl();
        config.masterDataSettings.storageSettings = {"test-project", "test-bucket", "test-env", "test-token"};
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<ApplicationConfigManager>("")->SetConfigs(config, config);
        managers->AddComponent<Orvex::DownloadManager>();
        manager = managers->AddComponent<MasterDataManager>();
        ConfigContextInitializer::Initialize();
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        if (server) server->Stop();
    }

    std::string PublishedPath() const { return cdn + "/" + kMasterFile; }
    std::string LocalFile() const { return engine::Application::persistentDataPath() + "/" + kMasterFile; }

    // Publishes the sample database with `patchSql` run after the committed rows.
    void PublishSample(const std::string& patchSql = "",
                       const std::string& password = KORVO_MASTERDATA_PASSWORD) {
        ASSERT_NO_FATAL_FAILURE(BuildWithRows(PublishedPath(), SampleRowFiles(), patchSql, password));
    }
    // Publishes a database holding only the rows of `rowsSql`.
    void PublishRows(const std::string& rowsSql, const std::string& password = KORVO_MASTERDATA_PASSWORD) {
        ASSERT_NO_FATAL_FAILURE(BuildWithRows(PublishedPath(), {}, rowsSql, password));
    }
    void PublishBytes(const std::string& bytes) { WriteFile(PublishedPath(), bytes); }

    // Runs the frame loop until the task has ended. The deadline only keeps a broken test from hanging.
    template <class T>
    static bool Drive(engine::Task<T>& task) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            engine::PlayerLoop::RunFrame();
            std::this_thread::yield();
        }
        return task.IsCompleted();
    }

    // Runs the load to its end (through the database options when given, else the real path);
    // the error it ended with, or null.
    std::exception_ptr Load(std::optional<std::string> password = KORVO_MASTERDATA_PASSWORD) {
        std::optional<engine::Task<void>> task;
        if (password) {
            Orvex::LocalDatabaseOptions options;
            options.password = *password;
            task.emplace(manager->InitializeAsync(options));
        } else {
            task.emplace(manager->InitializeAsync());
        }
        EXPECT_TRUE(Drive(*task)) << "the load did not end";
        if (!task->IsCompleted()) return std::make_exception_ptr(std::runtime_error("the load did not end"));
        try {
            task->GetResult();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    static std::string Message(const std::exception_ptr& error) {
        if (!error) return "(no error)";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "(not a std::exception)";
        }
    }

    // Open descriptors of this process on the file at `path`.
    static int OpenDescriptorsOn(const std::string& path) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path target = fs::weakly_canonical(path, ec);
        int count = 0;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd", ec)) {
            std::error_code linkError;
            const fs::path link = fs::read_symlink(entry.path(), linkError);
            if (!linkError && link == target) ++count;
        }
        return count;
    }

    TempDataDirectory dir;
    std::string cdn = dir / "cdn";
    std::unique_ptr<localserver::ContentServer> server;
    MasterDataManager* manager = nullptr;
};

// A sample database patched so that a row names another table's id: the load refuses it naming
// table, row and column, or (`named` empty) goes through.
struct ReferenceCase {
    const char* patch;
    const char* named;
};

class ReferenceLoad : public MasterDataStartup, public testing::WithParamInterface<ReferenceCase> {
  protected:
    // Publishes the patched sample and loads it; the refusal's message, or empty when it loaded.
    std::string LoadExpectingTheNamedRefusal() {
        PublishSample(GetParam().patch);
        if (HasFatalFailure()) return {};
        const std::string named = GetParam().named;
        std::optional<testsupport::LogCapture> log;
        if (!named.empty()) log.emplace(std::vector<std::string>{named});
        const std::exception_ptr error = Load();
        if (named.empty()) {
            EXPECT_EQ(error, nullptr) << Message(error);
            return {};
        }
        const std::string message = Message(error);
        EXPECT_NE(message.find(named), std::string::npos) << message;
        return message;
    }
};

}  // namespace masterdatatest
