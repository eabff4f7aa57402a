/*
 * Checks how a character's HP and attack are put together from the level status, equipment, buffs
 * and assists, and how battle power is drawn from the two. CalcCharacterBaseValue joins these
 * parts in a fixed order, and the order matters because later percentages apply to earlier sums.
 * The other tests take the parts one by one, with the rounding of each. They also separate input
 * that counts as 0, such as an empty slot, from a missing master row that is refused.
 */
#include "stats/SharedCharacterUtility.h"

#include <gtest/gtest.h>
#include <functional>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Refusal.h"
#include "StatTestRows.h"
#include "backend/records/EquipmentRecords.h"
#include "stats/CharacterUtility.h"
#include "stats/StatErrors.h"

using statstest::StatMasterData;

namespace {

using statstest::Buff;

// Six empty slots. A piece with equipment id 0 adds nothing, so this leaves the character's own
// values.
const EquipmentPiece kNoPieces[6] = {};

}  // namespace

TEST_F(StatMasterData, TheWorkedExampleGivesHp2736AndBattlePower563) {
    // Level 1500, fixed level buff 100, 10 % level and 5 % all-character buffs on 1600, fixed
    // treasure 50, equipment 300, 3 % rarity buff (65.7 up to 66), assists 440 and 2 % of 2000.
    const statstest::WorkedExampleBuffs buffs;
    const auto& [chara, treasure, all, assists] = buffs;
    const EquipmentPiece pieces[6] = {{9200, 1, 1, 0}, {}, {}, {}, {}, {}};
    // Step by step: 1500 + 100 = 1600, then 160 + 80 + 50 + 300 brings 2190. The rarity buff is
    // taken on that sum, 3 % of 2190 = 65.7, so 66 and 2256. The assists come last and aren't
    // raised by any buff: 440 + 40 = 480, which makes 2736. The 2000 is the passed total of 2400
    // less the deck's own 400.
    const int hp = SharedCharacterUtility::CalcCharacterBaseValue(CalcTarget::Hp, 9102, 1, pieces, chara,
                                                                  treasure, all, assists, 2400, false);
    EXPECT_EQ(hp, 2736);
    // The same buff lists leave attack at its level value of 600, and the assist total of 0 leaves
    // no share for other assists.
    const int attack = SharedCharacterUtility::CalcCharacterBaseValue(
        CalcTarget::AttackPower, 9102, 1, kNoPieces, chara, treasure, all, assists, 0, false);
    EXPECT_EQ(attack, 600);
    // 600 x 0.4 = 240 and 2736 / 10 = 273 after flooring, 513 together. The last argument is added
    // unchanged, hence 563 with 50.
    EXPECT_EQ(SharedCharacterUtility::GetCharacterBattlePower(attack, hp, 50), 563);
    EXPECT_EQ(SharedCharacterUtility::GetCharacterBattlePower(600, 2736, 0), 513);
}

TEST_F(StatMasterData, FixedNftRarityAndAllCharacterBuffsAndPercentTreasureBuffsChangeNothing) {
    // Each kind counts with certain gain types only. Were these let in, the fixed entries would
    // add 100 each and the percent treasure 10 % of 1500, so the result staying at 1500 shows that
    // all are left out.
    const std::vector<BuffInfo> chara = {Buff(BuffKind::CharacterNftRankBuff, 9002, 100),
                                         Buff(BuffKind::EquipmentRarityBuff, 9002, 100)};
    const std::vector<BuffInfo> treasure = {Buff(BuffKind::TreasureBuff, 9001, 1000)};
    const std::vector<BuffInfo> all = {Buff(BuffKind::AllCharacterBuff, 9009, 100)};
    EXPECT_EQ(SharedCharacterUtility::CalcCharacterBaseValue(CalcTarget::Hp, 9102, 1, kNoPieces, chara,
                                                             treasure, all, std::nullopt, 0, false),
              1500);
}

TEST_F(StatMasterData, EquipmentPiecesAddTheirLevelStatus) {
    EXPECT_EQ(SharedCharacterUtility::CalcHpByEquipment({0, 5, 1, 0}), 0);
    EXPECT_EQ(SharedCharacterUtility::CalcHpByEquipment({9200, 1, 1, 0}), 300);
    EXPECT_EQ(SharedCharacterUtility::CalcAttackPowerByEquipment({9200, 1, 1, 0}), 20);
    // Level 4 is three steps above level 1: HP goes from 300 to 330, 10 a step, and attack from 20
    // to 26, 2 a step.
    EXPECT_EQ(SharedCharacterUtility::CalcHpByEquipment({9200, 4, 1, 0}), 330);
    // Filled at the first and last slot to show that the whole array is read: 26 + 20 = 46.
    const EquipmentPiece two[6] = {{9200, 4, 1, 0}, {}, {}, {}, {}, {9200, 1, 1, 0}};
    EXPECT_EQ(SharedCharacterUtility::CalcAttackPowerByEquipments(two), 46);
    // The character's attack with the pieces', without buffs.
    EXPECT_EQ(SharedCharacterUtility::CalcCharacterAttackPower(9102, 1, two), 646);
    // An owned item: its id and its status' level, rarity and awakening; no status reads 0.
    KorvoFunctionApp::EquipmentData owned;
    owned.equipmentId = 9200;
    owned.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
    owned.status->level = 4;
    owned.status->rarity = 1;
    EXPECT_EQ(CharacterUtility::CalcHpByEquipment(owned), 330);
    EXPECT_EQ(CharacterUtility::CalcAttackPowerByEquipment(owned), 26);
    // With id 0 the item counts as an empty slot and gives 0, even though its status is still
    // filled in.
    owned.equipmentId = 0;
    EXPECT_EQ(CharacterUtility::CalcHpByEquipment(owned), 0);
}

TEST_F(StatMasterData, MissingStatusRowsAreRefusedNamingTableAndKey) {
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>(
                  [] { SharedCharacterUtility::CalcHpByCharacter(8888, 1); }),
              "master_characters: no row for id 8888");
    // The level row is found through the character's type, 9001, not its id. The message adds the
    // character because the key alone wouldn't lead back to it.
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>(
                  [] { SharedCharacterUtility::CalcAttackPowerByCharacter(9102, 2); }),
              "master_character_level_statuses: no row for (type, level) (9001, 2) (character 9102)");
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>([] {
                  SharedCharacterUtility::CalcHpByEquipment({8888, 1, 1, 0});
              }),
              "master_equipments: no row for id 8888");
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>([] {
                  // The key's type 901 and class 2 come from the equipment row; rarity 2 and
                  // awakening 0 come from the piece. An existing item without a status row is
                  // refused, not counted as 0.
                  SharedCharacterUtility::CalcHpByEquipment({9200, 1, 2, 0});
              }),
              "master_equipment_level_statuses: no row for (equipment_type, class_type, rarity, awakened) "
              "(901, 2, 2, "
              "0) (equipment 9200)");
}

TEST_F(StatMasterData, AssistValuesFollowTheirSegments) {
    struct Case {
        int id;
        int level;
        int hp;
    };
    // Between two points the value runs linearly: from 1000 at level 10 to 2000 at level 20, level
    // 15 gives 1500. Fractions round up, as thirds of 1000 show: 333.3 gives 334 and 666.7 gives
    // 667. A level past the last segment (21) and an unknown id (8888) give 0 instead of a
    // refusal.
    const Case cases[] = {{9402, 4, 460}, {9402, 10, 1000}, {9402, 15, 1500}, {9402, 20, 2000}, {9402, 21, 0},
                          {9403, 1, 334}, {9403, 2, 667},   {9403, 3, 1000},  {8888, 1, 0},     {9404, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SharedCharacterUtility::CalcHpByAssistCharacterInfo({c.id, c.level, 0, 0}), c.hp)
            << c.id << " level " << c.level;
    EXPECT_EQ(SharedCharacterUtility::CalcHpByAssisstCharacterInfoList({{0, 10, 0, 0}, {9402, 10, 0, 0}}),
              1000);
}

TEST_F(StatMasterData, OtherAssistsAddTwoPercentTruncated) {
    struct Case {
        std::optional<std::vector<AssistCharacterInfo>> deck;
        int total;
        int bonus;
    };
    // No deck and an empty deck act alike. 2 % of 1999 is 39.98 and gives 39; 2 % of 12345 is
    // 246.9 and gives 246. With a deck, its 400 is taken off the total first: 2400 - 400 = 2000
    // gives 40, plus the deck's own 440.
    const Case cases[] = {
        {std::nullopt, 1999, 39},
        {std::vector<AssistCharacterInfo>{}, 50, 1},
        {std::nullopt, 12345, 246},
        {std::vector<AssistCharacterInfo>{{9401, 10, 0, 0}}, 2400, 480},
        // The deck's 400 exceeds the total: the rest is 0, not negative.
        {std::vector<AssistCharacterInfo>{{9401, 10, 0, 0}}, 100, 440},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SharedCharacterUtility::CalcAssistCharacterTargetBonusValue(CalcTarget::Hp, 0, false,
                                                                              c.deck, c.total),
                  c.bonus)
            << c.total;
}

TEST_F(StatMasterData, BattlePowerFloorsEachPart) {
    // HP counts a tenth and attack four tenths, and fractions are dropped: 0.5 gives 0, 269.6
    // gives 269 and 1234 x 0.4 = 493.6 gives 493.
    EXPECT_EQ(SharedCharacterUtility::GetCharacterBattlePower(0, 5, 0), 0);
    EXPECT_EQ(SharedCharacterUtility::GetCharacterBattlePower(0, 2696, 0), 269);
    EXPECT_EQ(SharedCharacterUtility::GetCharacterBattlePower(5, 0, 0), 2);
    EXPECT_EQ(SharedCharacterUtility::GetCharacterBattlePower(1234, 0, 0), 493);
}
