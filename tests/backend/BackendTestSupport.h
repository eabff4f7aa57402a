#pragma once
// The back-end client as the game runs it, for tests: a manual frame clock, a root scene with
// the configuration, the facade and the local preferences, a fresh data folder, the bundled
// project configuration, and test doubles for the popup, the loading overlay and the maintenance
// timer (subsystems that are not part of the back-end client). Critical exceptions published to
// the hub are collected.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "LocalServerProcess.h"
#include "TempDirectory.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessManager.h"
#include "backend/core/DeviceManager.h"
#include "backend/core/IMaintenanceSchedule.h"
#include "backend/core/INetworkErrorPrompt.h"
#include "backend/core/IRequestIndicator.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/MasterDataConfigContext.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "core/save/LocalSaveManager.h"
#include "core/singletons/Installed.h"
#include "core/time/DateTimeContext.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/CompletionSource.h"

namespace backendtest {

// The critical answer codes and the class of the exception each is published as.
struct CriticalCode {
    int code;
    const std::type_info& type;
};
inline const std::vector<CriticalCode>& CriticalCodes() {
    static const std::vector<CriticalCode> codes = {
        {501, typeid(NotAllowedApplicationVersionException)},
        {502, typeid(NotAllowedMasterDataVersionException)},
        {503, typeid(InvalidVersionFormatException)},
        {504, typeid(KorvoPlayerBannedException)},
        {601, typeid(ChangedDateException)},
        {700, typeid(KorvoMaintenanceException)},
    };
    return codes;
}

// The network-error popup: counts its openings and stays open until the test answers it.
class FakeNetworkErrorPrompt final : public INetworkErrorPrompt {
  public:
    engine::Task<NetworkErrorChoice> ShowAsync(engine::CancellationToken token) override {
        ++shown;
        pending_ = engine::CompletionSource<NetworkErrorChoice>();
        return pending_->GetTask(std::move(token));
    }
    bool IsOpen() const { return pending_ && !pending_->IsCompleted(); }
    void Answer(NetworkErrorChoice choice) {
        ASSERT_TRUE(IsOpen()) << "the network-error popup is not open";
        pending_->TrySetResult(choice);
    }
    int shown = 0;

  private:
    std::optional<engine::CompletionSource<NetworkErrorChoice>> pending_;
};

class RecordingIndicator final : public IRequestIndicator {
  public:
    void SetBackKeyLocked(bool locked) override { backKey.push_back(locked); }
    void SetApiLoadingActive(bool active) override { loading.push_back(active); }
    std::vector<bool> backKey;
    std::vector<bool> loading;
};

class RecordingMaintenance final : public IMaintenanceSchedule {
  public:
    void UpdateMaintenanceTime(std::int64_t maintenanceUnixTime) override {
        times.push_back(maintenanceUnixTime);
    }
    std::vector<std::int64_t> times;
};

class BackendClientTest : public testing::Test {
  protected:
    void SetUp() override {
        clock_ = &engine::PlayerLoop::ResetForTests();
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath(data_.Path());
        engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Root");
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        configManager_ = managers->AddComponent<ApplicationConfigManager>("");
        facade_ = managers->AddComponent<ServerAccessManager>();
        managers->AddComponent<LocalSaveManager>();
        SetBackendUrl("http://127.0.0.1:9/api/");
        masterDataInstall_.emplace(std::make_shared<MasterDataConfigContext>());
        ProjectDefinition::LoadProjectConfig();

        AuthAccessManager::Destroy();
        DeviceManager::Destroy();
        PlayerDataManager::Destroy();
        facade_->SetRequestIndicator(indicator_);
        Published().clear();
        ExceptionHandler<KorvoCriticalException>::RaiseEvent(
            ExceptionHandler<KorvoCriticalException>::HandleException(&Record));
    }

    void TearDown() override {
        ExceptionHandler<KorvoCriticalException>::RemoveEvent(
            ExceptionHandler<KorvoCriticalException>::HandleException(&Record));
        engine::PlayerLoop::ResetForTests();
        AuthAccessManager::Destroy();
        DeviceManager::Destroy();
        PlayerDataManager::Destroy();
        masterDataInstall_.reset();
        ProjectDefinition::ProjectConfig.reset();
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath("");
    }

    void SetBackendUrl(const std::string& url) {
        ApplicationConfig config;
        config.SetBackendUrl(url);
        configManager_->SetConfigs(config, config);
    }
    // The real korvo-server on free ports, the client's back end (server_).
    void StartLocalServer() {
        server_ = std::make_unique<testsupport::LocalServerProcess>(KORVO_SERVER_BINARY);
        ASSERT_GT(server_->BackendPort(), 0);
        SetBackendUrl(server_->BackendUrl());
    }

    // One frame after the clock moved by `seconds`.
    void Frame(double seconds = 0) {
        clock_->Advance(seconds);
        engine::PlayerLoop::RunFrame();
    }

    // Runs frames (the clock moving by `secondsPerFrame` each) until `done` holds; answers from
    // the network take real time, so frames run until then. The deadline only keeps a broken test
    // from hanging; it measures nothing.
    bool FramesUntil(const std::function<bool()>& done, double secondsPerFrame = 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(secondsPerFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    template <class T>
    bool Finish(engine::Task<T>& task, double secondsPerFrame = 0) {
        return FramesUntil([&task] { return task.IsCompleted(); }, secondsPerFrame);
    }

    static std::vector<std::shared_ptr<const KorvoCriticalException>>& Published() {
        static std::vector<std::shared_ptr<const KorvoCriticalException>> published;
        return published;
    }

    testsupport::TempDirectory data_;
    engine::ManualClock* clock_ = nullptr;
    ApplicationConfigManager* configManager_ = nullptr;
    ServerAccessManager* facade_ = nullptr;
    // Set by StartLocalServer.
    std::unique_ptr<testsupport::LocalServerProcess> server_;
    std::shared_ptr<FakeNetworkErrorPrompt> prompt_ = std::make_shared<FakeNetworkErrorPrompt>();
    std::shared_ptr<RecordingIndicator> indicator_ = std::make_shared<RecordingIndicator>();
    std::shared_ptr<RecordingMaintenance> maintenance_ = std::make_shared<RecordingMaintenance>();
    Installed<INetworkErrorPrompt>::Scope promptInstall_{prompt_};
    Installed<IMaintenanceSchedule>::Scope maintenanceInstall_{maintenance_};
    std::optional<Installed<MasterDataConfigContext>::Scope> masterDataInstall_;
    // The responses stamp this clock, not the process's.
    Installed<DateTimeContext>::Scope clockInstall_{std::make_shared<DateTimeContext>()};

  private:
    static void Record(const ExceptionHandler<KorvoCriticalException>::ExceptionPtr& exception) {
        Published().push_back(exception);
    }
};

// The message of the exception a task ended with; empty when it ended without one.
template <class T>
std::string FailureOf(engine::Task<T>& task) {
    try {
        task.GetResult();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace backendtest
