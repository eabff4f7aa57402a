#pragma once
// The damage reactions on the real parts of the regular monsters' fixture (quest 10003 on
// Map00001, the enemy pools, the enemy clock at full speed), with the inhale registry installed and
// the sample enemy rows, some made other categories for the reactions (the pools' kinds stay): the
// admin-boss slime 191 a map boss, the slimes 193 and 194 elites knocked back by bombs or not, the
// rabbit 103 a middle boss, the water cobra 106 one tornadoes hold but do not throw. A processer is made
// through the factory and started with callbacks that count.
#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "TestTornadoes.h"
#include "ZakoFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/services/Installed.h"
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyDamageReactionFactory.h"
#include "ingame/enemies/core/EnemyStateManagers.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace enemytest {

// What a started reaction called back.
struct ReactionCalls {
    int finishes = 0;
    int repeats = 0;
    int landings = 0;
    int blowUpStarts = 0;
    int blowUpLandings = 0;
};

class ReactionTest : public ZakoTest {
  protected:
    static constexpr int kMapBossSlime = 191;
    static constexpr int kKnockedEliteSlime = 193;
    static constexpr int kEliteSlime = 194;
    static constexpr int kMiddleBossRabbit = 103;
    // Tornadoes inhale it but do not throw it.
    static constexpr int kHeldCobra = 106;

    void SetUp() override {
        ZakoTest::SetUp();
        if (HasFatalFailure()) return;
        static std::list<fieldtest::WrittenTables> kept;
        fieldtest::WrittenTables& tables = kept.emplace_back();
        CopySampleEnemyTables(tables);
        auto make = [&](int id, EnemyDefs::Category category, int knockbackByBomb, int tatsumakiAction = 3) {
            for (auto& row : *tables.lists.masterDataEnemies)
                if (row.id == id) {
                    row.category = static_cast<int>(category);
                    row.knockback_by_bomb = knockbackByBomb;
                    row.tatsumaki_action = tatsumakiAction;
                }
        };
        make(kMapBossSlime, EnemyDefs::Category::MapBoss, 1);
        make(kKnockedEliteSlime, EnemyDefs::Category::EliteZako, 1);
        make(kEliteSlime, EnemyDefs::Category::EliteZako, 0);
        make(kMiddleBossRabbit, EnemyDefs::Category::MiddleBoss, 0);
        make(kHeldCobra, EnemyDefs::Category::Common, 1, 1);
        enemies->SetupMasterTables(tables);
        registry.Initialize();
    }

    // A monster of the row at start + offset, registered as enemy `instance` of spawner 12 with a
    // recording behaviour, not started (its behaviour does not move it); one step taken.
    EnemySpriteSmallObject* Monster(int row, engine::Vector3 offset, std::uint16_t instance = 1) {
        EnemySpriteSmallObject* monster = Lend(row, start + offset, 12, instance);
        if (!monster) return nullptr;
        Record(*monster);
        Step();
        return monster;
    }

    static const KorvoMasterData::MasterEnemyDamageType& DamageTypeRow(DamageDefs::Enemy type) {
        const KorvoMasterData::MasterEnemyDamageType* row =
            EnemyManager::Instance()->GetEnemyDamageType(type);
        if (!row) throw std::logic_error("no damage-type row");
        return *row;
    }

    // The reaction made for the monster and started with the arguments; its calls counted.
    std::shared_ptr<EnemyDamageActionProcesserBase> Start(EnemyDamageReactionFactory::Reaction reaction,
                                                          EnemyObject& monster, DamageDefs::Enemy caused,
                                                          const EnemyDamageReactionFactory::StartArgs& args,
                                                          ReactionCalls& calls) {
        EnemyDamageReactionFactory::Made made =
            EnemyDamageReactionFactory::Create(reaction, monster, caused, args);
        if (!made.processer) return nullptr;
        EnemyDamageReactionFactory::Callbacks callbacks;
        callbacks.onFinish = [&calls] { ++calls.finishes; };
        callbacks.onRepeatDamage = [&calls] { ++calls.repeats; };
        callbacks.onLanded = [&calls] { ++calls.landings; };
        callbacks.onStartBlowUp = [&calls] { ++calls.blowUpStarts; };
        callbacks.onLandedByBlowUp = [&calls](float, SkillDefs::Kind) { ++calls.blowUpLandings; };
        made.start(std::move(callbacks));
        return made.processer;
    }

    // The args of a reaction of the attack instance with the damage-type row of the type.
    static EnemyDamageReactionFactory::StartArgs Args(DamageDefs::Enemy type, int instanceId = 1) {
        EnemyDamageReactionFactory::StartArgs args;
        args.instanceId = instanceId;
        args.damageTypeRow = &DamageTypeRow(type);
        return args;
    }

    static float RotationZ(const EnemyObject& monster) {
        return monster.transform()->rotation().eulerAngles().z;
    }

    EnemyInhaleStateManager registry;
    engine::Installed<EnemyInhaleStateManager>::Scope registryScope{registry};
};

}  // namespace enemytest
