// The item-skill activation: the kind table against the loader's copy, the ignored kinds, the
// cast records of solo and network play, the tuning records of rows 9301-9701 and the battle-start
// refusal of a row that lacks a position.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TapFixture.h"
#include "ingame/catalogue/LoadingTarget.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"
#include "ingame/tap/items/Barrier/PlayerTapItemProcessBarrier.h"
#include "ingame/tap/items/Bomb/PlayerTapItemProcessBomb.h"
#include "ingame/tap/items/CrystalTurret/PlayerTapItemProcessCrystalTurret.h"
#include "ingame/tap/items/PowerUpDrink/DropItemSkillProcessPowerUpDrink.h"
#include "ingame/tap/items/Tatsumaki/PlayerTapItemProcessTatsumaki.h"
#include "ingame/tap/items/Torch/PlayerTapItemProcessTorch.h"
#include "support/LogCapture.h"

namespace taptest {
namespace {

// Both patched fixtures below derive from this one and change a single master row through Patch,
// so a record read there differs from the plain one by that row alone.
class ItemSkillProcesserTest : public TapTest {
  protected:
    // The caller owns the returned row. Where a test writes *Row(kind) inside a call, the row is
    // destroyed at the end of that statement, so the record made from it must hold its own values
    // and no reference to the row.
    std::unique_ptr<Skill::LevelParams> Row(SkillKind kind) const {
        return skills->GetSkillLevelParams(PlayerOf(), kind, 1);
    }
};

TEST_F(ItemSkillProcesserTest, TheItemsAndTheDrinkDropMapToTheirClasses) {
    // Seven kinds map to six classes, because the drink used as an item and the drink picked up as
    // a drop share one process class.
    const struct {
        SkillKind kind;
        const char* className;
    } cases[] = {
        {SkillKind::TapItemTatsumaki, "PlayerTapItemProcessTatsumaki"},
        {SkillKind::TapItemBomb, "PlayerTapItemProcessBomb"},
        {SkillKind::TapItemBarrier, "PlayerTapItemProcessBarrier"},
        {SkillKind::TapItemCrystalTurret, "PlayerTapItemProcessCrystalTurret"},
        {SkillKind::TapItemTorch, "PlayerTapItemProcessTorch"},
        {SkillKind::TapItemPowerUpDrink, "DropItemSkillProcessPowerUpDrink"},
        {SkillKind::DropItemPowerUpDrink, "DropItemSkillProcessPowerUpDrink"},
    };
    // The size check catches a kind added to the table, and the lookups below catch one that is
    // missing or mapped elsewhere; together they pin the table exactly.
    EXPECT_EQ(ItemSkillProcesser::ProcessTypesByKind().size(), std::size(cases));
    for (const auto& c : cases) {
        const auto found = ItemSkillProcesser::ProcessTypesByKind().find(c.kind);
        // This has to stop the test, because the next line dereferences the iterator.
        ASSERT_NE(found, ItemSkillProcesser::ProcessTypesByKind().end()) << c.className;
        EXPECT_EQ(found->second->className, c.className);
    }
    EXPECT_NO_THROW(ItemSkillProcessTable::Default().CheckAtStart());
}

TEST_F(ItemSkillProcesserTest, EachClassReservesWhatTheLoadersCopyHolds) {
    for (const ItemSkillProcessTable::Entry& entry : ItemSkillProcessTable::Default().Entries()) {
        // A class without an entry in the loader's table counts as one that reserves nothing, so
        // it matches an empty list here and does not fail.
        const auto attack = LoadingTarget::attackTable().find(entry.className);
        const std::vector<LoadingTarget::Pair> loader =
            attack == LoadingTarget::attackTable().end()
                ? std::vector<LoadingTarget::Pair>{}
                : std::vector<LoadingTarget::Pair>(attack->second.begin(), attack->second.end());
        // The sizes must agree before the loop, which indexes both lists with the same i.
        ASSERT_EQ(entry.reservedAttack.size(), loader.size()) << entry.className;
        // Entries are compared position by position, so the same pairs in another order fail too.
        for (std::size_t i = 0; i < loader.size(); ++i) {
            EXPECT_EQ(entry.reservedAttack[i].kind, loader[i].kind) << entry.className;
            EXPECT_EQ(entry.reservedAttack[i].count, loader[i].count) << entry.className;
        }
        const auto se = LoadingTarget::seTable().find(entry.className);
        const std::vector<LoadingTarget::SoundKind> sounds =
            se == LoadingTarget::seTable().end()
                ? std::vector<LoadingTarget::SoundKind>{}
                : std::vector<LoadingTarget::SoundKind>(se->second.begin(), se->second.end());
        // Comparing whole vectors covers number, order and repeated sounds at once.
        EXPECT_EQ(std::vector<LoadingTarget::SoundKind>(entry.reservedSe.begin(), entry.reservedSe.end()),
                  sounds)
            << entry.className;
    }
}

TEST_F(ItemSkillProcesserTest, AnItemUsedInSoloIsLoggedQueuesNoRecordAndWarnsNothing) {
    // The capture must exist before the first use, or that use's log line would be missed and the
    // count below would be 1.
    testsupport::LogCapture log;
    Processer()->ActivateProcesser(SkillKind::TapItemBarrier);
    Processer()->ActivateProcesser(SkillKind::TapItemBarrier);
    EXPECT_TRUE(items->PullOutItemSkillRPCPool().empty());
    // Three idle and two lent make a pool of five, and both barriers are out at once: the second
    // use does not take back the first.
    EXPECT_EQ(Idle(Kind::TapItemBarrier), 3) << "two barriers lent";
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty());
    int logged = 0;
    // The compared prefix ends just before the frame number, which varies, and fixes the player,
    // the kind and its number 95.
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Log))
        logged += entry.message.starts_with("[ItemSkillProcesser] Player 1 used TapItemBarrier 95 at frame ");
    EXPECT_EQ(logged, 2) << "each use is logged";
}

TEST_F(ItemSkillProcesserTest, AKindOutsideTheTableIsIgnoredWithOneWarning) {
    testsupport::LogCapture log;
    // The core call is used directly because it returns the process it started, so the refusal
    // shows as null as well as in the log. Rock is not among the seven kinds of the table.
    EXPECT_EQ(
        Processer()->ActivateProcesserCore(SkillKind::Rock, TapItemObjectDefs::OwnerType::LocalCurrentPlayer,
                                           0, {}, 0.0f, std::nullopt),
        nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "is no item kind (ignored)"));
}

TEST_F(ItemSkillProcesserTest, ATornadoInNetworkPlayQueuesOneRecordWithItsTornadoId) {
    // Joining the room puts its clock at 40000, and that value must come back as the start stamp
    // of the record. Without a room the queue would stay empty, as the solo test shows.
    JoinRoom(40000);
    testsupport::LogCapture log;
    Processer()->ActivateProcesser(SkillKind::TapItemTatsumaki);
    const std::vector<RPCSkillNetworkObject> records = items->PullOutItemSkillRPCPool();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].PlayerId, 1);
    EXPECT_EQ(records[0].SkillKind, 93);
    EXPECT_EQ(records[0].StartTimeStamp, 40000);
    EXPECT_EQ(records[0].Versatile, 0);
    // An id is the serial times 65536 plus the player: 1 * 65536 + 1 = 65537.
    EXPECT_EQ(records[0].VersatileInt, 65537) << "the first tornado id of player 1";
    EXPECT_EQ(records[0].Position, PlayerOf()->GetCenterPosition());
    // The next id carries serial 2, so the cast used up exactly one.
    EXPECT_EQ(items->NumberTatsumakiId(1), 2 * 65536 + 1);
    Processer()->ActivateProcesser(SkillKind::TapItemBomb);
    const std::vector<RPCSkillNetworkObject> bomb = items->PullOutItemSkillRPCPool();
    // Pulling empties the queue, so the bomb's record comes alone and the tornado's is not sent
    // twice.
    ASSERT_EQ(bomb.size(), 1u);
    // A bomb has no tornado id, and its record carries 0 in that field.
    EXPECT_EQ(bomb[0].VersatileInt, 0);
}

TEST_F(ItemSkillProcesserTest, TheRecordsOfRows9301To9701AndTheDrinksAreRead) {
    // Fields are read by position from the row's colon-separated text. Rates are stored in
    // ten-thousandths, so 5000 reads as 0.5 and 20000 as 2.0, while integers are taken as they
    // stand.
    const auto tornado = PlayerTapItemProcessTatsumaki::CreateExtraParam(*Row(SkillKind::TapItemTatsumaki));
    EXPECT_FLOAT_EQ(tornado.StartOffset, 1.5f);
    EXPECT_FLOAT_EQ(tornado.InhaleRadius, 2.5f);
    EXPECT_EQ(tornado.ZakoEnemyInhaleLimitCount, 10);
    EXPECT_FLOAT_EQ(tornado.ZakoInhalePower, 0.05f);
    EXPECT_FLOAT_EQ(tornado.EliteZakoInhalePower, 0.03f);
    EXPECT_FLOAT_EQ(tornado.MiddleBossInhalePower, 0.01f);
    EXPECT_FLOAT_EQ(tornado.BlowUpStartTime, 30.0f);
    const auto bomb = PlayerTapItemProcessBomb::CreateExtraParam(*Row(SkillKind::TapItemBomb));
    EXPECT_FLOAT_EQ(bomb.SpawnOffset, 1.0f);
    EXPECT_FLOAT_EQ(bomb.ExplosionStartDelaySec, 2.0f);
    EXPECT_FLOAT_EQ(bomb.BlinkStartDelaySec, 1.0f);
    const auto barrier = PlayerTapItemProcessBarrier::CreateExtraParam(*Row(SkillKind::TapItemBarrier));
    // The durability is one of the integers: scaled like the rates beside it, 1000 would read as
    // 0.1.
    EXPECT_EQ(barrier.DurabilityMaxValue, 1000);
    EXPECT_FLOAT_EQ(barrier.YelowConditionRate, 0.5f);
    EXPECT_FLOAT_EQ(barrier.RedConditionRate, 0.25f);
    EXPECT_FLOAT_EQ(barrier.Mass, 100.0f);
    const auto turret =
        PlayerTapItemProcessCrystalTurret::CreateExtraParam(*Row(SkillKind::TapItemCrystalTurret));
    EXPECT_FLOAT_EQ(turret.TurretSpawnOffset, 1.0f);
    EXPECT_FLOAT_EQ(turret.ShotOffset, 0.5f);
    EXPECT_FLOAT_EQ(turret.AttackRange, 5.0f);
    EXPECT_FLOAT_EQ(PlayerTapItemProcessTorch::CreateExtraParam(*Row(SkillKind::TapItemTorch)).SpawnOffset,
                    1.0f);
    // Both drink kinds go through the same class and must give the same record, though each is
    // looked up under its own kind.
    for (SkillKind kind : {SkillKind::TapItemPowerUpDrink, SkillKind::DropItemPowerUpDrink}) {
        const auto drink = DropItemSkillProcessPowerUpDrink::CreateExtraParam(*Row(kind));
        EXPECT_EQ(drink.BuffId_OnOverwriteValueFarBaseHp, 45);
        EXPECT_FLOAT_EQ(drink.ThresholdRate_OnOwnerOverwriteReduceDirectDamageRateShortage, 0.2f);
        EXPECT_FLOAT_EQ(drink.ThresholdRate_OnOwnerOverwriteReduceBulletDamageRateShortage, 0.2f);
    }
    // With unpatched rows the start check passes, so the refusal in the last test of this group
    // comes from its patch alone.
    EXPECT_NO_THROW(ItemSkillProcessTable::Default().CheckMasterRows(*skills));
}

// Row 9501 with a text at the durability and a fraction at the mass: both read 0, rate or integer.
class NonIntegerEntryTest : public ItemSkillProcesserTest {
  protected:
    std::string Patch() const override {
        // The four positions are durability, yellow rate, red rate and mass. Only 5000 is an
        // integer, so the other three fall back to 0.
        return "UPDATE master_skill_effects SET versatile_string_value = 'strong:5000:x:1.5' WHERE id = "
               "9501;";
    }
};

TEST_F(NonIntegerEntryTest, ANonIntegerEntryReadsZero) {
    const auto barrier = PlayerTapItemProcessBarrier::CreateExtraParam(*Row(SkillKind::TapItemBarrier));
    EXPECT_EQ(barrier.DurabilityMaxValue, 0);
    // The valid entry between two bad ones still reads 5000 / 10000 = 0.5, so a bad entry neither
    // shifts nor spoils its neighbours.
    EXPECT_FLOAT_EQ(barrier.YelowConditionRate, 0.5f);
    EXPECT_FLOAT_EQ(barrier.RedConditionRate, 0.0f);
    // The text 1.5 is neither cut to 1 nor kept as a fraction; an entry that is not wholly an
    // integer gives 0.
    EXPECT_FLOAT_EQ(barrier.Mass, 0.0f);
    EXPECT_NO_THROW(ItemSkillProcessTable::Default().CheckMasterRows(*skills))
        << "present, only not integers";
}

class MissingPositionTest : public ItemSkillProcesserTest {
  protected:
    std::string Patch() const override {
        // The bomb's row keeps its spawn offset (10000, read as 1.0) and its explosion delay
        // (20000, read as 2.0) but loses the third position, the blink delay.
        return "UPDATE master_skill_effects SET versatile_string_value = '10000:20000' WHERE id = 9401;";
    }
};

TEST_F(MissingPositionTest, ARowLackingAPositionRefusesTheStartNamingRowClassAndIndex) {
    try {
        ItemSkillProcessTable::Default().CheckMasterRows(*skills);
        // Reached only when nothing was thrown; without it a check that accepts the row would let
        // the test pass. An exception of another type is not caught below and fails the test as
        // well.
        FAIL() << "no refusal";
    } catch (const ItemSkillProcessTableError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("master_skill_effects row 9401"), std::string::npos) << message;
        EXPECT_NE(message.find("PlayerTapItemProcessBomb"), std::string::npos) << message;
        // Positions count from 0, so the two entries present are 0 and 1 and the missing third one
        // is reported as 2.
        EXPECT_NE(message.find("versatile position 2 BlinkStartDelay"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace taptest
