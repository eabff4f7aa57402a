#pragma once
// The spawners on the real parts: the sample master database with quest 10003 (Meadow Drill), the
// map manager and its map object, the enemy manager with the templates of the quest's kinds, an
// in-game manager whose pool set holds the appear sign's template and one enemy pool per kind, and
// a player manager with plain players placed by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "assets/AssetCrateManager.h"
#include "engine/object/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/EnemyPools.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/enemies/core/EnemySpawner.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

namespace enemytest {

class SpawnerCatalogue final : public IngameManagerBase {};

class SpawnerTest : public EnemyTest {
  protected:
    static constexpr int kQuest = 10003;
    static constexpr int kPoolCapacity = 48;

    void SetUp() override {
        EnemyTest::SetUp();
        if (HasFatalFailure()) return;
        players = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        Step();
        Step();
        InstanceNoPlayers();
        catalogue = engine::GameObject::Create("IngameManager")->AddComponent<SpawnerCatalogue>();
        ASSERT_TRUE(CreatePoolSet(*catalogue, CatalogueKinds()));
        using Kind = EnemyDefs::Kind;
        const std::vector<Kind> kinds = {Kind::FireSlime, Kind::WaterBird, Kind::WoodRabbit,
                                         Kind::WaterPoisonCobra};
        engine::Task<void> enemyLoad = enemies->LoadEnemyKindsAsync(kinds);
        ASSERT_TRUE(StepUntil([&] { return enemyLoad.IsCompleted(); }));
        enemyLoad.GetResult();
        enemies->CollectEnemyObjectInfomations();
        for (Kind kind : kinds)
            catalogue->Pool()->RegisterEnemyTemplate(TemplateOfPool(kind), kind, kPoolCapacity);
        enemies->StartIngame();
    }

    // The player manager's instancing without players: a solo quest's unless overridden.
    virtual void InstanceNoPlayers() { players->InstancePlayers({}, 0, PlayerManager::MaxPlayers); }

    // The catalogue kinds whose templates the pool set is made with.
    virtual std::vector<IngameManagerDefs::LoadedObjects> CatalogueKinds() const {
        using Loaded = IngameManagerDefs::LoadedObjects;
        return {Loaded::EnemyAppearSign, Loaded::EnemyAttackAreaCircle, Loaded::AttackingSignRect,
                Loaded::EnemyDisappearEffect_GeneralPurpose};
    }

    // The template a kind's pool is warmed from: the loaded one.
    virtual std::shared_ptr<const engine::ObjectTemplate> TemplateOfPool(EnemyDefs::Kind kind) {
        return enemies->GetLoadedEnemyObject(kind);
    }

    // Quest 10003's first map current with its spawners (enemies on).
    MapObject* OpenQuest(std::uint32_t seed = 7) {
        maps = Manager(Sample());
        return StartQuest(maps, kQuest, true, seed);
    }

    // A plain player of the id on the map at the world position, targetable.
    Player* AddPlayer(int id, engine::Vector3 position, int mapId = 1) {
        Player* player = engine::GameObject::Create("Player" + std::to_string(id))->AddComponent<Player>();
        player->PlayerId = id;
        player->CurrentMapId = mapId;
        player->statuses.SetCurrentHp(100);
        player->transform()->SetPosition(position);
        players->AddPlayer(player);
        return player;
    }

    // The spawner of a row of quest 10003.
    static EnemySpawner& SpawnerOfRow(const MapObject& map, int rowId) {
        for (const auto& [id, spawner] : map.EnemySpawners())
            if (spawner->GetProcesser()->spawnerMaster->id == rowId) return *spawner.Get();
        throw std::logic_error("no spawner of row " + std::to_string(rowId));
    }

    static const KorvoMasterData::MasterEnemySpawner& Row(int rowId) {
        for (const auto& row : *Sample().GetEnemySpawners())
            if (row.id == rowId) return row;
        throw std::logic_error("no spawner row " + std::to_string(rowId));
    }

    int Lent(EnemyDefs::Kind kind) const {
        return kPoolCapacity - catalogue->Pool()->enemyPools().CountInactive(kind);
    }

    PlayerManager* players = nullptr;
    SpawnerCatalogue* catalogue = nullptr;
};

}  // namespace enemytest
