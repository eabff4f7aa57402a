#pragma once
// The enemies on the real parts: the sample master database, the map manager with quest 10002's
// maps (Map00001), the enemy manager made stable on the master data, the enemy templates of the
// quest loaded through it, and enemies made from those templates; the battle's layer matrix.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "assets/AssetCrateManager.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/InGameCatalogueComponents.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/InGameLayerCollision.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/EnemyComponents.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemyShield.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/SpawnerTables.h"

namespace enemytest {

// A level-1 shield of the element, up from the enemy's first step for `duration`.
inline EnemyShield BeginningShield(Element::Type element, float duration) {
    EnemyShield shield;
    shield.elementType = element;
    shield.level = 1;
    shield.appearType = EnemyShield::AppearType::Beginning;
    shield.durationTime = duration;
    return shield;
}

class EnemyTest : public fieldtest::FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        // The battle's layer matrix, as the quest start applies it.
        InGameLayerCollision::Apply();
        engine::RegisterAnimComponents(registry_);
        RegisterEnemyComponents(registry_);
        // The signs and markers of the catalogue's templates (the attack areas among the pools).
        RegisterInGameCatalogueComponents(registry_);
        master = engine::GameObject::Create("Master")->AddComponent<MasterDataManager>();
        master->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
        enemies = engine::GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
        Step();
        Step();
    }
    void TearDown() override {
        FieldTest::TearDown();
        engine::Physics2D::ResetForTests();
    }

    // The sample's tables the enemy manager indexes, copied into `tables` for a test to spoil.
    static void CopySampleEnemyTables(fieldtest::WrittenTables& tables) {
        tables.lists.masterDataEnemies = *Sample().GetEnemies();
        tables.lists.masterEnemyAttacks = *Sample().GetEnemyAttacks();
        tables.lists.masterEnemyDamageTypes = *Sample().GetMasterEnemyDamageTypes();
        tables.lists.masterDataExpPieces = *Sample().GetExpPieces();
        tables.lists.masterDataAdjustBattleBalances = *Sample().GetAdjustBattleBalances();
        tables.lists.masterEnemyShieldLevels = *Sample().GetEnemyShieldLevels();
        tables.lists.masterEnemyShieldDamageRates = *Sample().GetEnemyShieldDamageRates();
        tables.lists.masterEnemyBlowupParams = *Sample().GetMasterEnemyBlowupParams();
    }

    // Quest 10002's first map (Map00001) current and the templates of its regular monsters loaded;
    // the map manager reads the given tables.
    MapObject* StartQuestWithTemplates(const KorvoMasterData::MasterDataListLookups& tables = Sample()) {
        maps = Manager(tables);
        MapObject* map = StartQuest(maps, 10002);
        if (!map) return nullptr;
        using Kind = EnemyDefs::Kind;
        engine::Task<void> load =
            enemies->LoadEnemyKindsAsync({Kind::FireSlime, Kind::WaterBird, Kind::WoodRabbit,
                                          Kind::FirePoisonCobra, Kind::WaterPoisonCobra});
        if (!StepUntil([&] { return load.IsCompleted(); })) return nullptr;
        load.GetResult();
        enemies->CollectEnemyObjectInfomations();
        return map;
    }

    // Steps until the task ends: the text of its failure, none when it succeeds.
    std::optional<std::string> FailureOf(engine::Task<void> task) {
        if (!StepUntil([&] { return task.IsCompleted(); })) return "the task did not end";
        try {
            task.GetResult();
            return std::nullopt;
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    }

    // The templates the pool sets are made from by default: the appear sign, the attack areas and
    // signs, the disappear effect.
    static std::vector<IngameManagerDefs::LoadedObjects> DefaultPoolKinds() {
        return {IngameManagerDefs::LoadedObjects::EnemyAppearSign,
                IngameManagerDefs::LoadedObjects::EnemyAttackAreaCircle,
                IngameManagerDefs::LoadedObjects::AttackingSignRect,
                IngameManagerDefs::LoadedObjects::EnemyDisappearEffect_GeneralPurpose};
    }

    // The catalogue's pool set, after the templates it is made from are loaded; false when they
    // did not load.
    bool CreatePoolSet(IngameManagerBase& catalogue,
                       const std::vector<IngameManagerDefs::LoadedObjects>& kinds = DefaultPoolKinds()) {
        std::vector<std::string> addresses;
        for (IngameManagerDefs::LoadedObjects kind : kinds)
            addresses.push_back(std::string(kIngameAssetRoot) + "/" +
                                std::string(IngameManagerBase::IngameCommonResources()[kind].address));
        auto load = AssetCrateManager::Instance()->LoadAssetsAsync<engine::ObjectTemplate>(
            std::move(addresses), AssetCrateReleaseLabel::Ingame);
        if (!StepUntil([&] { return load.IsCompleted(); })) return false;
        for (const auto& [address, asset] : load.GetResult())
            catalogue.RegisterActualLoadedObject(asset);
        catalogue.CreatePoolSet(8);
        return true;
    }

    // A copy of the kind's loaded template, lent as the pool lends (active, reset).
    EnemyObject* MakeEnemy(EnemyDefs::Kind kind, engine::Vector3 position = {}) {
        engine::GameObject* made = enemies->GetLoadedEnemyObject(kind)->Instantiate(registry_, nullptr);
        made->transform()->SetPosition(position);
        made->SetActive(true);
        auto* enemy = made->GetComponent<EnemyObject>();
        enemy->Reset();
        enemy->SetIsReleased(false);
        return enemy;
    }

    EnemyObject::SetupParam Param(int enemyId, IEnemyMapHost* map, int level = 1, int spawnerId = 4) {
        EnemyObject::SetupParam param;
        param.masterdataEnemyId = enemyId;
        param.mapObj = map;
        param.spawnerId = spawnerId;
        param.newEnemyId = 1;
        param.enemyLevel = level;
        for (const auto& spawner : *Sample().GetEnemySpawners())
            if (spawner.id == spawnerId) param.spawnerMaster = &spawner;
        param.myRandom = &random;
        return param;
    }

    MyRandom random{1};
    MasterDataManager* master = nullptr;
    EnemyManager* enemies = nullptr;
    MapManager* maps = nullptr;
};

}  // namespace enemytest
