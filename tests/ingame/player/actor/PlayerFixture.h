#pragma once
// The party on the built-in catalogue (the character templates InGamePlayer/SD_00000N) and the
// sample master database, or a copy of it with rows patched by the test; the player manager made
// stable on it, and the seams of the libraries above the player (the HUD stick, the auto-play
// condition, the buffs' speed rates, the maps) as recording stand-ins.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "assets/AssetCrateFixture.h"
#include "assets/AssetCrateManager.h"
#include "core/singletons/Installed.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/AssetSystem.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/InGameCatalogueComponents.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataLoadSupport.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/slot/SampleDeck.h"

namespace playertest {

struct FakeStick : IVirtualStick {
    bool pushed = false;
    engine::Vector2 offset;
    bool IsPushed() const override { return pushed; }
    engine::Vector2 Offset() const override { return offset; }
};

struct FakeAutoPlay : IAutoPlayingCondition {
    bool active = false;
    std::vector<ControlType> saved;
    bool IsActive() const override { return active; }
    bool IsAvailable() const override { return active; }
    int RequiredBattlePower() const override { return 0; }
    void SavePreviousControl(ControlType controlType) override { saved.push_back(controlType); }
};

struct FakeRates : IPlayerMoveRates {
    float buff = 1.0f;
    float inGame = 1.0f;
    float CalculatedPlayerMoveSpeedRate() const override { return buff; }
    float InGameMoveSpeedRate() const override { return inGame; }
};

// One stable map of id 1 at `position` with the given analyser and margins, its game-over flag and
// its poison fog's damage.
struct FakeMaps : IPlayerMapView {
    const MapAnalyzer* analyzer = nullptr;
    engine::Vector3 position;
    CameraClip clip;
    bool gameOver = false;
    int fogDamage = 0;
    bool IsMapGameOver(int mapId) const override { return mapId == 1 && gameOver; }
    int PoisonFogDamage(int mapId, engine::Vector3) const override { return mapId == 1 ? fogDamage : 0; }
    bool HasMapObject(int mapId) const override { return mapId == 1; }
    bool IsMapStable(int mapId) const override { return mapId == 1; }
    const MapAnalyzer* GetMapAnalyzer(int mapId) const override { return mapId == 1 ? analyzer : nullptr; }
    engine::Vector3 GetMapPosition(int) const override { return position; }
    // Map 1 is the current area's with an analyser or when `current` is set.
    bool current = false;
    int GetCurrentMapId() const override { return analyzer || current ? 1 : 0; }
    CameraClip GetCameraClip(int) const override { return clip; }
};

// A slot of this device's actor with the character, its class's first weapon, level 1.
inline InitialPlayerParamNetworkObject Slot(int playerId, int characterId, int weaponId, int actorId = 0) {
    InitialPlayerParamNetworkObject slot = ReadyPlayerSlot(playerId, characterId, weaponId);
    slot.ActorId = actorId;
    slot.CharacterLevel = slot.WeaponLevel = slot.WeaponRarity = 1;
    slot.HpAdjustRate = slot.AttackAdjustRate = 1.0f;
    return slot;
}

class PlayerTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        AssetCrateTest::SetUp();
        if (HasFatalFailure()) return;
        engine::AssetSystem::AddBuiltInCatalogue();
        engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
        engine::GameObject* controller = engine::GameObject::Create("GameManager");
        game = controller->AddComponent<GameManager>();
        controller->AddComponent<FirstProcessManager>();
        master = engine::GameObject::Create("Managers")->AddComponent<MasterDataManager>();
        stick = engine::GameObject::Create("VirtualStick")->AddComponent<FakeStick>();
    }
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        AssetCrateTest::RegisterComponents(registry);
        engine::RegisterAnimComponents(registry);
        RegisterInGameCoreComponents(registry);
        RegisterInGameCatalogueComponents(registry);
        RegisterPlayerComponents(registry);
    }

    // The sample master data with `patchSql` run after its rows.
    void LoadMaster(const std::string& patchSql = "") {
        if (patchSql.empty()) {
            master->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
            return;
        }
        const std::string path = patchedFolder / "patched.db";
        ASSERT_NO_FATAL_FAILURE(masterdatatest::BuildWithRows(path, masterdatatest::SampleRowFiles(),
                                                              patchSql, KORVO_MASTERDATA_PASSWORD));
        master->LoadDatabaseFile(path, KORVO_MASTERDATA_PASSWORD);
    }

    // A stable player manager over the loaded master data.
    PlayerManager* Manager() {
        players = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        Step();
        Step();
        return players;
    }

    // Loads the deck's templates and makes its players.
    void Instance(std::vector<InitialPlayerParamNetworkObject>& decks, int deviceActorId = 0,
                  int maxPlayer = PlayerManager::MaxPlayers) {
        engine::Task<void> load = players->PrepareObjectsAsync(decks);
        for (int i = 0; i < 600 && !load.IsCompleted(); ++i)
            Step();
        ASSERT_TRUE(load.IsCompleted());
        load.GetResult();
        players->InstancePlayers(decks, deviceActorId, maxPlayer);
    }

    // Solo party of sample characters 1 and 2 (players 1 and 2), both in Control on map 1 of the
    // fake map; the caller checks HasFatalFailure().
    void InstanceTwoInControl(bool multiQuest = false) {
        std::vector<InitialPlayerParamNetworkObject> decks = {Slot(1, 1, 10000), Slot(2, 2, 10002)};
        InstanceInControl(decks, multiQuest);
    }
    // Solo party of the decks' players, all in Control on map 1 of the fake map.
    void InstanceInControl(std::vector<InitialPlayerParamNetworkObject>& decks, bool multiQuest = false) {
        players->SetMultiPlayFlag(false, multiQuest, 0);
        ASSERT_NO_FATAL_FAILURE(Instance(decks));
        for (const InitialPlayerParamNetworkObject& deck : decks) {
            Player* p = players->GetPlayerById(deck.PlayerId);
            ASSERT_NE(p, nullptr);
            p->SetVirtualStick(stick);
            p->StartupAtNewMap(1);
            p->SetStateEvent(Player::StateEventId::Control);
        }
    }

    // Solo party of the sample characters 1-3 with player 1 in Control on the fake map.
    Player* SoloInControl() {
        LoadMaster();
        if (HasFatalFailure()) return nullptr;
        Manager();
        players->SetMultiPlayFlag(false, false, 0);
        std::vector<InitialPlayerParamNetworkObject> decks = {Slot(1, 1, 10000), Slot(2, 2, 10002)};
        Instance(decks);
        if (HasFatalFailure()) return nullptr;
        Player* player = players->GetPlayerById(1);
        if (!player) return nullptr;
        player->SetVirtualStick(stick);
        player->StartupAtNewMap(1);
        player->SetStateEvent(Player::StateEventId::Control);
        Step();
        return player;
    }

    void Step() { Frame(engine::Time::fixedDeltaTime()); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }

    testsupport::TempDirectory patchedFolder;
    GameManager* game = nullptr;
    MasterDataManager* master = nullptr;
    PlayerManager* players = nullptr;
    FakeAutoPlay autoPlay;
    FakeMaps maps;
    Installed<IAutoPlayingCondition>::Scope autoPlayScope{autoPlay};
    Installed<IPlayerMapView>::Scope mapsScope{maps};
    FakeStick* stick = nullptr;
};

}  // namespace playertest
