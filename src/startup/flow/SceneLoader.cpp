/*
 * Runs scene changes one at a time: it releases the old scene's assets, preloads what was
 * registered for the new one, swaps the scenes and reports progress to the loading overlay. The
 * public Go and Change calls end in ChangeSceneAsync, which drops a request or passes it through
 * ChangeSceneFadeAsync, the failure handler, to ChangeSceneCoreAsync, the work itself. Preloads
 * must be registered before the change that is to use them. The flag isLoaded means that a change
 * is running. Exceptions that reach the log are turned into a critical-error popup here too.
 */
#include "startup/flow/SceneLoader.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <utility>

#include "assets/AssetCrateManager.h"
#include "audio/AudioManager.h"
#include "core/DeveloperBuild.h"
#include "core/device/AndroidBackKeyManager.h"
#include "core/errors/StandardErrors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadAsync.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/ThreadSwitch.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/core/ManagerHolder.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/popups/PopupManager.h"
#include "startup/flow/LoadingSceneManager.h"
#include "startup/flow/SceneLoadingProgressHandler.h"

using SceneName = SceneLoader::SceneName;
using KorvoAudioDefinition::AudioManager;
using VoiceKind = KorvoAudioDefinition::OutGameCharacterVoice::Kind;

namespace {

// Preloading fills the first 90 % of a change's progress; the rest is reported in one step when
// the new scene has loaded.
constexpr float kPreloadShare = 0.9f;
constexpr float kForcedReturnFadeInDelaySeconds = 0.2f;
constexpr const char* kGenericCriticalText = "An unexpected error occurred. The game returns to the title.";

template <class T>
void AddUnlessPresent(std::vector<T>& list, const T& value) {
    // Keeps the order of registration. A duplicate would be loaded twice and counted twice in the
    // preload total.
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// One out-game list of AudioManager; empty without one or before it is initialised.
template <class Kind>
std::vector<Kind> OutGameKinds(std::optional<std::vector<Kind>> (AudioManager::*list)() const) {
    // The list is chosen by a pointer to an AudioManager getter, so one helper serves the music,
    // jingle and sound lists.
    const AudioManager* audio = AudioManager::Instance();
    return audio ? (audio->*list)().value_or(std::vector<Kind>{}) : std::vector<Kind>{};
}

AssetCrateManager& Assets() {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets)
        throw InvalidOperationException("The scene change needs an AssetCrateManager in the loaded scenes");
    return *assets;
}

}  // namespace

std::span<const EnumMember<SceneName>> EnumMembers<SceneName>::List() {
    // The extent is written by hand: too small does not compile, too large leaves trailing entries
    // without a name.
    static constexpr std::array<EnumMember<SceneName>, 9> kMembers = {{
        {SceneName::None, "None"},
        {SceneName::Title, "Title"},
        {SceneName::Ingame, "Ingame"},
        {SceneName::Outgame, "Outgame"},
        {SceneName::GameMain, "GameMain"},
        {SceneName::CharacterRelease, "CharacterRelease"},
        {SceneName::SoundTest, "SoundTest"},
        {SceneName::NewCharacter, "NewCharacter"},
        {SceneName::Loading, "Loading"},
    }};
    return kMembers;
}

std::string SceneNameOf(SceneName sceneName) {
    return EnumExtensions::GetDescription(sceneName);
}

// One change's shared state: the token, the new label and the preload count (shared with the
// preload items, which may outlive a change that failed).
struct SceneLoader::ChangeContext {
    engine::CancellationToken token;
    AssetCrateReleaseLabel releaseLabel = AssetCrateReleaseLabel::Title;
    // The out-game audio lists are loaded only into the out-game scene: after a change there that
    // failed they stay registered for the next one, and a return to the title does not need them.
    bool outGameAudio = false;
    // Total is set once before the first load starts, and finished grows as each item completes.
    struct Count {
        int finished = 0;
        int total = 0;
    };
    std::shared_ptr<Count> count = std::make_shared<Count>();
};

namespace {

// Holds what a change sets for its whole run and gives it back however the change ends.
class ChangeInProgress {
  public:
    ChangeInProgress(SceneLoader& loader) : loader_(loader), backKey_(AndroidBackKeyManager::Instance()) {
        // The back key is told first and released last, so it is marked for the whole time that
        // isLoaded is true.
        if (AndroidBackKeyManager* backKey = backKey_.Get()) backKey->isChangeSceneInProgress.Set(true);
        if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) {
            overlay->ShowProgressText();
            // The change's progress fills the rest of the gauge from where it stood at the change's
            // first report, so the gauge never runs backwards.
            progressId_ = SceneLoadingProgressHandler::RaiseEvent(
                [overlay = engine::ObjectRef<LoadingSceneManager>(overlay),
                 start = std::optional<float>()](float progress) mutable {
                    LoadingSceneManager* live = overlay.Get();
                    if (!live) return;
                    // With the gauge at 0.4 on the first report, a progress of 0.5 gives 0.4 + 0.6
                    // * 0.5 = 0.7, and 1.0 gives exactly 1.0. The start is then kept for the later
                    // reports.
                    if (!start) start = live->GetProgress();
                    live->SetProgress(*start + (1.0f - *start) * progress);
                });
        }
        // From here until the destructor ChangeSceneAsync drops new requests, forced ones
        // included.
        loader_.isLoaded = true;
    }
    // Also runs when the change throws, and before ChangeSceneFadeAsync sees the exception, so a
    // failed change does not block the next one.
    ~ChangeInProgress() {
        loader_.isLoaded = false;
        if (progressId_) SceneLoadingProgressHandler::RemoveEvent(progressId_);
        if (AndroidBackKeyManager* backKey = backKey_.Get()) backKey->isChangeSceneInProgress.Set(false);
    }
    ChangeInProgress(const ChangeInProgress&) = delete;
    ChangeInProgress& operator=(const ChangeInProgress&) = delete;

  private:
    SceneLoader& loader_;
    engine::ObjectRef<AndroidBackKeyManager> backKey_;
    engine::CallbackId progressId_ = 0;
};

// Awaits one preload item and publishes the count's share of the preload phase.
template <class T, class Count>
engine::Task<void> CountWhenDone(SceneLoader&, engine::Task<T> load, std::shared_ptr<Count> count) {
    // A load that throws leaves the count as it was and passes its exception on to the WhenAll
    // that awaits it.
    co_await load;
    ++count->finished;
    // With 3 of 4 items finished this publishes 0.75 * 0.9 = 0.675. The total cannot be zero here,
    // because the item being counted is part of it.
    SceneLoadingProgressHandler::Publish(static_cast<float>(count->finished) /
                                         static_cast<float>(count->total) * kPreloadShare);
}

}  // namespace

void SceneLoader::Start() {
    previousSecneName = SceneName::None;
    titleReturnInstallation_.Install(*this);
    sceneServicesInstallation_.Install(*this);
    // The callback captures this, so it must be removed before the loader goes; OnDestroy does
    // that with the id kept here.
    logCallbackId_ = engine::Debug::AddLogCallback(
        [this](const std::string& message, const std::string& stack, engine::LogType type) {
            HandleException(message, stack, type);
        });
    if (startAtTitle) GoToTitleScene(false);
}

void SceneLoader::OnDestroy() {
    if (logCallbackId_) engine::Debug::RemoveLogCallback(logCallbackId_);
    // Zero stands for no callback, so a second call would remove nothing.
    logCallbackId_ = 0;
}

engine::Task<void> SceneLoader::OpenLoadingAsync() {
    // Without an overlay in the loaded scenes this completes at once, as do the closing and the
    // progress call below.
    if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) co_await overlay->Open();
}

engine::Task<void> SceneLoader::CloseLoadingAsync(bool fadeIn) {
    if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) co_await overlay->Close(fadeIn);
}

void SceneLoader::SetLoadingProgress(float progress) {
    if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) overlay->SetProgress(progress);
}

engine::Task<BulkDouwnloadStatus> SceneLoader::TryBulkDownloadWithConfirm() {
    // Unlike the other overlay calls this one has a result to deliver, so a missing overlay is an
    // error instead of being ignored.
    LoadingSceneManager* overlay = LoadingSceneManager::Instance();
    if (!overlay)
        throw InvalidOperationException("The bulk download needs a LoadingSceneManager in the loaded scenes");
    co_return co_await overlay->TryBulkDownloadWithConfirm();
}

void SceneLoader::ForceGoToTitle(bool forceLoad) {
    ForceGoToTitleAsync(forceLoad).Forget();
}

void SceneLoader::GoToTitleScene(bool forceLoad) {
    // The overlay closes without fading in, and the change does not wait for it: both run side by
    // side.
    if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) overlay->Close(false).Forget();
    ChangeSceneAsync(SceneName::Title, forceLoad).Forget();
}

engine::Task<void> SceneLoader::GoToTitleSceneAsync(bool forceLoad, bool noAnimation) {
    // Only true is recorded; passing false leaves an earlier request standing.
    if (noAnimation) noTitleAnimationRequested_ = true;
    if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) overlay->Close(false).Forget();
    // This is a plain function that returns the change's task: the lines above run at the call
    // itself, not when the task is awaited.
    return ChangeSceneAsync(SceneName::Title, forceLoad);
}

void SceneLoader::GoToIngameScene(bool forceLoad) {
    ChangeSceneAsync(SceneName::Ingame, forceLoad).Forget();
}

void SceneLoader::GoToOutgameScene() {
    GoToOutgameSceneAsync().Forget();
}

engine::Task<void> SceneLoader::GoToOutgameSceneAsync() {
    // Must come before the change, which counts the registered items and then loads them.
    RegisterOutGamePreloads();
    co_await ChangeSceneAsync(SceneName::Outgame, false);
}

void SceneLoader::RegisterOutGamePreloads() {
    using A = FetchablesKeys::AtlasType;
    // The atlases join whatever is already registered, without duplicates, whereas the four audio
    // calls below replace their lists.
    for (A atlas : {A::OutGameCommon, A::OutGameHome, A::OutgameCharacterIcons, A::OutGameCharacterIconsL,
                    A::OutGameCharacterIconsPortrait, A::OutgameItemIcons, A::OutGameUIImages})
        PreRegistrationSpriteAtlas(atlas);
    PreRegistrationOutGameBgm();
    PreRegistrationOutGameJingle();
    PreRegistrationOutGameSound();
    PreRegistrationOutGameVoice();
}

void SceneLoader::ChangeScene(SceneName sceneName, bool forceLoad) {
    ChangeSceneAsync(sceneName, forceLoad).Forget();
}

engine::Task<void> SceneLoader::ChangeSceneAsync(SceneName sceneName, bool forceLoad) {
    // A dropped request still returns a completed task, so a caller cannot tell it from a finished
    // change. forceLoad overrides only the test for the active scene; a running change drops
    // forced requests as well.
    if ((HasScene(sceneName) && !forceLoad) || isLoaded) return engine::CompletedTask();
    return ChangeSceneFadeAsync(currentSecneName, sceneName, {});
}

engine::Task<void> SceneLoader::ChangeSceneFadeAsync(SceneName oldSceneName, SceneName newSceneName,
                                                     engine::CancellationToken token) {
    // Wraps the change to record its outcome in lastChangeFailed_, which CanKeepAfterException
    // reads. The exception is always passed on, so the awaiting caller or the log still learns of
    // it.
    try {
        co_await ChangeSceneCoreAsync(oldSceneName, newSceneName, std::move(token));
    } catch (const engine::OperationCanceledException&) {
        // A cancellation is not a failure: the flag keeps its earlier value and the overlay is
        // left as it is.
        throw;
    } catch (...) {
        // Nothing would close the overlay over a scene that did not come.
        lastChangeFailed_ = true;
        if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) overlay->Close(true).Forget();
        throw;
    }
    lastChangeFailed_ = false;
}

engine::Task<void> SceneLoader::ChangeSceneCoreAsync(SceneName oldSceneName, SceneName newSceneName,
                                                     engine::CancellationToken token) {
    // Declared first so that it is destroyed last, after everything else in the change.
    const ChangeInProgress inProgress(*this);
    // Only leaving a battle needs this: the in-game manager, if there is one, finishes its own
    // clean-up while its scene and assets still exist.
    if (oldSceneName == SceneName::Ingame)
        if (IIngameSceneExit* ingame = ManagerHolder().GetAs<IIngameSceneExit>(ManagerId::IngameManager))
            co_await ingame->PreFinalizeAsync();
    // With no old scene there is nothing to release, and GetReleaseLabel would throw for None.
    if (oldSceneName != SceneName::None) {
        Assets().ReleaseAssetCrate(GetReleaseLabel(oldSceneName));
        co_await engine::DelayFrame(2, engine::PlayerLoopTiming::Update, token);
        // This empties the audio lists, so it has to come before the count below, which would
        // otherwise include items that are no longer loaded.
        if (oldSceneName == SceneName::Outgame) UnloadOutGameAudio();
    }
    engine::Debug::LogWarning("GetReleaseLabel: before:" + SceneNameOf(oldSceneName) +
                              " after:" + SceneNameOf(newSceneName));
    ChangeContext context;
    context.token = token;
    context.releaseLabel = GetReleaseLabel(newSceneName);
    context.outGameAudio = newSceneName == SceneName::Outgame;
    // Audio counts only on the way to the out-game scene, because PreloadAsync skips it elsewhere.
    // With 2 prefabs, 7 atlases and 4 audio items the total is 13 there and 9 for another scene;
    // counting the skipped 4 would keep the gauge below the preload share.
    const std::size_t audioCount = context.outGameAudio
                                       ? preLoadOutGameBgmList.size() + preLoadOutGameJingleList.size() +
                                             preLoadOutGameSoundList.size() + preLoadOutGameVoiceList.size()
                                       : 0;
    context.count->total = static_cast<int>(preLoadPrefabs.size() + preLoadSpriteAtlases.size() + audioCount);
    co_await PreloadAsync(context);

    // Switched only after the preload, so a preload that throws leaves the old scene recorded as
    // the current one and still loaded.
    previousSecneName = currentSecneName;
    currentSecneName = newSceneName;
    // The root camera takes over while neither scene is there to draw. It is switched off only
    // after the new scene has loaded, so it stays on if the load throws.
    SetActiveGameMainCamera(true);
    // Unloading before loading keeps a forced reload from having two scenes of one name at once.
    co_await UnloadSceneByNameAsync(oldSceneName);
    engine::Scene* scene = co_await LoadSceneByNameAsync(newSceneName, context.releaseLabel, token);
    SceneLoadingProgressHandler::Publish(1.0f);
    SetActiveGameMainCamera(false);
    // HasScene looks at the active scene, so from here on an unforced request for this scene is
    // dropped.
    engine::SceneManager::SetActiveScene(scene);
    engine::Debug::Log("[SceneLoader] Changed the scene from " + SceneNameOf(oldSceneName) + " to " +
                       SceneNameOf(newSceneName) + " under the release label \"" +
                       ReleaseLabelName(context.releaseLabel) + "\"");
}

// Loads in groups, one after another: prefabs, atlases, then music, jingles, sounds and voices.
// Within a group the loads are awaited together. A group that fails ends the preload, and the
// later groups are not started.
engine::Task<void> SceneLoader::PreloadAsync(ChangeContext& context) {
    AssetCrateManager& assets = Assets();
    std::vector<engine::Task<void>> loads;
    if (!preLoadPrefabs.empty()) {
        for (const std::string& address : preLoadPrefabs)
            loads.push_back(CountWhenDone(
                *this,
                assets.LoadAssetsAsync<engine::ObjectTemplate>(address, context.releaseLabel, context.token),
                context.count));
        // Emptied before the wait, so an address registered while these loads run is kept for the
        // next change instead of being wiped afterwards.
        preLoadPrefabs.clear();
        co_await engine::WhenAll(std::move(loads));
    }
    // The vector may have been moved from above; clearing it gives it a known empty state before
    // reuse.
    loads.clear();
    if (!preLoadSpriteAtlases.empty()) {
        for (const std::string& address : preLoadSpriteAtlases)
            loads.push_back(CountWhenDone(
                *this,
                assets.LoadAssetAsync<engine::SpriteAtlas>(address, context.releaseLabel, context.token),
                context.count));
        preLoadSpriteAtlases.clear();
        co_await engine::WhenAll(std::move(loads));
    }
    AudioManager* audio = AudioManager::Instance();
    if (!audio || !context.outGameAudio) co_return;
    // Starts one load per kind through the given AudioManager method and returns their joint task.
    // The lists are not emptied, because UnloadOutGameAudio later needs them to know what to
    // unload.
    const auto audioGroup = [&](const auto& list, auto load) {
        std::vector<engine::Task<void>> tasks;
        for (auto kind : list)
            tasks.push_back(CountWhenDone(*this, (audio->*load)(kind, context.token), context.count));
        return engine::WhenAll(std::move(tasks));
    };
    co_await audioGroup(preLoadOutGameBgmList, &AudioManager::LoadOutGameBgmSingleAsync);
    co_await audioGroup(preLoadOutGameJingleList, &AudioManager::LoadOutGameJingleSingleAsync);
    co_await audioGroup(preLoadOutGameSoundList, &AudioManager::LoadOutGameSoundSingleAsync);
    co_await audioGroup(preLoadOutGameVoiceList, &AudioManager::LoadOutGameVoiceSingleAsync);
}

engine::Task<void> SceneLoader::ForceGoToTitleAsync(bool shouldLoadScene) {
    try {
        // Covers the screen before the popups are closed, so their disappearance is not seen.
        if (FadePanel* fade = FadePanel::Instance()) co_await fade->FadeOutAsync({});
    } catch (...) {
        // The return goes on without the fade.
    }
    if (PopupManager* popups = PopupManager::Instance()) popups->ForceClosePopupAll();
    if (shouldLoadScene) {
        // A change that runs now would drop the return: wait for it to end first.
        co_await engine::WaitWhile([this] { return isLoaded; }, engine::PlayerLoopTiming::Update);
        // Forced, because the title may already be the active scene and an unforced request would
        // then be dropped.
        co_await GoToTitleSceneAsync(true, false);
    } else {
        // Without a scene load the current scene stays: only the popups are closed, and the screen
        // fades back in after 0.2 s.
        co_await engine::Delay(kForcedReturnFadeInDelaySeconds, false, engine::PlayerLoopTiming::Update);
        if (FadePanel* fade = FadePanel::Instance()) co_await fade->FadeInAsync({});
    }
}

engine::Task<engine::Scene*> SceneLoader::LoadAddSceneAsync(SceneName sceneName,
                                                            AssetCrateReleaseLabel releaseLabel,
                                                            engine::CancellationToken token) {
    // Loads beside the current scene: neither the recorded scene names nor the active scene
    // change, and isLoaded is not consulted.
    return LoadSceneByNameAsync(sceneName, releaseLabel, std::move(token));
}

engine::Task<void> SceneLoader::UnLoadAddSceneAsync(SceneName sceneName) {
    return UnloadSceneByNameAsync(sceneName);
}

engine::Task<engine::Scene*> SceneLoader::LoadSceneByNameAsync(SceneName sceneName,
                                                               AssetCrateReleaseLabel releaseLabel,
                                                               engine::CancellationToken token) {
    // Built-in scenes are loaded by name alone; the release label matters only for scenes that
    // come from the asset crates.
    if (IsLocalScene(sceneName)) co_return co_await engine::LoadSceneAsync(SceneNameOf(sceneName), token);
    const engine::SceneInstance loaded =
        co_await Assets().LoadSceneAsync(SceneNameOf(sceneName), releaseLabel);
    co_return loaded.scene();
}

engine::Task<void> SceneLoader::UnloadSceneByNameAsync(SceneName sceneName) {
    if (sceneName == SceneName::None) co_return;
    if (IsLocalScene(sceneName)) {
        co_await engine::UnloadSceneAsync(SceneNameOf(sceneName));
    } else {
        // A crate scene is released by label, not by name. The label is the one GetReleaseLabel
        // gives for the scene, so a scene added through LoadAddSceneAsync should be loaded under
        // that same label.
        co_await Assets().ReleaseSceneAsync(GetReleaseLabel(sceneName));
    }
}

// True only for the active scene; a scene loaded beside it, such as the overlay's, is found by
// IsSceneLoaded instead.
bool SceneLoader::HasScene(SceneName sceneName) {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->name() == SceneNameOf(sceneName);
}

bool SceneLoader::IsSceneLoaded(SceneName sceneName) {
    const engine::Scene* scene = engine::SceneManager::GetSceneByName(SceneNameOf(sceneName));
    return scene && scene->isLoaded();
}

bool SceneLoader::IsLocalScene(SceneName sceneName) {
    // Title, Outgame and Loading have their builders in RegisterLocalScenes. A scene added there
    // must be added here too, or it would be looked for in the asset crates.
    return sceneName == SceneName::Title || sceneName == SceneName::Outgame ||
           sceneName == SceneName::GameMain || sceneName == SceneName::Loading;
}

AssetCrateReleaseLabel SceneLoader::GetReleaseLabel(SceneName sceneName) {
    using L = AssetCrateReleaseLabel;
    // There is no default case, so compilers that check switches over enums can report a new scene
    // left out here.
    switch (sceneName) {
        case SceneName::Title:
            return L::Title;
        case SceneName::Ingame:
            return L::Ingame;
        case SceneName::Outgame:
            return L::Outgame;
        case SceneName::GameMain:
            return L::GameMain;
        case SceneName::CharacterRelease:
            return L::CharacterRelease;
        case SceneName::SoundTest:
            return L::SoundTest;
        case SceneName::NewCharacter:
            return L::NewCharacter;
        // These two throw below, so neither can be the target of a scene change.
        case SceneName::None:
        case SceneName::Loading:
            break;
    }
    throw NotImplementedException("GetReleaseLabel: the scene " + SceneNameOf(sceneName) +
                                  " has no release label");
}

void SceneLoader::PreRegistrationFetchable(const std::string& address) {
    AddUnlessPresent(preLoadPrefabs, address);
}

void SceneLoader::PreRegistrationFetchable(const std::vector<std::string>& addresses) {
    for (const std::string& address : addresses)
        AddUnlessPresent(preLoadPrefabs, address);
}

void SceneLoader::PreRegistrationSpriteAtlas(FetchablesKeys::AtlasType atlasType) {
    AddUnlessPresent(preLoadSpriteAtlases, FetchablesKeys::GetSpriteAtlasAddress(atlasType));
}

void SceneLoader::PreRegistrationOutGameBgm() {
    // Replaces the list instead of adding to it, so registering twice before a change does not
    // double the loads.
    preLoadOutGameBgmList = OutGameKinds(&AudioManager::GetOutGameBgmKindList);
}

void SceneLoader::PreRegistrationOutGameJingle() {
    preLoadOutGameJingleList = OutGameKinds(&AudioManager::GetOutGameJingleKindList);
}

void SceneLoader::PreRegistrationOutGameSound() {
    preLoadOutGameSoundList = OutGameKinds(&AudioManager::GetOutGameSoundKindList);
}

void SceneLoader::PreRegistrationOutGameVoice() {
    // Cleared first, so that the list stays empty when audio is missing or not yet initialised and
    // nothing is counted for it.
    preLoadOutGameVoiceList.clear();
    const AudioManager* audio = AudioManager::Instance();
    if (audio && audio->IsInitialized())
        preLoadOutGameVoiceList = {VoiceKind::TapQuestButton_Elsk, VoiceKind::TapJoinMultiButton_Elsk,
                                   VoiceKind::OpenShopWindow_Fennic};
}

void SceneLoader::UnloadOutGameAudio() {
    if (AudioManager* audio = AudioManager::Instance()) {
        // Each list names what the visit to the out-game scene loaded; an empty one is not sent to
        // AudioManager.
        if (!preLoadOutGameBgmList.empty()) audio->UnloadOutGameBgmBatch(preLoadOutGameBgmList);
        if (!preLoadOutGameJingleList.empty()) audio->UnloadOutGameJingleBatch(preLoadOutGameJingleList);
        if (!preLoadOutGameSoundList.empty()) audio->UnloadOutGameSoundBatch(preLoadOutGameSoundList);
        if (!preLoadOutGameVoiceList.empty()) audio->UnloadOutGameVoiceBatch(preLoadOutGameVoiceList);
    }
    // Cleared even without an AudioManager, so stale kinds are neither counted nor unloaded later.
    preLoadOutGameBgmList.clear();
    preLoadOutGameJingleList.clear();
    preLoadOutGameSoundList.clear();
    preLoadOutGameVoiceList.clear();
}

void SceneLoader::SetActiveGameMainCamera(bool active) {
    // Does nothing once the camera object has been destroyed or when none was set.
    if (engine::GameObject* camera = cameraObject.Get()) camera->SetActive(active);
}

std::string SceneLoader::CriticalPopupText(const std::string& message, const std::string& stackTrace,
                                           bool developerBuild) {
    if (!developerBuild) return kGenericCriticalText;
    // Only the first stack line is shown: "A()\nB()" contributes "A()". Without a line break find
    // returns npos and substr takes the whole text; an empty stack adds nothing.
    return message + "\n\n" + stackTrace.substr(0, stackTrace.find('\n'));
}

bool SceneLoader::CanKeepAfterException() const {
    const LoadingSceneManager* overlay = LoadingSceneManager::Instance();
    // Staying is offered only when there is a usable scene behind the popup: not after a failed
    // change, and not while the loading overlay is open.
    return !lastChangeFailed_ && !(overlay && overlay->opened);
}

void SceneLoader::HandleException(const std::string& message, const std::string& stackTrace,
                                  engine::LogType type) {
    // The popups live on the main thread: an entry logged on a worker opens nothing (a task that
    // fails on a worker is logged on the main thread).
    if (type != engine::LogType::Exception || handlingException_ || !engine::IsMainThread()) return;
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    // Opening the popup may itself log an exception, which would call this handler again; the flag
    // makes that inner call return at once. It covers only this call, not the time the popup is
    // shown.
    handlingException_ = true;
    engine::Debug::Log("[SceneLoader] An exception reached the log: the critical-error popup of type Other");
    // A further exception while such a popup is open is left to the uniqueness test of this call,
    // so the popups do not pile up.
    popups->OpenPopupIfUnique(
        PopupDefinition::PopupCategory::CriticalErrorPopup,
        std::make_shared<CriticalErrorPopupParam>(CriticalErrorPopup::PopupType::Other,
                                                  CriticalPopupText(message, stackTrace, kDeveloperBuild),
                                                  CanKeepAfterException()),
        GetCancellationTokenOnDestroy());
    handlingException_ = false;
}
