#pragma once
// The single owner of scene changes, on the root scene "GameMain" (never unloaded). Every other
// scene is loaded additively beside it: a change releases the old scene's assets, preloads what
// was registered for the next one (the out-game audio only into the out-game scene) with progress
// on SceneLoadingProgressHandler, unloads the old scene, loads the new one and makes it the active
// scene. Only one change runs at a time; a request while one runs is dropped. At start it goes to the title
// and hooks the engine log, so that an exception reaching the log opens the critical-error popup.
//
// A change that fails part-way still clears isLoaded, the back-key block and its progress
// subscription, so later changes (the return to the title included) run, and closes the loading
// overlay; the critical-error popup of an exception logged after it, or while the overlay is open
// (nothing would close it), offers only the return to the title (no keep button). A forced return to the
// title asked for while a change runs waits for that change, then runs.
//
// It is the in-game scene's IIngameSceneServices (the loading overlay, its bulk download and the
// scene changes), and a change that leaves the in-game scene first awaits the in-game manager's
// PreFinalizeAsync.
//
// Main thread only; its coroutines are bound to it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetCrateReleaseLabel.h"
#include "assets/FetchablesKeys.h"
#include "audio/AudioKinds.h"
#include "core/singletons/SingletonScenode.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/services/Installed.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/IngameSceneServices.h"
#include "outgame/common/TitleReturn.h"

namespace engine {
class Scene;
}

class SceneLoader : public SingletonScenode<SceneLoader>, public ITitleReturn, public IIngameSceneServices {
  public:
    // The member name is the scene's name in the engine and in the asset system.
    enum class SceneName : std::int32_t {
        None = 0,
        Title = 1,
        Ingame = 2,
        Outgame = 3,
        GameMain = 4,
        CharacterRelease = 6,
        SoundTest = 7,
        NewCharacter = 8,
        Loading = 9,
    };

    // --- settings ---
    // The root scene's camera: on while the content scene is swapped and when no content scene
    // brings a camera.
    engine::ObjectRef<engine::GameObject> cameraObject;

    // --- state ---
    // True while a change runs.
    bool isLoaded = false;
    // One-shot preloads of the next change; no duplicates.
    std::vector<std::string> preLoadPrefabs;
    std::vector<std::string> preLoadSpriteAtlases;
    // Out-game audio: kept after the change, unloaded when the out-game scene is left.
    std::vector<KorvoAudioDefinition::OutGameBGM::Kind> preLoadOutGameBgmList;
    std::vector<KorvoAudioDefinition::OutGameJingle::Kind> preLoadOutGameJingleList;
    std::vector<KorvoAudioDefinition::OutGameSound::Kind> preLoadOutGameSoundList;
    std::vector<KorvoAudioDefinition::OutGameCharacterVoice::Kind> preLoadOutGameVoiceList;
    SceneName previousSecneName = SceneName::None;
    SceneName currentSecneName = SceneName::None;

    // --- changes (fire-and-forget forms let a failure reach the engine log) ---
    void GoToTitleScene(bool forceLoad) override;
    // ForceGoToTitleAsync, fire-and-forget.
    void ForceGoToTitle(bool forceLoad) override;
    // noAnimation: the next title to start opens on its animation's last frame.
    engine::Task<void> GoToTitleSceneAsync(bool forceLoad, bool noAnimation) override;
    // The title takes the no-animation request as it starts (true once per request), so the unload
    // of the title it replaces does not clear it.
    static bool TakeNoTitleAnimationRequest() { return std::exchange(noTitleAnimationRequested_, false); }
    void GoToIngameScene(bool forceLoad) override;
    void GoToOutgameScene() override;
    // The loading overlay, through LoadingSceneManager (nothing without one).
    engine::Task<void> OpenLoadingAsync() override;
    engine::Task<void> CloseLoadingAsync(bool fadeIn) override;
    void SetLoadingProgress(float progress) override;
    // LoadingSceneManager's; fails without one.
    engine::Task<BulkDouwnloadStatus> TryBulkDownloadWithConfirm() override;
    // False: the start does not go to the title; the first change is left to its caller (a
    // developer start).
    bool startAtTitle = true;
    engine::Task<void> GoToOutgameSceneAsync();
    void ChangeScene(SceneName sceneName, bool forceLoad);
    // Completed at once when the active scene already is that scene (without forceLoad) or while
    // a change runs; else the change protocol from the current scene, never cancelled.
    engine::Task<void> ChangeSceneAsync(SceneName sceneName, bool forceLoad);
    engine::Task<void> ChangeSceneFadeAsync(SceneName oldSceneName, SceneName newSceneName,
                                            engine::CancellationToken token);
    // Fades out, closes every popup, then reloads the title (shouldLoadScene) or fades back in.
    engine::Task<void> ForceGoToTitleAsync(bool shouldLoadScene);

    // A scene beside the current ones, not made active (the loading overlay, presentations).
    engine::Task<engine::Scene*> LoadAddSceneAsync(SceneName sceneName, AssetCrateReleaseLabel releaseLabel,
                                                   engine::CancellationToken token);
    engine::Task<void> UnLoadAddSceneAsync(SceneName sceneName);

    // True when the engine's active scene has that scene's name.
    static bool HasScene(SceneName sceneName);
    // True when a scene of that name is loaded.
    static bool IsSceneLoaded(SceneName sceneName);
    static bool IsLocalScene(SceneName sceneName);
    SceneName GetCurrentSceneName() const { return currentSecneName; }
    SceneName GetPreviousSceneName() const { return previousSecneName; }
    // Throws NotImplementedException for None and Loading.
    static AssetCrateReleaseLabel GetReleaseLabel(SceneName sceneName);
    AssetCrateReleaseLabel GetCurrentReleaseLabel() const { return GetReleaseLabel(currentSecneName); }

    // --- preload registrations ---
    void PreRegistrationFetchable(const std::string& address);
    void PreRegistrationFetchable(const std::vector<std::string>& addresses);
    void PreRegistrationSpriteAtlas(FetchablesKeys::AtlasType atlasType);
    // The out-game audio registrations read AudioManager's lists; they stay empty without an
    // AudioManager or before it is initialised.
    void PreRegistrationOutGameBgm();
    void PreRegistrationOutGameJingle();
    void PreRegistrationOutGameSound();
    void PreRegistrationOutGameVoice();
    // Unloads each non-empty out-game audio list in one batch and empties it: music, jingles,
    // sounds, voices.
    void UnloadOutGameAudio();

    void SetActiveGameMainCamera(bool active);

    // The log hook: an exception entry opens the critical-error popup of type Other.
    void HandleException(const std::string& message, const std::string& stackTrace, engine::LogType type);
    // The popup text of an exception entry: in developer builds the message, an empty line and
    // the first line of the stack; otherwise a generic text.
    static std::string CriticalPopupText(const std::string& message, const std::string& stackTrace,
                                         bool developerBuild);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static inline bool noTitleAnimationRequested_ = false;
    struct ChangeContext;
    engine::Task<void> ChangeSceneCoreAsync(SceneName oldSceneName, SceneName newSceneName,
                                            engine::CancellationToken token);
    engine::Task<void> PreloadAsync(ChangeContext& context);
    engine::Task<engine::Scene*> LoadSceneByNameAsync(SceneName sceneName,
                                                      AssetCrateReleaseLabel releaseLabel,
                                                      engine::CancellationToken token);
    engine::Task<void> UnloadSceneByNameAsync(SceneName sceneName);
    void RegisterOutGamePreloads();
    // False after a failed change (until one succeeds) and while the loading overlay is open.
    bool CanKeepAfterException() const;

    int logCallbackId_ = 0;
    // Set while the log hook opens its popup: an exception logged meanwhile opens nothing.
    bool handlingException_ = false;
    // The last change failed part-way.
    bool lastChangeFailed_ = false;
    engine::Installed<ITitleReturn>::Installation titleReturnInstallation_;
    engine::Installed<IIngameSceneServices>::Installation sceneServicesInstallation_;
};

template <>
struct EnumMembers<SceneLoader::SceneName> {
    static std::span<const EnumMember<SceneLoader::SceneName>> List();
};

// The scene's engine name ("Title", ...).
std::string SceneNameOf(SceneLoader::SceneName sceneName);
