#pragma once
// Hits on the real parts: the spawner fixture's enemy manager, pools and player manager, with the
// skill manager stable on the sample master data, quest 10002's first map (Map00001, no spawners),
// the templates the hits lend (numbers, pieces, boxes, effects), the drop-item registry and one
// plain player of this device (id 1, current) to attack with skill effect rows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SpawnerFixture.h"
#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "ingame/catalogue/InGameCatalogueComponents.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/player/PlayerSeams.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/tap/TapComponents.h"
#include "masterdata/tables/SkillTables.h"

namespace enemytest {

struct LoadedSkillResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

// Map 1, stable and current, for the player's control checks.
struct StableMapView : IPlayerMapView {
    bool HasMapObject(int mapId) const override { return mapId == 1; }
    bool IsMapStable(int mapId) const override { return mapId == 1; }
    const MapAnalyzer* GetMapAnalyzer(int) const override { return nullptr; }
    engine::Vector3 GetMapPosition(int) const override { return {}; }
    int GetCurrentMapId() const override { return 1; }
    CameraClip GetCameraClip(int) const override { return {}; }
    bool IsMapGameOver(int) const override { return false; }
    int PoisonFogDamage(int, engine::Vector3) const override { return 0; }
};

class EnemyHitTest : public SpawnerTest {
  protected:
    void SetUp() override {
        RegisterTapComponents(registry_);
        SpawnerTest::SetUp();
        if (HasFatalFailure()) return;
        engine::GameObject::Create("DropItemObjecctManager")->AddComponent<DropItemObjecctManager>();
        skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        Step();
        ASSERT_EQ(skills->GetStatus(), SkillManager::Status::Stable);
        map = StartQuestWithTemplates();
        ASSERT_NE(map, nullptr);
        attacker = AddPlayer(1, engine::Vector3(200.0f, 200.0f, 0.0f));
        players->SwitchCurrentPlayerObject(1);
    }

    // The scene goes in creation order, the master data before the enemies: the enemies' debuffs
    // end first (their end reads the buff rows).
    void TearDown() override {
        for (EnemyObject* enemy : engine::FindObjectsByType<EnemyObject>())
            enemy->BuffProcesser().ClearInGameDebuff();
        SpawnerTest::TearDown();
    }

    std::vector<IngameManagerDefs::LoadedObjects> CatalogueKinds() const override {
        using Loaded = IngameManagerDefs::LoadedObjects;
        std::vector<Loaded> kinds = SpawnerTest::CatalogueKinds();
        kinds.insert(kinds.end(),
                     {Loaded::DamageNumbers, Loaded::DamageNumberSprite, Loaded::DamageCriticalMarkSprite,
                      Loaded::ExpBlue, Loaded::ExpPurple, Loaded::ExpRed, Loaded::TapItemMapObject,
                      Loaded::EnemyStunEffect, Loaded::EnemyHealEffect, Loaded::EnemyResurrectEffect,
                      Loaded::EnemyBurnFlames});
        return kinds;
    }

    // The level parameters of the skill effect row's skill and level for the attacker.
    std::unique_ptr<Skill::LevelParams> Params(int effectId) const {
        const KorvoMasterData::MasterSkillEffect& row = skills->GetSkillEffectMaster(effectId);
        return SkillManager::GetLevelParams(attacker, row, static_cast<Skill::Kind>(row.skill_id), row.level);
    }

    // An enemy of the row set up on the map (spawner row of quest 10002; its kills count as defeats),
    // at the position; the red
    // cap (105), whose template the quest does not load, in the fire slime's body.
    EnemyObject* Enemy(int enemyId, int spawnerRow = 4, engine::Vector3 position = {},
                       std::uint16_t instance = 1) {
        const EnemyDefs::Kind kind =
            enemyId == 105 ? EnemyDefs::Kind::FireSlime : enemies->GetEnemyData(enemyId).EnemyKind();
        EnemyObject* enemy = MakeEnemy(kind, position);
        EnemyObject::SetupParam param = Param(enemyId, map, 1, spawnerRow);
        param.newEnemyId = instance;
        param.isSubjectToDefeatRate = true;
        if (!enemy->Setup(param)) return nullptr;
        return enemy;
    }

    // An enemy of the row lent from its pool and registered on the map as enemy `instance` of
    // spawner row 4, at the position; none when the map refuses it.
    EnemyObject* OnMap(int enemyId, engine::Vector3 position = {}, std::uint16_t instance = 1) {
        EnemyObject::SetupParam param = Param(enemyId, map, 1, 4);
        param.newEnemyId = instance;
        EnemyObject* enemy = map->InstanceMapEnemy(param);
        if (enemy) enemy->transform()->SetPosition(position);
        return enemy;
    }

    // A fire slime (row 101, spawner 4) of the instance, 3 apart from the other instances.
    EnemyObject* SlimeApart(std::uint16_t instance) {
        return Enemy(101, 4, {3.0f * instance, 0.0f, 0.0f}, instance);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }

    // A hit of the row with the raw damage (fresh attack uid, knockback asked).
    void Hit(EnemyObject& enemy, int effectId, int damage, int shieldDamage = 0,
             DamageDefs::Enemy overridden = DamageDefs::Enemy::None) {
        enemy.Damage(*Params(effectId), damage, shieldDamage, 0.0f, 0, skills->GetAttackUid(), true,
                     std::nullopt, overridden);
    }

    LoadedSkillResources resources;
    Installed<ISkillCommonResources>::Scope resourcesScope{resources};
    StableMapView mapView;
    Installed<IPlayerMapView>::Scope mapViewScope{mapView};
    SkillManager* skills = nullptr;
    MapObject* map = nullptr;
    Player* attacker = nullptr;
};

}  // namespace enemytest
