// The appear sign on quest 10003's map: the look by movement and ground, the hidden time on the
// action clock (frozen in the pause), and a wave end that cuts it short.
#include "ingame/enemies/core/EnemyAppearSign.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "SpawnerFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/core/GameManager.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using Sign = EnemyAppearSign::SignKind;
using Movement = EnemyDefs::MovementKind;
using Ground = EnemyDefs::GroundKind;
using Loaded = IngameManagerDefs::LoadedObjects;

TEST(EnemyAppearSignKind, FollowsTheMovementAndTheGround) {
    struct Case {
        Movement movement;
        Ground ground;
        Sign sign;
    };
    for (const Case c :
         {Case{Movement::Ground, Ground::Soil, Sign::Soil}, Case{Movement::Ground, Ground::Snow, Sign::Snow},
          Case{Movement::Ground, Ground::Non, Sign::Default}, Case{Movement::Air, Ground::Snow, Sign::Air},
          Case{Movement::Air, Ground::Non, Sign::Air}, Case{Movement::Non, Ground::Soil, Sign::Default}})
        EXPECT_EQ(EnemyAppearSign::GetSignKind(c.movement, c.ground), c.sign)
            << static_cast<int>(c.movement) << " " << static_cast<int>(c.ground);
}

class AppearSign : public enemytest::SpawnerTest {
  protected:
    void SetUp() override {
        SpawnerTest::SetUp();
        if (HasFatalFailure()) return;
        map = OpenQuest();
        ASSERT_NE(map, nullptr);
        AddPlayer(1, map->GetPosition() + engine::Vector3(12.5f, 4.5f, 0.0f));
        for (const auto& [id, spawner] : map->EnemySpawners())
            spawner->StopSpawn();
        map->SetStartWave(1);
        map->StartWaveBattle();
        row = Row(12);
        row.enemy_appear_sign_display_time = 10000;
        row.Initialize();
        processer.Setup(map, map->GetMapId(), 200, row, enemies->GetEnemyData(101), 3);
    }
    int IdleSigns() const {
        return catalogue->Pool()->loadedObjectPools().CountInactive(Loaded::EnemyAppearSign);
    }
    static EnemyAppearSign* ShowingSign() {
        const std::vector<EnemyAppearSign*> signs = engine::FindObjectsByType<EnemyAppearSign>();
        return signs.size() == 1 ? signs.front() : nullptr;
    }

    MapObject* map = nullptr;
    KorvoMasterData::MasterEnemySpawner row;
    EnemySpawnProcesser processer;
};

// A 1 s sign: hidden for 60 action frames, then shown; the flashing
// fades the Default look; the sign goes back to its pool.
TEST_F(AppearSign, HidesItsEnemyForItsDisplayTime) {
    EnemyObject* enemy = processer.AppearEnemy({12.5f, 12.5f, 0.0f});
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_TRUE(enemy->IsAppearanceEffectActive());
    const int idle = IdleSigns();
    EnemyAppearSign* sign = ShowingSign();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->CurrentSignKind(), Sign::Default) << "a ground slime on an area without ground kind";
    EXPECT_EQ(sign->transform()->position(), enemy->transform()->position());
    for (int i = 0; i < 10; ++i)
        Step();
    ASSERT_NE(sign->defaultEffectObject.Get(), nullptr);
    EXPECT_TRUE(sign->defaultEffectObject->activeSelf());
    EXPECT_FALSE(sign->soilEffectObject->activeSelf());
    ASSERT_NE(sign->myRenderer.Get(), nullptr);
    // The flashing runs on the enemy clock: 10 frames into its 30-frame cycle, about 2/3 alpha.
    EXPECT_LT(sign->myRenderer->color().a, 0.75f);
    EXPECT_GT(sign->myRenderer->color().a, 0.6f);
    int steps = 10;
    while (!enemy->gameObject()->activeSelf() && steps < 120) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 60) << "60 action frames";
    EXPECT_EQ(IdleSigns(), idle + 1);
    EXPECT_TRUE(engine::FindObjectsByType<EnemyAppearSign>().empty());
}

// The pause stops the sign's timer: the enemy stays hidden through it.
TEST_F(AppearSign, ThePauseFreezesTheSign) {
    EnemyObject* enemy = processer.AppearEnemy({12.5f, 12.5f, 0.0f});
    ASSERT_NE(enemy, nullptr);
    for (int i = 0; i < 30; ++i)
        Step();
    GameManager::Instance()->RequestPauseStatus(true);
    for (int i = 0; i < 60; ++i)
        Step();
    EXPECT_FALSE(enemy->gameObject()->activeSelf()) << "paused";
    GameManager::Instance()->RequestPauseStatus(false);
    int steps = 0;
    while (!enemy->gameObject()->activeSelf() && steps < 60) {
        Step();
        ++steps;
    }
    EXPECT_GE(steps, 26);
    EXPECT_LE(steps, 31);
}

// The last wave ends while the sign shows: the sign goes back to its pool and the hidden enemy
// leaves the map (not left registered, hidden and lent).
TEST_F(AppearSign, AWaveEndDuringTheSignTakesTheEnemyOffTheMap) {
    map->SetNextWave();
    map->StartWaveBattle();
    const int lent = Lent(EnemyDefs::Kind::FireSlime);
    EnemyObject* enemy = processer.AppearEnemy({12.5f, 12.5f, 0.0f});
    ASSERT_NE(enemy, nullptr);
    const int idle = IdleSigns();
    for (int i = 0; i < 10; ++i)
        Step();
    map->FinishToCurrentWave();
    Step();
    Step();
    EXPECT_EQ(IdleSigns(), idle + 1);
    EXPECT_EQ(map->GetEnemyObjectById(200, 1), nullptr);
    EXPECT_EQ(Lent(EnemyDefs::Kind::FireSlime), lent);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
}

}  // namespace
