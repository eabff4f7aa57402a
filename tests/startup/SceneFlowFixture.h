/*
 * Builds a small running game for the scene flow tests and keeps one journal of what happens in
 * it. Setup registers components and scene builders, while the objects themselves are made by the
 * GameMain builder, which also fills the raw pointers that tests use. LoadRoot therefore has to
 * come before any use of those pointers, and StartAtTitle goes on from there to a settled title
 * with an empty journal. The audio recorder and the progress event write to the same journal, so a
 * test can compare their entries as one sequence.
 */
#pragma once
// The scene flow on a root scene "GameMain" holding the camera, the asset facade, the managers
// and popup canvases of their templates, the local preferences, the loading overlay and the scene
// loader; local scenes from the content folder's templates (Title replaced by a small scene of
// its own camera), assets in a temporary folder beside the built-in catalogue (popups), a fresh
// game clock, and an out-game audio loader that records what it is asked and finishes each load
// after a number of frames.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AssetCrateFixture.h"
#include "TempDirectory.h"
#include "assets/AssetCrateManager.h"
#include "core/CoreComponents.h"
#include "core/device/AndroidBackKeyManager.h"
#include "core/save/LocalSaveManager.h"
#include "core/time/DateTimeContext.h"
#include "core/time/DateTimeContextProvider.h"
#include "engine/assets/AssetSystem.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Waits.h"
#include "engine/templates/ObjectTemplate.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/popups/PopupManager.h"
#include "startup/IOutGameAudioLoader.h"
#include "startup/LoadingSceneManager.h"
#include "startup/LocalScenes.h"
#include "startup/SceneLoader.h"
#include "startup/SceneLoaderChildCamera.h"
#include "startup/SceneLoadingProgressHandler.h"
#include "startup/StartupComponents.h"

namespace startuptest {

using Journal = std::vector<std::string>;

// The kind lists and the frame count are public, so a test can change them before the flow asks
// for them. Loads and unloads write one journal line each; asking for the lists writes nothing.
class RecordingAudioLoader : public IOutGameAudioLoader {
  public:
    // Keeps a reference, not a copy: the journal has to outlive the recorder and the loads still
    // waiting in it.
    explicit RecordingAudioLoader(Journal& journal) : journal_(journal) {}

    std::vector<OutGameBgmKind> bgm = {KorvoAudioDefinition::OutGameBGMDefs::Kind::Home,
                                       KorvoAudioDefinition::OutGameBGMDefs::Kind::HomeMyRoom};
    std::vector<OutGameJingleKind> jingles = {3};
    std::vector<OutGameSoundKind> sounds = {5};
    // Frames each load takes.
    int loadFrames = 1;

    // The optional holds a value even when the list is empty, so the flow gets an empty list here
    // and not std::nullopt.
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
    // A vector of the enumeration cannot pass as a vector of int, so the kinds are copied one by
    // one, in their order. The other kinds are plain int and go straight through.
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
    // The group is taken by value because a coroutine keeps its parameters across the wait, where
    // a reference to the caller's temporary string would dangle. The line is written before the
    // wait, so it marks the start of a load: kind 3 gives "load jingle 3", and a load cancelled
    // while waiting has its line all the same.
    engine::Task<void> Load(std::string group, int kind, engine::CancellationToken token) {
        journal_.push_back("load " + group + " " + std::to_string(kind));
        co_await engine::DelayFrame(loadFrames, engine::PlayerLoopTiming::Update, token);
    }
    // A batch is one line, whatever its size: kinds 5 and 7 give "unload sound 5 7", an empty
    // batch just "unload sound".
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
    // Only prepares the game and loads no scene itself, so a derived fixture can still add to the
    // setup, such as a content server, before it calls LoadRoot or StartAtTitle.
    void SetUp() override {
        AssetCrateTest::SetUp();
        engine::Application::SetPersistentDataPath(data_.Path());
        engine::AssetSystem::AddBuiltInCatalogue();
        DateTimeContextProvider::Set(std::make_shared<DateTimeContext>());
        RegisterCoreComponents(registry_);
        RegisterOutGameUiComponents(registry_);
        RegisterStartupComponents(registry_);
        RegisterLocalScenes(registry_);
        engine::ComponentRegistry::SetMain(&registry_);
        // Comes after RegisterLocalScenes, so that this builder takes the place of the Title
        // registered there.
        engine::SceneManager::RegisterSceneBuilder("Title", [](engine::Scene&) {
            engine::GameObject* camera = engine::GameObject::Create("TitleCamera");
            camera->AddComponent<engine::Camera>();
            camera->AddComponent<SceneLoaderChildCamera>();
        });
        // Fills the fixture's pointers whenever it runs, so after another load of the root scene
        // they name the new objects.
        engine::SceneManager::RegisterSceneBuilder("GameMain", [this](engine::Scene&) {
            engine::GameObject* camera = engine::GameObject::Create("Main Camera");
            camera->AddComponent<engine::Camera>();
            engine::ObjectTemplate::Load("Managers").Instantiate(registry_);
            engine::ObjectTemplate::Load("PopupManager").Instantiate(registry_);
            engine::GameObject* managers = engine::GameObject::Create("SceneFlow");
            assets_ = managers->AddComponent<AssetCrateManager>();
            managers->AddComponent<LocalSaveManager>();
            overlay_ = managers->AddComponent<LoadingSceneManager>();
            loader_ = managers->AddComponent<SceneLoader>();
            // The loader gets its camera and the audio recorder within the builder, before a test
            // runs its first frame.
            loader_->cameraObject = camera;
            loader_->SetOutGameAudioLoader(audio_);
            cameraObject_ = camera;
        });
        engine::SceneManager::SetRootScene("GameMain");
        progressId_ =
            SceneLoadingProgressHandler::RaiseEvent([this](float progress) { OnProgress(progress); });
    }
    // The progress callback captures this fixture, so it goes first, and progress reported during
    // the teardown no longer reaches the journal. The clock and the main registry are reset only
    // after the base teardown, so code that runs in it still finds them. Clearing the registry
    // keeps the engine from holding a pointer into a fixture that is gone.
    void TearDown() override {
        SceneLoadingProgressHandler::RemoveEvent(progressId_);
        AssetCrateTest::TearDown();
        DateTimeContextProvider::Set(nullptr);
        engine::ComponentRegistry::SetMain(nullptr);
    }

    // The two instances come from the templates that the root scene instantiates, so they can be
    // read only after LoadScene. The assertions leave just this function; a caller that must stop
    // as well needs ASSERT_NO_FATAL_FAILURE around the call.
    void LoadRoot() {
        engine::SceneManager::LoadScene("GameMain");
        backKey_ = AndroidBackKeyManager::Instance();
        popups_ = PopupManager::Instance();
        ASSERT_NE(backKey_, nullptr);
        ASSERT_NE(popups_, nullptr);
    }
    // Loads the root scene and runs until the first change (to the title) is over.
    void StartAtTitle() {
        // Waits at most 20 frames, so a change that hangs ends in the assertions below and not in
        // an endless loop. One more frame follows because the current name can already be Title
        // while the change is finishing.
        LoadRoot();
        for (int i = 0; i < 20 && loader_->GetCurrentSceneName() != SceneLoader::SceneName::Title; ++i)
            Frame();
        Frame();
        ASSERT_TRUE(SceneLoader::HasScene(SceneLoader::SceneName::Title));
        ASSERT_FALSE(loader_->isLoaded);
        // Drops the entries of the start, so a test reads only what its own changes cause.
        journal_.clear();
    }

    // Virtual, so a derived fixture can do something else at each report. The stream's default
    // format drops trailing zeros: 0.5 gives "progress 0.5" and 1.0 gives "progress 1".
    virtual void OnProgress(float progress) {
        std::ostringstream line;
        line << "progress " << progress;
        journal_.push_back(line.str());
    }

    testsupport::TempDirectory data_;
    // Declared before audio_, whose initialiser takes a reference to it; members are destroyed in
    // reverse order, so the journal also goes later.
    Journal journal_;
    std::shared_ptr<RecordingAudioLoader> audio_ = std::make_shared<RecordingAudioLoader>(journal_);
    // These pointers own nothing. They are null until LoadRoot and name objects of the root scene
    // from then on.
    AssetCrateManager* assets_ = nullptr;
    AndroidBackKeyManager* backKey_ = nullptr;
    PopupManager* popups_ = nullptr;
    LoadingSceneManager* overlay_ = nullptr;
    SceneLoader* loader_ = nullptr;
    engine::GameObject* cameraObject_ = nullptr;
    engine::CallbackId progressId_ = 0;
};

}  // namespace startuptest
