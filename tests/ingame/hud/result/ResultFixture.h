#pragma once
// The result panel on the HUD's clean engine: the sample master database (or a copy with rows
// patched by the test), the anim components, the English string tables, and the win or lose
// template of the content folder under the game-control canvas. On request (StartAudio), the real
// audio manager on the null audio device with the sample out-game sound rows of the result screen,
// whose clips the built-in catalogue holds.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "assets/AssetCrateManager.h"
#include "audio/AudioClipLoader.h"
#include "audio/AudioComponents.h"
#include "audio/AudioManager.h"
#include "audio/AudioPlayerPrefab.h"
#include "audio/MainAudioMixer.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/localization/LocalizationSettings.h"
#include "ingame/hud/GameResultPanelParam.h"
#include "ingame/hud/result/GameResultPanel.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataLists.gen.h"
#include "masterdata/MasterDataLoadSupport.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/ui/widgets/CommonIconFrameEffectManager.h"

namespace resulttest {

inline const std::string kTemplateFolder =
    std::string(KORVO_SOURCE_DIR) + "/content/assets/Assets/ProjectAssets/InGame/Common/UI/";

class ResultTest : public hudtest::HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        if (HasFatalFailure()) return;
        engine::RegisterAnimComponents(registry);
        engine::LocalizationSettings::SetSelectedLanguage("en");
        master = engine::GameObject::Create("Managers")->AddComponent<MasterDataManager>();
    }
    void TearDown() override {
        engine::LocalizationSettings::ResetForTests();
        HudTest::TearDown();
        CommonIconFrameEffectManager::Destroy();
        if (audio) engine::AudioServer::Uninstall();
        if (assets) engine::AssetSystem::ResetForTests();
    }
    // The asset facade on the built-in catalogue (the frame effect's template, the sounds).
    void StartAssets() {
        engine::AssetSystem::ResetForTests();
        engine::AssetSystem::AddBuiltInCatalogue();
        assets = engine::GameObject::Create("Assets")->AddComponent<AssetCrateManager>();
    }
    // The asset facade on the built-in catalogue and an audio manager on the null audio device
    // whose out-game sound table holds the sample rows of the result screen's sounds.
    void StartAudio() {
        engine::AudioServer::Install(std::make_unique<engine::NullAudioDevice>());
        StartAssets();
        KorvoAudioDefinition::InstallAudioClipLoader();
        auto audioRegistry = std::make_shared<engine::ComponentRegistry>();
        engine::RegisterEngineComponents(*audioRegistry);
        RegisterAudioComponents(*audioRegistry);
        audio = engine::GameObject::Create("Audio")->AddComponent<KorvoAudioDefinition::AudioManager>();
        audio->SetMainAudioMixer(KorvoAudioDefinition::MainAudioMixer::Create());
        audio->SetAudioPlayerPrefabs(KorvoAudioDefinition::AudioManager::AudioPlayerPrefabs::AllOf(
            KorvoAudioDefinition::AudioPlayerPrefab(
                std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Load("AudioPlayer")),
                audioRegistry)));
        audioLists = ResultSoundLists();
        audio->Initialize(audioLists);
    }
    // The sample database's out-game sounds 7000 and 3020.
    static KorvoMasterData::MasterDataLists ResultSoundLists() {
        Orvex::LocalDatabaseManager db;
        db.SQLiteConnection(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
        KorvoMasterData::MasterDataLists lists;
        lists.masterOutGameSoundList =
            db.GetListWithoutDisabled<KorvoMasterData::MasterOutGameSound>("master_out_game_sounds");
        db.SQLiteClose();
        std::erase_if(*lists.masterOutGameSoundList,
                      [](const auto& row) { return row.id != 7000 && row.id != 3020; });
        return lists;
    }
    void LoadMaster(const std::string& patchSql = "") {
        if (patchSql.empty()) {
            master->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
            return;
        }
        const std::string path = prefsFolder / "patched.db";
        ASSERT_NO_FATAL_FAILURE(masterdatatest::BuildWithRows(path, masterdatatest::SampleRowFiles(),
                                                              patchSql, KORVO_MASTERDATA_PASSWORD));
        master->LoadDatabaseFile(path, KORVO_MASTERDATA_PASSWORD);
    }
    // A solo record of a cleared quest: one participant, the levels and experience given.
    static std::unique_ptr<GameResultPanelParam> Record(int questId, KorvoFunctionApp::ExperienceInfo before,
                                                        KorvoFunctionApp::ExperienceInfo after,
                                                        int multiplier = 10000) {
        std::vector<GameResultPlayerPanelPalam> participants;
        participants.emplace_back(CharacterIconParam(1, false), 1, "Mika", before.level,
                                  "KEY_CLASS_TYPE_TANK");
        return std::make_unique<GameResultPanelParam>(
            questId, std::move(participants), 31, before, after, true, true,
            std::vector<KorvoFunctionApp::QuestItemData>{}, JstDateTime{}, false, multiplier);
    }
    GameResultPanel* MakePanel(bool win = true) {
        engine::GameObject* object =
            Instantiate(kTemplateFolder + (win ? "GameResultPanelWin.prefab" : "GameResultPanelLose.prefab"));
        return object->GetComponent<GameResultPanel>();
    }
    // Runs InitializeAsync to its end (a frame at a time).
    void Initialize(GameResultPanel& panel, const GameResultPanelParam& record) {
        engine::Task<void> init = panel.InitializeAsync(record, {});
        for (int i = 0; i < 10 && !init.IsCompleted(); ++i)
            Frame();
        ASSERT_TRUE(init.IsCompleted());
    }

    MasterDataManager* master = nullptr;
    // Set by StartAssets (and StartAudio).
    AssetCrateManager* assets = nullptr;
    // Set by StartAudio; the manager's tables point into the lists.
    KorvoAudioDefinition::AudioManager* audio = nullptr;
    KorvoMasterData::MasterDataLists audioLists;
};

}  // namespace resulttest
