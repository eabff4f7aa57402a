// The city bosses' attacks on the real parts: the base's vectors and colour lists, the rows the
// preload refuses, and the rings and aimed bursts of a water city boss on the map, its bullets
// taken from the enemy bullet manager's pools and moved by their volley's job.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/beams/EnemyRedCrystalAttackFlash.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackCityBossBullets.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossOmniDirectionBullet.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossRandomBullet.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossSignatureAttack.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossSignatureTargetBullet.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossSimultaneousFiring.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossStarBitAttack.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossTargetBullet.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/core/EnemyBulletManager.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "support/LogCapture.h"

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
using Loaded = IngameManagerDefs::LoadedObjects;

// --- The base's helpers.

TEST(CityBossAttackBase, AVectorIsTwoIntegersOverTenThousandElseZero) {
    struct Case {
        const char* text;
        float x;
        float y;
    };
    // Both parts must be present and numeric, so 12500/-3000 becomes (1.25, -0.3). One part, three
    // parts or a letter gives the zero vector instead of a partly read one: 5000 does not become
    // (0.5, 0).
    for (const Case& c : {Case{"12500/-3000", 1.25f, -0.3f}, Case{"1/2/3", 0.0f, 0.0f},
                          Case{"5000", 0.0f, 0.0f}, Case{"a/1", 0.0f, 0.0f}, Case{"", 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(Base::ParseVector2(c.text).x, c.x);
        EXPECT_FLOAT_EQ(Base::ParseVector2(c.text).y, c.y);
    }
    // The limit itself does not count as near: (1, 1) to (4, 5) is a 3-4-5 triangle, exactly 5
    // apart, and is refused. The second pair is about 4.92 apart and passes.
    EXPECT_FALSE(Base::IsNearToTarget(Vec(1, 1, 0), Vec(4, 5, 0), 5.0f));
    EXPECT_TRUE(Base::IsNearToTarget(Vec(1, 1, 0), Vec(4, 4.9f, 0), 5.0f));
}

// Parsing keeps the order of the text and drops what the boss has no bullet for, so 2/9/1 leaves
// Blue then Red with no gap where the 9 stood. NextBulletColor then cycles through what is left by
// shot number and falls back to Red when nothing is left.
TEST(CityBossAttackBase, ColoursOutsideTheBossesTableAreSkippedAndNoneShootsRed) {
    struct Case {
        const char* text;
        Kind boss;
        std::vector<Color> colors;
        std::vector<Color> shots;
    };
    // A colour has to be valid for this boss, not just a known number. 1/2 gives Red and Blue to a
    // water city boss but nothing to BossFireGunner, which therefore draws the Red fallback on all
    // three shots.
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
        // Three draws are enough to show the wrap: with two colours, shot 2 comes back to the
        // first one.
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(Base::NextBulletColor(colors, n), c.shots[static_cast<std::size_t>(n)]) << n;
    }
}

// --- The rows the preload refuses.

Attack CityRow(AttackKind kind, const char* colon) {
    // Builds a row that differs between cases only in its attack kind and colon string, so a
    // refusal can be traced to one of those two. The id 161 is the one the refusal messages are
    // expected to quote.
    Attack row;
    row.id = 161;
    row.enemy_kind = static_cast<int>(Kind::BossWaterCityBoss);
    row.action_id = 1;
    row.attack_kind = static_cast<int>(kind);
    // This has to stay above zero for the omni rows to pass; the last check of the test sets it to
    // 0 and expects a refusal.
    row.versatile_value1 = 8;
    row.versatile_value2 = 3;
    row.versatile_string_value = colon;
    // The lookup may be empty because these rows set no sub attacks that would have to be found in
    // it.
    row.Initialize({});
    return row;
}

// CheckAttackRow returns no value for a usable row and a message for a refused one. The message
// must give both the reason and the row, so that the bad master data can be found from the text
// alone.
TEST(CityBossAttackRows, ShortRowsOtherBossesAndUnpooledBossesAreRefused) {
    constexpr const char* kCity = "EnemySpineBigBossCityBossBase";
    struct Case {
        const char* name;
        Attack row;
        const char* bossClass;
        bool pooled;
        // Null marks a row that must be accepted; otherwise this is a part of the expected
        // message.
        const char* text;
    };
    // Field count is what matters in the colon strings: the trailing colon of the second row makes
    // a seventh, blank colour field and is accepted, while the same text without that colon has
    // six fields and is refused at entry 6. Entries are numbered from 0 in the messages.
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
            // The streamed value is only evaluated when the check fails, and then refusal does
            // hold a message, so reading it here cannot touch an empty optional.
            EXPECT_EQ(refusal, std::nullopt) << *refusal;
            continue;
        }
        // Has to be an ASSERT, since the next lines dereference the result.
        ASSERT_TRUE(refusal.has_value());
        EXPECT_NE(refusal->find(c.text), std::string::npos) << *refusal;
        EXPECT_NE(refusal->find("master_enemy_attacks row 161"), std::string::npos) << *refusal;
    }
    // The same string is accepted in the table above with 8 in versatile_value1, so the zero alone
    // causes this refusal.
    Attack noBullets = CityRow(AttackKind::CityBossOmniDirectionBullet, "0/0:0/0:0:0:0:1:1");
    noBullets.versatile_value1 = 0;
    const auto refusal = BossEnemyTable::CheckAttackRow(noBullets, kCity, true);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("versatile_value1"), std::string::npos) << *refusal;
}

// --- A water city boss on the map.

class CityBossAttackTest : public BossTest {
  protected:
    // The id of the boss's row in the enemy table. The constants below it are action ids, which
    // are what Start passes to the boss; the attack rows have their own ids from 961 on, and
    // sub_attack_ids refers to those.
    static constexpr int kCityBoss = 961;
    static constexpr int kRings = 11;
    static constexpr int kBursts = 12;
    static constexpr int kNoPattern = 13;
    static constexpr int kBarrage = 14;
    static constexpr int kVolley = 15;
    static constexpr int kStarBits = 16;
    static constexpr int kConverging = 17;
    static constexpr int kSpecial = 18;

    // Copies a sample boss and a sample attack and rewrites the fields the tests depend on, so
    // what is not set here keeps the sample's value. Times, lengths and scales are stored in
    // ten-thousandths: 5000 is 0.5 s, or 30 frames.
    static const KorvoMasterData::MasterDataListLookups& CityTables() {
        // A function-local static is built on the first call and then shared by the tests of the
        // process, so a test must not change these tables.
        static const KorvoMasterData::MasterDataWrittenTables tables = [] {
            KorvoMasterData::MasterDataWrittenTables written;
            written.lists = static_cast<const KorvoMasterData::MasterDataWrittenTables&>(BossTables()).lists;
            KorvoMasterData::MasterEnemy boss;
            for (const auto& sample : *written.lists.masterDataEnemies)
                if (sample.id == kBossRow) boss = sample;
            boss.id = kCityBoss;
            boss.kind = static_cast<int>(Kind::BossWaterCityBoss);
            boss.category = static_cast<int>(EnemyDefs::Category::MapBoss);
            // The text form of kRings; the two have to be changed together.
            boss.boss_attack_order = "11";
            boss.boss_special_attack_hp = "";
            boss.Initialize();
            written.lists.masterDataEnemies->push_back(boss);
            auto& attacks = *written.lists.masterEnemyAttacks;
            Attack base;
            for (const auto& sample : attacks)
                if (sample.id == 101) base = sample;
            // Gives each main attack the same starting point: the water city boss, no sub attacks,
            // speed 0, a life of 1 s and scale 1. The blocks below then set only what makes their
            // attack different.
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
            // The last two fields are the ones the ring test measures: 15000 is the 1.5 radius and
            // 1/2 the colours. Three rings over two colours come out Red, Blue, Red, which is 16
            // red bullets and 8 blue.
            rings.versatile_string_value = "0/0:0/0:0:20000:0:15000:1/2";
            attacks.push_back(rings);
            // Bursts of 2, 0.1 s apart, the next 0.5 s later, Pattern2, points 1.5 ahead and 1
            // aside at scale 2; 13 the same with the pattern 7.
            Attack bursts = attack(962, kBursts, AttackKind::CityBossTargetBullet);
            bursts.versatile_value1 = 15000;
            bursts.versatile_value2 = 10000;
            bursts.versatile_value3 = 2;
            // The scale stretches the firing points too: 1.5 ahead and 1 aside at scale 2 put them
            // 3 ahead and 2 aside, the offsets the burst test expects.
            bursts.scale = 20000;
            bursts.versatile_string_value = "2:1000:5000:5000:0";
            attacks.push_back(bursts);
            // The same local is changed and pushed a second time; the row already in the list is a
            // separate copy and keeps pattern 2.
            bursts.id = 963;
            bursts.action_id = kNoPattern;
            bursts.versatile_value3 = 7;
            attacks.push_back(bursts);
            // The barrage: three points 1.5 out opening 0, 0.5 and 1 s in, rings of 8 (Red, Blue,
            // Red), then two fans of 4, 1 out, from 2 s on.
            Attack barrage = attack(964, kBarrage, AttackKind::CityBossSimultaneousFiring);
            // The third field is the number of points and the slash list has one opening delay for
            // each of them. The 0/5000/10000 is expected back from the process as 0, 30 and 60
            // frames, so the two lists must keep the same length.
            barrage.versatile_string_value = "0:0:3:0/5000/10000:15000:10000:20000";
            // The order carries meaning: the first id is the row of the small rings, the second
            // the row of the large fans.
            barrage.sub_attack_ids = "965:966";
            attacks.push_back(barrage);
            // A sub row has action 0 and kind None, so no action constant starts it; it is reached
            // through the sub_attack_ids of its main row. The later sub rows are copied from this
            // one and inherit both that and its life and scale.
            Attack small = attack(965, 0, AttackKind::None);
            small.process_type = 0;
            small.is_sub_attack = 1;
            small.versatile_value1 = 8;
            small.versatile_value2 = 3;
            small.versatile_value3 = 5000;
            small.versatile_string_value = "0:0:0:0:0:0:1/2";
            attacks.push_back(small);
            Attack large = small;
            large.id = 966;
            // Four bullets in each of two fans, hence the 8 large bullets the barrage test finds
            // lent at the start.
            large.versatile_value1 = 4;
            large.versatile_value2 = 2;
            large.versatile_value3 = 10000;
            large.versatile_string_value = "";
            attacks.push_back(large);
            // The volley: three bursts of 5, 0.1 s apart, 0.5 s between bursts.
            Attack volley = attack(967, kVolley, AttackKind::CityBossSpTargetBullet);
            // Read as 2 units ahead of the boss, which the volley test sees as the local position
            // (0, -2, 0) of the firing point.
            volley.versatile_value1 = 20000;
            volley.versatile_value2 = 5;
            volley.versatile_value3 = 1000;
            volley.num = 3;
            volley.versatile_string_value = "5000";
            attacks.push_back(volley);
            // A star bit from (8, 8) to (18, 8) of the map at 10 units/s, one ring of 8.
            Attack stars = attack(968, kStarBits, AttackKind::CityBossStarBitAttack);
            // Here the first id is the row of the small stars that form the ring and the second
            // the row of the large star that flies across the map.
            stars.sub_attack_ids = "969:970";
            attacks.push_back(stars);
            Attack smallStar = small;
            smallStar.id = 969;
            smallStar.versatile_value1 = 50000;
            smallStar.versatile_value2 = 1;
            smallStar.versatile_string_value = "";
            attacks.push_back(smallStar);
            Attack bit = small;
            bit.id = 970;
            bit.speed = 100000;
            // At 10 units/s the 10 units of the path take 1 s, so a life of 4 s makes sure the
            // star is ended by reaching its end point and not by its age.
            bit.life_time = 40000;
            bit.versatile_value1 = 8;
            bit.versatile_value2 = 1;
            bit.versatile_value3 = 5000;
            bit.versatile_string_value = "80000/80000:180000/80000:5000:10000";
            attacks.push_back(bit);
            // Converging stars: four, Red and Blue, grown 1 s in, flying 0.5 s later; none erased near
            // the boss.
            Attack converging = attack(971, kConverging, AttackKind::CityBossRandomBullet);
            converging.versatile_value3 = 4;
            // The size a star has when it is placed, 0.5. The star row keeps scale 1 from the rows
            // it was copied from, and the star grows from the one to the other before it flies.
            converging.scale = 5000;
            converging.versatile_string_value = "0:0:0:1/2:0";
            converging.sub_attack_ids = "972";
            attacks.push_back(converging);
            Attack star = small;
            star.id = 972;
            star.speed = 30000;
            star.life_time = 30000;
            star.versatile_value1 = 5000;
            star.versatile_value2 = 0;
            star.versatile_value3 = 100;
            star.versatile_string_value = "1:30000";
            attacks.push_back(star);
            // The special: 0.5 s charge, a circle of 4 warned 0.5 s, then rings, the barrage with the
            // volley, the converging stars.
            Attack special = attack(973, kSpecial, AttackKind::CityBossSpecialAttack);
            special.versatile_value1 = 5000;
            special.scale = 40000;
            special.sign_sec = 5000;
            // These are row ids, not action ids. A special that is not broken runs 961, 964, 967
            // and 971; the bursts of 962 do not show up in the list of sub attacks the last test
            // expects.
            special.sub_attack_ids = "961:964:962:962:967:971";
            attacks.push_back(special);
            // The map points into the list, so it is filled after the last push_back; adding a row
            // later could move the rows and leave the pointers dangling.
            KorvoMasterData::MasterDictionary<int, Attack> byId;
            for (const auto& row : attacks)
                byId.emplace(row.id, &row);
            // A separate pass over the finished list, because main rows name sub rows that come
            // after them: 964 refers to 965 and 966, which could not be found while 964 was being
            // added.
            for (auto& row : attacks)
                row.Initialize(byId);
            return written;
        }();
        return tables;
    }

    std::vector<Kind> MoreBossKinds() const override { return {Kind::BossWaterCityBoss}; }

    // The order matters: the city tables replace the fixture's before the boss is spawned, since
    // row 961 exists only in them, and the bullet manager is created before any attack asks it for
    // a pool.
    void SetUp() override {
        BossTest::SetUp();
        // A failed ASSERT in the base's SetUp leaves only that function, so without this return
        // the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        maps->UseMasterData(&CityTables());
        enemies->SetupMasterTables(CityTables());
        bullets = engine::GameObject::Create("EnemyBulletManager")->AddComponent<EnemyBulletManager>();
        Step();
        boss = SpawnBoss(Above(6.0f), kCityBoss);
        ASSERT_NE(boss, nullptr);
        // Gives the boss up to ten frames to reach its move state; the tests start their attacks
        // from there, and it is checked again below so that a boss that is stuck fails here and
        // not in a test.
        for (int i = 0; i < 10 && !boss->IsMoving(); ++i)
            Step();
        ASSERT_TRUE(boss->IsMoving());
        // Far longer than any test runs, so the boss does not begin the attack of its own order
        // beside the one under test.
        boss->coolTime = 100000.0f;
    }

    // Null when there is no such pool, which tests use to check that one was not made. For
    // coloured attacks bulletKind is the colour number, 1 for Red and 2 for Blue; attacks with a
    // single look use 0, and the star bits use 0 for the large star and 1 for the small ones.
    EnemyAttackPoolableBulletPool* Pool(AttackKind kind, int bulletKind) const {
        return dynamic_cast<EnemyAttackPoolableBulletPool*>(
            bullets->GetBulletPool(Kind::BossWaterCityBoss, kind, bulletKind));
    }
    // The attack of the action started, the boss standing still (its chase's speed gone).
    template <class Process>
    std::shared_ptr<Process> Start(int actionId) {
        // The step lets the boss enter the attack before its process is fetched. The velocity is
        // cleared after that step, because a boss still drifting would carry its firing points
        // away from the positions the tests work out from its centre. The result is null when the
        // action runs another type of process.
        boss->ChangeAttackState(static_cast<std::int16_t>(actionId));
        Step();
        boss->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
        return std::dynamic_pointer_cast<Process>(boss->ActionProcesser());
    }
    // Steps until the bullet is placed (at most `frames`); the steps taken.
    int StepUntilPlaced(const engine::ObjectRef<EnemyAttackPoolableBulletBase>& bullet, int frames) {
        // A bullet is lent long before it is fired, so being taken from the pool is not enough: it
        // counts as placed once it is active and its initialisation request has been dealt with.
        // The loop also ends if the bullet is destroyed. Returns 0 for a bullet already placed and
        // the full limit for one that never was.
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
    // Makes one pool for each colour the row uses, which is why colour 3 has none. The attack
    // started below must find these same pools, or the pointers held here would no longer be the
    // ones it draws from.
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
    // The pool a bullet came from tells its colour, so this follows the Red, Blue, Red cycle ring
    // by ring.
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
        // Eight bullets share the full circle: 360 / 8 = 45 degrees, so bullet 2 points straight
        // up at 90.
        const float angle = 45.0f * static_cast<float>(i);
        EXPECT_FLOAT_EQ(bullet->ShotAngle(), angle);
        const Vec expected = centre + MathMisc::AngleToDirection(angle) * 1.5f;
        EXPECT_NEAR(bullet->transform()->position().x, expected.x, 1e-3f) << i;
        EXPECT_NEAR(bullet->transform()->position().y, expected.y, 1e-3f) << i;
    }
    // Each wait starts where the one before it ended, so the result is the 30-frame gap between
    // rings and not the time since the attack began.
    EXPECT_NEAR(StepUntilPlaced(omni->BulletListTable()[1][0], 60), 30, 2);
    EXPECT_NEAR(StepUntilPlaced(omni->BulletListTable()[2][0], 60), 30, 2);

    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 120)) << "handed back after the end motion";
    // The boss is moving again while the last ring is still out. Its bullets live 60 frames, so 90
    // leaves some room, and the sum in the condition stops the loop as soon as both pools are
    // empty.
    for (int i = 0; i < 90 && (red->GetActiveBulletCount() + blue->GetActiveBulletCount()) > 0; ++i)
        Step();
    EXPECT_EQ(red->GetActiveBulletCount(), 0);
    EXPECT_EQ(blue->GetActiveBulletCount(), 0);
    const EnemyBulletManager::BulletTotals totals = bullets->GetBulletTotals();
    // Three rings of eight. Taken and returned have to match, or bullets would leak from the pools
    // with each attack.
    EXPECT_EQ(totals.taken, 24) << "the prefill is not counted";
    EXPECT_EQ(totals.returned, 24);
    EXPECT_EQ(totals.jobs, 1) << "one job moves the three rings";
}

// The rings are all lent when the attack starts, 16 red and 8 blue, so a cancelled attack still
// holds bullets that were never placed. Its exit must return those itself: 8 red and 8 blue go
// back, while the 8 red already flying keep their life.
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

// Called off after its last ring, when nothing but the process's job ages the rings any more: once
// the boss and the test have let go of the process, the rings still age and end their lives.
TEST_F(CityBossAttackTest, RingsCalledOffAfterTheLastShotAgeAndGoBackWithoutTheirProcess) {
    auto omni = Start<Omni>(kRings);
    ASSERT_NE(omni, nullptr);
    EnemyAttackPoolableBulletPool* red = Pool(AttackKind::CityBossOmniDirectionBullet, 1);
    EnemyAttackPoolableBulletPool* blue = Pool(AttackKind::CityBossOmniDirectionBullet, 2);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    // A handle of its own, as the list it comes from belongs to the process, which is let go below
    // while the bullet is still needed.
    const engine::ObjectRef<EnemyAttackPoolableBulletBase> last = omni->BulletListTable()[2][0];
    StepUntilPlaced(last, 150);
    // At least 8 and not exactly 8: the first ring is also red and was placed about 60 frames
    // earlier, which is just its life, so it may or may not be gone by now.
    ASSERT_GE(red->GetActiveBulletCount(), 8) << "the last ring is out";
    boss->ChangeToIdleState();
    Step();
    EXPECT_TRUE(omni->IsAlreadyExecuteExit());
    // The boss must have dropped its reference for the reset below to release the last one held by
    // the test; otherwise the process would live on and the test would prove nothing.
    EXPECT_EQ(boss->ActionProcesser(), nullptr);
    omni.reset();
    ASSERT_TRUE(last);
    const float life = last->RemainLifeTime();
    Steps(5);
    ASSERT_TRUE(last);
    EXPECT_LT(last->RemainLifeTime(), life) << "still aged by the job";
    for (int i = 0; i < 240 && red->GetActiveBulletCount() + blue->GetActiveBulletCount() > 0; ++i)
        Step();
    EXPECT_EQ(red->GetActiveBulletCount(), 0) << "the rings ended their lives";
    EXPECT_EQ(blue->GetActiveBulletCount(), 0);
}

TEST_F(CityBossAttackTest, Pattern2BurstsFromTheCentreLeftAndRightPointsAtThePlayer) {
    auto target = Start<Target>(kBursts);
    ASSERT_NE(target, nullptr);
    EnemyAttackPoolableBulletPool* pool = Pool(AttackKind::CityBossTargetBullet, 0);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->AttackObjectID(), IngameManagerDefs::LoadedObjects::EnemyAttackCityBossTargetBullet);
    EXPECT_EQ(pool->GetActiveBulletCount(), 6) << "three bursts of two, all lent at once";
    const Vec centre = boss->GetCenterPosition();
    // The offsets are the row's 1.5 and 1 times its scale of 2, with ahead being down. Index 0 is
    // the left point, 1 the centre and 2 the right.
    const Vec points[3] = {centre + Vec(-2, -3, 0), centre + Vec(0, -3, 0), centre + Vec(2, -3, 0)};
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(target->FiringPosition(k), nullptr);
        EXPECT_NEAR((target->FiringPosition(k)->transform()->position() - points[k]).magnitude(), 0.0f, 1e-4f)
            << k;
    }
    // The list holds indices into the points in firing order: centre, left, right.
    EXPECT_EQ(target->GetFiringPositionList(*boss), (std::vector<int>{1, 0, 2}));
    const int order[3] = {1, 0, 2};
    // The first wait is the 30-frame start motion. The others show that the 0.5 s runs from the
    // first bullet of one burst to the first of the next; counted from the second bullet, 0.1 s
    // later, it would be 36.
    const int expectedSteps[3] = {30, 30, 30};
    for (int burst = 0; burst < 3; ++burst) {
        SCOPED_TRACE(burst);
        const auto& first = target->BulletListTable()[static_cast<std::size_t>(burst)][0];
        EXPECT_NEAR(StepUntilPlaced(first, 80), expectedSteps[burst], 2);
        const Vec at = points[order[burst]];
        EXPECT_NEAR((first->transform()->position() - at).magnitude(), 0.0f, 1e-3f);
        // The aim is taken from the firing point and not from the boss's centre, so the three
        // bursts leave at different angles and meet at the player.
        EXPECT_NEAR(first->ShotAngle(), MathMisc::CalcAngle(at, player->GetCenterPosition()), 1e-3f);
    }
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 120));
    for (int i = 0; i < 90 && pool->GetActiveBulletCount() > 0; ++i)
        Step();
    EXPECT_EQ(pool->GetActiveBulletCount(), 0);
    // The points are still checked for one frame after the pool has emptied, since the process
    // needs a step to see that its last bullet is gone.
    Step();
    EXPECT_EQ(target->FiringPosition(0), nullptr) << "the points go with the last bullet";
}

TEST_F(CityBossAttackTest, APatternOutsideOneToFourEndsTheAttackWithoutShots) {
    // A process of the test's own, so that the parsed parameters can be read without running the
    // attack: the row's 7 becomes ShotPattern::None, and that gives an empty firing list.
    auto prepared = std::make_shared<Target>();
    prepared->PreCreatePool(enemies->GetEnemyAttack(Kind::BossWaterCityBoss, kNoPattern));
    ASSERT_NE(prepared->Param(), nullptr);
    EXPECT_EQ(prepared->Param()->shotPattern, Target::ShotPattern::None);
    EXPECT_TRUE(prepared->GetFiringPositionList(*boss).empty());
    boss->ChangeAttackState(kNoPattern);
    // Three frames are far fewer than the 30 of the start motion, so arriving in time proves that
    // the motion was skipped.
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 3)) << "no start motion";
    EnemyAttackPoolableBulletPool* pool = Pool(AttackKind::CityBossTargetBullet, 0);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetActiveBulletCount(), 0) << "nothing taken";
}

TEST_F(CityBossAttackTest, TheBarragesPointsOpenOverTheLowerHalfOnTheirDelaysAndItsFansFollow) {
    auto barrage = Start<EnemyAttackProcessCityBossSimultaneousFiring>(kBarrage);
    ASSERT_NE(barrage, nullptr);
    EnemyAttackPoolableBulletPool* red = Pool(AttackKind::CityBossSimultaneousFiring, 1);
    EnemyAttackPoolableBulletPool* blue = Pool(AttackKind::CityBossSimultaneousFiring, 2);
    EnemyAttackPoolableBulletPool* large = Pool(AttackKind::CityBossSimultaneousFiring, 0);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(large, nullptr);
    // Each point has three rings of eight in Red, Blue, Red, so three points take 3 * 16 = 48 red
    // and 3 * 8 = 24 blue, all before the first shot.
    EXPECT_EQ(red->GetActiveBulletCount(), 2 * 3 * 8) << "rings 0 and 2 of three points";
    EXPECT_EQ(blue->GetActiveBulletCount(), 3 * 8);
    EXPECT_EQ(large->AttackObjectID(),
              IngameManagerDefs::LoadedObjects::EnemyAttackCityBossSimultaneousLargeBullet);
    EXPECT_EQ(large->GetActiveBulletCount(), 8);
    const Vec centre = boss->GetCenterPosition();
    // The lower half circle is cut into equal slices with a point in the middle of each: 180 / 3 =
    // 60 wide, so the first lies at 180 + 30 = 210.
    const float pointAngles[3] = {210.0f, 270.0f, 330.0f};
    const int opens[3] = {30, 30, 30};  // after the 30-frame start motion, then 30 frames apart
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto& list = barrage->FlexSpeedBulletListTable().at(k);
        // A point's rings lie one after the other in a flat list, bullet i of ring r at index r *
        // 8 + i. Index 8 therefore opens the second ring, and index 2 is the bullet at 2 * 45 = 90
        // degrees.
        ASSERT_EQ(list.size(), 24u);
        EXPECT_NEAR(StepUntilPlaced(list[0], 80), opens[k], 2);
        const Vec at = centre + MathMisc::AngleToDirection(pointAngles[k]) * 1.5f;
        EXPECT_NEAR((list[0]->transform()->position() - at).magnitude(), 0.0f, 0.05f);
        EXPECT_EQ(list[0]->BulletPool(), red);
        EXPECT_EQ(list[8]->BulletPool(), blue) << "the second ring";
        EXPECT_FLOAT_EQ(list[2]->ShotAngle(), 90.0f);
    }
    const auto& fan = barrage->LargeBulletListTable().at(0);
    ASSERT_EQ(fan.size(), 4u);
    StepUntilPlaced(fan[0], 90);
    // The same slicing with four bullets: 45 wide, the first at 180 + 22.5 = 202.5. Here the angle
    // gives both the place and the direction of the shot.
    const float fanAngles[4] = {202.5f, 247.5f, 292.5f, 337.5f};
    for (std::size_t b = 0; b < 4; ++b) {
        EXPECT_FLOAT_EQ(fan[b]->ShotAngle(), fanAngles[b]) << b;
        const Vec at = centre + MathMisc::AngleToDirection(fanAngles[b]) * 1.0f;
        EXPECT_NEAR((fan[b]->transform()->position() - at).magnitude(), 0.0f, 0.05f) << b;
    }
    // Unlike the rings and the bursts, which hand the boss back while bullets still fly, the
    // barrage keeps it until its pools are empty, so no loop is needed before the counts are
    // checked.
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 400)) << "handed back once every bullet is gone";
    EXPECT_EQ(red->GetActiveBulletCount() + blue->GetActiveBulletCount() + large->GetActiveBulletCount(), 0);
    EXPECT_EQ(barrage->Param()->OmniDirBulletShotDealyFrames, (std::vector<float>{0.0f, 30.0f, 60.0f}));
}

TEST_F(CityBossAttackTest, TheVolleyFiresFiveSixFramesApartThenWaitsThirtyAndLastsUntilItsPoolIsBack) {
    auto volley = Start<EnemyAttackProcessCityBossSpecialTargetBullet>(kVolley);
    ASSERT_NE(volley, nullptr);
    ASSERT_EQ(volley->BulletListTable().size(), 1u) << "one player";
    // This local hides the fixture's bullet manager of the same name for the rest of the test;
    // Pool is a member function and still reaches the manager.
    const auto& bullets = volley->BulletListTable()[0];
    ASSERT_EQ(bullets.size(), 15u);
    ASSERT_NE(volley->FiringPosition(), nullptr);
    EXPECT_EQ(volley->FiringPosition()->transform()->localPosition(), Vec(0, -2, 0))
        << "2 ahead in the boss's space";
    // The frame at which each bullet was first seen placed, -1 until then. It has to be recorded
    // on the way, since a bullet lives 60 frames and the volley spans 144: the first ones are gone
    // before the last one appears.
    std::vector<int> placedAt(bullets.size(), -1);
    for (int frame = 0; frame < 300 && placedAt.back() < 0; ++frame) {
        Step();
        for (std::size_t i = 0; i < bullets.size(); ++i)
            if (placedAt[i] < 0 && bullets[i] && bullets[i]->gameObject()->activeSelf() &&
                !bullets[i]->IsRequestInitializeBullet())
                placedAt[i] = frame;
    }
    ASSERT_GE(placedAt[0], 0);
    // Within a burst the bullets are 0.1 s, or 6 frames, apart. The pause of 30 is added to that
    // step, so the next burst opens 36 frames after the last bullet of the one before: 24 + 6 + 30
    // = 60.
    const int expected[] = {0, 6, 12, 18, 24, 60, 66, 72, 78, 84, 120, 126, 132, 138, 144};
    for (std::size_t i = 0; i < bullets.size(); ++i)
        EXPECT_NEAR(placedAt[i] - placedAt[0], expected[i], 2) << i;
    EXPECT_FALSE(boss->IsMoving()) << "the attack waits for its bullets";
    EnemyAttackPoolableBulletPool* pool = Pool(AttackKind::CityBossSpTargetBullet, 0);
    ASSERT_NE(pool, nullptr);
    // The last bullet has just been placed and lives 60 frames, so the boss can only be released
    // some time after this point.
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 200));
    EXPECT_EQ(pool->GetActiveBulletCount(), 0);
    EXPECT_EQ(volley->FiringPosition(), nullptr);
}

TEST_F(CityBossAttackTest, AStarBitLeavesItsCellCentreTowardItsEndAndGoesBackThere) {
    auto stars = Start<EnemyAttackProcessCityBossStarBitAttack>(kStarBits);
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->StarBitParams().size(), 1u);
    ASSERT_EQ(stars->LargeBulletList().size(), 1u);
    const auto& large = stars->LargeBulletList()[0];
    EXPECT_NEAR(StepUntilPlaced(large, 80), 30, 2);
    const Vec map = stars->MapPosition();
    // The row's 8/8 names a cell and the star starts at its middle, hence 8.5. The end cell is on
    // the same row to the right, which makes the shot angle 0.
    EXPECT_NEAR((large->transform()->position() - (map + Vec(8.5f, 8.5f, 0.0f))).magnitude(), 0.0f, 0.2f);
    EXPECT_FLOAT_EQ(large->ShotAngle(), 0.0f);
    EnemyAttackPoolableBulletPool* largePool = Pool(AttackKind::CityBossStarBitAttack, 0);
    EnemyAttackPoolableBulletPool* smallPool = Pool(AttackKind::CityBossStarBitAttack, 1);
    ASSERT_NE(largePool, nullptr);
    ASSERT_NE(smallPool, nullptr);
    // Its ring 42 frames after the launch, 0.5 out, spinning clockwise.
    const auto& ring = stars->SmallBulletListTable()[0];
    ASSERT_EQ(ring.size(), 8u);
    EXPECT_NEAR(StepUntilPlaced(ring[0], 80), 42, 2);
    EXPECT_FLOAT_EQ(ring[0]->RotationSpeed(), -5.0f);
    // A star given back to its pool is a new object to its old handles.
    Vec last = large->transform()->position();
    // The position is stored before each step, because once the star has gone back to its pool the
    // old handle can no longer be asked where it ended.
    for (int i = 0; i < 120 && large && large->gameObject()->activeSelf(); ++i) {
        last = large->transform()->position();
        Step();
    }
    EXPECT_TRUE(!large || !large->gameObject()->activeSelf()) << "taken back at its end";
    // At 10 units/s the star covers about 0.17 in a frame, so the last stored position may lie
    // that far short of the end; the tolerance allows for it.
    EXPECT_NEAR((last - (map + Vec(18.5f, 8.5f, 0.0f))).magnitude(), 0.0f, 0.3f);
    EXPECT_EQ(largePool->GetActiveBulletCount(), 0);
}

TEST_F(CityBossAttackTest, ConvergingStarsTakeTheTurnedSpawnPointsGrowAndFlyIn) {
    // Turning (3, 1) by 90 degrees about (1, 1) swings the offset (2, 0) round to (0, 2) and gives
    // (1, 3), so positive angles run anticlockwise. A turn of 0 must return the point unchanged, z
    // included.
    EXPECT_NEAR(
        EnemyAttackProcessCityBossRandomBullet::RotateAroundPoint(Vec(3, 1, 5), Vec(1, 1, 0), 90.0f).x, 1.0f,
        1e-5f);
    EXPECT_NEAR(
        EnemyAttackProcessCityBossRandomBullet::RotateAroundPoint(Vec(3, 1, 5), Vec(1, 1, 0), 90.0f).y, 3.0f,
        1e-5f);
    EXPECT_EQ(EnemyAttackProcessCityBossRandomBullet::RotateAroundPoint(Vec(3, 1, 5), Vec(1, 1, 0), 0.0f),
              Vec(3, 1, 5));
    auto stars = Start<EnemyAttackProcessCityBossRandomBullet>(kConverging);
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->RandomBulletList().size(), 4u);
    EnemyAttackPoolableBulletPool* red = Pool(AttackKind::CityBossRandomBullet, 1);
    EnemyAttackPoolableBulletPool* blue = Pool(AttackKind::CityBossRandomBullet, 2);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    // Four stars take the two colours in turn, which leaves two in each pool.
    EXPECT_EQ(red->GetActiveBulletCount(), 2);
    EXPECT_EQ(blue->GetActiveBulletCount(), 2);
    const Vec pivot = boss->GetCenterPosition();
    const auto& first = stars->RandomBulletList()[0];
    StepUntilPlaced(first, 80);
    auto* city = dynamic_cast<EnemySpineBigBossCityBossBase*>(boss);
    ASSERT_NE(city, nullptr);
    // The spawn table holds offsets from the boss's centre, so the centre is added first and the
    // result is then turned about it. The angle is read from the process, as the rows do not fix
    // it.
    const Vec expected = EnemyAttackProcessCityBossRandomBullet::RotateAroundPoint(
        pivot + city->RandomBuleltSpawnDatas()[0].position, pivot, stars->RotationAngle());
    EXPECT_NEAR((first->transform()->position() - expected).magnitude(), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, 0.5f) << "placed at the main row's scale";
    EXPECT_FALSE(first->IsCanMove()) << "held until grown";
    EXPECT_EQ(boss->GetCurrentMotionName(), "attack_random_end") << "placed, the boss ends its motion";
    // Growing takes 1 s, or 60 frames, and the extra steps carry the check past its end, so the
    // scale read next is the final one and not a value on the way from 0.5 to 1.
    for (int i = 0; i < 60 + 15 + 2; ++i)
        Step();
    EXPECT_NEAR(first->transform()->localScale().x, 1.0f, 1e-4f) << "grown to the star row's scale";
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 400)) << "over once no star is lent";
    EXPECT_EQ(red->GetActiveBulletCount() + blue->GetActiveBulletCount(), 0);
}

TEST_F(CityBossAttackTest, AStarBreaksIntoItsBossesBreakEffectOfItsColourWhichFlashesAndGoes) {
    // The attack objects' templates, loaded with the fixture's quest, carry the break effects.
    auto stars = Start<EnemyAttackProcessCityBossRandomBullet>(kConverging);
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->RandomBulletList().size(), 4u);
    // Stars 0 and 1 have the first two colours of the row, Red and Blue, so this pair covers both
    // of the effects compared below.
    auto* red = dynamic_cast<EnemyAttackCityBossRandomBullet*>(stars->RandomBulletList()[0].Get());
    auto* blue = dynamic_cast<EnemyAttackCityBossRandomBullet*>(stars->RandomBulletList()[1].Get());
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    StepUntilPlaced(stars->RandomBulletList()[1], 80);
    EXPECT_EQ(red->BreakEffectAssetId(), Loaded::CityBossRandomRedBulletBreakEffect);
    EXPECT_EQ(blue->BreakEffectAssetId(), Loaded::CityBossRandomBlueBulletBreakEffect);

    // Looks the effect up by a part of its name, as a placed copy need not have exactly the
    // template's name, and counts only active objects so that an inactive template or a spent
    // effect is left out.
    const auto effects = [] {
        std::vector<engine::Transform*> found;
        for (engine::Transform* placed : engine::FindObjectsByType<engine::Transform>())
            if (placed->gameObject()->activeInHierarchy() &&
                placed->gameObject()->name().find("CityBossRandomRedBulletBreakEffect") != std::string::npos)
                found.push_back(placed);
        return found;
    };
    // Capturing has to begin before the effect is made, or a warning about a template that was not
    // loaded would be missed.
    testsupport::LogCapture log;
    red->GenerateBreakEeffect();
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "No template"));
    const auto shown = effects();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR((shown[0]->position() - red->transform()->position()).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(shown[0]->localScale(), red->transform()->localScale());
    // The two loops close in on the end of the effect's life: two frames before it the effect must
    // still be there, and after four more steps, two frames past it, it must be gone.
    for (int i = 0; i < static_cast<int>(EnemyRedCrystalAttackFlash::kLifeFrames) - 2; ++i)
        Step();
    EXPECT_EQ(effects().size(), 1u) << "shown for its life";
    for (int i = 0; i < 4; ++i)
        Step();
    EXPECT_TRUE(effects().empty()) << "then gone";
}

TEST_F(CityBossAttackTest, TheSpecialUnbrokenRunsRingsThenBarrageWithVolleyThenStars) {
    // It lands on the start: the player stands clear of its stars.
    PlacePlayer(player, Above(12.0f));
    auto special = Start<EnemyAttackProcessCityBossSpecialAttack>(kSpecial);
    ASSERT_NE(special, nullptr);
    // The boss returns to moving only after the whole chain has run, so the limit of 2400 frames,
    // 40 s, has to cover the charge, the warning and all the sub attacks together.
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 2400));
    using Index = EnemyAttackProcessCityBossSpecialAttack::SubProcessIndex;
    // The volley is listed straight after the barrage because it is started along with it; the
    // order is that of the starts and not of the ends.
    EXPECT_EQ(special->SubAttacksRun(),
              (std::vector<Index>{Index::OmniDirectionBullet, Index::SimultaneousFiring,
                                  Index::SpTargetBullet, Index::RandomBullet}));
    // Asks the manager and not a single pool, so bullets left over by any of the four sub attacks
    // would be noticed.
    EXPECT_EQ(bullets->GetActiveBulletCount(), 0);
}

}  // namespace cityattacks
}  // namespace bosstest
