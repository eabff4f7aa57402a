#pragma once
// The title's start-up sequence on the scene flow against the real local back end (korvo-server):
// the real popups, the loading overlay and the scene loader, a title screen object ready to be
// tapped, and helpers that run frames until something shows.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LocalServerProcess.h"
#include "LogCapture.h"
#include "SceneFlowFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessManager.h"
#include "backend/core/DeviceManager.h"
#include "backend/core/INetworkErrorPrompt.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/MasterDataConfigContext.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/device/TouchIntervalManager.h"
#include "core/errors/KorvoCriticalExceptionHandler.h"
#include "core/singletons/Installed.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/task/CompletionSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "masterdata/DownloadManager.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/common/ApplicationInitializeFailedPopup.h"
#include "outgame/common/InterruptionConfirmPopup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "startup/popups/StartupPopupComponents.h"
#include "startup/popups/StartupPopupNeighbours.h"
#include "startup/popups/TermsOfServicePopup.h"
#include "startup/title/TitleBackendNeighbours.h"
#include "startup/title/TitleNeighbours.h"
#include "startup/title/TitleScreenObject.h"

namespace startuptest {

using Category = PopupDefinition::PopupCategory;

// The back end's network-error prompt: counts its openings and answers "back to the title".
class GiveUpPrompt final : public INetworkErrorPrompt {
  public:
    engine::Task<NetworkErrorChoice> ShowAsync(engine::CancellationToken) override {
        ++shown;
        co_return NetworkErrorChoice::BackToTitle;
    }
    int shown = 0;
};

// The later subsystems' least services, recording the tutorial starts and the solo restarts; the
// tutorial start throws when asked to.
class RecordingNeighbours final : public ITitleNeighbours {
  public:
    std::int32_t GetTutorialProgress() override { return fallback_.GetTutorialProgress(); }
    engine::Task<void> SkipTutorialIfNeeded() override { return fallback_.SkipTutorialIfNeeded(); }
    engine::Task<bool> StartFirstQuestTutorialIfNeeded() override {
        ++tutorialStarts;
        if (tutorialThrows) throw std::runtime_error("the tutorial quest could not start");
        return fallback_.StartFirstQuestTutorialIfNeeded();
    }
    void ClearCalledHomeApi() override { fallback_.ClearCalledHomeApi(); }
    void HideLoopText() override { fallback_.HideLoopText(); }
    bool PrepareSoloRestart(std::int32_t questId, std::int32_t) override {
        restarts.push_back(questId);
        return true;
    }

    bool tutorialThrows = false;
    int tutorialStarts = 0;
    std::vector<std::int32_t> restarts;

  private:
    DefaultTitleNeighbours fallback_;
};

class TitleSequenceTest : public SceneFlowTest {
  protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        if (HasFatalFailure()) return;
        if (std::getenv("KORVO_TEST_ECHO")) engine::Debug::SetEchoToStderr(true);
        engine::PlayerPrefs::ResetForTests();
        RegisterStartupPopups(popupTable_);
        server_ =
            std::make_unique<testsupport::LocalServerProcess>(KORVO_SERVER_BINARY, "", serverArguments_);
        ASSERT_GT(server_->BackendPort(), 0);
        ASSERT_NO_FATAL_FAILURE(LoadRoot());
        engine::GameObject* backend = engine::GameObject::Create("Backend");
        ApplicationConfig config;
        config.SetBackendUrl(server_->BackendUrl());
        // Nothing listens on the discard port: the master-data download is refused.
        config.contentDeliveryBaseUrl = "http://127.0.0.1:9/";
        backend->AddComponent<ApplicationConfigManager>("")->SetConfigs(config, config);
        facade_ = backend->AddComponent<ServerAccessManager>();
        backend->AddComponent<Orvex::DownloadManager>();
        backend->AddComponent<MasterDataManager>();
        masterDataInstall_.emplace(std::make_shared<MasterDataConfigContext>());
        ProjectDefinition::LoadProjectConfig();
        AuthAccessManager::Destroy();
        DeviceManager::Destroy();
        PlayerDataManager::Destroy();
        for (int i = 0; i < 20 && loader_->GetCurrentSceneName() != SceneLoader::SceneName::Title; ++i)
            Frame();
        Frame();
        ASSERT_TRUE(SceneLoader::HasScene(SceneLoader::SceneName::Title));
        title_ = engine::GameObject::Create("TitleScreen")->AddComponent<TitleScreenObject>();
        title_->Initialize();
        // The buttons wait for the review check, whose address nothing answers.
        ASSERT_TRUE(FramesUntil([this] { return title_->CanClickButton(); }));
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        AuthAccessManager::Destroy();
        DeviceManager::Destroy();
        PlayerDataManager::Destroy();
        masterDataInstall_.reset();
        ProjectDefinition::ProjectConfig.reset();
        engine::PlayerPrefs::ResetForTests();
        SceneFlowTest::TearDown();
    }

    template <class T>
    T* WaitForPopup(Category category) {
        T* popup = nullptr;
        EXPECT_TRUE(FramesUntil([&] { return (popup = popups_->GetOpenningPopup<T>(category)) != nullptr; }))
            << "popup " << static_cast<int>(category) << " did not open";
        Frames(40);  // its opening animation
        return popup;
    }
    // A player's tap: it comes a tap interval of game time after the one before, as the shared
    // interval refuses a sooner one whatever the frames in between took.
    void Click(KorvoButton* button) {
        ASSERT_NE(button, nullptr);
        const TouchIntervalManager* interval = TouchIntervalManager::Instance();
        if (interval) Frames(static_cast<int>(std::ceil(interval->onClickInterval * 60.0f)) + 1);
        engine::PointerEventData event;
        button->OnPointerDown(event);
        button->OnPointerUp(event);
        button->OnPointerClick(event);
    }
    // The text of the start-up failure popup, once it is open; empty when none opened.
    std::string FailureText() {
        auto* popup =
            WaitForPopup<ApplicationInitializeFailedPopup>(Category::ApplicationInitializeFailedPopup);
        return popup && popup->text ? popup->text->text() : std::string();
    }
    bool LoginBlocked() const { return backKey_->isLoginInProgress.IsSet(); }
    std::string Seed(nlohmann::json seed) {
        seed["deviceId"] = DeviceManager::Instance()->GetDeviceID();
        return server_->Seed(seed);
    }

    // More arguments of korvo-server (its content buckets), set by a derived fixture before SetUp.
    std::vector<std::string> serverArguments_;
    std::unique_ptr<testsupport::LocalServerProcess> server_;
    std::shared_ptr<GiveUpPrompt> prompt_ = std::make_shared<GiveUpPrompt>();
    Installed<INetworkErrorPrompt>::Scope promptInstall_{prompt_};
    FacadeTermsBackend terms_;
    Installed<ITermsOfServiceBackend>::Scope termsInstall_{terms_};
    ServerAccessManager* facade_ = nullptr;
    TitleScreenObject* title_ = nullptr;
    std::optional<Installed<MasterDataConfigContext>::Scope> masterDataInstall_;
};

}  // namespace startuptest
