#pragma once
// Test rows of the stat engine, added to the sample master data (ids from 9000 so that none meets
// a sample row). Buff skills: 9001 HP percent, 9002 HP fixed, 9003 HP percent in battle only,
// 9004 attack percent, 9005 HP percent to all characters, 9006 HP percent to the AI, 9007 HP
// percent by class, 9008 HP percent to one character, 9009 HP fixed to all characters, 9010 a
// capped critical rate. Buff skill 9999 has no row. Character 9102 (with its fixed and percent
// level buffs), equipment 9200, treasure 9300, character 9100's all-character level buff and
// assist 9401 make the worked HP example; assists 9402 and 9403 have segmented level curves.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/MasterDataLoadSupport.h"
#include "multiplayer/buffs/BuffRecords.h"
#include "stats/BuffDefinitions.h"

namespace statstest {

// The buff kinds as a BuffInfo holds them.
inline constexpr int kLevel = static_cast<int>(BuffKind::CharacterLevelBuff);
inline constexpr int kEvolution = static_cast<int>(BuffKind::CharacterEvolutionBuff);
inline constexpr int kNft = static_cast<int>(BuffKind::CharacterNftRankBuff);
inline constexpr int kAll = static_cast<int>(BuffKind::AllCharacterBuff);
inline constexpr int kRarity = static_cast<int>(BuffKind::EquipmentRarityBuff);
inline constexpr int kAssist = static_cast<int>(BuffKind::AssistBuff);

inline const std::string kBuffRows = R"SQL(
INSERT INTO master_buff_skills (id, enable, effect_mode, value_format1, value_format2, value_format3, target,
    check_timing) VALUES
    (9001, 1, 2, 1, 0, 0, 1, 1), (9002, 1, 2, 2, 0, 0, 1, 2), (9003, 1, 2, 1, 0, 0, 1, 3),
    (9004, 1, 1, 1, 0, 0, 1, 1), (9005, 1, 2, 1, 0, 0, 2, 1), (9006, 1, 2, 1, 0, 0, 3, 2),
    (9007, 1, 2, 1, 0, 0, 4, 1), (9008, 1, 2, 1, 0, 0, 5, 1), (9009, 1, 2, 2, 0, 0, 2, 1),
    (9010, 1, 6, 1, 1, 0, 1, 0), (9011, 0, 2, 1, 0, 0, 1, 1);
INSERT INTO master_characters (id, enable, class_type, hp, attack, level_status_type, nft_buff_skill_id1,
    nft_buff_skill_value1, nft_buff_skill_id2, nft_buff_skill_value2) VALUES
    (9100, 1, 2, 1000, 600, 1, 9001, '100/200/300', 9004, '100//300');
INSERT INTO master_character_level_buff_skills (id, enable, character_id, level, buff_skill_id, value) VALUES
    (9001, 1, 9100, 10, 9001, 1000), (9002, 1, 9100, 1, 9005, 500), (9004, 1, 9102, 1, 9002, 100),
    (9005, 1, 9102, 1, 9001, 1000);
INSERT INTO master_character_evolution_buff_skills (id, enable, character_id, level, buff_skill_id,
    buff_skill_value, buff_skill_value2, buff_skill_value3, buff_skill_condition, buff_skill_id2,
    buff_skill2_value, buff_skill2_value2, buff_skill2_value3, buff_skill2_condition) VALUES
    (9001, 1, 9100, 1, 9001, 11, 12, 13, 14, 9005, 21, 22, 23, 24),
    (9002, 1, 9100, 2, 9005, 31, 0, 0, 0, 9001, 41, 0, 0, 0),
    (9003, 1, 9100, 3, 9002, 51, 0, 0, 0, 0, 99, 0, 0, 0);
INSERT INTO master_equipment_rarity_buff_skills (id, enable, equipment_id, rarity, buff_skill_id,
    buff_skill_value, buff_skill_id2, buff_skill2_value, resonance_buff_skill_id, resonance_buff_skill_value,
    resonance_buff_skill_id2, resonance_buff_skill2_value) VALUES
    (9001, 1, 9200, 1, 9002, 10, 0, 0, 9004, 101, 0, 0),
    (9002, 1, 9200, 3, 9001, 300, 9004, 30, 9004, 103, 9001, 203),
    (9003, 1, 9201, 3, 0, 0, 0, 0, 9002, 303, 0, 0);
INSERT INTO master_treasure_buff_skills (id, enable, equipment_id, rarity, buff_skill_id, condition, init_value,
    level_growth_value) VALUES
    (9001, 1, 9300, 2, 9002, 7, 50, 10);
INSERT INTO master_assist_characters (id, enable, level_status_type, nft_buff_skill_id1, nft_buff_skill_value1,
    nft_buff_skill_id2, nft_buff_skill_value2) VALUES
    (9400, 1, 1, 9001, '5/6', 0, '');
INSERT INTO master_assist_character_evolution_buff_skills (id, enable, assist_character_id, awakened,
    buff_skill_id, buff_skill_value, buff_skill_id2, buff_skill2_value) VALUES
    (9001, 1, 9400, 1, 9001, 1000, 9002, 20), (9002, 1, 9401, 0, 9001, 1000, 0, 0);
INSERT INTO master_characters (id, enable, class_type, hp, attack, level_status_type) VALUES
    (9102, 1, 2, 1000, 600, 9001);
INSERT INTO master_character_level_statuses (id, enable, type, level, total_hp, total_attack) VALUES
    (9001, 1, 9001, 1, 500, 0);
INSERT INTO master_equipments (id, enable, equipment_type, class_type) VALUES (9200, 1, 901, 2);
INSERT INTO master_equipment_level_statuses (id, enable, equipment_type, class_type, rarity, awakened, init_hp,
    init_attack, hp, attack) VALUES
    (9001, 1, 901, 2, 1, 0, 300, 20, 10, 2), (9002, 1, 901, 2, 3, 0, 300, 20, 10, 2);
INSERT INTO master_equipment_resonance_battle_powers (id, enable, equipment_type, rarity, battle_power) VALUES
    (9001, 1, 901, 3, 50), (9002, 1, 901, 3, 7), (9003, 1, 901, 1, 1000);
INSERT INTO master_assist_characters (id, enable, level_status_type, nft_buff_skill_value1, nft_buff_skill_value2)
    VALUES (9401, 1, 9001, '', ''), (9402, 1, 9002, '', ''), (9403, 1, 9003, '', ''), (9404, 1, 9004, '', '');
INSERT INTO master_assist_character_level_statuses (id, enable, type, level, hp, attack, max_hp, max_attack) VALUES
    (9001, 1, 9001, 10, 400, 0, 0, 0), (9002, 1, 9002, 20, 100, 0, 1000, 0), (9003, 1, 9002, 10, 100, 0, 900, 0),
    (9004, 1, 9003, 3, 0, 0, 1000, 0);
)SQL";

// A loaded sample with the test rows, for the life of each test.
class StatMasterData : public masterdatatest::MasterDataStartup {
  protected:
    void SetUp() override {
        MasterDataStartup::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(PublishSample(kBuffRows));
        const std::exception_ptr error = Load();
        ASSERT_EQ(error, nullptr) << Message(error);
    }
};

// A buff of the list forms: kind, buff skill id, first value and condition.
inline BuffInfo Buff(BuffKind kind, int id, int value1, int condition = 0) {
    return BuffInfo(static_cast<int>(kind), id, value1, 0, 0, condition);
}

// The buff lists of the worked HP example (character 9102: HP 2736 with weapon 9200).
struct WorkedExampleBuffs {
    std::vector<BuffInfo> chara = {Buff(BuffKind::CharacterLevelBuff, 9002, 100),
                                   Buff(BuffKind::CharacterLevelBuff, 9001, 1000),
                                   Buff(BuffKind::EquipmentRarityBuff, 9001, 300)};
    std::vector<BuffInfo> treasure = {Buff(BuffKind::TreasureBuff, 9002, 50)};
    std::vector<BuffInfo> all = {Buff(BuffKind::AllCharacterBuff, 9005, 500)};
    std::optional<std::vector<AssistCharacterInfo>> assists =
        std::vector<AssistCharacterInfo>{{9401, 10, 0, 0}};
};

}  // namespace statstest
