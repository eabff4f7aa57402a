#pragma once
// The field objects on the real parts: written tables of quest 100 (one area of three waves on the
// sample map, enemy spawners only to hold the waves), the map manager and its map object with
// enemies on, the enemy manager running, an in-game manager whose pool set holds the built-in
// templates of the breakables, their effects, the appear sign and the drop item, the two scene
// registries and a player manager with plain players placed by the test. The test room plays the
// other devices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/BreakableObjectSpawnProcesser.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/DropItemObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerItemPicker.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/DropTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "support/TestRoom.h"

namespace fieldobjectstest {

using KorvoMasterData::MasterBreakableObjectSpawner;
using KorvoMasterData::MasterDropItemLottery;
using Loaded = IngameManagerDefs::LoadedObjects;
using MoveType = BreakableObject::MoveType;
using RegistryKind = IDropItemRegistry::Kind;

class FieldObjectsCatalogue final : public IngameManagerBase {};

// A breakable spawner row of quest 100 area 1; positions, scale and seconds in plain units.
struct SpawnerRow {
    int id = 1;
    int kind = 1;
    int moveType = 1;
    int wave = 1;
    float x = 5.0f, y = 5.0f, width = 0.0f, height = 0.0f;
    float targetX = 0.0f, targetY = 0.0f;
    float start = 0.0f, work = 0.0f;
    int repeat = 0;
    float repeatWait = 0.0f;
    int count = 1;
    int lottery = 0;
    float scale = 1.0f;
};

class FieldObjectsTest : public enemytest::EnemyTest {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterInGameCoreComponents(registry_);
        engine::GameObject::Create("BreakableObjectManager")->AddComponent<BreakableObjectManager>();
        engine::GameObject::Create("DropItemObjecctManager")->AddComponent<DropItemObjecctManager>();
        catalogue = engine::GameObject::Create("IngameManager")->AddComponent<FieldObjectsCatalogue>();
        std::vector<Loaded> kinds = DefaultPoolKinds();
        for (Loaded kind :
             {Loaded::BreakableObjectBarrel, Loaded::BreakableObjectBreakBarrel, Loaded::BreakableObjectDrum,
              Loaded::BreakableObjectBreakDrum, Loaded::BreakableObjectPot, Loaded::BreakableObjectBreakPot,
              Loaded::BreakableObjectAppearSign, Loaded::DropItemObject})
            kinds.push_back(kind);
        ASSERT_TRUE(CreatePoolSet(*catalogue, kinds));
        players = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        Step();
        Step();
        enemies->StartIngame();
        tables.lists.masterMapLights = {fieldtest::Light(1, false)};
        tables.lists.masterDataEnemies = {fieldtest::Enemy(101)};
        tables.lists.masterDataEnemySpawners.emplace();
        tables.lists.masterBreakableObjectSpawners.emplace();
        tables.lists.masterDropItemLotteries.emplace();
        // Enemy spawners far in their waves' future, so the area has its three waves.
        for (int wave = 1; wave <= 3; ++wave) {
            tables.lists.masterDataEnemySpawners->push_back(fieldtest::EnemySpawner(100 + wave, wave));
            tables.lists.masterDataEnemySpawners->back().start_time = 9990000;
        }
        area = fieldtest::Area(1, 100, 1, "T:99>T:99>T:99", 3);
    }
    void TearDown() override {
        room.reset();
        EnemyTest::TearDown();
    }

    MasterBreakableObjectSpawner& AddSpawner(const SpawnerRow& r) {
        MasterBreakableObjectSpawner row;
        row.id = r.id;
        row.enable = 1;
        row.quest_id = 100;
        row.area = 1;
        row.kind = r.kind;
        row.move_type = r.moveType;
        row.scale = static_cast<int>(r.scale * 10000.0f);
        row.target_x = static_cast<int>(r.targetX * 10000.0f);
        row.target_y = static_cast<int>(r.targetY * 10000.0f);
        row.wave = r.wave;
        row.appear_x = static_cast<int>(r.x * 10000.0f);
        row.appear_y = static_cast<int>(r.y * 10000.0f);
        row.appear_rect_w = static_cast<int>(r.width * 10000.0f);
        row.appear_rect_h = static_cast<int>(r.height * 10000.0f);
        row.start_time = static_cast<int>(r.start * 10000.0f);
        row.work_time = static_cast<int>(r.work * 10000.0f);
        row.repeat_count = r.repeat;
        row.repeat_wait_time = static_cast<int>(r.repeatWait * 10000.0f);
        row.num_min_enemy = row.num_max_enemy = r.count;
        row.drop_item_lottery_id = r.lottery;
        tables.lists.masterBreakableObjectSpawners->push_back(row);
        return tables.lists.masterBreakableObjectSpawners->back();
    }
    // A lottery row; a battle item 1 to 4 heals (as the master-data set-up marks it).
    MasterDropItemLottery& AddLotteryRow(int id, int lottery, int rate, int kind, int itemId,
                                         int itemNum = 1) {
        MasterDropItemLottery row;
        row.id = id;
        row.enable = 1;
        row.lottery_id = lottery;
        row.rate = rate;
        row.kind = kind;
        row.item_id = itemId;
        row.item_num = itemNum;
        row.Initialize({{1, 100}, {2, 300}, {3, 500}, {4, 1000}});
        tables.lists.masterDropItemLotteries->push_back(row);
        return tables.lists.masterDropItemLotteries->back();
    }

    // Quest 100's map current with its spawners, its wave 1 started.
    MapObject* Open(std::uint32_t seed = 7) {
        tables.lists.masterQuestAreaResources = {area};
        // Solo unless JoinRoom made this a network quest.
        if (!playersInstanced_)
            players->InstancePlayers({}, photon ? photon->GetDeviceActorID() : 0, PlayerManager::MaxPlayers);
        playersInstanced_ = true;
        // A guest takes the map the host's progress record names.
        if (photon && !photon->IsThisHostDevice()) {
            MapManager::MapProgressInfo progress;
            progress.CurrentMapId = 1;
            progress.Phase = MapManager::MapSyncPhase::ChangeMap;
            room->RoomProperties()["mpi"] = progress.Serialize();
        }
        maps = Manager(tables);
        MapObject* map = StartQuest(maps, 100, true, seed);
        if (!map) return nullptr;
        map->SetStartWave(1);
        map->StartWaveBattle();
        return map;
    }
    static BreakableObjectSpawnProcesser* SpawnerOf(const MapObject& map, int spawnerId) {
        const auto found = map.BreakableObjectSpawners().find(spawnerId);
        return found == map.BreakableObjectSpawners().end() ? nullptr : found->second.Get();
    }

    // A plain player of the id on map 1 at the world position, with a pick-up trigger.
    Player* AddPlayer(int id, engine::Vector3 position, int actor = 0) {
        Player* player = engine::GameObject::Create("Player" + std::to_string(id))->AddComponent<Player>();
        player->PlayerId = id;
        player->PhotonActorId = actor;
        player->CurrentMapId = 1;
        player->statuses.MaxHp = 1000;
        player->statuses.SetCurrentHp(100);
        player->transform()->SetPosition(position);
        players->AddPlayer(player);
        return player;
    }
    // A pick-up trigger of the player (not on its object, so the trigger stays apart).
    engine::Collider2D* PickerOf(const Player& player) {
        engine::GameObject* object = engine::GameObject::Create("Picker" + std::to_string(player.PlayerId));
        auto* collider = object->AddComponent<engine::CircleCollider2D>();
        collider->SetIsTrigger(true);
        auto* picker = object->AddComponent<PlayerItemPicker>();
        picker->playerId = player.PlayerId;
        return collider;
    }
    // A drop item of the lottery row lying on the map at the local position.
    DropItemObject* Drop(MapObject& map, int rowId, int dropItemId,
                         engine::Vector3 local = {6.0f, 6.0f, 0.0f}) {
        auto* item = catalogue->LendOrInstantiate<DropItemObject>(
            Loaded::DropItemObject, map.GetPosition(), engine::Quaternion::identity, map.transform());
        item->transform()->SetLocalPosition(local);
        item->Setup(map.GetMapId(), rowId, dropItemId);
        return item;
    }

    // This device as `self` in a room with the other actors; the first actor is the host.
    void JoinRoom(int self, std::vector<int> actors, int host) {
        photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        for (const int actor : actors)
            if (actor == self)
                photon->SetRoomService(room->Join(actor));
            else
                room->Join(actor);
        room->SetMasterClient(host);
        players->SetMultiPlayFlag(true, true, self);
        photon->UpdateOtherPlayerCustomPropertyList();
    }
    void SetOtherPlayer(int actor, const std::string& key, PropertyValue value) {
        room->PlayerProperties(actor)[key] = std::move(value);
        photon->UpdateOtherPlayerCustomPropertyList();
    }
    static std::int32_t Packed(int dropItemId, int playerId) {
        return MapObject::DropItemSyncDataPacker::Serialize(dropItemId, playerId);
    }

    FieldObjectsCatalogue* catalogue = nullptr;
    PlayerManager* players = nullptr;
    MapManager* maps = nullptr;
    fieldtest::WrittenTables tables;
    KorvoMasterData::MasterQuestAreaResource area;
    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    KorvoPhotonManager* photon = nullptr;
    bool playersInstanced_ = false;
};

}  // namespace fieldobjectstest
