// InGameBuffProcesser on the sample buffs 1 (attack up), 5 (poison), 7 (burned), 9 (stun with a
// cool time), 21 (slowed) and 37 (power up), and a few rows added for the shared kinds: the
// override rule, the cache, the interval actions, the clears, the boss special-attack
// resistance and the thunder-mark list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/support/BuffTargets.h"
#include "ingame/player/support/SkillFixture.h"
#include "masterdata/tables/BuffTables.h"

using InGameBuffKind = InGameBuffDefs::Kind;
using Detail = InGameBuffEffectDetailDefs::Kind;

namespace {

// Buff 2: attack up 1.5 (stronger than buff 1's 1.3); 39: attack up 1.2 (weaker); 36: attack down
// 0.7; 3: attack up 1.3 like buff 1 but for 1 s; 17: a stronger stun without cool time; 15: dogify;
// 40: frozen with a 1 s cool time; 42: a power-up drink's HP overwrite; 27: the thunder mark;
// 11: restraint, whose detail row counts as neither buff nor debuff.
constexpr const char* kPatch = R"(
-- Buff 42 is this test's own (the sample's drink buff goes).
DELETE FROM master_in_game_buff_effect_sets WHERE in_game_buff_id = 42;
DELETE FROM master_in_game_buffs WHERE id = 42;
INSERT INTO master_in_game_buffs (id, enable, generation, name_label, duration_time, cooltime_second, percentage, buff_debuff, override_interval_time, enable_popup_on_override) VALUES
    (2, 1, 'g1', 'Attack Up L', 100000, 0, 10000, 1, 10000, 1),
    (39, 1, 'g1', 'Attack Up S', 100000, 0, 10000, 1, 10000, 1),
    (36, 1, 'g1', 'Weakened', 100000, 0, 10000, 2, 10000, 0),
    (3, 1, 'g1', 'Attack Up Short', 10000, 0, 10000, 1, 0, 1),
    (17, 1, 'g1', 'Stun L', 15000, 0, 10000, 2, 0, 0),
    (15, 1, 'g1', 'Dogify', 50000, 0, 10000, 2, 0, 0),
    (40, 1, 'g1', 'Frozen', 50000, 10000, 10000, 2, 0, 0),
    (42, 1, 'g1', 'Drink', 50000, 0, 10000, 1, 0, 0),
    (27, 1, 'g1', 'Thunder', 50000, 0, 10000, 2, 10000, 0),
    (11, 1, 'g1', 'Bound', 10000, 0, 10000, 2, 0, 0);
INSERT INTO master_in_game_buff_effect_sets (id, enable, generation, in_game_buff_id, buff_kind, effect_value, effect_value2, interval_time) VALUES
    (101, 1, 'g1', 2, 1, 15000, 0, 0),
    (102, 1, 'g1', 39, 1, 12000, 0, 0),
    (103, 1, 'g1', 36, 15, 7000, 0, 0),
    (104, 1, 'g1', 3, 1, 13000, 0, 0),
    (105, 1, 'g1', 17, 8, 100, 0, 0),
    (106, 1, 'g1', 15, 14, 0, 0, 0),
    (107, 1, 'g1', 40, 20, 0, 0, 0),
    (108, 1, 'g1', 42, 17, 3000, 0, 0),
    (109, 1, 'g1', 27, 13, 0, 0, 0),
    (110, 1, 'g1', 11, 10, 0, 0, 0);
UPDATE master_in_game_buff_effect_details SET buff_debuff = 0 WHERE id = 10;
)";

// One call of the interval action, as recorded by the callback that Setup hands over.
struct Tick {
    Detail kind;
    // True when the status was added as one received from another device; the owner deals no
    // damage for such ticks.
    bool isRpcBuff;
    // The effect's value as a rate, for example 0.03 for the sample's poison.
    float rate;
};

// The fixture holds one ready processer with a recording owner. Tests that need a second owner or
// a peer build their own and pass them to the overloads of Setup, Add and Step.
class BuffProcesser : public skilltest::SkillMasterData {
  protected:
    std::string Patch() const override { return kPatch; }

    void SetUp() override {
        SkillMasterData::SetUp();
        // A fatal failure in the base's SetUp leaves only that function, so it has to be asked for
        // here before the master data is used.
        if (HasFatalFailure()) return;
        // The manager must exist before Setup: a processer set up without it keeps a neutral
        // cache.
        enemyManager =
            engine::GameObject::Create("EnemyManager")->AddComponent<bufftest::StandInEnemyManager>();
        Setup(processer, target);
    }

    // Each processer set up here writes into the same ticks list, so a test with two of them tells
    // their entries apart by isRpcBuff. Calling Setup again on a processer in use starts it
    // afresh.
    void Setup(InGameBuffProcesser& buffs, bufftest::RecordingTarget& owner) {
        buffs.Setup(&owner, 10,
                    [this](const InGameBuffProcesser::ExecutorId&, Detail kind, bool isRpcBuff,
                           const KorvoMasterData::MasterInGameBuffEffectSet& effect,
                           const InGameBuffProcesser::LevelParamsRef&) {
                        ticks.push_back({kind, isRpcBuff, effect.EffectiveRate});
                    });
    }

    const KorvoMasterData::MasterInGameBuff& Buff(int id) const {
        return skills->GetInGameBuff(static_cast<InGameBuffKind>(id));
    }
    // The result says whether to show the popup, not whether the status took hold: a poison
    // refresh restores the full 300 frames and still returns false.
    bool Add(int id, bool isRpcBuff = false) { return Add(processer, id, isRpcBuff); }
    bool Add(InGameBuffProcesser& buffs, int id, bool isRpcBuff = false) {
        return buffs.AddInGameBuff(nullptr, Buff(id), isRpcBuff, nullptr, false, false, nullptr);
    }
    void Step(int frames) { Step(processer, frames); }
    // One Progress call is one frame, and 60 of them make a second. The function is static because
    // it works on whichever processer it is given.
    static void Step(InGameBuffProcesser& buffs, int frames) {
        for (int i = 0; i < frames; ++i)
            buffs.Progress({}, false, false);
    }
    // FindStatus is used without a null check, so ask only for a kind that has been added before.
    // A cleared or expired kind can still be looked up.
    float Duration(Detail kind) const { return processer.FindStatus(kind)->DurationFrame(); }
    // The reference points at the processer's own cache, so each call reads the values as they are
    // after the latest add, step or clear.
    const InGameBuffProcesser::CalculatedInGameBuffPrams& Cache() const { return processer.GetCalcParams(); }

    bufftest::StandInEnemyManager* enemyManager = nullptr;
    // The processer keeps a pointer to its owner. Declaring the target first means that it is
    // destroyed last and outlives the processer.
    bufftest::RecordingTarget target;
    InGameBuffProcesser processer;
    std::vector<Tick> ticks;
};

// Buff 1 runs for 10 s, 600 frames, and may be refreshed after 1 s, 60 frames. The second add
// comes at frame 30 and leaves 570 frames running; the third comes at frame 61 and restores 600.
TEST_F(BuffProcesser, AnEqualValueRefreshesOnlyAfterTheOverrideInterval) {
    ASSERT_TRUE(Add(1));
    EXPECT_FLOAT_EQ(Duration(Detail::AttackPowerUp), 600.0f);
    Step(30);
    EXPECT_FALSE(Add(1)) << "inside the 60-frame interval";
    EXPECT_FLOAT_EQ(Duration(Detail::AttackPowerUp), 570.0f);
    Step(31);
    EXPECT_TRUE(Add(1)) << "after the interval; buff 1 shows its popup on a refresh";
    EXPECT_FLOAT_EQ(Duration(Detail::AttackPowerUp), 600.0f);
    // A refresh that applied the effect a second time would give 1.6 here.
    EXPECT_FLOAT_EQ(Cache().AttackPowerUpRate, 1.3f) << "a refresh adds nothing to the cache";
}

// A refresh takes the longer of the time left and the new duration, and the status then belongs to
// the newer buff, whose popup flag decides the result.
TEST_F(BuffProcesser, ARefreshNeverShortensAndShowsThePopupOnlyWhenTheBuffAsksForIt) {
    ASSERT_TRUE(Add(1));
    Step(100);
    EXPECT_TRUE(Add(3)) << "same kind and value, 1 s long: accepted, popup flag of buff 3";
    // After 100 frames 500 are left, and buff 3 brings only 60, so the 500 stay.
    EXPECT_FLOAT_EQ(Duration(Detail::AttackPowerUp), 500.0f);
    EXPECT_EQ(processer.FindStatus(Detail::AttackPowerUp)->SourceBuffKind, static_cast<InGameBuffKind>(3));

    ASSERT_TRUE(Add(5));
    // Poison runs for 300 frames and has 239 left here. The refresh is accepted, as the 300 below
    // show, although the call returns false.
    Step(61);
    EXPECT_FALSE(Add(5)) << "poison refreshes without a popup";
    EXPECT_FLOAT_EQ(Duration(Detail::Poison), 300.0f);
}

TEST_F(BuffProcesser, AStrongerValueReplacesAtOnceAWeakerOneWaitsForTheExpiry) {
    ASSERT_TRUE(Add(1));
    Step(10);
    EXPECT_FALSE(Add(39)) << "1.2 is weaker than the running 1.3";
    EXPECT_FLOAT_EQ(Cache().AttackPowerUpRate, 1.3f);
    // Only ten frames have passed, so the 60-frame interval does not hold back a stronger value.
    // The old 1.3 is taken out of the cache before 1.5 goes in; the two do not add up.
    EXPECT_TRUE(Add(2)) << "1.5 replaces it with the full duration";
    EXPECT_FLOAT_EQ(Cache().AttackPowerUpRate, 1.5f);
    EXPECT_FLOAT_EQ(Duration(Detail::AttackPowerUp), 600.0f);
    Step(600);
    EXPECT_FLOAT_EQ(Cache().AttackPowerUpRate, 1.0f);
    EXPECT_TRUE(Add(39)) << "after the expiry a weaker value takes hold";
    EXPECT_FLOAT_EQ(Cache().AttackPowerUpRate, 1.2f);
    // Three adds took hold or replaced one another, yet one status runs; a replacement must not
    // count twice, and the expiry must count down.
    EXPECT_EQ(Cache().buffCounter, 1);
}

// The cool time belongs to the detail kind, not to the buff that brought it: stun 9 also blocks
// buff 17, which has none of its own. It even overrules the rule that a stronger value replaces at
// once.
TEST_F(BuffProcesser, ACoolTimeBlocksTheKindWhileRunningAndForItsLengthAfter) {
    ASSERT_TRUE(Add(9));
    EXPECT_TRUE(Cache().Stuned);
    EXPECT_FALSE(Add(17)) << "a stronger stun is refused while stun 9 runs";
    // Stun 9 lasts 90 frames, and the 180 frames of cool time start when it ends. The steps below
    // stop at 179 and then take the last one.
    Step(90);
    EXPECT_FALSE(Cache().Stuned);
    Step(179);
    EXPECT_FALSE(Add(17)) << "one frame of the 180-frame cool time is left";
    Step(1);
    EXPECT_TRUE(Add(17));
    EXPECT_TRUE(Cache().Stuned);
}

// Attack up and attack down are two statuses that share one cache field. Each adds its distance
// from 1: 1 + 0.2 - 0.3 = 0.9. The end of one must take away only its own part, so clearing the
// debuff leaves 1.2.
TEST_F(BuffProcesser, SharedFieldsSumTheirKindsAndKeepTheOtherWhenOneEnds) {
    ASSERT_TRUE(Add(39));
    ASSERT_TRUE(Add(36));
    EXPECT_NEAR(Cache().AttackPowerUpRate, 0.9f, 1e-6f);
    processer.ClearInGameDebuff();
    EXPECT_NEAR(Cache().AttackPowerUpRate, 1.2f, 1e-6f);
    ASSERT_TRUE(Add(21));
    // The slowness takes 0.3 off the speed for 60 frames. Its field must come back to 1 without
    // touching the attack rate.
    EXPECT_NEAR(Cache().MoveSpeedRate, 0.7f, 1e-6f);
    Step(60);
    EXPECT_NEAR(Cache().MoveSpeedRate, 1.0f, 1e-6f);
}

// Poison lasts 300 frames and acts every 60, so the fifth tick falls in the very frame in which
// the status ends and must not be lost. Running 400 frames also shows that none follows.
TEST_F(BuffProcesser, PoisonTicksFiveTimesAtItsIntervalWithTheRemoteFlag) {
    ASSERT_TRUE(Add(5));
    bufftest::RecordingTarget peerTarget;
    InGameBuffProcesser peer;
    Setup(peer, peerTarget);
    // The peer gets the same poison as a remote status. It ticks just as often, but its ticks
    // carry the flag.
    ASSERT_TRUE(Add(peer, 5, true));
    std::vector<int> tickFrames;
    for (int frame = 1; frame <= 400; ++frame) {
        // The list is shared and only grows, so a larger size after Progress marks a frame with a
        // tick.
        const std::size_t before = ticks.size();
        processer.Progress({}, false, false);
        if (ticks.size() > before) tickFrames.push_back(frame);
    }
    EXPECT_EQ(tickFrames, (std::vector<int>{60, 120, 180, 240, 300}));
    Step(peer, 400);
    ASSERT_EQ(ticks.size(), 10u);
    const float maxHp = 1000.0f;
    int localDamage = 0;
    for (const Tick& tick : ticks) {
        EXPECT_EQ(tick.kind, Detail::Poison);
        // The rate is applied to the maximum HP and rounded up: 0.03 of 1000 is 30 for each tick,
        // and the five local ticks make 150. Counting the peer's ticks as well would double it.
        EXPECT_FLOAT_EQ(tick.rate, 0.03f);
        // The owner's rule: only statuses applied on this device deal their damage.
        if (!tick.isRpcBuff) localDamage += static_cast<int>(std::ceil(tick.rate * maxHp));
    }
    EXPECT_EQ(localDamage, 5 * 30);
    EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [](const Tick& t) { return t.isRpcBuff; }), 5);
}

// Whether the next add is accepted shows what each clear did with the cool time, since a remaining
// one refuses the kind although no status runs.
TEST_F(BuffProcesser, EachClearKeepsOrResetsTheCoolTime) {
    ASSERT_TRUE(Add(9));
    processer.ClearInGameDebuff();
    EXPECT_FALSE(Cache().Stuned);
    EXPECT_FLOAT_EQ(processer.FindStatus(Detail::Stun)->CoolTimeFrame(), 0.0f);
    EXPECT_TRUE(Add(9)) << "the debuff clear resets the cool time";

    // This clear names both the buff and the detail kind; it ends the stun, but the cool time of
    // 180 frames stays.
    processer.ClearInGameBuff(static_cast<InGameBuffKind>(9), Detail::Stun);
    EXPECT_FALSE(Cache().Stuned);
    EXPECT_FALSE(Add(9)) << "ClearInGameBuff keeps the cool time";

    // Frozen is a different kind, so the stun's cool time that is still running does not block it.
    ASSERT_TRUE(Add(40));
    processer.ClearInGameBuffByBurstAttack();
    EXPECT_FALSE(Cache().Frozen);
    EXPECT_FALSE(Add(40)) << "the burst clear keeps the 60-frame cool time";
    // No frame passed between the clear and the refusal, so the full 60 frames have to go by.
    Step(60);
    EXPECT_TRUE(Add(40));

    ASSERT_TRUE(Add(42));
    EXPECT_TRUE(Cache().IsBuffedByPowerUpDrink());
    // The two revives are tried one after the other on the same status, so the HP overwrite of
    // 3000 must survive both before the automatic revive removes it.
    processer.ClearInGameBuffOnRevive(4);
    processer.ClearInGameBuffOnRevive(5);
    EXPECT_EQ(Cache().OverwriteHP, 3000) << "buff and infinity revives keep the drink";
    processer.ClearInGameBuffOnRevive(InGameBuffProcesser::kReviveAutomatic);
    EXPECT_EQ(Cache().OverwriteHP, 0);
    EXPECT_FALSE(Cache().IsBuffedByPowerUpDrink());
}

// Buff 37 brings two details, an HP overwrite of 2000 and an attack overwrite of 300. Ending the
// first changes the maximum HP, so the processer asks the owner for one update and sets the HP
// rate again; an owner at half HP stays at half.
TEST_F(BuffProcesser, EndingAnHpOverwriteKeepsTheTargetsHpRate) {
    ASSERT_TRUE(Add(37));
    EXPECT_EQ(Cache().OverwriteHP, 2000);
    EXPECT_EQ(Cache().OverwriteAttackPower, 300);
    EXPECT_EQ(target.maxHpUpdates, 0) << "the owner applies a new overwrite at its next max-HP update";
    target.hpRate = 0.5f;
    // Clearing by detail kind ends only that part of the buff, so the attack overwrite of 300
    // stays in the cache.
    processer.ClearInGameBuff(static_cast<InGameBuffKind>(37), Detail::OverwriteHP);
    EXPECT_EQ(Cache().OverwriteHP, 0);
    EXPECT_EQ(Cache().OverwriteAttackPower, 300);
    EXPECT_EQ(target.maxHpUpdates, 1);
    EXPECT_EQ(target.hpRatesSet, (std::vector<float>{0.5f}));
}

// Switching the state on does two things: it ends the resisted debuffs that run, and it refuses
// new ones until the state is switched off.
TEST_F(BuffProcesser, TheBossSpecialAttackEndsAndRefusesItsResistedDebuffs) {
    ASSERT_TRUE(Add(15));
    ASSERT_TRUE(Add(36));
    ASSERT_TRUE(Add(40));
    // The slowness is the control: it is a debuff too, but must live through the switch.
    ASSERT_TRUE(Add(21));
    processer.SetBossEnemySpecialAttackState(true);
    EXPECT_FALSE(Cache().Dogify);
    EXPECT_FALSE(Cache().Frozen);
    EXPECT_FLOAT_EQ(Cache().AttackPowerUpRate, 1.0f);
    // Because the cool time is zero, the refusal of buff 40 further down can come only from the
    // boss state.
    EXPECT_FLOAT_EQ(processer.FindStatus(Detail::Frozen)->CoolTimeFrame(), 0.0f) << "cool time reset";
    EXPECT_NEAR(Cache().MoveSpeedRate, 0.7f, 1e-6f) << "slowness is not resisted";
    EXPECT_FALSE(Add(15));
    EXPECT_FALSE(Add(40));
    // Poison is not among the resisted kinds, so the state must let it through.
    EXPECT_TRUE(Add(5));
    processer.SetBossEnemySpecialAttackState(false);
    // The earlier dogify was ended and has no cool time, so it takes hold as soon as the state is
    // off.
    EXPECT_TRUE(Add(15));
    EXPECT_TRUE(Cache().Dogify);
}

// Debuffs tint their target in two ways. A primary colour is one single entry, overwritten by the
// latest debuff that has one; the others are listed and take turns by the timer.
TEST_F(BuffProcesser, EndingOnePrimaryColourDebuffClearsTheColour) {
    ASSERT_TRUE(Add(5));
    EXPECT_EQ(Cache().PrimaryColorKind, Detail::Poison);
    ASSERT_TRUE(Add(21));
    EXPECT_EQ(Cache().PrimaryColorKind, Detail::MoveSpeedDown);
    // The slowness runs out after its 60 frames. Its end empties the entry and does not bring back
    // the poison's colour, although 240 frames of poison are left.
    Step(60);
    EXPECT_FALSE(Cache().PrimaryColorKind.has_value()) << "poison still runs but the colour is gone";
    ASSERT_TRUE(Add(7));
    EXPECT_EQ(Cache().DebuffColorKindList, (std::vector<Detail>{Detail::Burn}));
    Step(2);
    // The timer is read at step 2 and again at step 62. A lower second value proves that it
    // wrapped in between.
    const float clock = processer.DebuffColorTimer();
    Step(60);
    EXPECT_LT(processer.DebuffColorTimer(), clock) << "one colour cycles every 60 frames";
    processer.ClearInGameDebuff();
    EXPECT_TRUE(Cache().DebuffColorKindList.empty());
    // A running buff is needed for the step to count, since without a counted status Progress does
    // not advance; the step then finds no debuff and sets the timer to 0.
    ASSERT_TRUE(Add(1));
    Step(1);
    EXPECT_FLOAT_EQ(processer.DebuffColorTimer(), 0.0f) << "a step with a buff and no debuff";
}

// Progress advances the statuses only while at least one counted buff or debuff runs. The
// restraint's detail row is patched to be neither, so it takes hold without raising a counter.
TEST_F(BuffProcesser, StatusesThatAreNeitherBuffNorDebuffDoNotAdvanceAlone) {
    EXPECT_TRUE(Add(11)) << "the buff row is a debuff";
    EXPECT_TRUE(Cache().Restricted);
    EXPECT_EQ(Cache().debuffCounter, 0);
    Step(600);
    EXPECT_TRUE(Cache().Restricted);
    // After 600 steps the status still has its whole second of 60 frames.
    EXPECT_FLOAT_EQ(Duration(Detail::Restraint), 60.0f);
    // Attack up raises the buff counter, and from then on the restraint runs down as well; 60
    // steps end it.
    ASSERT_TRUE(Add(1));
    Step(60);
    EXPECT_FALSE(Cache().Restricted) << "a counted buff lets every status advance";
}

// The status itself starts and is effective, but its value does not reach the cache, so the rate
// reads 1 and not 1.3.
TEST_F(BuffProcesser, WithoutTheEnemyManagerTheCacheStaysNeutral) {
    engine::Destroy(enemyManager->gameObject());
    // A frame has to run for the manager's destruction to go through before the new processer is
    // set up.
    RunFrames(1);
    bufftest::RecordingTarget owner;
    InGameBuffProcesser late;
    Setup(late, owner);
    EXPECT_TRUE(Add(late, 1));
    EXPECT_FLOAT_EQ(late.GetCalcParams().AttackPowerUpRate, 1.0f);
    EXPECT_TRUE(late.FindStatus(Detail::AttackPowerUp)->IsEffective());
}

// The list belongs to the enemy manager and is shared by all processers. A mark that starts adds
// its owner, and a clear or an expiry takes it off; the order is that of the first marking.
TEST_F(BuffProcesser, TheThunderMarkListHoldsEachMarkedEnemyOnce) {
    InGameBuffMarkOfThunderEnemies& marks = enemyManager->marks;
    EXPECT_EQ(marks.MaxEnemies(), 5) << "the sample MaxMarkOfThunderForEnemies";
    // The argument makes these targets enemies; the fixture's own target is built without it and
    // stands for a player.
    bufftest::RecordingTarget first(true), second(true);
    InGameBuffProcesser firstBuffs, secondBuffs;
    Setup(firstBuffs, first);
    Setup(secondBuffs, second);
    ASSERT_TRUE(Add(firstBuffs, 27));
    // The step past the 60-frame interval makes the next add a real refresh, which must not list
    // the enemy a second time.
    Step(firstBuffs, 61);
    EXPECT_FALSE(Add(firstBuffs, 27)) << "a refresh, without a popup";
    ASSERT_TRUE(Add(secondBuffs, 27));
    EXPECT_EQ(marks.EnemyList(), (std::vector<IInGameBuffEnemy*>{&first, &second}));
    // Adding an enemy directly must also be harmless when it is already on the list.
    marks.AddEnemy(&first);
    EXPECT_EQ(marks.EnemyList().size(), 2u);
    firstBuffs.ClearInGameDebuff();
    EXPECT_EQ(marks.EnemyList(), (std::vector<IInGameBuffEnemy*>{&second}));
    // The second mark runs out after its 5 s, 300 frames; expiry has to take the enemy off just as
    // a clear does.
    Step(secondBuffs, 300);
    EXPECT_TRUE(marks.EnemyList().empty());
    ASSERT_TRUE(Add(firstBuffs, 27));
    // The player's own cache gets the mark, but the shared list still holds only the first enemy.
    ASSERT_TRUE(Add(27));
    EXPECT_TRUE(Cache().MarkOfThunder);
    EXPECT_EQ(marks.EnemyList(), (std::vector<IInGameBuffEnemy*>{&first})) << "a player is never listed";
}

// Each kind goes through start and stop on a processer of its own. The predicate must hold while
// the status runs and fail afterwards, so it has to test a value that the neutral cache does not
// have.
TEST_F(BuffProcesser, EachDetailKindChangesItsCacheFieldOnStartAndRestoresItOnStop) {
    using CacheRef = const InGameBuffProcesser::CalculatedInGameBuffPrams&;
    struct Case {
        Detail kind;
        // The raw master value, whose scale depends on the kind: 12000 means a rate of 1.2, a
        // critical chance of 5000 means 0.005, and an overwrite such as 2500 HP is taken as it
        // stands.
        int effectValue;
        std::function<bool(CacheRef)> applied;
    };
    const Case cases[] = {
        {Detail::AttackPowerUp, 12000,
         [](CacheRef c) { return std::abs(c.AttackPowerUpRate - 1.2f) < 1e-6f; }},
        {Detail::HpUp, 15000, [](CacheRef c) { return c.HpUpRate == 1.5f; }},
        {Detail::ReduceCT, 8000, [](CacheRef c) { return c.ReduceCTRate == 0.8f; }},
        {Detail::MoveSpeedUp, 12000, [](CacheRef c) { return std::abs(c.MoveSpeedRate - 1.2f) < 1e-6f; }},
        {Detail::Burn, 200, [](CacheRef c) { return c.Burned; }},
        {Detail::DamageDown, 8000, [](CacheRef c) { return std::abs(c.DamageRate - 0.8f) < 1e-6f; }},
        {Detail::Stun, 0, [](CacheRef c) { return c.Stuned && c.Incapacitated(); }},
        {Detail::TimeStop, 0, [](CacheRef c) { return c.TimeStoped; }},
        {Detail::Restraint, 0, [](CacheRef c) { return c.Restricted; }},
        {Detail::MoveSpeedDown, 5000, [](CacheRef c) { return std::abs(c.MoveSpeedRate - 0.5f) < 1e-6f; }},
        {Detail::DamageUp, 13000, [](CacheRef c) { return std::abs(c.DamageRate - 1.3f) < 1e-6f; }},
        {Detail::MarkOfThunder, 0, [](CacheRef c) { return c.MarkOfThunder; }},
        {Detail::Dogify, 0, [](CacheRef c) { return c.Dogify; }},
        {Detail::AttackPowerDown, 7000,
         [](CacheRef c) { return std::abs(c.AttackPowerUpRate - 0.7f) < 1e-6f; }},
        {Detail::OverwriteHP, 2500, [](CacheRef c) { return c.IsOverwritedHP() && c.OverwriteHP == 2500; }},
        {Detail::OverwriteAttackPower, 400, [](CacheRef c) { return c.OverwriteAttackPower == 400; }},
        {Detail::BulletDamageDown, 9000,
         [](CacheRef c) { return std::abs(c.BulletDamageRate - 0.9f) < 1e-6f; }},
        {Detail::Frozen, 0, [](CacheRef c) { return c.Frozen && c.Incapacitated(); }},
        {Detail::CriticalChanceUp, 5000, [](CacheRef c) { return c.CriticalChanceUpValue == 0.005f; }},
        {Detail::OverwriteDirectDamageRateDown, 3000,
         [](CacheRef c) {
             // The raw 3000 becomes the rate 0.3, and the query for an active overwrite must agree
             // with the value.
             return c.IsOverwriteReduceDirectDamageRate() && c.OverwriteReduceDirectDamageRate == 0.3f;
         }},
        {Detail::OverwriteBulletDamageRateDown, 3000,
         [](CacheRef c) {
             return c.IsOverwriteReduceBulletDamageRate() && c.OverwriteReduceBulletDamageRate == 0.3f;
         }},
        {Detail::OverwriteDirectDamageValueDown, 20,
         [](CacheRef c) {
             // This kind takes a fixed amount, so 20 stays 20 and is not turned into a rate.
             return c.IsOverwriteReduceDirectDamageValue() && c.OverwriteReduceDirectDamageValue == 20;
         }},
        {Detail::OverwriteBulletDamageValueDown, 20,
         [](CacheRef c) {
             return c.IsOverwriteReduceBulletDamageValue() && c.OverwriteReduceBulletDamageValue == 20;
         }},
    };
    // A cache built by default gives the values to which the shared rates must return.
    const InGameBuffProcesser::CalculatedInGameBuffPrams neutral;
    KorvoMasterData::MasterInGameBuff buff;
    buff.id = 1;
    buff.duration_time = 10000;
    buff.buff_debuff = 1;
    for (const Case& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.kind));
        bufftest::RecordingTarget owner;
        // A new processer for each row keeps counters and rates left by one kind from hiding a
        // fault in the next.
        InGameBuffProcesser buffs;
        Setup(buffs, owner);
        KorvoMasterData::MasterInGameBuffEffectSet effect;
        effect.in_game_buff_id = buff.id;
        effect.buff_kind = static_cast<int>(c.kind);
        effect.effect_value = c.effectValue;
        // The row is filled by hand and not loaded, so Initialize has to run after the fields are
        // set and before EffectiveRate is read.
        effect.Initialize();
        ASSERT_TRUE(buffs.AddInGameBuffEffect(nullptr, buff, effect, false, nullptr)) << name;
        EXPECT_TRUE(c.applied(buffs.GetCalcParams())) << name;
        // The default of -1 is no rate used here, so it tells a running status, which gives its
        // own rate, from an ended one, which gives the default.
        EXPECT_FLOAT_EQ(buffs.FindStatus(c.kind)->GetEffectRateWithDefault(-1.0f), effect.EffectiveRate)
            << name;
        buffs.ClearInGameBuff(buff.ID(), c.kind);
        const auto& after = buffs.GetCalcParams();
        EXPECT_FALSE(c.applied(after)) << name;
        EXPECT_FLOAT_EQ(buffs.FindStatus(c.kind)->GetEffectRateWithDefault(-1.0f), -1.0f) << name;
        // The shared rates are built by adding and subtracting floats, so a tiny rest may remain
        // after the stop; the two rates compared exactly below must be 1 again.
        EXPECT_NEAR(after.AttackPowerUpRate, neutral.AttackPowerUpRate, 1e-6f) << name;
        EXPECT_NEAR(after.MoveSpeedRate, neutral.MoveSpeedRate, 1e-6f) << name;
        EXPECT_NEAR(after.DamageRate, neutral.DamageRate, 1e-6f) << name;
        EXPECT_NEAR(after.BulletDamageRate, neutral.BulletDamageRate, 1e-6f) << name;
        EXPECT_EQ(after.HpUpRate, 1.0f) << name;
        EXPECT_EQ(after.ReduceCTRate, 1.0f) << name;
        EXPECT_EQ(after.CurrentDebuffEffectFlagForPlayer(), 0) << name;
        EXPECT_EQ(after.buffCounter + after.debuffCounter, 0) << name;
    }
}

// The flags are bits that add up: a stun sets 1 and a freeze sets 2, so both together read 3.
// Clearing the debuffs must drop both.
TEST_F(BuffProcesser, APlayersStunAndFreezeArePublishedAsFlags) {
    ASSERT_TRUE(Add(9));
    EXPECT_EQ(Cache().CurrentDebuffEffectFlagForPlayer(), 1);
    ASSERT_TRUE(Add(40));
    EXPECT_EQ(Cache().CurrentDebuffEffectFlagForPlayer(), 3);
    processer.ClearInGameDebuff();
    EXPECT_EQ(Cache().CurrentDebuffEffectFlagForPlayer(), 0);
}

// The list holds bare pointers to the owners, so a processer has to take its enemy off when it is
// destroyed or set up again, or a stale entry would remain.
TEST_F(BuffProcesser, AProcesserThatGoesOrStartsAfreshTakesItsEnemyOffTheThunderList) {
    InGameBuffMarkOfThunderEnemies& marks = enemyManager->marks;
    bufftest::RecordingTarget first(true), second(true);
    {
        InGameBuffProcesser gone;
        Setup(gone, first);
        ASSERT_TRUE(Add(gone, 27));
        EXPECT_EQ(marks.EnemyList().size(), 1u);
    }
    EXPECT_TRUE(marks.EnemyList().empty());
    InGameBuffProcesser reused;
    Setup(reused, second);
    ASSERT_TRUE(Add(reused, 27));
    // The second Setup must undo the running mark in both places, in the shared list and in the
    // processer's own cache.
    Setup(reused, second);
    EXPECT_TRUE(marks.EnemyList().empty());
    EXPECT_FALSE(reused.GetCalcParams().MarkOfThunder);
}

TEST_F(BuffProcesser, TheStaticKindSets) {
    EXPECT_TRUE(InGameBuffProcesser::IsBuffKindIgnoredDuringBurstAttack(InGameBuffKind::Frozen));
    EXPECT_TRUE(InGameBuffProcesser::IsBuffKindIgnoredDuringBurstAttack(InGameBuffKind::FrozenLR));
    EXPECT_FALSE(InGameBuffProcesser::IsBuffKindIgnoredDuringBurstAttack(InGameBuffKind::Stun));
    // The whole range from 0 to 49 is walked so that a neighbour such as 41 or 46 cannot slip in;
    // only 42 to 45 are flushed on a revive.
    for (int kind = 0; kind <= 49; ++kind)
        EXPECT_EQ(InGameBuffProcesser::FlushableBuffKindOnRevive(static_cast<InGameBuffKind>(kind)),
                  kind >= 42 && kind <= 45)
            << kind;
}

// The slowness (detail 11, here for 5 s) switches in time like the burn; the poison keeps its
// primary colour.
class SwitchingColours : public BuffProcesser {
  protected:
    // The extra updates stand after kPatch. They give the slowness a switching colour and make it
    // last 300 frames in place of 60, long enough for two colours to take turns.
    std::string Patch() const override {
        return std::string(kPatch) +
               "UPDATE master_in_game_buff_effect_details SET use_debuff_color = 1 WHERE id = 11;\n"
               "UPDATE master_in_game_buffs SET duration_time = 50000 WHERE id = 21;\n";
    }
};

// Burn lasts 180 frames and the slowness 300, so both run through the 121 frames sampled. Burn
// shows up to frame 59, the slowness from 60 to 119, and then burn comes round again.
TEST_F(SwitchingColours, TwoTimeSwitchedColoursAlternateEvery60FramesAndAPrimaryOneShowsAlone) {
    EXPECT_FALSE(processer.GetCurrentDebuffColor().has_value()) << "no debuff";
    ASSERT_TRUE(Add(7));   // burned, 3 s
    ASSERT_TRUE(Add(21));  // slowed, 5 s
    std::vector<Detail> shown;
    for (int frame = 1; frame <= 121; ++frame) {
        Step(1);
        // The samples stand on both sides of each change. A debuff runs at all of them, so the
        // optional colour can be read without a check.
        if (frame == 1 || frame == 59 || frame == 60 || frame == 119 || frame == 121)
            shown.push_back(*processer.GetCurrentDebuffColor());
    }
    EXPECT_EQ(shown, (std::vector<Detail>{Detail::Burn, Detail::Burn, Detail::MoveSpeedDown,
                                          Detail::MoveSpeedDown, Detail::Burn}))
        << "in the order the debuffs started, 60 frames each, then again";
    ASSERT_TRUE(Add(5));  // poison, a primary colour
    // The 90 frames cover more than one turn of 60 and also the end of the burn at frame 180 of
    // its run; neither may push the poison's colour aside.
    for (int frame = 0; frame < 90; ++frame) {
        Step(1);
        ASSERT_EQ(processer.GetCurrentDebuffColor(), Detail::Poison) << frame;
    }
}

}  // namespace
