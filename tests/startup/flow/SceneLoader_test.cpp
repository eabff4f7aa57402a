/*
 * Checks the order in which a scene change releases, preloads and swaps, and what remains after
 * one fails, is dropped or is forced. A typical test registers preloads on the loader, starts a
 * change, steps frames until its task completes and calls GetResult, which rethrows a failure.
 * SceneLoaderTest adds the loaded scenes and the held handles to each progress line, so that
 * comparing the journal checks the order of the steps as well as the numbers. A plain test covers
 * the static lookups and the popup text, and a probe component covers leaving the in-game scene.
 */
#include "startup/flow/SceneLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "SceneFlowFixture.h"
#include "core/errors/StandardErrors.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/assets/AssetSystem.h"
#include "engine/platform/FileUtil.h"
#include "engine/task/CompletionSource.h"
#include "ingame/core/ManagerHolder.h"

using startuptest::Journal;
using SceneName = SceneLoader::SceneName;
using Label = AssetCrateReleaseLabel;
using KorvoAudioDefinition::OutGameSound;
using OBgm = KorvoAudioDefinition::OutGameBGM::Kind;
using Voice = KorvoAudioDefinition::OutGameCharacterVoice::Kind;

namespace {

constexpr const char* kPrefabA = "Assets/ProjectAssets/OutGame/UI/A.prefab";
constexpr const char* kPrefabB = "Assets/ProjectAssets/OutGame/UI/B.prefab";
// In the order in which the loader registers them, since one test compares its list with this
// array element by element.
constexpr std::array kOutGameVoices = {Voice::TapQuestButton_Elsk, Voice::TapJoinMultiButton_Elsk,
                                       Voice::OpenShopWindow_Fennic};
// Loaded under the title's label by one test; its reference count then shows when that label is
// released.
constexpr const char* kTitleAsset = "Assets/ProjectAssets/OutGame/UI/TitleOnly.prefab";

class SceneLoaderTest : public startuptest::SceneFlowTest {
  protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        Publish({Template(kPrefabA), Template(kPrefabB), Template(kTitleAsset)});
    }

    // Each progress also notes what the old scene and its label hold at that moment.
    void OnProgress(float progress) override {
        // The base call comes first because it pushes the line that back() extends below; on an
        // empty journal back() would be undefined.
        SceneFlowTest::OnProgress(progress);
        const bool titleLoaded = engine::SceneManager::GetSceneByName("Title") != nullptr;
        const bool outgameLoaded = engine::SceneManager::GetSceneByName("Outgame") != nullptr;
        // With the title loaded, its asset released and both music clips held, a line reads
        // "progress 0.3 title titleAsset=0 audio=2/0/0/0".
        journal_.back() += std::string(titleLoaded ? " title" : "") + (outgameLoaded ? " outgame" : "") +
                           " titleAsset=" + std::to_string(engine::AssetSystem::ReferenceCount(kTitleAsset)) +
                           " audio=" + HeldAudio();
    }

    // Hides the base version to give these tests a default limit of 40 frames; a change with
    // slower reads passes a higher one.
    template <class T>
    bool RunUntilDone(const engine::Task<T>& task, int frames = 40) {
        return AssetCrateTest::RunUntilDone(task, frames);
    }
};

// Nothing is registered before this change, so there are no preload steps and the journal holds
// the closing 1 alone.
TEST_F(SceneLoaderTest, TheRootSceneGoesToTheTitleFromNoneWithOnlyTheFinalProgressAndTheCameraHandedOver) {
    testsupport::LogCapture log(std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(LoadRoot());
    // Loading the root scene does not change the scene by itself; the loader moves on in the
    // frames that follow.
    EXPECT_EQ(loader_->GetCurrentSceneName(), SceneName::None);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(loader_->GetCurrentSceneName(), SceneName::Title);
    EXPECT_EQ(loader_->GetPreviousSceneName(), SceneName::None);
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Title));
    EXPECT_FALSE(loader_->isLoaded);
    EXPECT_FALSE(backKey_->isChangeSceneInProgress.IsSet());
    // The title brings its camera: the root camera is off.
    EXPECT_FALSE(cameraObject_->activeSelf());
    EXPECT_EQ(journal_, (Journal{"progress 1 title titleAsset=0 audio=0/0/0/0"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GetReleaseLabel: before:None after:Title"));
}

TEST_F(SceneLoaderTest, AChangeReleasesTheOldLabelThenPreloadsGroupByGroupWithProgressThenSwapsTheScenes) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    // Held under the title's label, so the fall of its count from 1 to 0 marks the moment the
    // label is released. The first progress line already shows 0, which puts the release before
    // the preloads.
    engine::Task<std::shared_ptr<engine::ObjectTemplate>> titleAsset =
        assets_->LoadAssetAsync<engine::ObjectTemplate>(kTitleAsset, Label::Title);
    ASSERT_TRUE(RunUntilDone(titleAsset));
    ASSERT_EQ(engine::AssetSystem::ReferenceCount(kTitleAsset), 1);

    loader_->PreRegistrationFetchable(kPrefabA);
    // A is registered a second time and must count once. Two prefabs, two music tracks, one
    // jingle, one sound and three voices make nine items, hence steps of 0.9 / 9 = 0.1 in the
    // journal.
    loader_->PreRegistrationFetchable(std::vector<std::string>{kPrefabB, kPrefabA});
    loader_->PreRegistrationOutGameBgm();
    loader_->PreRegistrationOutGameJingle();
    loader_->PreRegistrationOutGameSound();
    loader_->PreRegistrationOutGameVoice();
    EXPECT_EQ(loader_->preLoadPrefabs, (std::vector<std::string>{kPrefabA, kPrefabB}));
    engine::Task<void> change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
    // Despite its name, this flag is true while a change is running and false once it has ended.
    EXPECT_TRUE(loader_->isLoaded);
    EXPECT_TRUE(backKey_->isChangeSceneInProgress.IsSet());
    // A request made during a change is not queued: it returns a completed task, and the journal
    // below shows no second change.
    EXPECT_TRUE(loader_->ChangeSceneAsync(SceneName::Title, true).IsCompleted()) << "dropped while one runs";
    ASSERT_TRUE(RunUntilDone(change));
    // A completed task may have failed; this rethrows its exception, so the test does not go on as
    // if the change had worked.
    change.GetResult();

    // Nine items of equal weight share 0.9; the old scene stays until the preloads are done, its
    // label is released before them, and the new scene is there at 1.0. The audio groups run one
    // after another (a group's clips are all requested when its first one is in; the next group's
    // none), and the clips stay held after the change.
    EXPECT_EQ(journal_, (Journal{
                            "progress 0.1 title titleAsset=0 audio=0/0/0/0",
                            "progress 0.2 title titleAsset=0 audio=0/0/0/0",
                            "progress 0.3 title titleAsset=0 audio=2/0/0/0",
                            "progress 0.4 title titleAsset=0 audio=2/0/0/0",
                            "progress 0.5 title titleAsset=0 audio=2/1/0/0",
                            "progress 0.6 title titleAsset=0 audio=2/1/1/0",
                            "progress 0.7 title titleAsset=0 audio=2/1/1/3",
                            "progress 0.8 title titleAsset=0 audio=2/1/1/3",
                            "progress 0.9 title titleAsset=0 audio=2/1/1/3",
                            "progress 1 outgame titleAsset=0 audio=2/1/1/3",
                        }));
    EXPECT_EQ(loader_->GetCurrentSceneName(), SceneName::Outgame);
    EXPECT_EQ(loader_->GetPreviousSceneName(), SceneName::Title);
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Outgame));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded(SceneName::Title));
    EXPECT_EQ(engine::AssetSystem::ReferenceCount(kPrefabA), 1) << "held under the new label";
    // The prefab registrations are used up by the change, whereas the audio lists are kept until
    // the out-game scene is left.
    EXPECT_TRUE(loader_->preLoadPrefabs.empty());
    EXPECT_EQ(loader_->preLoadOutGameBgmList, (std::vector<OBgm>{OBgm::Home, OBgm::HomeMyRoom}));
    EXPECT_EQ(loader_->preLoadOutGameVoiceList.size(), 3u) << "audio lists stay while out-game";
    // A length above zero shows that the manager can use the clip, beyond the asset system merely
    // holding a handle on it.
    EXPECT_GT(audio_->GetOutgameSoundLength(OutGameSound::Kind::GoQuest), 0.0f);
    for (Voice voice : kOutGameVoices)
        EXPECT_GT(audio_->GetOutGameVoiceLength(voice), 0.0f) << static_cast<int>(voice);
    EXPECT_FALSE(loader_->isLoaded);
    EXPECT_FALSE(backKey_->isChangeSceneInProgress.IsSet());

    // Leaving the out-game scene unloads the four audio lists before the title comes.
    journal_.clear();
    engine::Task<void> back = loader_->ChangeSceneAsync(SceneName::Title, false);
    ASSERT_TRUE(RunUntilDone(back));
    back.GetResult();
    // The title needs no preloads, so one line is written, and it already shows the clips
    // released.
    EXPECT_EQ(journal_, (Journal{"progress 1 title titleAsset=0 audio=0/0/0/0"}));
    EXPECT_EQ(engine::AssetSystem::ReferenceCount(kPrefabA), 0) << "the out-game label was released";
    EXPECT_TRUE(loader_->preLoadOutGameBgmList.empty());
    EXPECT_TRUE(loader_->preLoadOutGameJingleList.empty());
    EXPECT_TRUE(loader_->preLoadOutGameSoundList.empty());
    EXPECT_TRUE(loader_->preLoadOutGameVoiceList.empty());
    // The two queries report an unloaded clip differently: 0 for a sound, -1 for a voice.
    EXPECT_EQ(audio_->GetOutgameSoundLength(OutGameSound::Kind::GoQuest), 0.0f);
    for (Voice voice : kOutGameVoices)
        EXPECT_EQ(audio_->GetOutGameVoiceLength(voice), -1.0f) << static_cast<int>(voice);
}

TEST_F(SceneLoaderTest, WithoutAnAudioManagerOrBeforeItsInitialiseTheOutGameAudioListsStayEmpty) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    // Returns true only when the four lists are empty after registering. The first call fills
    // them, so the later calls also show that registering without a usable manager leaves no
    // earlier entries behind.
    const auto registerAll = [this] {
        loader_->PreRegistrationOutGameBgm();
        loader_->PreRegistrationOutGameJingle();
        loader_->PreRegistrationOutGameSound();
        loader_->PreRegistrationOutGameVoice();
        return loader_->preLoadOutGameBgmList.empty() && loader_->preLoadOutGameJingleList.empty() &&
               loader_->preLoadOutGameSoundList.empty() && loader_->preLoadOutGameVoiceList.empty();
    };
    ASSERT_FALSE(registerAll()) << "the initialised manager fills them";
    engine::Destroy(audio_);
    // The frame lets the destruction take effect before the instance is looked up. From here on
    // audio_ points to a destroyed component and must not be used.
    Frame();
    ASSERT_EQ(KorvoAudioDefinition::AudioManager::Instance(), nullptr);
    EXPECT_TRUE(registerAll());
    // Initialize is left out on purpose: the instance exists, but it has no lists to register
    // from.
    auto* fresh = engine::GameObject::Create("LateAudio")->AddComponent<KorvoAudioDefinition::AudioManager>();
    ASSERT_EQ(KorvoAudioDefinition::AudioManager::Instance(), fresh);
    EXPECT_TRUE(registerAll()) << "not initialised";

    engine::Task<void> change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
    ASSERT_TRUE(RunUntilDone(change));
    change.GetResult();
    // With the lists empty the change has nothing to preload, goes straight to 1 and still
    // succeeds.
    EXPECT_EQ(journal_, (Journal{"progress 1 outgame titleAsset=0 audio=0/0/0/0"}));
}

TEST_F(SceneLoaderTest, TheActiveSceneIsNotReloadedWithoutForceLoadAndIsReloadedWithIt) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    // The handle tells two loads of the same scene apart, which the name cannot.
    const int titleHandle = engine::SceneManager::GetSceneByName("Title")->handle();
    EXPECT_TRUE(loader_->ChangeSceneAsync(SceneName::Title, false).IsCompleted());
    // A few frames pass so that a reload started late would show up in the journal or in the
    // handle.
    Frames(5);
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Title")->handle(), titleHandle);

    engine::Task<void> reload = loader_->ChangeSceneAsync(SceneName::Title, true);
    ASSERT_TRUE(RunUntilDone(reload));
    reload.GetResult();
    EXPECT_NE(engine::SceneManager::GetSceneByName("Title")->handle(), titleHandle);
    EXPECT_EQ(journal_, (Journal{"progress 1 title titleAsset=0 audio=0/0/0/0"}));
    // After a reload the previous scene is the title itself, not the None from before the first
    // change.
    EXPECT_EQ(loader_->GetPreviousSceneName(), SceneName::Title);
}

TEST_F(SceneLoaderTest, AFailingPreloadFailsTheChangeAndGivesBackEverythingItHeldSoTheNextChangeRuns) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    // The fixture's own subscription is taken away so that the HasSubscribers check below can be
    // false only if the failed change left none of its own behind.
    SceneLoadingProgressHandler::RemoveEvent(progressId_);
    progressId_ = 0;
    // This path is not among those published in SetUp, so its load fails, while the prefab
    // registered after it exists.
    loader_->PreRegistrationFetchable("Assets/ProjectAssets/OutGame/UI/Missing.prefab");
    loader_->PreRegistrationFetchable(kPrefabA);
    // Declared outside the block so that the result can be examined after the log capture has
    // ended.
    engine::Task<void> change;
    {
        testsupport::LogCapture log({"Missing.prefab"});
        change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
        ASSERT_TRUE(RunUntilDone(change));
    }
    EXPECT_THROW(change.GetResult(), engine::AssetLoadError);
    EXPECT_FALSE(loader_->isLoaded);
    EXPECT_FALSE(backKey_->isChangeSceneInProgress.IsSet());
    EXPECT_FALSE(SceneLoadingProgressHandler::HasSubscribers());
    // The prefab list is emptied on failure too; otherwise the retry would meet the missing prefab
    // again and fail the same way.
    EXPECT_TRUE(loader_->preLoadPrefabs.empty());
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Title)) << "the old scene is still there";

    // This runs only because the failed change cleared isLoaded; were it still set, the request
    // would be dropped and the scene would not change.
    engine::Task<void> retry = loader_->ChangeSceneAsync(SceneName::Outgame, false);
    ASSERT_TRUE(RunUntilDone(retry));
    retry.GetResult();
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Outgame));
}

TEST_F(SceneLoaderTest, AVoiceWhoseClipCannotBeReadFailsTheChangeWhichGivesBackWhatItHeld) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    // The clip's address is also its path in the content folder, so one string serves for the file
    // and for the reference count.
    const std::string missing = "OutGameVoice/Voice/Elsk/TapJoinMultiButton_Elsk";
    // Kept so that the same clip can be written back for the retry.
    const std::string bytes = engine::FileUtil::ReadAllBytes(content_ / missing).value_or("");
    ASSERT_NO_FATAL_FAILURE(Delete(missing));
    loader_->PreRegistrationOutGameBgm();
    loader_->PreRegistrationOutGameVoice();
    engine::Task<void> change;
    {
        testsupport::LogCapture log({"TapJoinMultiButton_Elsk"});
        change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
        ASSERT_TRUE(RunUntilDone(change));
    }
    EXPECT_THROW(change.GetResult(), engine::AssetLoadError);
    EXPECT_FALSE(loader_->isLoaded);
    EXPECT_FALSE(backKey_->isChangeSceneInProgress.IsSet());
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Title)) << "the old scene is still there";
    // Two music clips and three voices are five items of 0.9 / 5 = 0.18 each. Four of them
    // succeed, giving 4 * 0.18 = 0.72, and the missing voice adds no step. Of the voices, two
    // handles remain.
    EXPECT_EQ(journal_.back(), "progress 0.72 title titleAsset=0 audio=2/0/0/2")
        << "the two other voices came";
    EXPECT_EQ(engine::AssetSystem::ReferenceCount(missing), 0);
    EXPECT_EQ(audio_->GetOutGameVoiceLength(Voice::TapJoinMultiButton_Elsk), -1.0f);

    // With the file back the same registrations go through.
    ASSERT_NO_FATAL_FAILURE(Write(missing, bytes));
    // Nothing is registered again: unlike the prefabs, the audio lists survive a failed change.
    engine::Task<void> retry = loader_->ChangeSceneAsync(SceneName::Outgame, false);
    ASSERT_TRUE(RunUntilDone(retry));
    retry.GetResult();
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Outgame));
    EXPECT_GT(audio_->GetOutGameVoiceLength(Voice::TapJoinMultiButton_Elsk), 0.0f);
}

// The content server went away during a change to the out-game scene: its audio stays registered
// for the next change there, and the return to the title, which needs none of it, goes through.
TEST_F(SceneLoaderTest, AfterAFailedChangeToTheOutGameTheTitleComesBackWithoutItsAudio) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    const std::string missing = "OutGameVoice/Voice/Elsk/TapJoinMultiButton_Elsk";
    ASSERT_NO_FATAL_FAILURE(Delete(missing));
    loader_->PreRegistrationOutGameVoice();
    engine::Task<void> change;
    {
        testsupport::LogCapture log({"TapJoinMultiButton_Elsk"});
        change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
        ASSERT_TRUE(RunUntilDone(change));
    }
    EXPECT_THROW(change.GetResult(), engine::AssetLoadError);
    journal_.clear();
    // The title is still the active scene after the failure, so without the force flag this
    // request would do nothing.
    engine::Task<void> back = loader_->ChangeSceneAsync(SceneName::Title, true);
    ASSERT_TRUE(RunUntilDone(back));
    back.GetResult();
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Title));
    // The two voices that did load stay held. Audio is unloaded on leaving the out-game scene, and
    // here the scene being left is the title.
    EXPECT_EQ(journal_, (Journal{"progress 1 title titleAsset=0 audio=0/0/0/2"})) << "no audio loaded";
    // The registrations also remain, ready for the next change to the out-game scene.
    EXPECT_EQ(loader_->preLoadOutGameVoiceList.size(), 3u);
}

TEST_F(SceneLoaderTest, AForcedReturnToTheTitleDuringAChangeWaitsForItAndThenReloadsTheTitle) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    // With six frames for each read the music is still loading after the three frames below, so
    // the forced return arrives in the middle of a change.
    clips_->frames = 6;
    loader_->PreRegistrationOutGameBgm();
    engine::Task<void> change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
    Frames(3);
    ASSERT_TRUE(loader_->isLoaded);
    engine::Task<void> forced = loader_->ForceGoToTitleAsync(true);
    ASSERT_TRUE(RunUntilDone(change));
    change.GetResult();
    // The first change ends while the forced one is still pending, so the return neither cancels
    // it nor is dropped like an ordinary request.
    EXPECT_FALSE(forced.IsCompleted());
    ASSERT_TRUE(RunUntilDone(forced));
    forced.GetResult();
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Title));
    // The out-game scene as the previous one shows that the first change went all the way through
    // before the title was loaded again.
    EXPECT_EQ(loader_->GetPreviousSceneName(), SceneName::Outgame);
}

TEST_F(SceneLoaderTest, GoingOutGameWhileAChangeRunsStillRegistersTheOutGamePreloads) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    // Reads slow enough that the change is still on its first audio group when the second request
    // comes.
    clips_->frames = 10;
    loader_->PreRegistrationOutGameBgm();
    engine::Task<void> change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
    Frames(5);  // past the atlas group: the change is loading music
    ASSERT_TRUE(loader_->isLoaded);
    // The request is dropped as a change, yet it has registered its preloads before returning. The
    // atlases stay in their list because the running change is already past that group, while the
    // audio lists can still be picked up.
    engine::Task<void> dropped = loader_->GoToOutgameSceneAsync();
    EXPECT_TRUE(dropped.IsCompleted());
    EXPECT_EQ(loader_->preLoadSpriteAtlases,
              (std::vector<std::string>{
                  "Assets/ProjectAssets/Images/Atlas/OutGameCommon.spriteatlas",
                  "Assets/ProjectAssets/Images/Atlas/OutGameHome.spriteatlas",
                  "Assets/ProjectAssets/Images/Atlas/OutgameCharacterIcons.spriteatlas",
                  "Assets/ProjectAssets/Images/Atlas/OutGameCharacterIconsL.spriteatlas",
                  "Assets/ProjectAssets/Images/Atlas/OutGameCharacterIconsPortrait.spriteatlas",
                  "Assets/ProjectAssets/Images/Atlas/OutgameItemIcons.spriteatlas",
                  "Assets/ProjectAssets/Images/Atlas/OutGameUIImages.spriteatlas"}));
    EXPECT_EQ(loader_->preLoadOutGameVoiceList,
              (std::vector<Voice>(kOutGameVoices.begin(), kOutGameVoices.end())));
    // The running change reaches the audio lists registered meanwhile: four groups of slow reads.
    ASSERT_TRUE(RunUntilDone(change, 80));
    change.GetResult();
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Outgame));
}

// Uses static functions alone, so it needs neither the fixture nor a loaded scene.
TEST(SceneLoaderTableTest, ReleaseLabelsLocalScenesAndTheCriticalPopupText) {
    const std::vector<std::pair<SceneName, Label>> labels = {
        {SceneName::Title, Label::Title},
        {SceneName::Ingame, Label::Ingame},
        {SceneName::Outgame, Label::Outgame},
        {SceneName::GameMain, Label::GameMain},
        {SceneName::CharacterRelease, Label::CharacterRelease},
        {SceneName::SoundTest, Label::SoundTest},
        {SceneName::NewCharacter, Label::NewCharacter},
    };
    for (const auto& [scene, label] : labels)
        EXPECT_EQ(SceneLoader::GetReleaseLabel(scene), label) << SceneNameOf(scene);
    // A scene without a label throws instead of falling back to some default, so a wrong release
    // cannot pass unnoticed.
    EXPECT_THROW(SceneLoader::GetReleaseLabel(SceneName::None), NotImplementedException);
    EXPECT_THROW(SceneLoader::GetReleaseLabel(SceneName::Loading), NotImplementedException);
    // Loading counts as a local scene although it has no release label, so the two lookups must
    // not be derived from each other.
    for (SceneName scene : {SceneName::Title, SceneName::Outgame, SceneName::GameMain, SceneName::Loading})
        EXPECT_TRUE(SceneLoader::IsLocalScene(scene));
    for (SceneName scene :
         {SceneName::None, SceneName::Ingame, SceneName::CharacterRelease, SceneName::SoundTest})
        EXPECT_FALSE(SceneLoader::IsLocalScene(scene));

    // With the flag set, the text is the message, a blank line and the first line of the second
    // argument; the rest, "at frame 2", is cut off.
    EXPECT_EQ(SceneLoader::CriticalPopupText("boom", "std::runtime_error\nat frame 2", true),
              "boom\n\nstd::runtime_error");
    // Without the flag neither the message nor the exception type may appear, but the player still
    // gets some text.
    const std::string generic = SceneLoader::CriticalPopupText("boom", "std::runtime_error", false);
    EXPECT_EQ(generic.find("boom"), std::string::npos);
    EXPECT_EQ(generic.find("runtime_error"), std::string::npos);
    EXPECT_FALSE(generic.empty());
}

}  // namespace

namespace {

// The in-game manager's part of leaving the scene: a pre-finalisation completed by hand.
class PreFinalizeProbe final : public engine::Behaviour, public IIngameSceneExit {
  public:
    // Records the call and then stays suspended until the test completes done, so the test decides
    // how long the scene's exit is held up.
    engine::Task<void> PreFinalizeAsync() override {
        ++calls;
        // Taken before the wait, so it tells whether the scene was still loaded at the moment of
        // the call.
        sceneLoadedAtCall = SceneLoader::IsSceneLoaded(SceneName::Ingame);
        co_await done.Wait();
    }
    engine::CompletionSource<void> done;
    int calls = 0;
    bool sceneLoadedAtCall = false;

  protected:
    // Takes the in-game manager's slot, through which the loader reaches the component when it
    // leaves the scene.
    void Awake() override { ManagerHolder::FillSlot(ManagerId::IngameManager, this); }
};

TEST_F(SceneLoaderTest, LeavingTheIngameSceneAwaitsThePreFinalisationBeforeTheSceneGoes) {
    // The in-game scene is not a local one, so its file has to be published before the loader can
    // load it.
    Publish({SceneFile("Assets/ProjectAssets/Scenes/Ingame.ostrel")});
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    loader_->GoToIngameScene(false);
    // GoToIngameScene gives no task to wait on, so the end is read from the state: the scene is
    // there and no change is running.
    ASSERT_TRUE(
        FramesUntil([this] { return SceneLoader::HasScene(SceneName::Ingame) && !loader_->isLoaded; }));
    PreFinalizeProbe* probe = engine::GameObject::Create("IngameManager")->AddComponent<PreFinalizeProbe>();
    loader_->GoToOutgameScene();
    // Ten frames give a loader that did not wait enough time to remove the scene, which the checks
    // below would then catch.
    for (int i = 0; i < 10; ++i)
        Frame();
    // Exactly one call: waiting over several frames must not start the pre-finalisation again.
    EXPECT_EQ(probe->calls, 1);
    EXPECT_TRUE(probe->sceneLoadedAtCall);
    EXPECT_TRUE(SceneLoader::IsSceneLoaded(SceneName::Ingame))
        << "the scene went before the pre-finalisation ended";
    // Ends the probe's wait; from here the change can go on to unload the in-game scene and bring
    // in the next.
    probe->done.TrySetResult();
    ASSERT_TRUE(
        FramesUntil([this] { return SceneLoader::HasScene(SceneName::Outgame) && !loader_->isLoaded; }));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded(SceneName::Ingame));
}

}  // namespace
