// The snow-mountain boss and its helpers on the real parts: the attack base's vector parsing and
// nearness, the boss's link to the spawners of its crystals and geysers (killed with it), the fire
// last boss's stun height, the crystal's heal magic and the geyser's eruption, on code-built rows
// of their kinds beside the sample boss's.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "SpawnerFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/areas/EnemyAttackSnowMtFlyingRushAttack.h"
#include "ingame/enemies/attacks/beams/EnemyRedCrystalAttackFlash.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/attacks/rolling/EnemyAttackCrossBullet.h"
#include "ingame/enemies/attacks/rolling/EnemyAttackFreeFallBullet.h"
#include "ingame/enemies/bosses/attacks/GeyserEruption/EnemyAttackProcessGeyserEruption.h"
#include "ingame/enemies/bosses/attacks/HealMagic/EnemyAttackProcessHealMagic.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMountainBossBase.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossCrystalBomb.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossFlyingRush.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossIceMachinegun.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSignatureAttack.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSnowBall.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSummonCrystal.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSummonGeyser.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossTimeStop.h"
#include "ingame/enemies/bosses/big/FireLastBoss/EnemySpineBigBossFireLastBoss.h"
#include "ingame/enemies/bosses/big/SnowMountainBoss/EnemySpineBigBossSnowMountainBoss.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/EnemyShield.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerCamera.h"
#include "masterdata/tables/SpawnerTables.h"

namespace bosstest {
namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Kind = EnemyDefs::Kind;
using Base = EnemyAttackProcessSnowMountainBossBase;

// --- The attack base's helpers.

TEST(SnowMountainAttackBase, AVectorIsTwoIntegersOverTenThousandElseZero) {
    // Each text is split at '/' and must give exactly two integers; any other shape yields the
    // whole zero vector, not a half-read one. So "1/" gives 0 and not 0.0001 for x.
    struct Case {
        const char* text;
        float x;
        float y;
    };
    // Worked values: 12500 / 10000 = 1.25 and -3000 / 10000 = -0.3, so the sign survives. The zero
    // cases are three parts, one part, a letter, an empty second part, a number above the 32-bit
    // limit of 2147483647, and an empty text.
    for (const Case& c : {Case{"12500/-3000", 1.25f, -0.3f}, Case{"0/10000", 0.0f, 1.0f},
                          Case{"1/2/3", 0.0f, 0.0f}, Case{"5000", 0.0f, 0.0f}, Case{"a/1", 0.0f, 0.0f},
                          Case{"1/", 0.0f, 0.0f}, Case{"3000000000/1", 0.0f, 0.0f}, Case{"", 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.text);
        const engine::Vector2 parsed = Base::ParseVector2(c.text);
        EXPECT_FLOAT_EQ(parsed.x, c.x);
        EXPECT_FLOAT_EQ(parsed.y, c.y);
    }
}

// The comparison is strict. From (1, 1) to (4, 5) the sides are 3 and 4, so the distance is
// exactly 5 and not near; lowering y to 4.9 gives about 4.92, which is. It follows that a point is
// not near itself at distance 0.
TEST(SnowMountainAttackBase, PointsExactlyTheDistanceApartAreNotNear) {
    const engine::Vector3 a(1.0f, 1.0f, 0.0f);
    EXPECT_FALSE(Base::IsNearToTarget(a, engine::Vector3(4.0f, 5.0f, 0.0f), 5.0f));
    EXPECT_TRUE(Base::IsNearToTarget(a, engine::Vector3(4.0f, 4.9f, 0.0f), 5.0f));
    EXPECT_FALSE(Base::IsNearToTarget(a, a, 0.0f));
}

// --- The heal's target kinds.

TEST(HealMagicTargets, TheListsNumbersWithARaceAreTheTargets) {
    using Race = EnemyDefs::EnemyRace;
    // The list is turned into races without a boss, a map or a row, so a default-made process is
    // enough here.
    const EnemyAttackProcessHealMagic heal;
    struct Case {
        const char* list;
        std::set<Race> races;
    };
    // Numbers 1 to 4 stand for a race, while 0, 5 and 9 do not and are skipped, as is text that is
    // no number. In "3:9:x:3" the second 3 adds nothing because the result is a set, leaving the
    // green crystal alone. A list without a known number gives an empty set, not an error.
    for (const Case& c :
         {Case{"1:2:3:4",
               {Race::BigBossSnowMountain, Race::RedCrystal, Race::GreenCrystal, Race::YellowCrystal}},
          Case{"3:9:x:3", {Race::GreenCrystal}}, Case{"0:5", {}}, Case{"", {}}}) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(heal.TargetRaces(c.list), c.races);
    }
}

// --- The bosses on the map.

class SnowMountainBossTest : public BossTest {
  protected:
    // Row ids of the enemies that SnowTables adds to the sample's list. SpawnFrom takes one of
    // them as its row, so an id changed here moves both together.
    static constexpr int kSnowBoss = 921;
    static constexpr int kGreenCrystal = 922;
    static constexpr int kGeyser = 925;
    static constexpr int kFireLast = 926;
    // Uids the boss's spawner row names (quest 10002 has no running spawners: nothing stands).
    static constexpr int kUidOne = 1;
    static constexpr int kUidTwo = 2;

    // The sample tables with this file's enemy and attack rows added. They are built once and
    // shared by the tests of the fixture, and SetUp hands their address on, so they have to be
    // static. No test may change them, as the change would reach the tests that run after it.
    static const KorvoMasterData::MasterDataListLookups& SnowTables() {
        static const KorvoMasterData::MasterDataWrittenTables tables = [] {
            KorvoMasterData::MasterDataWrittenTables written;
            // The lists can be reached only through the written-tables type, so the cast relies on
            // BossTables() really returning such an object behind its lookup interface.
            written.lists = static_cast<const KorvoMasterData::MasterDataWrittenTables&>(BossTables()).lists;
            // The sample boss is kept as a value and not as a pointer into the list, because add()
            // appends to that same list and growth may move its elements.
            KorvoMasterData::MasterEnemy boss;
            for (const auto& sample : *written.lists.masterDataEnemies)
                if (sample.id == kBossRow) boss = sample;
            // A new enemy is the sample boss with another id, kind, category and race; whatever is
            // not overwritten here, its hit points for example, stays the sample's. A new kind
            // needs a call of add() and an entry in MoreBossKinds.
            const auto add = [&](int id, Kind kind, EnemyDefs::Category category, EnemyDefs::EnemyRace race) {
                KorvoMasterData::MasterEnemy row = boss;
                row.id = id;
                row.kind = static_cast<int>(kind);
                row.category = static_cast<int>(category);
                row.race_id = static_cast<int>(race);
                // The code rows' actions, not the sample kinds' own.
                row.boss_attack_order = "11";
                // Thresholds taken over from the sample boss would ask for the row of its special
                // attack, as the refusal of row 393 shows, and these code-built bosses run without
                // one.
                row.boss_special_attack_hp = "";
                row.versatile_value1 = 0;
                // Initialize comes after the edits and before the copy into the list, so what it
                // derives from the columns belongs to the new row and not to the sample.
                row.Initialize();
                written.lists.masterDataEnemies->push_back(row);
            };
            using Category = EnemyDefs::Category;
            using Race = EnemyDefs::EnemyRace;
            add(kSnowBoss, Kind::BossSnowMountainBoss, Category::MapBoss, Race::BigBossSnowMountain);
            add(kGreenCrystal, Kind::BossWaterGreenCrystal, Category::MiddleBoss, Race::GreenCrystal);
            add(kGeyser, Kind::BossFireGeyser, Category::MiddleBoss, Race::MiddleBossGeyser);
            add(kFireLast, Kind::BossFireLastBoss, Category::MapBoss, Race::MiddleBossGunner);
            auto& attacks = *written.lists.masterEnemyAttacks;
            // Again a value copy: attack row 101 is the pattern for the new attacks, and the list
            // it comes from grows below.
            KorvoMasterData::MasterEnemyAttack base;
            for (const auto& sample : attacks)
                if (sample.id == 101) base = sample;
            // Copies the pattern row under a new id, kind and action, and clears its asset and
            // sub-attacks so the sample bullet's do not leak in. The row is returned without
            // Initialize, since the callers still fill columns; that step follows for the whole
            // list at the end.
            const auto attack = [&](int id, Kind kind, int actionId, EnemyAttackDefs::Kind attackKind) {
                KorvoMasterData::MasterEnemyAttack row = base;
                row.id = id;
                row.enemy_kind = static_cast<int>(kind);
                row.action_id = actionId;
                row.attack_kind = static_cast<int>(attackKind);
                row.attack_asset_id = "";
                row.sub_attack_ids = "";
                return row;
            };
            // The crystal's heal (action 11): one full refill of the snow boss and the crystals;
            // 12 the same with no tick.
            KorvoMasterData::MasterEnemyAttack heal =
                attack(944, Kind::BossWaterGreenCrystal, 11, EnemyAttackDefs::Kind::HealMagic);
            // Target 1 is the snow boss and 3 the green crystal. The fire last boss has another
            // race, which lets a test show that it is left out. The two rates of 10000 are 1.0 in
            // ten-thousandths, a refill to the maximum in a single tick, and the repeat of 10000
            // is one second.
            heal.versatile_string_value = "1:3";
            heal.versatile_value1 = heal.versatile_value2 = 10000;
            heal.num = 1;
            heal.hit_repeat_sec = 10000;
            attacks.push_back(heal);
            // The same object is reused for the second row. push_back has stored a copy, so
            // changing the id, the action and the tick count here leaves row 944 as it was.
            heal.id = 946;
            heal.action_id = 12;
            heal.num = 0;
            attacks.push_back(heal);
            // The geyser (action 11): one eruption, warned 0.5 s, 0.5 s long, its object the default.
            KorvoMasterData::MasterEnemyAttack eruption =
                attack(945, Kind::BossFireGeyser, 11, EnemyAttackDefs::Kind::GeyserEruption);
            eruption.num = 1;
            eruption.sign_sec = 5000;
            eruption.life_time = 5000;
            // In ten-thousandths: 30000 becomes the eruption height of 3.0 that the geyser test
            // reads back.
            eruption.versatile_value1 = 30000;
            attacks.push_back(eruption);
            // The snow boss (actions beside the sample's): 11 up to three crystals (two red, one
            // green, no yellow; weights 0, 0, 1); 12 up to five
            // geysers while fewer than three stand; 13 the time stop: fans of 3 warned 0.5 s turning 2
            // degrees a frame, three pairs 0.5 s apart.
            constexpr const char* kGrid = "10000/300000:10000/300000:3:3:10000";
            KorvoMasterData::MasterEnemyAttack crystals =
                attack(931, Kind::BossSnowMountainBoss, 11, EnemyAttackDefs::Kind::SnowMtBossSummonCrystal);
            // The grid text fills entries 0 to 4 of the colon list: the x range 1 to 30, the y
            // range 1 to 30, three by three cells and a minimum distance of 1. The four numbers
            // appended here are entries 5 to 8, the last of them the yellow weight of 1.
            crystals.versatile_string_value = std::string(kGrid) + ":0:0:0:1";
            crystals.versatile_value1 = 2;
            crystals.versatile_value2 = 1;
            crystals.versatile_value3 = 10000;
            crystals.num = 3;
            attacks.push_back(crystals);
            KorvoMasterData::MasterEnemyAttack geysers =
                attack(932, Kind::BossSnowMountainBoss, 12, EnemyAttackDefs::Kind::SnowMtBossSummonGeyser);
            geysers.versatile_string_value = kGrid;
            geysers.versatile_value1 = 3;
            geysers.num = 5;
            attacks.push_back(geysers);
            KorvoMasterData::MasterEnemyAttack stop =
                attack(933, Kind::BossSnowMountainBoss, 13, EnemyAttackDefs::Kind::SnowMtBossTimeStop);
            // How the columns come out in the test: scale 30000 is a radius of 3, sign_sec 5000 is
            // 0.5 s or 30 frames, hit_repeat_sec 5000 puts 30 frames between pairs, and num 3
            // means three pairs, so six fans in total.
            stop.scale = 30000;
            stop.sign_sec = 5000;
            stop.versatile_value2 = 20000;
            stop.hit_repeat_sec = 5000;
            stop.num = 3;
            stop.life_time = 10000;
            stop.attack_asset_id = "EnemyAttackSnowMtTimeStopAttack";
            attacks.push_back(stop);
            // The dictionary holds pointers into the attack list, so it may be filled only after
            // the last push_back; a later one could move the rows and leave the pointers dangling.
            KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterEnemyAttack> byId;
            for (const auto& row : attacks)
                byId.emplace(row.id, &row);
            // A second pass, because a row may name sub-attacks that stand further down the list.
            // Each row is initialized against the finished dictionary.
            for (auto& row : attacks)
                row.Initialize(byId);
            return written;
        }();
        return tables;
    }

    // The same four kinds as the rows added in SnowTables. Keep the two lists together, since
    // SpawnFrom makes bosses of these kinds.
    std::vector<Kind> MoreBossKinds() const override {
        return {Kind::BossSnowMountainBoss, Kind::BossWaterGreenCrystal, Kind::BossFireGeyser,
                Kind::BossFireLastBoss};
    }

    void SetUp() override {
        BossTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so the base's SetUp can return
        // early with its objects half made. Without this check the lines below would go on to use
        // them.
        if (HasFatalFailure()) return;
        // Both managers are switched to the same tables, after the base has set itself up on its
        // own. Switching one alone would let the map side and the enemy side read different rows
        // for one id.
        maps->UseMasterData(&SnowTables());
        enemies->SetupMasterTables(SnowTables());
    }

    // Fills the parsed uid list directly, without the text column or Initialize. The order is red,
    // green and yellow crystal, then geyser. The bosses get the row by address, so a caller keeps
    // the returned value in a local that lives as long as the boss.
    static KorvoMasterData::MasterEnemySpawner SpawnerNaming(std::vector<int> uids) {
        KorvoMasterData::MasterEnemySpawner row;
        row.id = 990;
        row.SpawnTargetQuestAreaUIDs = std::move(uids);
        return row;
    }

    // A boss of the row from its spawner row at `position`, played without its entrance and stepped
    // into AIMove, attacking only when told.
    EnemySpineMiddleBossObject* SpawnFrom(int row, const KorvoMasterData::MasterEnemySpawner* spawner,
                                          engine::Vector3 position) {
        // The spawner row may be null for bosses that need no linked spawners. Any failure, be it
        // no enemy made, another class or a boss not moving after ten steps, comes back as null,
        // so callers assert on the result before using it.
        EnemyObject::SetupParam param = Param(row, map, 1, kSpawnerId);
        param.spawnerMaster = spawner;
        // A fresh id for each boss, because several tests put two or three of them on the map at
        // once.
        param.newEnemyId = nextId_++;
        auto* boss = dynamic_cast<EnemySpineMiddleBossObject*>(map->InstanceMapEnemy(param));
        if (!boss) return nullptr;
        boss->transform()->SetPosition(position);
        boss->SkipAppearState = true;
        boss->Play();
        // The entrance is skipped, but the state machine still needs some steps to reach AIMove.
        // Ten is the limit, so a boss that is stuck fails the test and does not hang it.
        for (int i = 0; i < 10 && !boss->IsMoving(); ++i)
            Step();
        // A cool time far beyond any test's length keeps the boss from picking an attack by
        // itself; otherwise it could start one between a test's ChangeAttackState calls and spoil
        // the step counts.
        boss->coolTime = 100000.0f;
        return boss->IsMoving() ? boss : nullptr;
    }

  private:
    // Starts again at 300 for each test, since gtest builds a new fixture object every time.
    std::uint16_t nextId_ = 300;
};

TEST_F(SnowMountainBossTest, OnlyTheFireLastBossRaisesItsStunEffect) {
    EnemySpineMiddleBossObject* last = SpawnFrom(kFireLast, nullptr, Above(6.0f));
    EnemySpineMiddleBossObject* snow = SpawnFrom(kSnowBoss, nullptr, Above(-6.0f));
    ASSERT_NE(last, nullptr);
    ASSERT_NE(snow, nullptr);
    // The raised effect is an interface a boss class may implement, so a cast that succeeds is the
    // test itself. The fire last boss answers with an offset of 2; the cast of the snow boss gives
    // null.
    const auto* raised = dynamic_cast<const EnemyObject::IStunEffectAdjustable*>(last);
    ASSERT_NE(raised, nullptr);
    EXPECT_FLOAT_EQ(raised->OffsetY(), 2.0f);
    EXPECT_EQ(dynamic_cast<const EnemyObject::IStunEffectAdjustable*>(snow), nullptr);
}

TEST_F(SnowMountainBossTest, RatesOfOneRefillTheTargetsInOneTickAndLeaveOtherRaces) {
    testsupport::LogCapture log;
    EnemySpineMiddleBossObject* snow = SpawnFrom(kSnowBoss, nullptr, Above(6.0f));
    EnemySpineMiddleBossObject* crystal = SpawnFrom(kGreenCrystal, nullptr, Above(-4.0f));
    EnemySpineMiddleBossObject* other = SpawnFrom(kFireLast, nullptr, Above(10.0f));
    ASSERT_NE(snow, nullptr);
    ASSERT_NE(crystal, nullptr);
    ASSERT_NE(other, nullptr);
    // All three are lowered to a quarter first, so a refill can be seen on the two targets and a
    // wrong one on the third. The ASSERT_LT below makes sure the third boss really has something
    // missing.
    for (EnemySpineMiddleBossObject* boss : {snow, crystal, other})
        boss->SetHpWithRate(0.25f);
    const std::int64_t otherHp = other->GetHp();
    ASSERT_LT(otherHp, other->GetMaxHp());
    crystal->ChangeAttackState(11);
    // ChangeAttackState only asks for the attack. The process of the action can be fetched after
    // the next step, and the cast gives null if some other action's process is running.
    Step();
    auto heal = std::dynamic_pointer_cast<EnemyAttackProcessHealMagic>(crystal->ActionProcesser());
    ASSERT_NE(heal, nullptr);
    Step();
    // One tick is enough: at a rate of 1.0 both targets stand at their maximum. The healer counts
    // among its own targets, because the green crystal is on the list it works from.
    EXPECT_EQ(heal->Ticks(), 1);
    EXPECT_EQ(snow->GetHp(), snow->GetMaxHp());
    EXPECT_EQ(crystal->GetHp(), crystal->GetMaxHp());
    EXPECT_EQ(other->GetHp(), otherHp) << "not of a target race";
    EXPECT_EQ(engine::FindObjectsByType<EnemyRedCrystalAttackFlash>().size(), 1u);
    // The row's repeat of one second is 60 frames, so 80 steps leave some room for the hand-back
    // to AIMove.
    EXPECT_TRUE(StepUntilEvent(*crystal, Event::Move, 80));
    // The streamed message is evaluated only when the expectation fails, that is, when there is an
    // entry. On an empty log front() is not called.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// Action 12 is the heal row with num 0. The flash still appears once, but no hit points move, and
// with no tick to wait for the crystal is back in AIMove within five steps.
TEST_F(SnowMountainBossTest, AHealOfNoTickFlashesOnly) {
    EnemySpineMiddleBossObject* crystal = SpawnFrom(kGreenCrystal, nullptr, Above(-4.0f));
    ASSERT_NE(crystal, nullptr);
    crystal->SetHpWithRate(0.5f);
    const std::int64_t hp = crystal->GetHp();
    crystal->ChangeAttackState(12);
    Step();
    Step();
    EXPECT_EQ(crystal->GetHp(), hp);
    EXPECT_EQ(engine::FindObjectsByType<EnemyRedCrystalAttackFlash>().size(), 1u);
    EXPECT_TRUE(StepUntilEvent(*crystal, Event::Move, 5));
}

TEST_F(SnowMountainBossTest, AGeyserWithoutAssetLendsTheDefaultEruptsAndThenDies) {
    testsupport::LogCapture log;
    EnemySpineMiddleBossObject* geyser = SpawnFrom(kGeyser, nullptr, Above(-4.0f));
    ASSERT_NE(geyser, nullptr);
    geyser->ChangeAttackState(11);
    Step();
    auto process = std::dynamic_pointer_cast<EnemyAttackProcessGeyserEruption>(geyser->ActionProcesser());
    ASSERT_NE(process, nullptr);
    // The eruption object is lent at the start of the attack, well before it erupts, so its height
    // and place can be checked here. It stands 0.8 above the geyser's centre.
    EnemyAttackGeyserEruption* eruption = process->EruptionAttack();
    ASSERT_NE(eruption, nullptr);
    EXPECT_FLOAT_EQ(eruption->EruptionHeight(), 3.0f);
    EXPECT_NEAR(eruption->transform()->position().y, geyser->GetCenterPosition().y + 0.8f, 1e-4f);
    // "yotyou01" (0.5 s) and the 30-frame warning, then the eruption.
    int steps = 0;
    // Counts the steps up to the first eruption, with 200 as a stop for an attack that hangs. The
    // expected 60 are 30 frames of motion and 30 of warning; the margin of 3 takes up the steps
    // lost at state changes.
    while (steps < 200 && process->Eruptions() == 0) {
        Step();
        ++steps;
    }
    EXPECT_EQ(process->Eruptions(), 1);
    EXPECT_NEAR(steps, 60, 3);
    // The limit covers the eruption's 30 frames and the longest cool time of 4 s, which is 240
    // frames.
    EXPECT_TRUE(StepUntilEvent(*geyser, Event::Dead, 400)) << "after its 2-4 s cool time";
    // The test's own shared pointer keeps the process alive after the geyser's death, so it can
    // still be asked whether it let go of its eruption.
    EXPECT_EQ(process->EruptionAttack(), nullptr) << "gone with the exit";
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackGeyserEruption), 0);
    // A death writes to the log, so the log cannot be expected empty here; each entry has to be a
    // death line instead.
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.message.find("died at frame"), std::string::npos) << entry.message;
}

// --- The snow boss's attacks.

TEST_F(SnowMountainBossTest, CrystalsWeightedToYellowWithNoneLeftFallBackToRedThenGreen) {
    // Red is uid 2, green uid 1, and yellow and geyser name no spawner. As nothing stands in this
    // quest, the whole maximum of each colour is still free.
    const KorvoMasterData::MasterEnemySpawner spawner = SpawnerNaming({kUidTwo, kUidOne, 0, 0});
    EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, &spawner, Above(6.0f));
    ASSERT_NE(boss, nullptr);
    boss->ChangeAttackState(11);
    Step();
    auto summon =
        std::dynamic_pointer_cast<EnemyAttackProcessSnowMtBossSummonCrystal>(boss->ActionProcesser());
    ASSERT_NE(summon, nullptr);
    using Crystal = EnemyAttackProcessSnowMtBossSummonCrystal::CrystalKind;
    // The arguments are how many red, green and yellow crystals may still appear. The weights lie
    // wholly on yellow, and none is left, so each draw falls back to red while red lasts and then
    // to green. That makes the result exact despite the lottery: red, red, green.
    EXPECT_EQ(summon->LotteryCrystalKind(2, 1, 0),
              (std::vector<Crystal>{Crystal::Red, Crystal::Red, Crystal::Green}));
    EXPECT_EQ(summon->LotteryCrystalKind(0, 1, 0), (std::vector<Crystal>{Crystal::Green}));
    ASSERT_EQ(summon->SpawnPositions().size(), 3u) << "two red and one green";
    // The row asks for x from 1 to 30, but the range in use is cut to the walkable bounds less 1
    // on either side. The positions are then checked against the cut range, not against the row's.
    const engine::Vector2 x = summon->Param().Grid.AppearanceXRange;
    EXPECT_GE(x.x, summon->XAixsAvailableRange().x + 1.0f);
    EXPECT_LE(x.y, summon->XAixsAvailableRange().y - 1.0f);
    for (const engine::Vector3& at : summon->SpawnPositions()) {
        EXPECT_GE(at.x, x.x);
        EXPECT_LE(at.x, x.y);
    }
}

// Three pairs of fans 30 frames apart, the attack ending 30 frames after the third.
TEST_F(SnowMountainBossTest, ATimeStopLaysThreePairsThirtyFramesApart) {
    testsupport::LogCapture log;
    EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, nullptr, Above(2.0f));
    ASSERT_NE(boss, nullptr);
    boss->ChangeAttackState(13);
    Step();
    auto stop = std::dynamic_pointer_cast<EnemyAttackProcessSnowMtBossTimeStop>(boss->ActionProcesser());
    ASSERT_NE(stop, nullptr);
    int steps = 0;
    // Steps until the condition holds and returns how many steps that took. The condition is
    // tested before each step, so one already true costs 0. After 900 steps it gives up, and the
    // large count then fails the EXPECT_NEAR that reads it.
    const auto until = [&](const std::function<bool()>& done) {
        int taken = 0;
        while (taken < 900 && !done()) {
            Step();
            ++taken;
        }
        return taken;
    };
    until([&] { return stop->RightSideAttackingSign() != nullptr; });
    EXPECT_EQ(stop->Signs().CircleCount(), 2);
    EXPECT_EQ(stop->RightSideAttackingSign()->range, 60.0f);
    EXPECT_EQ(stop->RightSideAttackingSign()->maxRadius, 3.0f);
    // The count starts when the signs are already out, so it measures the warning that is left;
    // the check that it is above 0 at the end proves the fans came after their signs and not with
    // them.
    steps = until([&] { return stop->LaidFans() == 2; });
    EXPECT_EQ(stop->Signs().CircleCount(), 0) << "the warnings went back";
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackSnowMtTimeStopAttack), 2);
    // Waiting for the fourth and then the sixth fan measures the gap between pairs, 0.5 s or 30
    // frames, with one step of tolerance for rounding.
    EXPECT_NEAR(until([&] { return stop->LaidFans() == 4; }), 30, 1);
    EXPECT_NEAR(until([&] { return stop->LaidFans() == 6; }), 30, 1);
    EXPECT_NEAR(until([&] { return boss->IsMoving(); }), 30, 2);
    EXPECT_GT(steps, 0);
    EXPECT_EQ(stop->AttackAreaParentObject(), nullptr) << "gone with the exit";
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// A boss 30 frames late (its StateAdjustTime, as a guest's) waits only 15 of its 45-frame first
// motion.
TEST_F(SnowMountainBossTest, ALateStartShortensOnlyTheFirstWait) {
    for (float late : {0.0f, 30.0f}) {
        SCOPED_TRACE(late);
        EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, nullptr, Above(2.0f));
        ASSERT_NE(boss, nullptr);
        boss->ChangeAttackState(13);
        // Set after the state change and before the next step, so the lateness is in place when
        // the attack begins its first wait.
        boss->StateAdjustTime = late;
        const auto stepsUntilMotion = [&](const char* motion) {
            int steps = 0;
            while (steps < 600 && boss->GetCurrentMotionName() != motion) {
                Step();
                ++steps;
            }
            return steps;
        };
        // Runs up to the start of the first motion, so the next call counts that motion alone: 45
        // steps when on time, 45 - 30 = 15 when 30 frames late.
        stepsUntilMotion("05JIKAN01");
        EXPECT_NEAR(stepsUntilMotion("05JIKAN02"), 45.0f - late, 1.0f);
        // The boss is sent away before the next pass, which puts its own boss at the same place.
        boss->Disappear();
        Step();
    }
}

// The boss destroyed or gone back to its pool in the warning ends the attack: its signs return and
// nothing more is laid.
TEST_F(SnowMountainBossTest, ABossGoneMidAttackReturnsItsSignsAndLaysNothing) {
    // Two ways for a boss to go: its game object destroyed, or Disappear, which leaves the object
    // to be used again. The attack has to notice both, and after the first the boss pointer must
    // not be used any more.
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, nullptr, Above(2.0f));
        ASSERT_NE(boss, nullptr);
        boss->ChangeAttackState(13);
        Step();
        auto stop = std::dynamic_pointer_cast<EnemyAttackProcessSnowMtBossTimeStop>(boss->ActionProcesser());
        ASSERT_NE(stop, nullptr);
        int steps = 0;
        // Waits for the moment the signs are out, because the test is about leaving in the middle
        // of the warning, with something to give back and nothing laid yet.
        while (steps < 600 && stop->Signs().CircleCount() == 0) {
            Step();
            ++steps;
        }
        ASSERT_EQ(stop->Signs().CircleCount(), 2);
        if (destroyed)
            engine::Destroy(boss->gameObject());
        else
            boss->Disappear();
        // 120 steps are four times the 30-frame warning, so an attack that went on without its
        // boss would have laid fans by now. The process is still readable because the test holds a
        // shared pointer to it.
        Steps(120);
        EXPECT_TRUE(stop->IsExited());
        EXPECT_EQ(stop->Signs().CircleCount(), 0);
        EXPECT_EQ(stop->LaidFans(), 0);
        EXPECT_EQ(stop->AttackAreaParentObject(), nullptr);
        EXPECT_EQ(engine::FindObjectsByType<EnemyAttackAreaCircle>().size(), 0u);
    }
}

// Row 172: a snowball at once and every 30 frames for 6 s, whatever the attack does meanwhile; each
// falls 60 frames (its picture 10 above, 5 at frame 30), lands and rolls down at 3 a second.
TEST_F(SnowMountainBossTest, TheSnowfallDropsFallingBallsAndOutlivesTheAttack) {
    testsupport::LogCapture log;
    EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, nullptr, Above(4.0f));
    ASSERT_NE(boss, nullptr);
    boss->ChangeAttackState(5);
    Step();
    auto snow = std::dynamic_pointer_cast<EnemyAttackProcessSnowMtBossSnowBall>(boss->ActionProcesser());
    ASSERT_NE(snow, nullptr);
    // The row's columns as the process reads them: a life of 300 frames, one ball each 30 frames,
    // and no break effect of its own. The ball itself still carries the default effect, which is
    // checked further down.
    const auto& param = snow->Param();
    EXPECT_FLOAT_EQ(param.SnowBallLifeFrame, 300.0f);
    EXPECT_FLOAT_EQ(param.SnowBallShotIntervalFrame, 30.0f);
    EXPECT_EQ(param.BreakEffectAssetId, Loaded::None) << "no fifth entry";
    // The y range is the row's 1 to 30 narrowed to the walkable bounds less 1 at each end,
    // whichever is tighter. The x range keeps the row's full 30.
    EXPECT_FLOAT_EQ(param.AppearanceYRange.x, std::max(1.0f, snow->YAixsAvailableRange().x + 1.0f));
    EXPECT_FLOAT_EQ(param.AppearanceYRange.y, std::min(30.0f, snow->YAixsAvailableRange().y - 1.0f));
    EXPECT_FLOAT_EQ(param.AppearanceXRange.y, 30.0f) << "x is not clamped";
    ASSERT_EQ(snow->DroppedSnowBalls(), 1) << "the first at once";
    const std::vector<EnemyAttackFreeFallBullet*> balls =
        engine::FindObjectsByType<EnemyAttackFreeFallBullet>();
    ASSERT_EQ(balls.size(), 1u);
    EnemyAttackFreeFallBullet* ball = balls.front();
    EXPECT_EQ(ball->BreakEffectObject(), Loaded::EnemySnowBallBreakeEffect);
    // Only the picture is moved while the ball falls; the object with its position already stands
    // where it will land. The height is therefore read from the child's local position, not from
    // the ball's.
    const auto imageY = [&] { return ball->imageObject->transform()->localPosition().y; };
    EXPECT_NEAR(imageY(), 10.0f, 0.4f);
    // The picture drops 10 units in 60 frames, so half of the way, 5, is left at frame 30. The
    // tolerance of 0.4 is a little over two frames of falling.
    Steps(29);
    EXPECT_NEAR(imageY(), 5.0f, 0.4f);
    EXPECT_FALSE(ball->IsPossibleMove());
    // Taken while the ball is still in the air, which works because its own position does not
    // change until it may move. It is the point the roll is measured from.
    const float landing = ball->transform()->position().y;
    Steps(32);
    EXPECT_TRUE(ball->IsPossibleMove());
    EXPECT_FLOAT_EQ(imageY(), 0.0f);
    // At 3 a second, 20 frames are 1 unit downward. The margin of 0.15 is three frames, for the
    // step or two it rolled before the count began.
    Steps(20);
    EXPECT_NEAR(ball->transform()->position().y - landing, -1.0f, 0.15f) << "3 a second downward";
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 200)) << "its 2 s motion ended";
    EXPECT_TRUE(snow->IsSnowing());
    // The attack has given the boss back, yet the snowfall goes on: the next 60 frames must bring
    // exactly two more balls at one per 30.
    const int handedBack = snow->DroppedSnowBalls();
    Steps(60);
    EXPECT_EQ(snow->DroppedSnowBalls(), handedBack + 2) << "still snowing after the hand-back";
    Steps(400);
    EXPECT_FALSE(snow->IsSnowing());
    // 360 frames at one per 30 give 12. One more or less depends on whether a drop falls on the
    // very last frame, hence the margin of 1. The 60 steps after this show that the count then
    // stands still.
    EXPECT_NEAR(snow->DroppedSnowBalls(), 12, 1) << "one each 30 frames for 360";
    const int last = snow->DroppedSnowBalls();
    Steps(60);
    EXPECT_EQ(snow->DroppedSnowBalls(), last);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// A snowball that meets no wall ends at its life with its break effect where it stands.
TEST_F(SnowMountainBossTest, ASnowballTimesOutLeavingItsBreakEffect) {
    EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, nullptr, Above(4.0f));
    ASSERT_NE(boss, nullptr);
    boss->ChangeAttackState(5);
    Step();
    const std::vector<EnemyAttackFreeFallBullet*> balls =
        engine::FindObjectsByType<EnemyAttackFreeFallBullet>();
    ASSERT_EQ(balls.size(), 1u);
    EnemyAttackFreeFallBullet* first = balls.front();
    // Open ground down to the start for the whole roll.
    first->transform()->SetPosition(Above(12.0f));
    EXPECT_EQ(engine::FindObjectsByType<EnemyRedCrystalAttackFlash>().size(), 0u);
    // Brackets the end of the life from both sides: with the first step, 296 frames have passed
    // here and 306 after the next ten, so the ball has to go in between, at its 300.
    Steps(295);
    EXPECT_FALSE(first->IsReleased());
    Steps(10);
    EXPECT_TRUE(first->IsReleased()) << "300 frames of life";
    EXPECT_GE(engine::FindObjectsByType<EnemyRedCrystalAttackFlash>().size(), 1u);
    // Sending the boss away stops the snowfall, so no further balls are dropped before the test
    // ends.
    boss->Disappear();
    Step();
}

// Walls do not stop a rolling snowball in its first 60 frames of rolling; one met later breaks it
// there with its break effect.
TEST_F(SnowMountainBossTest, ASnowballRollsThroughWallsUntilItsSixtiethFrameOfRolling) {
    EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, nullptr, Above(4.0f));
    ASSERT_NE(boss, nullptr);
    boss->ChangeAttackState(5);
    Step();
    const std::vector<EnemyAttackFreeFallBullet*> balls =
        engine::FindObjectsByType<EnemyAttackFreeFallBullet>();
    ASSERT_EQ(balls.size(), 1u);
    EnemyAttackFreeFallBullet* ball = balls.front();
    const engine::Vector3 top = Above(12.0f);
    ball->transform()->SetPosition(top);
    // A wall is told by its tag and its layer together with a collider, so the test's walls carry
    // all three. They are wide and thin, lying across the ball's way down.
    const auto wallAt = [](engine::Vector3 centre) {
        engine::GameObject* wall = engine::GameObject::Create("TestWall");
        wall->SetTag("Wall");
        wall->SetLayer(static_cast<int>(InGameLayer::Value::Wall));
        wall->transform()->SetPosition(centre);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(4.0f, 0.5f));
    };
    // Met at about rolling frame 16 (3 a second), then at about 80.
    wallAt(top - engine::Vector3(0.0f, 1.5f, 0.0f));
    // At 3 a second the ball makes 0.05 a frame. The near edges of the walls lie 1.25 and 4.25
    // below the start, 25 and 85 frames away, and the ball's own size brings the contact forward
    // by some frames. One wall is thus met before frame 60 and one after.
    wallAt(top - engine::Vector3(0.0f, 4.5f, 0.0f));
    // Stops at frame 55, when the first wall is already behind: 55 frames are 2.75 units, while
    // that wall ends at 1.75. The limit of 200 also covers the 60 frames of falling.
    for (int i = 0; i < 200 && ball->ElapsedFrameSinceStartMove() < 55.0f; ++i)
        Step();
    ASSERT_FALSE(ball->IsReleased()) << "through the first wall";
    EXPECT_LT(ball->transform()->position().y, top.y - 2.5f);
    // Counted just before the last stretch, so the one flash more at the end belongs to this
    // ball's break.
    const std::size_t flashes = engine::FindObjectsByType<EnemyRedCrystalAttackFlash>().size();
    float rolled = 0.0f;
    for (int i = 0; i < 100 && !ball->IsReleased(); ++i) {
        // Read before the step, because after the step that breaks the ball its counter need not
        // hold the roll's value. It is the last frame the ball was seen rolling, and a value below
        // 95 rules out the end of its life at about 240.
        rolled = ball->ElapsedFrameSinceStartMove();
        Step();
    }
    EXPECT_TRUE(ball->IsReleased()) << "broken on the second";
    EXPECT_GT(rolled, 60.0f);
    EXPECT_LT(rolled, 95.0f) << "not at its life";
    EXPECT_EQ(engine::FindObjectsByType<EnemyRedCrystalAttackFlash>().size(), flashes + 1);
    boss->Disappear();
    Step();
}

// A tire (the cross bullet, kind 676) waiting 60 frames on the snowfall's row: its picture slides
// in from 10 units to the right, 5 at frame 30, and lands at 60; it rolls left at 3 a second
// through a wall met early and breaks on one met after its 60th frame of rolling, leaving its
// break effect.
TEST_F(SnowMountainBossTest, ATireSlidesInFromTheRightLandsAtItsWaitAndBreaksOnALateWall) {
    EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, nullptr, Above(4.0f));
    ASSERT_NE(boss, nullptr);
    // The landing is checked by the shake of the main camera, so the test sets up one with the tag
    // and the PlayerCamera part whose shake it can read.
    engine::GameObject* view = engine::GameObject::Create("MainCamera");
    view->SetTag(engine::Camera::kMainCameraTag);
    view->AddComponent<engine::Camera>();
    auto* camera = view->AddComponent<PlayerCamera>();
    // The tire is lent and set up by hand, without an attack of the boss behind it. The snowfall's
    // row of action 5 only supplies the values it hits with, and the boss is its owner.
    engine::GameObject* made = EnemyLending::Lend(Loaded::EnemyAttackPandaBossCrossTire);
    ASSERT_NE(made, nullptr);
    auto* tire = made->GetComponent<EnemyAttackCrossBullet>();
    ASSERT_NE(tire, nullptr);
    tire->transform()->SetPosition(Above(12.0f));
    tire->Setup(60.0f, Loaded::EnemySnowBallBreakeEffect, 600.0f, boss,
                enemies->GetEnemyAttack(Kind::BossSnowMountainBoss, 5), 1, true, {});
    const auto imageX = [&] { return tire->imageObject->transform()->localPosition().x; };
    Step();
    // The same slide as the snowball's fall, turned sideways: the offset of 10 is in x, and y
    // stays 0.
    EXPECT_NEAR(imageX(), 10.0f, 0.4f);
    EXPECT_NEAR(tire->imageObject->transform()->localPosition().y, 0.0f, 1e-4f);
    Steps(29);
    EXPECT_NEAR(imageX(), 5.0f, 0.4f);
    EXPECT_FALSE(tire->IsPossibleMove());
    // With the steps before, 58 frames have passed, still short of the landing at 60, so the
    // camera must be at rest. Four more steps take it over the landing.
    Steps(28);
    EXPECT_FLOAT_EQ(camera->ShakePowerNow(), 0.0f) << "no shake before the landing";
    Steps(4);
    ASSERT_TRUE(tire->IsPossibleMove()) << "landed at 60";
    EXPECT_FLOAT_EQ(imageX(), 0.0f);
    const engine::Vector3 landed = tire->transform()->position();
    const float shaken = camera->ShakePowerNow();
    EXPECT_GT(shaken, 0.1f) << "the landing shakes the camera";
    // One step later the shake has to be weaker. If each frame after the landing started a new
    // one, it would stay at its full power.
    Step();
    EXPECT_LT(camera->ShakePowerNow(), shaken) << "one shake, dying away";
    const auto wallAt = [](engine::Vector3 centre) {
        engine::GameObject* wall = engine::GameObject::Create("TestWall");
        wall->SetTag("Wall");
        wall->SetLayer(static_cast<int>(InGameLayer::Value::Wall));
        wall->transform()->SetPosition(centre);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(0.5f, 4.0f));
    };
    // Met at about rolling frame 20, then at about 90.
    wallAt(landed - engine::Vector3(1.5f, 0.0f, 0.0f));
    wallAt(landed - engine::Vector3(5.0f, 0.0f, 0.0f));
    // Made from its template (no pool here): its end destroys it.
    const engine::ObjectRef<EnemyAttackCrossBullet> ref(tire);
    const auto ended = [&ref] { return !ref.Get() || ref.Get()->IsReleased(); };
    for (int i = 0; i < 200 && tire->ElapsedFrameSinceStartMove() < 55.0f; ++i)
        Step();
    ASSERT_FALSE(ended()) << "through the first wall";
    EXPECT_LT(tire->transform()->position().x, landed.x - 2.5f) << "rolling left";
    EXPECT_NEAR(tire->transform()->position().y, landed.y, 1e-3f);
    const std::size_t flashes = engine::FindObjectsByType<EnemyRedCrystalAttackFlash>().size();
    float rolled = 0.0f;
    for (int i = 0; i < 100 && !ended(); ++i) {
        // Goes through the reference and only while ended() is false, so it does not touch a
        // destroyed tire. The value is the last one before the break.
        rolled = ref.Get()->ElapsedFrameSinceStartMove();
        Step();
    }
    EXPECT_TRUE(ended()) << "broken on the second";
    EXPECT_GT(rolled, 60.0f);
    EXPECT_LT(rolled, 110.0f) << "not at its life";
    EXPECT_EQ(engine::FindObjectsByType<EnemyRedCrystalAttackFlash>().size(), flashes + 1);
    boss->Disappear();
    Step();
}

// The boss gone mid-snowfall stops it at once.
TEST_F(SnowMountainBossTest, ABossGoneStopsItsSnowfall) {
    EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, nullptr, Above(4.0f));
    ASSERT_NE(boss, nullptr);
    boss->ChangeAttackState(5);
    Step();
    auto snow = std::dynamic_pointer_cast<EnemyAttackProcessSnowMtBossSnowBall>(boss->ActionProcesser());
    ASSERT_NE(snow, nullptr);
    // The drops come at frames 0 and 30, so 41 steps give two and the third, due at 60, is still
    // ahead. The 120 steps after the boss has gone would bring four more if the snowfall went on.
    Steps(40);
    const int dropped = snow->DroppedSnowBalls();
    ASSERT_EQ(dropped, 2);
    boss->Disappear();
    Steps(120);
    EXPECT_EQ(snow->DroppedSnowBalls(), dropped);
    EXPECT_TRUE(snow->IsExited());
}

// Row 173 with a forced hate player: both guns, placed once at 240 and 300 degrees 2 from the
// centre, aim at it; they warn 60 frames, then fire every 18 frames until the exit takes them.
TEST_F(SnowMountainBossTest, IceGunsWithAForcedHatePlayerBothFireAtIt) {
    testsupport::LogCapture log;
    EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, nullptr, Above(6.0f));
    ASSERT_NE(boss, nullptr);
    // Forced before the attack starts, so that both guns find this player when they choose their
    // targets.
    boss->SetForceHatePlayer(player->PlayerId, 1000.0f);
    const engine::Vector3 centre = boss->GetCenterPosition();
    boss->ChangeAttackState(6);
    Step();
    auto guns = std::dynamic_pointer_cast<EnemyAttackProcessSnowMtBossIceMachinegun>(boss->ActionProcesser());
    ASSERT_NE(guns, nullptr);
    EXPECT_FLOAT_EQ(guns->Param().ShotIntervalFrame, 18.0f);
    EXPECT_FLOAT_EQ(guns->Param().BulletLifeFrame, 120.0f);
    for (int gun = 0; gun < 2; ++gun) {
        SCOPED_TRACE(gun);
        EXPECT_EQ(guns->Target(gun), player);
        ASSERT_NE(guns->FiringPositionObject(gun), nullptr);
        // Gun 0 stands at 300 degrees and gun 1 at 240. With a distance of 2 that is (1, -1.73)
        // and (-1, -1.73) from the centre, so both hang below the boss, to its right and left.
        const float radians = (gun == 0 ? 300.0f : 240.0f) * 3.14159265f / 180.0f;
        const engine::Vector3 at = guns->FiringPositionObject(gun)->transform()->position();
        EXPECT_NEAR(at.x - centre.x, 2.0f * std::cos(radians), 0.05f);
        EXPECT_NEAR(at.y - centre.y, 2.0f * std::sin(radians), 0.05f);
    }
    // The guns are indexed from 0, but their objects are named from 1.
    EXPECT_EQ(guns->FiringPositionObject(0)->name(), "firingPosition1");
    Steps(40);
    EXPECT_EQ(guns->Signs().RectCount(), 2) << "a line per gun";
    ASSERT_NE(guns->ActiveAttackSign(0), nullptr);
    EXPECT_EQ(guns->Shots(0), 0);
    // Waits for gun 1 and then expects one shot of gun 0 as well: both end their warning and fire
    // on the same step.
    for (int i = 0; i < 80 && guns->Shots(1) == 0; ++i)
        Step();
    EXPECT_EQ(guns->Signs().RectCount(), 0);
    EXPECT_EQ(guns->Shots(0), 1);
    const engine::Vector3 gun0 = guns->FiringPositionObject(0)->transform()->position();
    // The bullet just fired is found by its place, within 0.2 of the gun. Its angle is compared
    // through std::remainder, which folds the difference into -180 to 180, so 359 and 1 degree
    // count as 2 apart and not 358.
    bool aimed = false;
    for (auto* bullet : engine::FindObjectsByType<EnemyAttackSimpleBulletBaseObject>())
        if (!bullet->IsReleased() && (bullet->transform()->position() - gun0).magnitude() < 0.2f)
            aimed =
                std::fabs(std::remainder(
                    bullet->Angle() - MathMisc::CalcAngle(gun0, player->GetCenterPosition()), 360.0f)) < 2.0f;
    EXPECT_TRUE(aimed) << "the first shot of gun 0 flies at the player";
    // Two intervals of 18 frames after the first shot make three shots.
    Steps(36);
    EXPECT_EQ(guns->Shots(0), 3) << "every 18 frames";
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 300));
    Step();
    EXPECT_TRUE(guns->IsExited());
    EXPECT_EQ(guns->FiringPositionObject(0), nullptr);
    EXPECT_EQ(guns->FiringPositionObject(1), nullptr);
    const int fired = guns->Shots(0);
    Steps(40);
    EXPECT_EQ(guns->Shots(0), fired) << "the exit stops the guns";
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// Row 174: a full charge runs the shock wave and then the summon, the snowfall and the bomb in
// that order before the hand-back; a shield broken in the charge ends it there, with no hand-back.
TEST_F(SnowMountainBossTest, TheSpecialRunsItsThreeSubAttacksUnlessItsShieldBreaks) {
    using Special = EnemyAttackProcessSnowMtBossSpecialAttack;
    using Index = Special::SubProcessIndex;
    // The same attack twice: once charged to the end, once with its shield broken on the way.
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken);
        EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, nullptr, Above(4.0f));
        ASSERT_NE(boss, nullptr);
        boss->ChangeAttackState(7);
        Step();
        auto special = std::dynamic_pointer_cast<Special>(boss->ActionProcesser());
        ASSERT_NE(special, nullptr);
        EXPECT_FLOAT_EQ(special->Param().ChageFrame, 120.0f);
        // A shield raised only by its attacks.
        EnemyShield raised = enemytest::BeginningShield(Element::Type::Water, 100000.0f);
        // With this type the shield is not up from the start, so the wait below sees the moment at
        // which the attack raises it.
        raised.appearType = EnemyShield::AppearType::EnemySkill;
        boss->SetupShield(&raised);
        EnemyObject::ShieldState* shield = boss->GetShieldState();
        ASSERT_NE(shield, nullptr);
        // The 34-frame crouch and the 60-frame jump, then the shield.
        int steps = 0;
        // 34 frames of crouch and 60 of jump make 94, and the shield is seen active about one step
        // later.
        while (steps < 200 && shield->CurrentStatus() != EnemyObject::ShieldState::ShieldStatus::Active) {
            Step();
            ++steps;
        }
        EXPECT_NEAR(steps, 95, 3);
        ASSERT_EQ(shield->CurrentStatus(), EnemyObject::ShieldState::ShieldStatus::Active);
        Steps(20);
        if (broken) {
            // The break comes 20 steps into the 120-frame charge. The 400 steps after it are far
            // more than the 100 that remained, so a shock wave or sub-attack that still came would
            // be noticed.
            shield->SetShieldStatus(EnemyObject::ShieldState::ShieldStatus::Broken);
            Steps(400);
            EXPECT_FALSE(special->ShockwaveReleased());
            EXPECT_TRUE(special->StartedSubAttacks().empty());
            EXPECT_FALSE(boss->IsMoving()) << "no hand-back";
        } else {
            EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 1200));
            EXPECT_TRUE(special->ShockwaveReleased());
            EXPECT_EQ(special->StartedSubAttacks(),
                      (std::vector<Index>{Index::SummonCrystals, Index::SnowBall, Index::CrystalBomb}));
            // After a full charge the attack takes its shield down itself, which ends as Expire;
            // Broken is kept for a shield the players got through.
            EXPECT_EQ(shield->CurrentStatus(), EnemyObject::ShieldState::ShieldStatus::Expire);
        }
        boss->Disappear();
        Steps(3);
    }
}

// Row 175: out of reach the boss flies up, rushes from 30 outside the walkable bounds to 30 outside
// the other side carrying its area, falls onto the player's centre as it was at the fall's start
// and comes back hittable on its own layer.
TEST_F(SnowMountainBossTest, TheFlyingRushCrossesTheWholeMapAndLandsOnThePlayer) {
    testsupport::LogCapture log;
    EnemySpineMiddleBossObject* boss = SpawnFrom(kSnowBoss, nullptr, Above(6.0f));
    ASSERT_NE(boss, nullptr);
    // Remembered before the attack, because the rush moves the boss to a layer of its own and has
    // to put this one back at the landing.
    const int layer = boss->gameObject()->layer();
    boss->ChangeAttackState(8);
    Step();
    auto rush = std::dynamic_pointer_cast<EnemyAttackProcessSnowMtBossFlyingRush>(boss->ActionProcesser());
    ASSERT_NE(rush, nullptr);
    EXPECT_FALSE(rush->EnableSyncPosition());
    EXPECT_FLOAT_EQ(rush->Param().TravelFrameToSkey, 120.0f);
    int steps = 0;
    // The area object exists only during the rush, so its appearance marks the start of the rush.
    // The step count goes on in the landing loop, which makes 900 the limit for both together.
    while (steps < 600 && !rush->FlyingRushAttack()) {
        Step();
        ++steps;
    }
    ASSERT_NE(rush->FlyingRushAttack(), nullptr) << "the rush began";
    EXPECT_EQ(boss->gameObject()->layer(), EnemyAttackProcessSnowMtBossFlyingRush::RushLayer);
    const engine::Vector3 map = boss->MapHost()->GetPosition();
    const engine::Vector2 x = rush->XAixsAvailableRange();
    const engine::Vector2 y = rush->YAixsAvailableRange();
    using Direction = EnemyAttackProcessSnowMtBossFlyingRush::RushDirection;
    // The test does not fix the direction, so it checks whichever was chosen. A vertical rush goes
    // upward at x 15 of the map, from 30 below the lower bound to 30 above the upper; a horizontal
    // one goes from right to left at y 8.
    if (rush->Direction() == Direction::Vertical) {
        EXPECT_FLOAT_EQ(rush->RushStart().x, map.x + 15.0f);
        EXPECT_FLOAT_EQ(rush->RushStart().y, map.y + y.x - 30.0f);
        EXPECT_FLOAT_EQ(rush->RushEnd().y, map.y + y.y + 30.0f);
    } else {
        EXPECT_FLOAT_EQ(rush->RushStart().x, map.x + x.y + 30.0f);
        EXPECT_FLOAT_EQ(rush->RushStart().y, map.y + 8.0f);
        EXPECT_FLOAT_EQ(rush->RushEnd().x, map.x + x.x - 30.0f);
    }
    // It rides on the body bone, a fixed step or two behind at 80 a second.
    for (int i = 0; i < 5; ++i) {
        Step();
        if (!rush->FlyingRushAttack()) break;
        EXPECT_FALSE(rush->FlyingRushAttack()->IsReleased()) << "it lasts the rush";
        const engine::Vector3 area = rush->FlyingRushAttack()->transform()->position();
        // At 80 a second the boss makes 1.33 units a step, so an area two steps behind is at most
        // 2.67 away, and 0.1 is added for rounding.
        EXPECT_LT((area - boss->BodyBoneWorldPosition()).magnitude(), 2.0f * 80.0f / 60.0f + 0.1f);
    }
    // The player does not move in this test, so its centre now is also its centre when the fall
    // starts, which is where the boss has to land.
    const engine::Vector3 playerAt = player->GetCenterPosition();
    while (steps < 900 && !rush->Landed()) {
        Step();
        ++steps;
    }
    ASSERT_TRUE(rush->Landed());
    EXPECT_EQ(rush->FlyingRushAttack(), nullptr) << "removed after the rush";
    EXPECT_NEAR((rush->LandingPoint() - playerAt).magnitude(), 0.0f, 0.05f);
    EXPECT_EQ(boss->gameObject()->layer(), layer);
    // The boss is still unhittable at touch-down and becomes hittable 8 frames later; ten steps
    // take the test past that point.
    EXPECT_FALSE(boss->IsEnableDamage());
    Steps(10);
    EXPECT_TRUE(boss->IsEnableDamage()) << "8 frames after touch-down";
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackSnowMtLandingShockwave), 1) << "the landing's shock wave";
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 120));
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// --- The snow boss 321 of the sample on quest 10003, whose spawners run: its ring spawner (uid 1)
// stands for its crystals' and geysers'.

class SnowMountainSpawnerTest : public enemytest::SpawnerTest {
  protected:
    static constexpr int kSnowBoss = 321;
    static constexpr int kRingUid = 1;

    // The crystal bomb's blasts too.
    std::vector<IngameManagerDefs::LoadedObjects> CatalogueKinds() const override {
        std::vector<IngameManagerDefs::LoadedObjects> kinds = SpawnerTest::CatalogueKinds();
        kinds.push_back(Loaded::EnemyAttackSnowMtBossCrystalExplosion);
        return kinds;
    }

    void SetUp() override {
        SpawnerTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Task<void> load = enemies->LoadEnemyKindsAsync({Kind::BossSnowMountainBoss});
        // The load runs over several frames and goes on only while the world is stepped, so the
        // test steps until it is done before it uses the template.
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
        enemies->CollectEnemyObjectInfomations();
        catalogue->Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(Kind::BossSnowMountainBoss),
                                                 Kind::BossSnowMountainBoss, 2);
        map = OpenQuest();
        ASSERT_NE(map, nullptr);
        // The room's host, whose ring makes one enemy an appearance.
        players->SetMultiPlayFlag(true, true, 1);
        EnemySpawnProcesser* ring = map->GetEnemySpanwerProcesserByQuestAreaUID(kRingUid);
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(ring->spawnerMaster, nullptr);
        // The row is copied into the fixture, and the spawner is pointed at the copy. Editing
        // through the spawner's own pointer would change the loaded tables. The equal minimum and
        // maximum make each appearance exactly one enemy, with no chance in the counts.
        ringRow = *ring->spawnerMaster;
        ringRow.num_min_enemy = ringRow.num_max_enemy = 1;
        // At once, without the appear sign.
        ringRow.enemy_appear_sign_display_time = 0;
        ring->spawnerMaster = &ringRow;
    }

    static KorvoMasterData::MasterEnemySpawner SpawnerNaming(std::vector<int> uids) {
        KorvoMasterData::MasterEnemySpawner row;
        row.id = 990;
        row.SpawnTargetQuestAreaUIDs = std::move(uids);
        return row;
    }

    // Takes the spawner row by reference and passes its address on, so the row must outlive the
    // boss. Unlike SpawnFrom it uses one fixed enemy id, which fits one boss per test.
    EnemySpineBigBossSnowMountainBoss* SnowBoss(const KorvoMasterData::MasterEnemySpawner& spawner) {
        EnemyObject::SetupParam param = Param(kSnowBoss, map, 1, 201);
        param.spawnerMaster = &spawner;
        param.newEnemyId = 500;
        auto* boss = dynamic_cast<EnemySpineBigBossSnowMountainBoss*>(map->InstanceMapEnemy(param));
        if (!boss) return nullptr;
        boss->transform()->SetPosition(maps->GetMapStartPosition(1) + engine::Vector3(0.0f, 3.0f, 0.0f));
        boss->SkipAppearState = true;
        boss->Play();
        for (int i = 0; i < 10 && !boss->IsMoving(); ++i)
            Step();
        boss->coolTime = 100000.0f;
        return boss;
    }

    // count enemies of the ring spawner near the start.
    void AppearFromRing(int count) {
        // The spawner takes positions relative to the map, so the map's own position is subtracted
        // from the start point. The enemies stand 2 below it and 1 apart.
        for (int i = 0; i < count; ++i)
            map->AppearEnemyFromSpecifiedSpawnerByHost(
                kRingUid, maps->GetMapStartPosition(1) - map->GetPosition() +
                              engine::Vector3(static_cast<float>(i), -2.0f, 0.0f));
        Step();
    }

    // One ring spawner stands in for whichever colours a test names, so a single enemy of it
    // counts for each of those colours at once.
    int Alive() const { return map->GetAliveEnemyCountByQuestAreaUid(kRingUid); }

    MapObject* map = nullptr;
    KorvoMasterData::MasterEnemySpawner ringRow;
};

TEST_F(SnowMountainSpawnerTest, FourUidsAreItsCrystalsAndGeysersAndItsDeathKillsThem) {
    const KorvoMasterData::MasterEnemySpawner spawner = SpawnerNaming({kRingUid, 0, kRingUid, kRingUid});
    EnemySpineBigBossSnowMountainBoss* boss = SnowBoss(spawner);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->RedCrystalQuestAreaUID(), kRingUid);
    EXPECT_EQ(boss->GreenCrystalQuestAreaUID(), 0);
    EXPECT_EQ(boss->YellowCrystalQuestAreaUID(), kRingUid);
    EXPECT_EQ(boss->GeyserQuestAreaUID(), kRingUid);
    // The ring may already have enemies of its own, so the two new ones are checked against the
    // count before them.
    const int before = Alive();
    AppearFromRing(2);
    ASSERT_EQ(Alive(), before + 2);
    boss->ForceChangeDeadStateOnQuestClear();
    for (int i = 0; i < 5; ++i)
        Step();
    // Everything of the linked spawner dies with the boss, including enemies that stood there
    // before the test added its two.
    EXPECT_EQ(Alive(), 0);
}

TEST_F(SnowMountainSpawnerTest, ThreeUidsLinkNoneAndItsDeathKillsNone) {
    const KorvoMasterData::MasterEnemySpawner spawner = SpawnerNaming({kRingUid, kRingUid, kRingUid});
    EnemySpineBigBossSnowMountainBoss* boss = SnowBoss(spawner);
    ASSERT_NE(boss, nullptr);
    // The list must have exactly four entries to count. With three, even the uids that are there
    // are ignored, and the sum of 0 shows it for the four fields together.
    EXPECT_EQ(boss->RedCrystalQuestAreaUID() + boss->GreenCrystalQuestAreaUID() +
                  boss->YellowCrystalQuestAreaUID() + boss->GeyserQuestAreaUID(),
              0);
    AppearFromRing(2);
    const int standing = Alive();
    ASSERT_GE(standing, 2);
    boss->ForceChangeDeadStateOnQuestClear();
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(Alive(), standing);
}

// Row 152: at most three geysers, five a summon; two standing leave room for one.
TEST_F(SnowMountainSpawnerTest, ThreeGeysersAtMostWithTwoStandingSummonOneOfFive) {
    const KorvoMasterData::MasterEnemySpawner spawner = SpawnerNaming({0, 0, 0, kRingUid});
    EnemySpineBigBossSnowMountainBoss* boss = SnowBoss(spawner);
    ASSERT_NE(boss, nullptr);
    // Clears what the ring spawner may have set up by itself and gives the deaths three steps to
    // finish, so that exactly two stand afterwards.
    map->KillEnemyByQuestAreaUid(kRingUid);
    for (int i = 0; i < 3; ++i)
        Step();
    AppearFromRing(2);
    ASSERT_EQ(Alive(), 2);
    boss->ChangeAttackState(3);
    Step();
    auto summon =
        std::dynamic_pointer_cast<EnemyAttackProcessSnowMtBossSummonGeyser>(boss->ActionProcesser());
    ASSERT_NE(summon, nullptr);
    // Three at most less two standing leaves one, although the row asks for five.
    EXPECT_EQ(summon->CalcReqestSpawnGeyserCount(1), 1);
    EXPECT_EQ(summon->SpawnPositions().size(), 1u);
    EXPECT_FLOAT_EQ(summon->Param().GeyserScale, 0.0f) << "no column fills it";
    for (int i = 0; i < 95; ++i)
        Step();
    EXPECT_EQ(Alive(), 3);
}

// Row 150 (two red, one green, one yellow at most) with two crystals of every colour standing.
TEST_F(SnowMountainSpawnerTest, EveryMaximumReachedEndsTheSummonAtOnce) {
    const KorvoMasterData::MasterEnemySpawner spawner = SpawnerNaming({kRingUid, kRingUid, kRingUid, 0});
    EnemySpineBigBossSnowMountainBoss* boss = SnowBoss(spawner);
    ASSERT_NE(boss, nullptr);
    AppearFromRing(2);
    const int standing = Alive();
    ASSERT_GE(standing, 2);
    boss->ChangeAttackState(1);
    // The first step starts the summon and the second sees it end, as all colours are at or above
    // their maximum: two stand for red, green and yellow alike, against 2, 1 and 1. The 100 steps
    // that follow would show a late summon.
    Step();
    Step();
    EXPECT_TRUE(boss->IsMoving()) << "handed back at once";
    for (int i = 0; i < 100; ++i)
        Step();
    EXPECT_EQ(Alive(), standing) << "none summoned";
}

// Row 170 with two red crystals: the boss's circle and one per crystal; the first crystal gone in
// its warning loses its circle at once and does not explode, the other does.
TEST_F(SnowMountainSpawnerTest, ACrystalGoneInItsWarningDoesNotExplodeTheOtherDoes) {
    const KorvoMasterData::MasterEnemySpawner spawner = SpawnerNaming({kRingUid, 0, 0, 0});
    EnemySpineBigBossSnowMountainBoss* boss = SnowBoss(spawner);
    ASSERT_NE(boss, nullptr);
    map->KillEnemyByQuestAreaUid(kRingUid);
    for (int i = 0; i < 3; ++i)
        Step();
    AppearFromRing(2);
    const std::vector<EnemyObject*> crystals = map->GetAliveEnemyObjectsByQuestAreaUid(kRingUid);
    ASSERT_EQ(crystals.size(), 2u);
    boss->ChangeAttackState(4);
    Step();
    auto bomb = std::dynamic_pointer_cast<EnemyAttackProcessSnowMtBossCrystalBomb>(boss->ActionProcesser());
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->CrystalCount(), 2);
    ASSERT_NE(bomb->MasterCrystalExplosionAttack(), nullptr);
    // The circles are one for the boss and one for each crystal, so three means that all the
    // warnings are out and a crystal can be taken away in the middle of them.
    for (int i = 0; i < 120 && bomb->Signs().CircleCount() < 3; ++i)
        Step();
    ASSERT_EQ(bomb->Signs().CircleCount(), 3) << "the boss's and the two crystals'";
    // Saved while the crystal still stands; the blast is later looked for at this point, within
    // 0.01.
    const engine::Vector3 secondAt = crystals[1]->GetCenterPosition();
    crystals[0]->Disappear();
    Step();
    Step();
    EXPECT_EQ(bomb->Signs().CircleCount(), 2) << "its warning went at once";
    // 70 steps cover what is left of the 60-frame warning. The count has to be 1 now and still 1
    // when the boss is back in AIMove, so the crystal that left does not explode late either.
    for (int i = 0; i < 70 && bomb->ExplodedCrystals() == 0; ++i)
        Step();
    EXPECT_EQ(bomb->ExplodedCrystals(), 1);
    bool blastAtCrystal = false;
    for (auto* blast : engine::FindObjectsByType<EnemyAttackSimpleBulletBaseObject>())
        if (!blast->IsReleased() && (blast->transform()->position() - secondAt).magnitude() < 0.01f)
            blastAtCrystal = true;
    EXPECT_TRUE(blastAtCrystal);
    for (int i = 0; i < 120 && !boss->IsMoving(); ++i)
        Step();
    EXPECT_TRUE(boss->IsMoving());
    EXPECT_TRUE(bomb->BossBlasted());
    EXPECT_EQ(bomb->ExplodedCrystals(), 1);
    EXPECT_EQ(bomb->Signs().CircleCount(), 0);
}

// With no crystal standing only the boss blasts.
TEST_F(SnowMountainSpawnerTest, ACrystalBombWithoutCrystalsBlastsTheBossOnly) {
    const KorvoMasterData::MasterEnemySpawner spawner = SpawnerNaming({kRingUid, 0, 0, 0});
    EnemySpineBigBossSnowMountainBoss* boss = SnowBoss(spawner);
    ASSERT_NE(boss, nullptr);
    map->KillEnemyByQuestAreaUid(kRingUid);
    for (int i = 0; i < 3; ++i)
        Step();
    boss->ChangeAttackState(4);
    Step();
    auto bomb = std::dynamic_pointer_cast<EnemyAttackProcessSnowMtBossCrystalBomb>(boss->ActionProcesser());
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->CrystalCount(), 0);
    int steps = 0;
    while (steps < 400 && !boss->IsMoving()) {
        Step();
        ++steps;
    }
    EXPECT_TRUE(bomb->BossBlasted());
    // "02BAKUHATU01" (60), the 60-frame warning, "02BAKUHATU03" (30).
    EXPECT_NEAR(steps, 150, 4);
}

// The summons need their whole colon list with divisions of at least 1, and the snow-mountain
// boss; the sample rows pass.
TEST(SnowMountainAttackRows, TheSummonsRefuseShortListsNoCellsAndOtherBosses) {
    using AttackKind = EnemyAttackDefs::Kind;
    constexpr const char* kSnow = "EnemySpineBigBossSnowMountainBoss";
    struct Case {
        AttackKind kind;
        const char* list;
        const char* bossClass;
        const char* expected;
    };
    // The summons name no sub-attacks, so an empty dictionary is enough to initialize their rows.
    const KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterEnemyAttack> none;
    // A null expected text means the row passes. The crystal summon needs entries 0 to 8, so
    // dropping the last number reports entry 8; the geyser summon needs 0 to 4. The texts,
    // "Weigth" included, must match the refusal letter by letter.
    for (const Case& c : {
             Case{AttackKind::SnowMtBossSummonCrystal, "10000/300000:10000/300000:3:3:10000:10:10:1:10",
                  kSnow, nullptr},
             Case{AttackKind::SnowMtBossSummonCrystal, "10000/300000:10000/300000:3:3:10000:10:10:1", kSnow,
                  "entry 8 (YellowCrystalAppearWeigth) is missing"},
             Case{AttackKind::SnowMtBossSummonCrystal, "10000/300000:10000/300000:0:3:10000:10:10:1:10",
                  kSnow, "entry 2 (NumOfHorizontalDivision) 0 is outside [1, "},
             Case{AttackKind::SnowMtBossSummonCrystal, "10000/300000:10000/300000:3:3:10000:10:10:1:10",
                  "EnemySpineBigBossBase",
                  "the boss class EnemySpineBigBossBase is not "
                  "EnemySpineBigBossSnowMountainBoss"},
             Case{AttackKind::SnowMtBossSummonGeyser, "10000/300000:10000/300000:3:3:10000", kSnow, nullptr},
             Case{AttackKind::SnowMtBossSummonGeyser, "10000/300000:10000/300000:3:3", kSnow,
                  "entry 4 (MinimumDistance) is missing"},
             Case{AttackKind::SnowMtBossSummonGeyser, "10000/300000:10000/300000:3:0:10000", kSnow,
                  "entry 3 (NumOfVerticalDivision) 0 is outside [1, "},
         }) {
        SCOPED_TRACE(c.list);
        KorvoMasterData::MasterEnemyAttack row;
        row.id = 150;
        row.attack_kind = static_cast<int>(c.kind);
        row.versatile_string_value = c.list;
        row.Initialize(none);
        // The class comes from the case and not from the row, so the same valid list passes for
        // the snow boss and is refused for the plain big boss.
        const std::optional<std::string> unmet = EnemyAttack::Check(row, c.bossClass);
        if (!c.expected) {
            EXPECT_EQ(unmet, std::nullopt);
            continue;
        }
        ASSERT_TRUE(unmet.has_value());
        EXPECT_NE(unmet->find(c.expected), std::string::npos) << *unmet;
    }
}

// A crystal bomb reads its crystals' row (sub-attack 0); a snowball its four grid entries.
TEST(SnowMountainAttackRows, TheBombNeedsItsCrystalRowAndTheSnowballItsGrid) {
    using AttackKind = EnemyAttackDefs::Kind;
    constexpr const char* kSnow = "EnemySpineBigBossSnowMountainBoss";
    KorvoMasterData::MasterEnemyAttack crystal;
    crystal.id = 171;
    crystal.scale = 30000;
    struct Case {
        AttackKind kind;
        const char* subs;
        const char* list;
        const char* expected;
    };
    // The bomb's cases vary only its sub-attack list and the snowball's only its grid. Three
    // numbers give entries 0 to 2, so entry 3 is reported missing; a division of 0 fails because
    // at least one cell is needed.
    for (const Case& c :
         {Case{AttackKind::SnowMtBossCrystalBomb, "171", "", nullptr},
          Case{AttackKind::SnowMtBossCrystalBomb, "", "", "sub_attack_ids entry 0 names no row"},
          Case{AttackKind::SnowMtBossSnowBall, "", "10000/300000:10000/300000:3:2", nullptr},
          Case{AttackKind::SnowMtBossSnowBall, "", "10000/300000:10000/300000:3",
               "entry 3 (NumOfVerticalDivision) is missing"},
          Case{AttackKind::SnowMtBossSnowBall, "", "10000/300000:10000/300000:0:2",
               "entry 2 (NumOfHorizontalDivision) 0 is outside [1, "}}) {
        SCOPED_TRACE(c.list);
        KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterEnemyAttack> rows;
        rows.emplace(crystal.id, &crystal);
        KorvoMasterData::MasterEnemyAttack row;
        row.id = 170;
        row.attack_kind = static_cast<int>(c.kind);
        // These columns get a valid 1.0 in every case, so a refusal can come only from the column
        // the case is about.
        row.scale = row.versatile_value1 = row.versatile_value2 = 10000;
        row.sub_attack_ids = c.subs;
        row.versatile_string_value = c.list;
        row.Initialize(rows);
        const std::optional<std::string> unmet = EnemyAttack::Check(row, kSnow);
        if (!c.expected) {
            EXPECT_EQ(unmet, std::nullopt);
            continue;
        }
        ASSERT_TRUE(unmet.has_value());
        EXPECT_NE(unmet->find(c.expected), std::string::npos) << *unmet;
    }
}

// The special's rows 0, 1, 2 must be a crystal summon, a snowball and a crystal bomb.
TEST(SnowMountainAttackRows, TheSpecialNeedsItsSubAttacksOfTheirKindsInOrder) {
    using AttackKind = EnemyAttackDefs::Kind;
    KorvoMasterData::MasterEnemyAttack summon;
    summon.id = 150;
    summon.attack_kind = static_cast<int>(AttackKind::SnowMtBossSummonCrystal);
    summon.versatile_string_value = "10000/300000:10000/300000:3:3:10000:10:10:1:10";
    KorvoMasterData::MasterEnemyAttack snow;
    snow.id = 172;
    snow.attack_kind = static_cast<int>(AttackKind::SnowMtBossSnowBall);
    snow.scale = snow.versatile_value1 = snow.versatile_value2 = 10000;
    snow.versatile_string_value = "10000/300000:10000/300000:3:2";
    KorvoMasterData::MasterEnemyAttack crystal;
    crystal.id = 171;
    crystal.scale = 10000;
    KorvoMasterData::MasterEnemyAttack bomb;
    bomb.id = 170;
    bomb.attack_kind = static_cast<int>(AttackKind::SnowMtBossCrystalBomb);
    bomb.scale = 10000;
    bomb.sub_attack_ids = "171";
    KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterEnemyAttack> rows;
    // All four rows enter the dictionary before any is initialized, because the bomb looks up row
    // 171 in it. The dictionary keeps pointers to these locals, which live to the end of the test.
    for (KorvoMasterData::MasterEnemyAttack* row : {&summon, &snow, &crystal, &bomb})
        rows.emplace(row->id, row);
    for (KorvoMasterData::MasterEnemyAttack* row : {&summon, &snow, &crystal, &bomb})
        row->Initialize(rows);
    struct Case {
        const char* subs;
        const char* expected;
    };
    // The position decides the kind: 0 the summon, 1 the snowball, 2 the bomb. "150:172" leaves
    // entry 2 without a row, and "150:170:172" has all three rows but is refused at entry 1, the
    // first that does not fit.
    for (const Case& c :
         {Case{"150:172:170", nullptr}, Case{"150:172", "sub_attack_ids entry 2 names no row"},
          Case{"150:170:172", "entry 1 names row 170 of SnowMtBossCrystalBomb, not SnowMtBossSnowBall"}}) {
        SCOPED_TRACE(c.subs);
        KorvoMasterData::MasterEnemyAttack special;
        special.id = 174;
        special.attack_kind = static_cast<int>(AttackKind::SnowMtBossSpecialAttack);
        special.scale = 10000;
        special.sub_attack_ids = c.subs;
        special.Initialize(rows);
        const std::optional<std::string> unmet =
            EnemyAttack::Check(special, "EnemySpineBigBossSnowMountainBoss");
        if (!c.expected) {
            EXPECT_EQ(unmet, std::nullopt);
            continue;
        }
        ASSERT_TRUE(unmet.has_value());
        EXPECT_NE(unmet->find(c.expected), std::string::npos) << *unmet;
    }
}

// Neither 0 nor 9 stands for a race, so the heal would have no one to heal, and the row is
// refused. The single number 3, the green crystal, is enough to pass. The class is null in both
// checks, as a heal is not tied to one boss class.
TEST(SnowMountainAttackRows, AHealRowNamingNoRaceFirstIsRefused) {
    KorvoMasterData::MasterEnemyAttack row;
    row.id = 944;
    row.attack_kind = static_cast<int>(EnemyAttackDefs::Kind::HealMagic);
    const KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterEnemyAttack> none;
    row.versatile_string_value = "0:9";
    row.Initialize(none);
    const std::optional<std::string> unmet = EnemyAttack::Check(row, nullptr);
    ASSERT_TRUE(unmet.has_value());
    EXPECT_NE(unmet->find("HealTargetKind"), std::string::npos) << *unmet;
    row.versatile_string_value = "3";
    // Initialized again after the new text, so the check does not judge the row by what was read
    // from "0:9".
    row.Initialize(none);
    EXPECT_EQ(EnemyAttack::Check(row, nullptr), std::nullopt);
}

}  // namespace
}  // namespace bosstest
