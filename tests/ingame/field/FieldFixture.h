#pragma once
// The maps on the real asset system: the built-in catalogue (the sample map InGameMap/Map00001),
// the asset facade, a frame clock and a map manager. Master data comes from the build's sample
// database file or from tables written in the test.
#include <functional>
#include <memory>
#include <string>

#include "assets/AssetCrateFixture.h"
#include "assets/AssetCrateManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/tilemap/TilemapComponents.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/FieldComponents.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "masterdata/MasterDataFile.h"
#include "masterdata/MasterDataLists.gen.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/MapTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "masterdata/tables/SpawnerTables.h"

namespace fieldtest {

using WrittenTables = KorvoMasterData::MasterDataWrittenTables;

// An area row of one wave per num_wave on map resource `map`, lit by light 1 unless said.
inline KorvoMasterData::MasterQuestAreaResource Area(int id, int quest, int area,
                                                     const std::string& condition, int numWave = 1,
                                                     int map = 1, int light = 1) {
    KorvoMasterData::MasterQuestAreaResource row;
    row.id = id;
    row.enable = 1;
    row.quest_id = quest;
    row.area = area;
    row.map = map;
    row.num_wave = numWave;
    row.wave_clear_condition = condition;
    row.map_light_id = light;
    row.camera_size = 60000;
    row.ai_group_no = 1;
    return row;
}

// A common enemy row of the id (kind, race and strength 0).
inline KorvoMasterData::MasterEnemy Enemy(int id, int category = 1) {
    KorvoMasterData::MasterEnemy row;
    row.id = id;
    row.enable = 1;
    row.category = category;
    return row;
}

// An enemy spawner row of quest 100 area 1: one enemy 101 at a time, once, activated by time
// (start 0) and appearing in its area.
inline KorvoMasterData::MasterEnemySpawner EnemySpawner(int id, int wave) {
    KorvoMasterData::MasterEnemySpawner row;
    row.id = id;
    row.enable = 1;
    row.quest_id = 100;
    row.area = 1;
    row.wave = wave;
    row.enemy_id = 101;
    row.activate_type = 1;
    row.appear_type = 1;
    row.appear_area_type = 1;
    row.repeat_count = 1;
    row.num_min_enemy = row.num_max_enemy = 1;
    return row;
}

inline KorvoMasterData::MasterMapLight Light(int id, bool spot) {
    KorvoMasterData::MasterMapLight row;
    row.id = id;
    row.global_light_r = 6000;
    row.global_light_g = 5000;
    row.global_light_b = 7000;
    row.enable_spot_light = spot ? 1 : 0;
    row.spot_light_x = 150000;
    row.spot_light_y = 100000;
    row.spot_light_radius_outer = 60000;
    return row;
}

class FieldTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        AssetCrateTest::SetUp();
        engine::RegisterTilemapComponents(registry_);
        RegisterFieldComponents(registry_);
        engine::AssetSystem::AddBuiltInCatalogue();
        engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
        engine::GameObject* controller = engine::GameObject::Create("GameManager");
        controller->AddComponent<GameManager>();
        controller->AddComponent<FirstProcessManager>();
    }

    static const KorvoMasterData::MasterDataFileTables& Sample() {
        static const KorvoMasterData::MasterDataFileTables tables(KORVO_MASTERDATA_DATABASE,
                                                                  KORVO_MASTERDATA_PASSWORD);
        return tables;
    }

    // A map manager on the tables, past its master-data phase (the one made before goes: the
    // manager is a singleton).
    MapManager* Manager(const KorvoMasterData::MasterDataListLookups& tables) {
        if (managerObject_) {
            engine::Destroy(managerObject_);
            Step();
        }
        managerObject_ = engine::GameObject::Create("MapManager");
        MapManager* manager = managerObject_->AddComponent<MapManager>();
        manager->UseMasterData(&tables);
        Step();
        Step();
        return manager;
    }

    void Step() { Frame(engine::Time::fixedDeltaTime()); }
    // Steps until the condition holds, at most `frames` frames; whether it held.
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i)
            Step();
        return done();
    }

    // The quest's maps instantiated and the first one current (host or solo path).
    MapObject* StartQuest(MapManager* manager, int questId, bool enemies = false, std::uint32_t seed = 7) {
        manager->SetRandomSeed(seed);
        manager->SetupQuestAreaResourceList(questId);
        manager->SetMapObjectByQuestId(enemies);
        if (!StepUntil([&] { return manager->GetStatus() == MapManager::Phase::Stable; })) return nullptr;
        manager->SetMapProgressInfoByHost(1, 0, 0, MapManager::MapSyncPhase::ChangeMap);
        if (!StepUntil([&] { return manager->StabledMapId() == 1; })) return nullptr;
        return manager->GetCurrentMapObject();
    }

    engine::GameObject* managerObject_ = nullptr;
};

}  // namespace fieldtest
