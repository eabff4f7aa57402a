/*
 * Checks the path a stat buff takes: master rows become BuffInfo lists for levels, evolution,
 * equipment rarity, resonance, NFT rank, treasures and assists, and ApplyBuffValue then sums the
 * entries that pass its filters into a bonus. The summing tests expect that bonus alone, without
 * the base value added. The list tests compare ids, kinds and values position by position, so a
 * change of order fails them. Rows such as 9001 (percent HP) and 9002 (fixed HP) recur in many
 * tests, which depend on them keeping their mode, gain, timing and target.
 */
#include "stats/SharedBuffSkillUtility.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Refusal.h"
#include "StatTestRows.h"
#include "backend/records/TreasureRecords.h"
#include "stats/StatErrors.h"

using statstest::StatMasterData;

namespace {

using statstest::Buff;

// A buff counts when its row's timing is in the list passed to ApplyBuffValue. With these two,
// 9001 and 9002 count, while the in-battle row 9003 drops out.
const BuffSkillCheckTiming kStatTimings[] = {BuffSkillCheckTiming::Composing,
                                             BuffSkillCheckTiming::InGameStarting};

// HP of the character from the list, all kinds, the stat timings.
int Hp(int value, BuffSkillGainType gain, const std::vector<BuffInfo>& list, int characterId = 0,
       bool isAI = false, bool isAllChara = false) {
    // The nullopt stands for "no filter on the kind". An empty kind list is a different request:
    // it lets nothing through, as OnlyBuffsOfTheKindModeGainAndTimingCount shows.
    return SharedBuffSkillUtility::ApplyBuffValue(value, BuffSkillEffectMode::HpUp, gain, std::nullopt,
                                                  kStatTimings, characterId, isAI, isAllChara, list);
}

std::vector<int> Ids(const std::vector<BuffInfo>& list) {
    std::vector<int> ids;
    for (const BuffInfo& buff : list)
        ids.push_back(buff.BuffSkillId);
    return ids;
}

// Reads the raw first value, not EffectValue(), so the list tests see what was copied from the
// rows whichever value the effect mode points at.
std::vector<int> Values(const std::vector<BuffInfo>& list) {
    std::vector<int> values;
    for (const BuffInfo& buff : list)
        values.push_back(buff.Value1);
    return values;
}

std::vector<int> Kinds(const std::vector<BuffInfo>& list) {
    std::vector<int> kinds;
    for (const BuffInfo& buff : list)
        kinds.push_back(buff.Kind);
    return kinds;
}

using statstest::kAll;
using statstest::kAssist;
using statstest::kEvolution;
using statstest::kLevel;
using statstest::kNft;
using statstest::kRarity;

}  // namespace

TEST_F(StatMasterData, BuffInfoReadsTheValuesItsEffectModeNames) {
    const BuffInfo capped(0, 9010, 7, 20, 3, 0);  // effect index 1, limit index 2
    ASSERT_NE(capped.MasterBuffSkill, nullptr);
    EXPECT_EQ(capped.EffectValue(), 7);
    EXPECT_EQ(capped.MaxTotalValue(), 20);
    EXPECT_TRUE(capped.UseEffectLimitCheck());
    // Rates are the same values in ten-thousandths: 7 / 10000 = 0.0007 and 20 / 10000 = 0.002.
    EXPECT_FLOAT_EQ(capped.EffectRate(), 0.0007f);
    EXPECT_FLOAT_EQ(capped.MaxTotalRate(), 0.002f);
    // The row still names a limit index here, but a limit value of 0 means no limit, so the check
    // is off.
    EXPECT_FALSE(BuffInfo(0, 9010, 7, 0, 3, 0).UseEffectLimitCheck());

    const BuffInfo second(0, 1005, 1, 2, 3, 0);  // sample row, effect index 2, no limit
    EXPECT_EQ(second.EffectValue(), 2);
    EXPECT_EQ(second.MaxTotalValue(), 0);
    EXPECT_FALSE(second.UseEffectLimitCheck());
}

// A buff whose master row can't be used is inert rather than an error: its own 500s are ignored,
// and it adds 0 to the sum. The target check fails even with the AI and all-character flags both
// set, so no caller can bring it back in.
TEST_F(StatMasterData, ABuffWithoutItsRowReadsZeroAndReachesNoOne) {
    for (const int id : {9999, 9011}) {  // no row; a disabled row
        const BuffInfo buff(static_cast<int>(BuffKind::CharacterLevelBuff), id, 500, 500, 500, 0);
        EXPECT_EQ(buff.MasterBuffSkill, nullptr) << id;
        EXPECT_EQ(buff.EffectValue(), 0);
        EXPECT_EQ(buff.MaxTotalValue(), 0);
        EXPECT_FALSE(buff.UseEffectLimitCheck());
        EXPECT_FALSE(SharedBuffSkillUtility::IsSkillBuffTarget(buff, 0, 99, true, true));
        EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {buff}), 0);
    }
}

TEST_F(StatMasterData, PercentSumsRoundUpAndFixedSumsIgnoreTheBase) {
    struct Case {
        int base;
        BuffSkillGainType gain;
        std::vector<BuffInfo> list;
        int expected;
    };
    // Percent gains are base x value / 10000, rounded towards positive infinity. 1001 x 1500 /
    // 10000 = 150.15 gives 151, and 1000 x -1505 / 10000 = -150.5 gives -150, so a negative buff
    // loses its fraction. Fixed gains are added up as they are: 30 + 45 = 75 for base 1 and for
    // base 99999. With gain None nothing is summed.
    const Case cases[] = {
        {1000, BuffSkillGainType::Percent, {}, 0},
        {1000, BuffSkillGainType::Percent, {Buff(BuffKind::CharacterLevelBuff, 9001, 1500)}, 150},
        {1001, BuffSkillGainType::Percent, {Buff(BuffKind::CharacterLevelBuff, 9001, 1500)}, 151},
        {1000, BuffSkillGainType::Percent, {Buff(BuffKind::CharacterLevelBuff, 9001, -1505)}, -150},
        {1,
         BuffSkillGainType::ActualValue,
         {Buff(BuffKind::TreasureBuff, 9002, 30), Buff(BuffKind::TreasureBuff, 9002, 45)},
         75},
        {99999,
         BuffSkillGainType::ActualValue,
         {Buff(BuffKind::TreasureBuff, 9002, 30), Buff(BuffKind::TreasureBuff, 9002, 45)},
         75},
        {1000, BuffSkillGainType::None, {Buff(BuffKind::CharacterLevelBuff, 9001, 1500)}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hp(c.base, c.gain, c.list), c.expected) << c.base;
}

TEST_F(StatMasterData, SumsNearTheLimitsStayDefined) {
    // Two products of INT32_MAX x INT32_MAX fit in 64 bits; the quotient wraps to 32 bits.
    const std::vector<BuffInfo> big(2, Buff(BuffKind::CharacterLevelBuff, 9001, INT32_MAX));
    // 2 x (2^31 - 1)^2 is 2^63 - 2^33 + 2, just below the signed 64-bit limit, so the expected
    // value can be worked out here without overflow.
    const std::int64_t sum = 2 * static_cast<std::int64_t>(INT32_MAX) * INT32_MAX;
    // The + 1 is the round-up: the sum ends in the digit 8, so it can't divide evenly by 10000.
    EXPECT_EQ(Hp(INT32_MAX, BuffSkillGainType::Percent, big), static_cast<std::int32_t>(sum / 10000 + 1));
    // Four of them pass 2^63: summed modulo 2^64, no signed overflow (the sanitizer would stop here).
    const std::vector<BuffInfo> bigger(4, Buff(BuffKind::CharacterLevelBuff, 9001, INT32_MAX));
    // The result is left unchecked on purpose of the case: what counts is that the call finishes
    // without undefined behaviour.
    Hp(INT32_MAX, BuffSkillGainType::Percent, bigger);
    // Three times -2^31 is -6442450944, which doesn't fit in 32 bits. Reduced modulo 2^32 it comes
    // back as INT32_MIN, so fixed sums have to be gathered in a wider or unsigned type before
    // narrowing.
    const std::vector<BuffInfo> fixed(3, Buff(BuffKind::TreasureBuff, 9002, INT32_MIN));
    EXPECT_EQ(Hp(0, BuffSkillGainType::ActualValue, fixed),
              static_cast<std::int32_t>(3 * std::int64_t{INT32_MIN}));
}

TEST_F(StatMasterData, OnlyBuffsOfTheKindModeGainAndTimingCount) {
    const BuffInfo level = Buff(BuffKind::CharacterLevelBuff, 9001, 1000);
    // Takes the kinds as a vector so a call can pass a braced list. The span points into that
    // parameter, which lives until the lambda returns.
    const auto apply = [](BuffSkillEffectMode mode, BuffSkillGainType gain, std::vector<BuffKind> kinds,
                          const BuffInfo& buff) {
        return SharedBuffSkillUtility::ApplyBuffValue(1000, mode, gain, std::span<const BuffKind>(kinds),
                                                      kStatTimings, 0, false, false, {buff});
    };
    // The matching case the others are measured against: 1000 x 1000 / 10000 = 100. The calls
    // below each change one argument, so a 0 can be pinned on that filter.
    EXPECT_EQ(
        apply(BuffSkillEffectMode::HpUp, BuffSkillGainType::Percent, {BuffKind::CharacterLevelBuff}, level),
        100);
    EXPECT_EQ(apply(BuffSkillEffectMode::HpUp, BuffSkillGainType::Percent, {BuffKind::TreasureBuff}, level),
              0);
    // An empty kind list matches no buff, unlike the nullopt that Hp passes.
    EXPECT_EQ(apply(BuffSkillEffectMode::HpUp, BuffSkillGainType::Percent, {}, level), 0);
    EXPECT_EQ(apply(BuffSkillEffectMode::AttackPowerUp, BuffSkillGainType::Percent,
                    {BuffKind::CharacterLevelBuff}, level),
              0);
    EXPECT_EQ(apply(BuffSkillEffectMode::HpUp, BuffSkillGainType::ActualValue, {BuffKind::CharacterLevelBuff},
                    level),
              0);
    // In-battle timing; and a timing list without InGameStarting.
    EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {Buff(BuffKind::CharacterLevelBuff, 9003, 1000)}), 0);
    // 9002 adds its value under kStatTimings but gives 0 here, so the timing filter applies to
    // fixed gains as well as percent ones.
    const BuffSkillCheckTiming composingOnly[] = {BuffSkillCheckTiming::Composing};
    EXPECT_EQ(SharedBuffSkillUtility::ApplyBuffValue(
                  1000, BuffSkillEffectMode::HpUp, BuffSkillGainType::ActualValue, std::nullopt,
                  composingOnly, 0, false, false, {Buff(BuffKind::TreasureBuff, 9002, 5)}),
              0);
}

TEST_F(StatMasterData, TheTargetRuleDecidesWhoABuffReaches) {
    const BuffInfo all = Buff(BuffKind::AllCharacterBuff, 9005, 1000);
    // Reaching everyone depends on the isAllChara argument and not on the character: 9100 gets 0
    // without the flag, and both 9100 and 1 get 100 with it.
    EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {all}, 9100, false, false), 0);
    EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {all}, 9100, false, true), 100);
    EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {all}, 1, false, true), 100);

    const BuffInfo ai = Buff(BuffKind::CharacterLevelBuff, 9006, 1000);
    // The same character gets 0 or 100 depending on the isAI argument alone.
    EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {ai}, 9100, false), 0);
    EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {ai}, 9100, true), 100);

    // Character 0 counts as class 99 (Common); 9100 is class 2.
    EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {Buff(BuffKind::CharacterLevelBuff, 9007, 1000, 99)}),
              100);
    // The last argument of Buff is the target value, which row 9007 compares with a class.
    // Character 0 has class 99 here, so target 1 misses it.
    EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {Buff(BuffKind::CharacterLevelBuff, 9007, 1000, 1)}), 0);
    EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {Buff(BuffKind::CharacterLevelBuff, 9007, 1000, 2)}, 9100),
              100);

    // Row 9008 compares the target value with the character id itself. Hp defaults to character 0,
    // so target 9100 misses and target 0 matches.
    EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {Buff(BuffKind::CharacterLevelBuff, 9008, 1000, 9100)}),
              0);
    EXPECT_EQ(Hp(1000, BuffSkillGainType::Percent, {Buff(BuffKind::CharacterLevelBuff, 9008, 1000, 0)}), 100);
    EXPECT_EQ(
        Hp(1000, BuffSkillGainType::Percent, {Buff(BuffKind::CharacterLevelBuff, 9008, 1000, 9100)}, 9100),
        100);
}

TEST_F(StatMasterData, RefusalsNameTheirTableAndKey) {
    // The buff list is empty, so the refusal comes from looking up the character. An unknown
    // character is an error, while id 0 is accepted as "no character".
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>(
                  [] { Hp(1000, BuffSkillGainType::Percent, {}, 8888); }),
              "master_characters: no row for id 8888");
    // The same id 9999 inside a buff list just adds 0; asking directly whether it is an
    // all-character buff needs the row and throws.
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>(
                  [] { SharedBuffSkillUtility::IsAllCharaBuff(9999); }),
              "master_buff_skills: no row for id 9999");
    KorvoFunctionApp::PlayerTreasureInfo treasure;
    treasure.treasureId = 9300;
    treasure.rarity = 3;
    treasure.level = 1;
    // Treasure rows are keyed by id and rarity together: 9300 has a row at rarity 2, used in
    // TreasureValuesGrowByLevel, but none at 3.
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>(
                  [&] { SharedBuffSkillUtility::GetBuffSkillListByTreasure({treasure}); }),
              "master_treasure_buff_skills: no row for (equipment_id, rarity) (9300, 3)");
}

TEST_F(StatMasterData, LevelAndEvolutionRowsAccumulateAndAllCharacterBuffsAreFiledApart) {
    EXPECT_EQ(Ids(SharedBuffSkillUtility::GetBuffSkillListByCharacterLevel(9100, 9)),
              (std::vector<int>{9005}));
    const auto level10 = SharedBuffSkillUtility::GetBuffSkillListByCharacterLevel(9100, 10);
    // 9005 is present at level 9 already, yet 9001, which joins at level 10, comes before it. The
    // list isn't in order of unlocking.
    EXPECT_EQ(Ids(level10), (std::vector<int>{9001, 9005}));
    // 9005 targets all characters, so it is filed under kAll instead of the kind of its source.
    // Sums that filter by kind rely on this split.
    EXPECT_EQ(Kinds(level10), (std::vector<int>{kLevel, kAll}));
    EXPECT_EQ(Values(level10), (std::vector<int>{1000, 500}));

    const auto evolution = SharedBuffSkillUtility::GetBuffSkillListByCharacterEvolution(9100, 3);
    EXPECT_EQ(Ids(evolution), (std::vector<int>{9001, 9005, 9005, 9001, 9002}));
    // The kind is decided buff by buff and the order stays as it was: the two 9005 entries become
    // kAll in place, between evolution entries.
    EXPECT_EQ(Kinds(evolution), (std::vector<int>{kEvolution, kAll, kAll, kEvolution, kEvolution}));
    // The numbers 11 to 14 differ from each other so that a swapped value or target would show.
    EXPECT_EQ(evolution[0], BuffInfo(kEvolution, 9001, 11, 12, 13, 14));
    EXPECT_EQ(evolution[1], BuffInfo(kAll, 9005, 21, 22, 23, 24));
    EXPECT_TRUE(SharedBuffSkillUtility::GetBuffSkillListByCharacterEvolution(9100, 0).empty());
}

TEST_F(StatMasterData, RarityRowsAccumulateAndResonanceRowsMatchExactly) {
    EXPECT_EQ(Ids(SharedBuffSkillUtility::GetBuffSkillListByEquipmentRarity(9200, 2)),
              (std::vector<int>{9002}));
    // Rarity 5 collects what lower rarities unlocked as well, so 9002 from rarity 2 is still first
    // in the list.
    const auto rarity3 = SharedBuffSkillUtility::GetBuffSkillListByEquipmentRarity(9200, 5);
    EXPECT_EQ(Ids(rarity3), (std::vector<int>{9002, 9001, 9004}));
    EXPECT_EQ(Kinds(rarity3), (std::vector<int>{kRarity, kRarity, kRarity}));

    using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // Rarity 5 gives nothing here although it gave three buffs above: resonance looks for a row of
    // that exact rarity and doesn't fall back to lower ones.
    EXPECT_TRUE(SharedBuffSkillUtility::GetBuffSkillListByResonanceEquipmentRarity(Pairs{{9200, 5}}).empty());
    // A pair with rarity 0 or equipment id 0 is passed over without a refusal.
    EXPECT_TRUE(
        SharedBuffSkillUtility::GetBuffSkillListByResonanceEquipmentRarity(Pairs{{9200, 0}, {0, 3}}).empty());
    // Equal pairs give their rows twice, adjacent, at the place of the first.
    const auto resonance = SharedBuffSkillUtility::GetBuffSkillListByResonanceEquipmentRarity(
        Pairs{{9200, 3}, {9201, 3}, {9200, 3}});
    // 9200 at rarity 3 yields 103 and 203. Its second pair comes after 9201 in the input, yet its
    // rows are listed before 9201's 303.
    EXPECT_EQ(Values(resonance), (std::vector<int>{103, 203, 103, 203, 303}));
    EXPECT_EQ(Kinds(resonance), (std::vector<int>(5, kRarity)));
}

TEST_F(StatMasterData, NftValuesAreReadByRank) {
    struct Case {
        const char* text;
        int rank;
        bool parsed;
        int value;
    };
    // The rank is a 1-based position in the slash-separated text, so rank 2 of 100/200/300 is 200.
    // Ranks 0 and 4 fall outside. An empty part fails only when it is the one asked for: 100//300
    // fails at rank 2 and reads 300 at rank 3. Signs are accepted; trailing characters and numbers
    // beyond 32 bits are not.
    const Case cases[] = {{"100/200/300", 2, true, 200},
                          {"100/200/300", 3, true, 300},
                          {"100/200/300", 4, false, 0},
                          {"100/200/300", 0, false, 0},
                          {"100//300", 2, false, 0},
                          {"100//300", 3, true, 300},
                          {"-5/+7", 1, true, -5},
                          {"-5/+7", 2, true, 7},
                          {"1x", 1, false, 0},
                          {"99999999999", 1, false, 0},
                          {"", 1, false, 0}};
    for (const Case& c : cases) {
        // Starts at -1 so that the check below proves a failed parse writes 0 instead of leaving
        // the caller's value alone.
        int value = -1;
        EXPECT_EQ(SharedBuffSkillUtility::TryParseNftCharacterBuffSkillValue(c.text, c.rank, value), c.parsed)
            << c.text << " " << c.rank;
        EXPECT_EQ(value, c.value) << c.text << " " << c.rank;
    }
    const auto rank2 = SharedBuffSkillUtility::GetBuffSkillListByNft(9100, 2);
    EXPECT_EQ(Ids(rank2), (std::vector<int>{9001}));
    EXPECT_EQ(Values(rank2), (std::vector<int>{200}));
    EXPECT_EQ(Kinds(rank2), (std::vector<int>{kNft}));
    // The rank selects a value and lower ranks aren't added to it: 200 at rank 2, then 300 at rank
    // 3, where a second buff appears too.
    EXPECT_EQ(Values(SharedBuffSkillUtility::GetBuffSkillListByNft(9100, 3)), (std::vector<int>{300, 300}));
    // A character without NFT rows has an empty list; the unknown id 8888 isn't refused here.
    EXPECT_TRUE(SharedBuffSkillUtility::GetBuffSkillListByNft(8888, 1).empty());
}

TEST_F(StatMasterData, TreasureValuesGrowByLevel) {
    KorvoFunctionApp::PlayerTreasureInfo treasure;
    treasure.treasureId = 9300;
    treasure.rarity = 2;
    treasure.level = 1;
    // Copied so that the level is the one difference between the two treasures.
    KorvoFunctionApp::PlayerTreasureInfo grown = treasure;
    grown.level = 5;
    const auto list = SharedBuffSkillUtility::GetBuffSkillListByTreasure({treasure, grown});
    ASSERT_EQ(list.size(), 2u);
    // The 7 is the target value, carried over from the treasure's row with the computed value.
    EXPECT_EQ(list[0], BuffInfo(static_cast<int>(BuffKind::TreasureBuff), 9002, 50, 0, 0, 7));
    // Level 5 gives 90 against 50 at level 1, which is 10 for each of the four levels gained.
    EXPECT_EQ(list[1].Value1, 90);
}

TEST_F(StatMasterData, AssistListsGiveEvolutionBuffsThenNftBuffs) {
    EXPECT_TRUE(SharedBuffSkillUtility::GetBuffSkillListByAssitCharacterInfoList(std::nullopt).empty());
    // The fields are id, level, awakening and NFT rank. Id 0 is an empty slot and adds nothing.
    // The assist with awakening 1 brings 1000 and 20, and ranks 2 and 1 of the same character
    // bring 6 and 5.
    const std::vector<AssistCharacterInfo> assists = {{0, 1, 1, 1}, {9400, 5, 1, 2}, {9400, 5, 0, 1}};
    const auto list = SharedBuffSkillUtility::GetBuffSkillListByAssitCharacterInfoList(assists);
    EXPECT_EQ(Ids(list), (std::vector<int>{9001, 9002, 9001, 9001}));
    EXPECT_EQ(Values(list), (std::vector<int>{1000, 20, 6, 5}));
    // Assist buffs get kAssist whether they come from evolution or from NFT rank.
    EXPECT_EQ(Kinds(list), (std::vector<int>(4, kAssist)));
}
