#pragma once
// The out-game frame on a 1080 x 2200 screen of the null device: the root scene's managers of
// content/templates (touch interval and guard, back key, popups, fade panel), the asset facade
// over the built-in catalogue and a temporary folder of test screens, the sample master rows, the
// local preferences, an audio manager on the null audio device with the out-game music, a fresh
// player data cache (a level-1 player) and the real Outgame scene template. Test screens record
// what the screen manager asks of them in a journal; their templates are written on demand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetCrateFixture.h"
#include "assets/AssetCrateManager.h"
#include "audio/AudioClipInfo.h"
#include "audio/AudioComponents.h"
#include "audio/AudioManager.h"
#include "audio/AudioPlayer.h"
#include "audio/AudioPlayerGroup.h"
#include "audio/AudioPlayerListContainer.h"
#include "audio/AudioPlayerPrefab.h"
#include "audio/MainAudioMixer.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/CoreComponents.h"
#include "core/device/AndroidBackKeyManager.h"
#include "core/device/TouchGuardManager.h"
#include "core/save/LocalSaveManager.h"
#include "core/sound/RecordingSoundPlayer.h"
#include "core/time/DateTimeContext.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ingame/core/InGameBridgeManager.h"
#include "masterdata/MasterDataLoadSupport.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/core/OutGameControllerLoaderBase.h"
#include "outgame/core/OutGameCoreComponents.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/popups/PopupTable.h"

namespace outgamecoretest {

using MenuCategory = OutGameManagerDefs::MenuCategory;
using BgmKind = OutGameControllerBase::BgmKind;
using Journal = std::vector<std::string>;

// Where the test screens write what they are asked: "Setup Home", "AfterFadeIn Home",
// "BeforeFadeOut Home -> Shop", "Unload Home", "SetupCache PartyEdit"; and the music they name.
struct ScreenLog {
    Journal journal;
    std::map<MenuCategory, BgmKind> music;
    // Frames each Setup takes.
    int setupFrames = 0;
};

inline ScreenLog*& CurrentScreenLog() {
    static ScreenLog* log = nullptr;
    return log;
}

inline std::string NameOf(MenuCategory category) {
    return std::string(EnumExtensions::GetName(category));
}

template <MenuCategory C, class Base = OutGameControllerBase>
class RecordingScreen : public Base {
  public:
    static constexpr MenuCategory kCategory = C;

    BgmKind Bgm() const override {
        const auto found = CurrentScreenLog()->music.find(C);
        return found == CurrentScreenLog()->music.end() ? BgmKind::None : found->second;
    }
    engine::Task<void> Setup(OutGameMenuParam param) override {
        Note("Setup " + NameOf(C) + (param ? " with a record" : ""));
        co_await engine::DelayFrame(CurrentScreenLog()->setupFrames, engine::PlayerLoopTiming::Update);
    }
    engine::Task<void> AfterFadeIn(engine::CancellationToken) override {
        Note("AfterFadeIn " + NameOf(C));
        return engine::CompletedTask();
    }
    engine::Task<void> BeforeFadeOut(MenuCategory nextMenu, engine::CancellationToken) override {
        Note("BeforeFadeOut " + NameOf(C) + " -> " + NameOf(nextMenu));
        return engine::CompletedTask();
    }
    engine::Task<void> UnloadAsync() override {
        Note("Unload " + NameOf(C));
        return engine::CompletedTask();
    }

  protected:
    static void Note(std::string line) { CurrentScreenLog()->journal.push_back(std::move(line)); }
};

// The pooled screen (party edit's place): loaded by its own attribute.
class PooledScreen
    : public RecordingScreen<MenuCategory::PartyEdit, OutGameControllerLoaderBase<PooledScreen>> {
  public:
    static std::span<const OutGamePartsLoaderAttribute> LoaderAttributes() {
        static constexpr OutGamePartsLoaderAttribute attributes[] = {{"default", "PartyEdit"}};
        return attributes;
    }
    engine::Task<void> SetupCache(OutGameMenuParam param) override {
        Note("SetupCache PartyEdit" + std::string(param ? " with a record" : ""));
        return engine::CompletedTask();
    }
};

// The out-game music kinds, each a ten-second looping clip.
class OutGameMusic : public KorvoAudioDefinition::AudioManager {
  public:
    void Load(const KorvoAudioDefinition::AudioPlayerPrefab& prefab, const std::vector<BgmKind>& kinds) {
        auto* container =
            KorvoAudioDefinition::AudioPlayerListContainer::CreateInstance(transform(), "OutGameBGM");
        container->Setup(GetAudioMixerGroup(AudioMixerChannel::BGM), prefab);
        outGameBgmPlayerListContainer_ = container;
        for (BgmKind kind : kinds) {
            auto info = std::make_shared<KorvoAudioDefinition::AudioClipInfo>(static_cast<int>(kind), true,
                                                                              1.0f, 1, 0.0f);
            info->RegisterLoadedAudio(audiotest::ConstantClip(10.0, 0.25f));
            outGameBgmKindToAudioClipInfo_[kind] = info;
            container->AddAudioPlayerList(info);
        }
    }
    // The music player of the kind.
    KorvoAudioDefinition::AudioPlayer* Player(BgmKind kind) {
        return outGameBgmPlayerListContainer_->GetAudioPlayerList(outGameBgmKindToAudioClipInfo_[kind])
            ->player(0);
    }
};

// The scene loader's camera hand-over (a library above this one), which the Outgame scene's camera
// carries: nothing to hand over here.
class SceneLoaderChildCamera final : public engine::Behaviour {};

class OutGameTest : public assettest::AssetCrateTest {
  protected:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 2200;

    void SetUp() override {
        AssetCrateTest::SetUp();
        if (HasFatalFailure()) return;
        CurrentScreenLog() = &screens_;
        engine::Application::SetPersistentDataPath(data_.Path());
        engine::PlayerPrefs::ResetForTests();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
        engine::LayoutRebuilder::ResetForTests();
        engine::Screen::SetResolution(kWidth, kHeight, engine::FullScreenMode::FullScreenWindow, 60, 1);
        engine::Screen::SetSafeArea(engine::Rect(0, 0, kWidth, kHeight));
        engine::RenderServer::Install(
            std::make_unique<engine::NullRenderDevice>(engine::Vector2Int(kWidth, kHeight)));
        engine::AudioServer::Install(std::make_unique<engine::NullAudioDevice>());
        engine::AssetSystem::AddBuiltInCatalogue();
        clockInstall_.emplace(std::make_shared<DateTimeContext>());
        RegisterCoreComponents(registry_);
        RegisterOutGameUiComponents(registry_);
        RegisterOutGameUiPopups(popups_);
        RegisterOutGameCoreComponents(registry_);
        RegisterAudioComponents(registry_);
        engine::RegisterAnimComponents(registry_);
        engine::RegisterTimelineComponents(registry_);
        registry_.Register<SceneLoaderChildCamera>("SceneLoaderChildCamera");
        screensInstall_.emplace(table_);
        popupsInstall_.emplace(popups_);
        PlayerDataManager::Destroy();
        OutGameManager::IsCalledHomeApi = true;

        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::ObjectTemplate::Load("Managers").Instantiate(registry_);
        engine::ObjectTemplate::Load("PopupManager").Instantiate(registry_);
        engine::ObjectTemplate::Load("FadePanel").Instantiate(registry_);
        engine::GameObject* services = engine::GameObject::Create("Services");
        services->AddComponent<AssetCrateManager>();
        services->AddComponent<LocalSaveManager>();
        services->AddComponent<InGameBridgeManager>();
        master_ = services->AddComponent<MasterDataManager>();
        ASSERT_NO_FATAL_FAILURE(LoadMaster(MasterPatch()));
        music_ = services->AddComponent<OutGameMusic>();
        music_->SetMainAudioMixer(KorvoAudioDefinition::MainAudioMixer::Create());
        music_->Load(
            KorvoAudioDefinition::AudioPlayerPrefab(
                std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Load("AudioPlayer")),
                std::shared_ptr<engine::ComponentRegistry>(std::shared_ptr<void>(), &registry_)),
            {BgmKind::Home, BgmKind::HomeMyRoom, BgmKind::DamageRankingTop});
        SetPlayer(1, 0, 60, 60, 1000, 50);
        PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{1, 2, 5});
        // The tap interval counts from start-up: begin past it.
        Frame(1.0);
    }
    void TearDown() override {
        AssetCrateTest::TearDown();
        engine::AudioServer::Uninstall();
        PlayerDataManager::Destroy();
        OutGameManager::IsCalledHomeApi = false;
        popupsInstall_.reset();
        screensInstall_.reset();
        clockInstall_.reset();
        engine::PlayerPrefs::ResetForTests();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
        engine::LayoutRebuilder::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        CurrentScreenLog() = nullptr;
    }

    // SQL run over the sample rows before the master data loads; none: the sample database.
    virtual std::string MasterPatch() const { return {}; }
    // Where the database of MasterPatch() is built.
    std::string PatchedMasterPath() const { return data_ / "patched.db"; }
    void LoadMaster(const std::string& patchSql) {
        if (patchSql.empty()) {
            master_->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
            return;
        }
        const std::string path = PatchedMasterPath();
        ASSERT_NO_FATAL_FAILURE(masterdatatest::BuildWithRows(path, masterdatatest::SampleRowFiles(),
                                                              patchSql, KORVO_MASTERDATA_PASSWORD));
        master_->LoadDatabaseFile(path, KORVO_MASTERDATA_PASSWORD);
    }

    // The player record the header shows (with the stamina settings of master data), with the
    // purchase record of a player who bought no pass, as the back end sends it.
    static void SetPlayer(int level, int experience, int ap, int maxAp, int gold, int gems) {
        auto player = std::make_shared<KorvoFunctionApp::PlayerData>();
        player->userID = "u-1";
        player->name = "Tester";
        player->ap = ap;
        player->maxAp = maxAp;
        player->userInfo = std::make_shared<KorvoFunctionApp::PlayerInfo>();
        player->userInfo->userLevel = level;
        player->userInfo->userExperience = experience;
        player->virtualCurrency = std::make_shared<KorvoFunctionApp::VirtualCurrencyInfo>();
        player->virtualCurrency->gold = gold;
        player->virtualCurrency->stoneUnpaid = gems;
        player->purchaseData = std::make_shared<KorvoFunctionApp::PurchaseData>();
        PlayerDataManager::Instance()->SetupPlayerData(player);
    }

    // A test screen of type T registered for its category, with its template written: a root with
    // the controller, a canvas group and its fader (withController false: a root without one).
    template <class T>
    void AddScreen(bool withController = true) {
        table_.Register<T>(T::kCategory, "Screen" + NameOf(T::kCategory),
                           engine::ComponentFields<T>().Include(OutGameControllerBaseFields()));
        WriteScreenTemplate(NameOf(T::kCategory), withController ? "Screen" + NameOf(T::kCategory) : "");
    }
    void AddPooledScreen() {
        table_.RegisterPooled<PooledScreen>(
            MenuCategory::PartyEdit, "ScreenPartyEdit",
            engine::ComponentFields<PooledScreen>().Include(OutGameControllerBaseFields()));
        WriteScreenTemplate("PartyEdit", "ScreenPartyEdit");
    }
    void WriteScreenTemplate(const std::string& name, const std::string& controllerType) {
        std::string controller;
        if (!controllerType.empty())
            controller = R"(, {"type": ")" + controllerType +
                         R"(", "fields": {"fader": {"ref": "", "component": "CanvasGroupFader"}}})";
        screenEntries_.push_back(Entry("Assets/ProjectAssets/OutGame/UI/" + name + ".prefab",
                                       engine::AssetType::ObjectTemplate,
                                       R"({"root": {"name": ")" + name + R"(", "layer": 5, "components": [
                 {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                 {"type": "CanvasGroup"}, {"type": "CanvasGroupFader", "fields": {"canvasGroup": {"ref": "", "component": "CanvasGroup"}}})" +
                                           controller + "]}}"));
    }
    // Publishes the written screens, builds the Outgame scene and runs its entry until it has
    // settled on the first screen.
    void EnterOutGame() {
        Publish(screenEntries_);
        engine::SceneManager::RegisterSceneBuilder("Outgame", [this](engine::Scene&) {
            engine::SceneTemplate::Load("Outgame").Instantiate(registry_);
        });
        outgame_ = engine::SceneManager::LoadScene("Outgame");
        engine::SceneManager::SetActiveScene(outgame_);
        manager_ = OutGameManager::Instance();
        ASSERT_NE(manager_, nullptr);
        ASSERT_TRUE(FramesUntil([this] { return Settled(); }));
        entryJournal_ = std::exchange(screens_.journal, {});
    }
    // Every frame's waits at rest: the switch over, the fade panel clear.
    bool Settled() const {
        const FadePanel* panel = FadePanel::Instance();
        return manager_->IsReady() && manager_->activeMenuController() && (!panel || panel->IsStable());
    }
    // Frames of 1/60 s until done holds; false after `ceiling` frames.
    bool FramesUntil(const std::function<bool()>& done, int ceiling = 600) {
        for (int i = 0; i < ceiling; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Starts a switch and runs it to its end.
    void Switch(MenuCategory category, OutGameMenuParam param = nullptr, bool isChangeFooterToggle = false,
                bool isNotChangeSameMenu = true) {
        engine::Task<void> change =
            manager_->ChangeMenuAsync(category, std::move(param), isChangeFooterToggle, isNotChangeSameMenu);
        ASSERT_TRUE(FramesUntil([&] { return change.IsCompleted(); }));
        change.GetResult();
    }
    bool TouchGuardUp() const { return TouchGuardManager::Instance()->IsTouchGuardEnabled(); }
    HeaderController* Header() const { return manager_->headerController.Get(); }
    FooterController* Footer() const { return manager_->FooterController(); }

    // Taps at a point (pixels from the top left) in the next two frames.
    void Tap(engine::Vector2 topLeft) {
        const engine::Vector2 point(topLeft.x, static_cast<float>(kHeight) - topLeft.y);
        engine::Input::BeginTouch(0, point);
        Frame();
        engine::Input::EndTouch(0, point);
        Frame();
    }
    // The centre of an object's rect in pixels from the top left.
    static engine::Vector2 CentreOf(engine::GameObject* object) {
        engine::Canvas::ForceUpdateCanvases();
        const engine::Vector2 centre = engine::RectTransformUtility::ScreenRect(
                                           dynamic_cast<engine::RectTransform*>(object->transform()), nullptr)
                                           .center();
        return engine::Vector2(centre.x, static_cast<float>(kHeight) - centre.y);
    }

    testsupport::TempDirectory data_;
    ScreenLog screens_;
    OutGameScreenTable table_{registry_};
    PopupTable popups_{registry_};
    std::optional<Installed<const OutGameScreenTable>::Scope> screensInstall_;
    std::optional<Installed<const PopupTable>::Scope> popupsInstall_;
    std::optional<Installed<DateTimeContext>::Scope> clockInstall_;
    testsupport::RecordingSoundPlayer sounds_;
    std::vector<engine::AssetEntry> screenEntries_;
    // What the screens were asked during the entry.
    Journal entryJournal_;
    MasterDataManager* master_ = nullptr;
    OutGameMusic* music_ = nullptr;
    engine::Scene* outgame_ = nullptr;
    OutGameManager* manager_ = nullptr;
};

}  // namespace outgamecoretest
