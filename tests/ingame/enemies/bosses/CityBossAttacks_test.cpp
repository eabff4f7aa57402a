// The city bosses' attacks on the real parts: the base's vectors and colour lists, the rows the
// preload refuses, and the rings and aimed bursts of a water city boss on the map, its bullets
// taken from the enemy bullet manager's pools and moved by their volley's job.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossOmniDirectionBullet.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossTargetBullet.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/core/EnemyBulletManager.h"

namespace bosstest {
namespace cityattacks {

using Kind = EnemyDefs::Kind;
using AttackKind = EnemyAttackDefs::Kind;
using Base = EnemyAttackProcessCityBossBase;
using Color = Base::BulletColor;
using Omni = EnemyAttackProcessCityBossOmniDirectionBullet;
using Target = EnemyAttackProcessCityBossTargetBullet;
using Attack = KorvoMasterData::MasterEnemyAttack;
using Vec = engine::Vector3;

// --- The base's helpers.

TEST(CityBossAttackBase, AVectorIsTwoIntegersOverTenThousandElseZero) {
    struct Case {
        const char* text;
        float x;
        float y;
    };
    for (const Case& c : {Case{"12500/-3000", 1.25f, -0.3f}, Case{"1/2/3", 0.0f, 0.0f},
                          Case{"5000", 0.0f, 0.0f}, Case{"a/1", 0.0f, 0.0f}, Case{"", 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(Base::ParseVector2(c.text).x, c.x);
        EXPECT_FLOAT_EQ(Base::ParseVector2(c.text).y, c.y);
    }
    EXPECT_FALSE(Base::IsNearToTarget(Vec(1, 1, 0), Vec(4, 5, 0), 5.0f));
    EXPECT_TRUE(Base::IsNearToTarget(Vec(1, 1, 0), Vec(4, 4.9f, 0), 5.0f));
}

TEST(CityBossAttackBase, ColoursOutsideTheBossesTableAreSkippedAndNoneShootsRed) {
    struct Case {
        const char* text;
        Kind boss;
        std::vector<Color> colors;
        std::vector<Color> shots;
    };
    const Case cases[] = {
        {"2/9/1", Kind::BossWaterCityBoss, {Color::Blue, Color::Red}, {Color::Blue, Color::Red, Color::Blue}},
        {"5/x//3",
         Kind::BossWoodCityBoss,
         {Color::Purple, Color::Yellow},
         {Color::Purple, Color::Yellow, Color::Purple}},
        {"", Kind::BossWaterCityBoss, {}, {Color::Red, Color::Red, Color::Red}},
        {"0/6", Kind::BossWaterRareCityBoss, {}, {Color::Red, Color::Red, Color::Red}},
        {"1/2", Kind::BossFireGunner, {}, {Color::Red, Color::Red, Color::Red}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<Color> colors =
            Base::ParseBulletColors(c.text, Base::OmniDirectionBulletAssets(), c.boss);
        EXPECT_EQ(colors, c.colors);
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(Base::NextBulletColor(colors, n), c.shots[static_cast<std::size_t>(n)]) << n;
    }
}

// --- The rows the preload refuses.

Attack CityRow(AttackKind kind, const char* colon) {
    Attack row;
    row.id = 161;
    row.enemy_kind = static_cast<int>(Kind::BossWaterCityBoss);
    row.action_id = 1;
    row.attack_kind = static_cast<int>(kind);
    row.versatile_value1 = 8;
    row.versatile_value2 = 3;
    row.versatile_string_value = colon;
    row.Initialize({});
    return row;
}

TEST(CityBossAttackRows, ShortRowsOtherBossesAndUnpooledBossesAreRefused) {
    constexpr const char* kCity = "EnemySpineBigBossCityBossBase";
    struct Case {
        const char* name;
        Attack row;
        const char* bossClass;
        bool pooled;
        const char* text;
    };
    const Case cases[] = {
        {"an omni row", CityRow(AttackKind::CityBossOmniDirectionBullet, "0/0:0/0:0:0:0:15000:1/2"), kCity,
         true, nullptr},
        {"an omni row with no colours",
         CityRow(AttackKind::CityBossOmniDirectionBullet, "0/0:0/0:0:0:0:15000:"), kCity, true, nullptr},
        {"an omni row of six fields", CityRow(AttackKind::CityBossOmniDirectionBullet, "0/0:0/0:0:0:0:15000"),
         kCity, true, "versatile_string_value entry 6 (BulletColorTypes) is missing"},
        {"an omni row of no bullets", CityRow(AttackKind::CityBossOmniDirectionBullet, "0/0:0/0:0:0:0:1:1"),
         kCity, true, nullptr},
        {"a target row", CityRow(AttackKind::CityBossTargetBullet, "2:1000:5000:5000:0"), kCity, true,
         nullptr},
        {"a target row of four fields", CityRow(AttackKind::CityBossTargetBullet, "2:1000:5000:5000"), kCity,
         true, "versatile_string_value entry 4 (IsSpecialAttackMode) is missing"},
        {"a target row with a text delay", CityRow(AttackKind::CityBossTargetBullet, "2:1000:x:5000:0"),
         kCity, true, "entry 2 (SecondShotStartDelaySec) 'x' is not an integer"},
        {"another boss class", CityRow(AttackKind::CityBossTargetBullet, "2:1000:5000:5000:0"),
         "EnemySpineBigBossSnowMountainBoss", true,
         "the boss class EnemySpineBigBossSnowMountainBoss is not "
         "EnemySpineBigBossCityBossBase"},
        {"an unpooled boss", CityRow(AttackKind::CityBossOmniDirectionBullet, "0/0:0/0:0:0:0:15000:1/2"),
         kCity, false,
         "takes pooled bullets, but the boss row of BossWaterCityBoss has no using_bullet_pool 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refusal = BossEnemyTable::CheckAttackRow(c.row, c.bossClass, c.pooled);
        if (!c.text) {
            EXPECT_EQ(refusal, std::nullopt) << *refusal;
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_NE(refusal->find(c.text), std::string::npos) << *refusal;
        EXPECT_NE(refusal->find("master_enemy_attacks row 161"), std::string::npos) << *refusal;
    }
    Attack noBullets = CityRow(AttackKind::CityBossOmniDirectionBullet, "0/0:0/0:0:0:0:1:1");
    noBullets.versatile_value1 = 0;
    const auto refusal = BossEnemyTable::CheckAttackRow(noBullets, kCity, true);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("versatile_value1"), std::string::npos) << *refusal;
}

// --- A water city boss on the map.

class CityBossAttackTest : public BossTest {
  protected:
    static constexpr int kCityBoss = 961;
    static constexpr int kRings = 11;
    static constexpr int kBursts = 12;
    static constexpr int kNoPattern = 13;

    static const KorvoMasterData::MasterDataListLookups& CityTables() {
        static const KorvoMasterData::MasterDataWrittenTables tables = [] {
            KorvoMasterData::MasterDataWrittenTables written;
            written.lists = static_cast<const KorvoMasterData::MasterDataWrittenTables&>(BossTables()).lists;
            KorvoMasterData::MasterEnemy boss;
            for (const auto& sample : *written.lists.masterDataEnemies)
                if (sample.id == kBossRow) boss = sample;
            boss.id = kCityBoss;
            boss.kind = static_cast<int>(Kind::BossWaterCityBoss);
            boss.category = static_cast<int>(EnemyDefs::Category::MapBoss);
            boss.boss_attack_order = "11";
            boss.boss_special_attack_hp = "";
            boss.Initialize();
            written.lists.masterDataEnemies->push_back(boss);
            auto& attacks = *written.lists.masterEnemyAttacks;
            Attack base;
            for (const auto& sample : attacks)
                if (sample.id == 101) base = sample;
            const auto attack = [&](int id, int actionId, AttackKind kind) {
                Attack row = base;
                row.id = id;
                row.enemy_kind = static_cast<int>(Kind::BossWaterCityBoss);
                row.action_id = actionId;
                row.attack_kind = static_cast<int>(kind);
                row.attack_asset_id = "";
                row.sub_attack_ids = "";
                // Still bullets of 1 s (they stay where they are placed).
                row.speed = 0;
                row.life_time = 10000;
                row.scale = 10000;
                return row;
            };
            // Rings: 3 of 8, 0.5 s apart, 1.5 from the centre, Red and Blue; a start delay of
            // 2 s that no walk precedes.
            Attack rings = attack(961, kRings, AttackKind::CityBossOmniDirectionBullet);
            rings.versatile_value1 = 8;
            rings.versatile_value2 = 3;
            rings.versatile_value3 = 5000;
            rings.versatile_string_value = "0/0:0/0:0:20000:0:15000:1/2";
            attacks.push_back(rings);
            // Bursts of 2, 0.1 s apart, the next 0.5 s later, Pattern2, points 1.5 ahead and 1
            // aside at scale 2; 13 the same with the pattern 7.
            Attack bursts = attack(962, kBursts, AttackKind::CityBossTargetBullet);
            bursts.versatile_value1 = 15000;
            bursts.versatile_value2 = 10000;
            bursts.versatile_value3 = 2;
            bursts.scale = 20000;
            bursts.versatile_string_value = "2:1000:5000:5000:0";
            attacks.push_back(bursts);
            bursts.id = 963;
            bursts.action_id = kNoPattern;
            bursts.versatile_value3 = 7;
            attacks.push_back(bursts);
            KorvoMasterData::MasterDictionary<int, Attack> byId;
            for (const auto& row : attacks)
                byId.emplace(row.id, &row);
            for (auto& row : attacks)
                row.Initialize(byId);
            return written;
        }();
        return tables;
    }

    std::vector<Kind> MoreBossKinds() const override { return {Kind::BossWaterCityBoss}; }

    void SetUp() override {
        BossTest::SetUp();
        if (HasFatalFailure()) return;
        maps->UseMasterData(&CityTables());
        enemies->SetupMasterTables(CityTables());
        bullets = engine::GameObject::Create("EnemyBulletManager")->AddComponent<EnemyBulletManager>();
        Step();
        boss = SpawnBoss(Above(6.0f), kCityBoss);
        ASSERT_NE(boss, nullptr);
        for (int i = 0; i < 10 && !boss->IsMoving(); ++i)
            Step();
        ASSERT_TRUE(boss->IsMoving());
        boss->coolTime = 100000.0f;
    }

    EnemyAttackPoolableBulletPool* Pool(AttackKind kind, int bulletKind) const {
        return dynamic_cast<EnemyAttackPoolableBulletPool*>(
            bullets->GetBulletPool(Kind::BossWaterCityBoss, kind, bulletKind));
    }
    // The attack of the action started, the boss standing still (its chase's speed gone).
    template <class Process>
    std::shared_ptr<Process> Start(int actionId) {
        boss->ChangeAttackState(static_cast<std::int16_t>(actionId));
        Step();
        boss->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
        return std::dynamic_pointer_cast<Process>(boss->ActionProcesser());
    }
    // Steps until the bullet is placed (at most `frames`); the steps taken.
    int StepUntilPlaced(const engine::ObjectRef<EnemyAttackPoolableBulletBase>& bullet, int frames) {
        int steps = 0;
        while (steps < frames && bullet &&
               !(bullet->gameObject()->activeSelf() && !bullet->IsRequestInitializeBullet())) {
            Step();
            ++steps;
        }
        return steps;
    }

    EnemyBulletManager* bullets = nullptr;
    EnemySpineMiddleBossObject* boss = nullptr;
};

TEST_F(CityBossAttackTest, RingsOfEightSpreadEvenlyInTheirColoursAndTheirPoolsEmptyAfterwards) {
    // The preparation's process makes the pools; the attack's finds them.
    std::shared_ptr<EnemyAttackProcessSpineBossBase> prepared =
        EnemyAttack::CreateProcesser(AttackKind::CityBossOmniDirectionBullet);
    ASSERT_NE(prepared, nullptr);
    prepared->PreCreatePool(enemies->GetEnemyAttack(Kind::BossWaterCityBoss, kRings));
    EnemyAttackPoolableBulletPool* red = Pool(AttackKind::CityBossOmniDirectionBullet, 1);
    EnemyAttackPoolableBulletPool* blue = Pool(AttackKind::CityBossOmniDirectionBullet, 2);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(Pool(AttackKind::CityBossOmniDirectionBullet, 3), nullptr);
    EXPECT_EQ(red->AttackObjectID(),
              IngameManagerDefs::LoadedObjects::EnemyAttackCityBossOmniDirectionRedBullet);

    auto omni = Start<Omni>(kRings);
    ASSERT_NE(omni, nullptr);
    EXPECT_EQ(Pool(AttackKind::CityBossOmniDirectionBullet, 1), red) << "not made again";
    ASSERT_EQ(omni->BulletListTable().size(), 3u);
    EXPECT_EQ(red->GetActiveBulletCount(), 16) << "rings 0 and 2 taken at once (no walk, no delay)";
    EXPECT_EQ(blue->GetActiveBulletCount(), 8);
    const std::vector<EnemyAttackPoolableBulletPool*> ringPools = {red, blue, red};
    for (std::size_t n = 0; n < 3; ++n)
        for (const auto& bullet : omni->BulletListTable()[n])
            EXPECT_EQ(bullet->BulletPool(), ringPools[n]) << "ring " << n;

    // The rings after the 30-frame start motion, 30 frames apart.
    const Vec centre = boss->GetCenterPosition();
    int placedAt = StepUntilPlaced(omni->BulletListTable()[0][0], 60);
    EXPECT_NEAR(placedAt, 30, 2);
    EXPECT_EQ(boss->GetCurrentMotionName(), "attack_raise_loop");
    for (std::size_t i = 0; i < 8; ++i) {
        const EnemyAttackPoolableBulletBase* bullet = omni->BulletListTable()[0][i].Get();
        const float angle = 45.0f * static_cast<float>(i);
        EXPECT_FLOAT_EQ(bullet->ShotAngle(), angle);
        const Vec expected = centre + MathMisc::AngleToDirection(angle) * 1.5f;
        EXPECT_NEAR(bullet->transform()->position().x, expected.x, 1e-3f) << i;
        EXPECT_NEAR(bullet->transform()->position().y, expected.y, 1e-3f) << i;
    }
    EXPECT_NEAR(StepUntilPlaced(omni->BulletListTable()[1][0], 60), 30, 2);
    EXPECT_NEAR(StepUntilPlaced(omni->BulletListTable()[2][0], 60), 30, 2);

    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 120)) << "handed back after the end motion";
    for (int i = 0; i < 90 && (red->GetActiveBulletCount() + blue->GetActiveBulletCount()) > 0; ++i)
        Step();
    EXPECT_EQ(red->GetActiveBulletCount(), 0);
    EXPECT_EQ(blue->GetActiveBulletCount(), 0);
}

TEST_F(CityBossAttackTest, ACancelledRingAttackGivesBackTheBulletsItNeverFired) {
    auto omni = Start<Omni>(kRings);
    ASSERT_NE(omni, nullptr);
    EnemyAttackPoolableBulletPool* red = Pool(AttackKind::CityBossOmniDirectionBullet, 1);
    EnemyAttackPoolableBulletPool* blue = Pool(AttackKind::CityBossOmniDirectionBullet, 2);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    StepUntilPlaced(omni->BulletListTable()[0][0], 60);
    boss->ChangeToIdleState();
    Step();
    Step();
    EXPECT_TRUE(omni->IsAlreadyExecuteExit());
    EXPECT_EQ(red->GetActiveBulletCount(), 8) << "the first ring flies on; the third went back";
    EXPECT_EQ(blue->GetActiveBulletCount(), 0);
    for (int i = 0; i < 90 && red->GetActiveBulletCount() > 0; ++i)
        Step();
    EXPECT_EQ(red->GetActiveBulletCount(), 0) << "the first ring ended its life";
}

TEST_F(CityBossAttackTest, Pattern2BurstsFromTheCentreLeftAndRightPointsAtThePlayer) {
    auto target = Start<Target>(kBursts);
    ASSERT_NE(target, nullptr);
    EnemyAttackPoolableBulletPool* pool = Pool(AttackKind::CityBossTargetBullet, 0);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->AttackObjectID(), IngameManagerDefs::LoadedObjects::EnemyAttackCityBossTargetBullet);
    EXPECT_EQ(pool->GetActiveBulletCount(), 6) << "three bursts of two, all lent at once";
    const Vec centre = boss->GetCenterPosition();
    const Vec points[3] = {centre + Vec(-2, -3, 0), centre + Vec(0, -3, 0), centre + Vec(2, -3, 0)};
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(target->FiringPosition(k), nullptr);
        EXPECT_NEAR((target->FiringPosition(k)->transform()->position() - points[k]).magnitude(), 0.0f, 1e-4f)
            << k;
    }
    EXPECT_EQ(target->GetFiringPositionList(*boss), (std::vector<int>{1, 0, 2}));
    const int order[3] = {1, 0, 2};
    const int expectedSteps[3] = {30, 30, 30};
    for (int burst = 0; burst < 3; ++burst) {
        SCOPED_TRACE(burst);
        const auto& first = target->BulletListTable()[static_cast<std::size_t>(burst)][0];
        EXPECT_NEAR(StepUntilPlaced(first, 80), expectedSteps[burst], 2);
        const Vec at = points[order[burst]];
        EXPECT_NEAR((first->transform()->position() - at).magnitude(), 0.0f, 1e-3f);
        EXPECT_NEAR(first->ShotAngle(), MathMisc::CalcAngle(at, player->GetCenterPosition()), 1e-3f);
    }
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 120));
    for (int i = 0; i < 90 && pool->GetActiveBulletCount() > 0; ++i)
        Step();
    EXPECT_EQ(pool->GetActiveBulletCount(), 0);
    Step();
    EXPECT_EQ(target->FiringPosition(0), nullptr) << "the points go with the last bullet";
}

TEST_F(CityBossAttackTest, APatternOutsideOneToFourEndsTheAttackWithoutShots) {
    auto prepared = std::make_shared<Target>();
    prepared->PreCreatePool(enemies->GetEnemyAttack(Kind::BossWaterCityBoss, kNoPattern));
    ASSERT_NE(prepared->Param(), nullptr);
    EXPECT_EQ(prepared->Param()->shotPattern, Target::ShotPattern::None);
    EXPECT_TRUE(prepared->GetFiringPositionList(*boss).empty());
    boss->ChangeAttackState(kNoPattern);
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 3)) << "no start motion";
    EnemyAttackPoolableBulletPool* pool = Pool(AttackKind::CityBossTargetBullet, 0);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetActiveBulletCount(), 0) << "nothing taken";
}

}  // namespace cityattacks
}  // namespace bosstest
