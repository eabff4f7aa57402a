#pragma once
// The scene flow on a root scene "GameMain" holding the camera, the asset facade, the back key,
// the loading overlay and the scene loader; local scenes from the content folder's templates
// (Title replaced by a small scene of its own camera), assets in a temporary folder, and an
// out-game audio loader that records what it is asked and finishes each load after a number of
// frames.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AssetCrateFixture.h"
#include "assets/AssetCrateManager.h"
#include "core/CoreComponents.h"
#include "core/device/AndroidBackKeyManager.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Waits.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "startup/IOutGameAudioLoader.h"
#include "startup/LoadingSceneManager.h"
#include "startup/LocalScenes.h"
#include "startup/SceneLoader.h"
#include "startup/SceneLoaderChildCamera.h"
#include "startup/SceneLoadingProgressHandler.h"
#include "startup/StartupComponents.h"

namespace startuptest {

using Journal = std::vector<std::string>;

class RecordingAudioLoader : public IOutGameAudioLoader {
  public:
    explicit RecordingAudioLoader(Journal& journal) : journal_(journal) {}

    std::vector<OutGameBgmKind> bgm = {KorvoAudioDefinition::OutGameBGMDefs::Kind::Home,
                                       KorvoAudioDefinition::OutGameBGMDefs::Kind::HomeMyRoom};
    std::vector<OutGameJingleKind> jingles = {3};
    std::vector<OutGameSoundKind> sounds = {5};
    // Frames each load takes.
    int loadFrames = 1;

    std::optional<std::vector<OutGameBgmKind>> GetOutGameBgmKindList() override { return bgm; }
    std::optional<std::vector<OutGameJingleKind>> GetOutGameJingleKindList() override { return jingles; }
    std::optional<std::vector<OutGameSoundKind>> GetOutGameSoundKindList() override { return sounds; }

    engine::Task<void> LoadOutGameBgmSingleAsync(OutGameBgmKind kind,
                                                 engine::CancellationToken token) override {
        return Load("bgm", static_cast<int>(kind), token);
    }
    engine::Task<void> LoadOutGameJingleSingleAsync(OutGameJingleKind kind,
                                                    engine::CancellationToken token) override {
        return Load("jingle", kind, token);
    }
    engine::Task<void> LoadOutGameSoundSingleAsync(OutGameSoundKind kind,
                                                   engine::CancellationToken token) override {
        return Load("sound", kind, token);
    }
    engine::Task<void> LoadOutGameVoiceSingleAsync(OutGameCharacterVoiceKind kind,
                                                   engine::CancellationToken token) override {
        return Load("voice", kind, token);
    }
    void UnloadOutGameBgmBatch(const std::vector<OutGameBgmKind>& kinds) override {
        std::vector<int> numbers;
        for (OutGameBgmKind kind : kinds)
            numbers.push_back(static_cast<int>(kind));
        Unload("bgm", numbers);
    }
    void UnloadOutGameJingleBatch(const std::vector<OutGameJingleKind>& kinds) override {
        Unload("jingle", kinds);
    }
    void UnloadOutGameSoundBatch(const std::vector<OutGameSoundKind>& kinds) override {
        Unload("sound", kinds);
    }
    void UnloadOutGameVoiceBatch(const std::vector<OutGameCharacterVoiceKind>& kinds) override {
        Unload("voice", kinds);
    }

  private:
    engine::Task<void> Load(std::string group, int kind, engine::CancellationToken token) {
        journal_.push_back("load " + group + " " + std::to_string(kind));
        co_await engine::DelayFrame(loadFrames, engine::PlayerLoopTiming::Update, token);
    }
    void Unload(const std::string& group, const std::vector<int>& kinds) {
        std::string line = "unload " + group;
        for (int kind : kinds)
            line += " " + std::to_string(kind);
        journal_.push_back(line);
    }
    Journal& journal_;
};

class SceneFlowTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        AssetCrateTest::SetUp();
        RegisterCoreComponents(registry_);
        RegisterOutGameUiComponents(registry_);
        RegisterStartupComponents(registry_);
        RegisterLocalScenes(registry_);
        engine::SceneManager::RegisterSceneBuilder("Title", [](engine::Scene&) {
            engine::GameObject* camera = engine::GameObject::Create("TitleCamera");
            camera->AddComponent<engine::Camera>();
            camera->AddComponent<SceneLoaderChildCamera>();
        });
        engine::SceneManager::RegisterSceneBuilder("GameMain", [this](engine::Scene&) {
            engine::GameObject* camera = engine::GameObject::Create("Main Camera");
            camera->AddComponent<engine::Camera>();
            engine::GameObject* managers = engine::GameObject::Create("Managers");
            assets_ = managers->AddComponent<AssetCrateManager>();
            backKey_ = managers->AddComponent<AndroidBackKeyManager>();
            overlay_ = managers->AddComponent<LoadingSceneManager>();
            loader_ = managers->AddComponent<SceneLoader>();
            loader_->cameraObject = camera;
            loader_->SetOutGameAudioLoader(audio_);
            cameraObject_ = camera;
        });
        engine::SceneManager::SetRootScene("GameMain");
        progressId_ =
            SceneLoadingProgressHandler::RaiseEvent([this](float progress) { OnProgress(progress); });
    }
    void TearDown() override {
        SceneLoadingProgressHandler::RemoveEvent(progressId_);
        AssetCrateTest::TearDown();
    }

    // Loads the root scene and runs until the first change (to the title) is over.
    void StartAtTitle() {
        engine::SceneManager::LoadScene("GameMain");
        for (int i = 0; i < 20 && loader_->GetCurrentSceneName() != SceneLoader::SceneName::Title; ++i)
            Frame();
        Frame();
        ASSERT_TRUE(SceneLoader::HasScene(SceneLoader::SceneName::Title));
        ASSERT_FALSE(loader_->isLoaded);
        journal_.clear();
    }

    virtual void OnProgress(float progress) {
        std::ostringstream line;
        line << "progress " << progress;
        journal_.push_back(line.str());
    }

    Journal journal_;
    std::shared_ptr<RecordingAudioLoader> audio_ = std::make_shared<RecordingAudioLoader>(journal_);
    AssetCrateManager* assets_ = nullptr;
    AndroidBackKeyManager* backKey_ = nullptr;
    LoadingSceneManager* overlay_ = nullptr;
    SceneLoader* loader_ = nullptr;
    engine::GameObject* cameraObject_ = nullptr;
    engine::CallbackId progressId_ = 0;
};

}  // namespace startuptest
