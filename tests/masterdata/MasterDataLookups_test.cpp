/*
 * Loads a small database once per test and checks what the manager's lookups give for keys that
 * have rows and keys that have none. A table of cases pairs each lookup with its rule for a
 * missing key, and a single loop runs every case twice against the loaded manager. The other tests
 * look at identity and lifetime: which calls copy, which hand out stored lists, and what a second
 * load replaces or leaves readable. The fixture has to publish its rows before it loads, and a
 * database without the required constants does not load. The last test builds a manager by hand to
 * see the answers before a load.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MasterDataLoadSupport.h"
#include "core/errors/StandardErrors.h"
#include "masterdata/MasterDataTables.h"

using namespace KorvoMasterData;
using KorvoAudioDefinition::AudioManagerDefs::InGameVoicePlayTiming;
using masterdatatest::MasterDataStartup;

namespace {

// Every in-game constant the load requires (3, 23 and 24 are optional and absent) and the player
// damage types Direct and Shot.
const std::string kRequiredConstants =
    "INSERT INTO master_in_game_commons (id, enable, parameter) VALUES (1, 1, '10000'), (2, 1, '10000'), (4, "
    "1, '10000'), (5, 1, '10000'), (6, 1, '300'), (7, 1, '10000'), (8, 1, '10000'), (9, 1, '10000'), (10, 1, "
    "'10000'), (11, 1, '10000'), (12, 1, '10000'), (13, 1, '10000'), (14, 1, '12000'), (15, 1, '10000'), "
    "(16, 1, '10000'), (17, 1, '10000'), (18, 1, '10000'), (19, 1, '10000'), (20, 1, '10000'), (21, 1, "
    "'10000'), (22, 1, '10000'), (25, 1, '10000'), (26, 1, '10000'), (27, 1, '10000'), (28, 1, '10000');\n"
    "INSERT INTO master_player_damage_types (id, enable, reduce_type) VALUES (1, 1, 1), (2, 1, 2);\n";

// A small consistent database: each keyed lookup has rows for some keys and none for others.
const std::string kRows = kRequiredConstants + R"SQL(
INSERT INTO master_skills (id, enable, type, max_level) VALUES (5, 1, 1, 5), (30, 1, 1, 5), (31, 0, 1, 5);
INSERT INTO master_skill_effects (id, enable, skill_id, level, is_sub_effect, sub_effect_ids) VALUES
    (501, 1, 5, 1, 0, ''), (502, 1, 5, 2, 0, '503'), (503, 1, 5, 3, 1, ''), (504, 0, 5, 4, 0, '');
INSERT INTO master_enemies (id, enable, name) VALUES (1001, 1, 'first load'), (1002, 0, 'disabled');
INSERT INTO master_characters (id, enable) VALUES (1, 1);
INSERT INTO master_in_game_player_levels (id, enable, total_exp) VALUES (1, 1, 0), (2, 1, 100);
INSERT INTO master_enemy_races (id, enable) VALUES (7, 1);
INSERT INTO master_tap_items (id, enable) VALUES (93, 1);
INSERT INTO master_equipment_rarity_buff_skills (id, enable, equipment_id, rarity) VALUES
    (1, 1, 10000, 1), (2, 1, 10001, 2);
INSERT INTO master_buff_skill_effect_modes (id, enable) VALUES (1, 1);
INSERT INTO master_equipments (id, enable) VALUES (10000, 1);
INSERT INTO master_enemy_attacks (id, enable, sub_attack_ids) VALUES (1, 1, ''), (5, 1, '1:1');
INSERT INTO master_boss_enemies (id, enable, kind) VALUES (1, 1, 160);
INSERT INTO master_tap_item_lotteries (id, enable, tap_item_lottery_id) VALUES (1, 1, 1), (2, 1, 2), (3, 1, 1);
INSERT INTO master_knockbacks (id, enable) VALUES (1, 1);
INSERT INTO master_quest_area_resources (id, enable, quest_id) VALUES (1, 1, 10001);
INSERT INTO master_quests (id, enable, name) VALUES (10001, 1, 'first'), (10001, 1, 'second'),
    (10002, 0, 'disabled');
INSERT INTO master_recovery_hp_items (id, enable, recovery_value) VALUES (1, 1, 50);
INSERT INTO master_drop_item_lotteries (id, enable, lottery_id, item_id) VALUES (1, 1, 1, 1);
INSERT INTO master_in_game_buff_effect_sets (id, enable, in_game_buff_id) VALUES (1, 1, 3), (2, 1, 3);
INSERT INTO master_assist_character_evolution_buff_skills (id, enable, assist_character_id, awakened) VALUES
    (1, 1, 1, 1);
INSERT INTO master_in_game_voices (id, enable, chara_id, play_timing, stamp_id) VALUES
    (1, 1, 1, 1, 0), (2, 1, 1, 11, 3), (3, 1, 2, 11, 259), (4, 1, 2, 2, 0);
INSERT INTO master_actor_ai_scripts (id, enable, group_no) VALUES (3, 1, 1), (1, 1, 1), (2, 0, 1), (4, 1, 2);
INSERT INTO master_npc_auto_stamps (id, enable) VALUES (1, 1);
INSERT INTO master_items (id, enable) VALUES (100, 1);
INSERT INTO master_web_view_urls (id, enable) VALUES (1, 1);
INSERT INTO versions (id, type, version) VALUES (1, 'masterdata', '7'), (2, 'android_asset', 'badge-1'),
    (3, 'android_asset', 'badge-2');
)SQL";

// The loop in the first test treats only Throws apart. For the other three the case's own function
// turns a null, an empty list or a false into false.
enum class WhenMissing { Throws, NoRow, EmptyList, False };

// One function serves both keys, so the expected row is written once and the two runs differ only
// in the key. A lookup that can answer null has to be tested before its row is read, or the run
// for the missing key would dereference null.
struct LookupCase {
    const char* name;
    WhenMissing rule;
    // Runs the lookup for a key that has rows (true) or none (false); true when it gave the row(s)
    // of that key.
    std::function<bool(const MasterDataManager&, bool withRow)> gives;
};

// Lets the cases pass the same plain numbers that stand in the SQL rows to lookups that take an
// enum.
template <class E>
E As(int value) {
    return static_cast<E>(value);
}

using Common = MasterInGameCommon::CommonParameter;

// Keeps the order of the rows, so comparing its result also checks the order in which a lookup
// lists them. It reads through each pointer, so the range must hold no null.
std::vector<int> Ids(const auto& rows) {
    std::vector<int> ids;
    for (const auto* row : rows)
        ids.push_back(row->id);
    return ids;
}

// The list is built on the first call and shared afterwards. Many missing keys are near misses,
// such as a disabled row or a value that exists in another column, so a lookup that matches too
// loosely fails.
const std::vector<LookupCase>& Cases() {
    static const std::vector<LookupCase> cases = {
        {"GetSkill, no row allowed", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             // Skill 31 has a row, but with enable 0, so it is not loaded and counts as missing.
             // The flag true makes the lookup answer null for it.
             const MasterSkill* row = m.GetSkill(As<SkillDefs::Kind>(with ? 30 : 31), true);
             return row && row->id == 30;
         }},
        {"GetSkill, a row required", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) {
             // With the flag false the lookup throws for 31 before the arrow is reached, so no
             // null check is needed here.
             return m.GetSkill(As<SkillDefs::Kind>(with ? 30 : 31), false)->id == 30;
         }},
        {"GetSkillMainEffect at another level", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) {
             // Skill 5 has level 2 in row 502. Its level 4 is only in row 504, which is disabled,
             // so that level counts as missing.
             return m.GetSkillMainEffect(As<SkillDefs::Kind>(5), with ? 2 : 4).id == 502;
         }},
        {"GetSkillMainEffect of a sub-effect", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) {
             // Row 503 is enabled and has level 3, but is_sub_effect is 1, so the lookup of main
             // effects must pass it over and throw.
             return m.GetSkillMainEffect(As<SkillDefs::Kind>(5), with ? 1 : 3).id == 501;
         }},
        {"GetEnemy", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) { return m.GetEnemy(with ? 1001 : 1002).id == 1001; }},
        {"GetCharacter", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             const MasterCharacter* row = m.GetCharacter(with ? 1 : 2);
             return row && row->id == 1;
         }},
        {"GetQuest, the first of its id", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             // Two enabled rows share the id 10001. The load accepts the duplicate and the lookup
             // gives the one inserted first, which only the name can tell apart.
             const MasterQuest* row = m.GetQuest(with ? 10001 : 10002);
             return row && row->name == "first";
         }},
        {"GetInGamePlayerLevel", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) {
             // The total tells the rows apart: level 1 has 0 and level 2 has 100.
             return m.GetInGamePlayerLevel(with ? 2 : 3).total_exp == 100;
         }},
        {"GetTapItem", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) { return m.GetTapItem(with ? 93 : 94).id == 93; }},
        {"GetMasterEquipmentRarityBuffSkill, the other rarity", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) {
             // Rarity 2 exists, but for equipment 10001. Asking for 10000 with rarity 2 must
             // throw, which shows that both parts of the key have to match in the same row.
             return m.GetMasterEquipmentRarityBuffSkill(10000, with ? 1 : 2).id == 1;
         }},
        {"GetMasterEquipmentRarityBuffSkill, the other equipment", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) {
             // The same check from the other side: equipment 10001 has a row, but not with rarity
             // 1.
             return m.GetMasterEquipmentRarityBuffSkill(with ? 10000 : 10001, 1).id == 1;
         }},
        {"GetBuffSkillEffectMode", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) {
             return m.GetBuffSkillEffectMode(with ? 1 : 2).id == 1;
         }},
        {"GetEquipmentByWeaponID", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             // The weapon id is matched with the id of the equipment row. 10001 is named in the
             // rarity table but has no equipment row, so it gives null.
             const MasterEquipment* row = m.GetEquipmentByWeaponID(with ? 10000 : 10001);
             return row && row->id == 10000;
         }},
        {"GetEnemyAttack", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) { return m.GetEnemyAttack(with ? 1 : 2).id == 1; }},
        {"GetMasterBossEnemy", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             // The key is the kind column, not the row id: kind 160 leads to the row with id 1.
             const MasterBossEnemy* row = m.GetMasterBossEnemy(As<EnemyDefs::Kind>(with ? 160 : 161));
             return row && row->id == 1;
         }},
        {"GetTapItemLotteries", WhenMissing::EmptyList,
         [](const MasterDataManager& m, bool with) {
             // Rows 1 and 3 both have tap_item_lottery_id 1 and come back in load order. The
             // missing key 3 is a row id but not a group.
             return Ids(m.GetTapItemLotteries(with ? 1 : 3)) == std::vector<int>{1, 3};
         }},
        {"GetMasterInGameCommon", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) {
             // BossSpecialAttackHpRate is one of the optional constants without a row, so asking
             // for it throws although the load succeeded.
             return m.GetMasterInGameCommon(with ? Common::MaxInGameMapEnemies
                                                 : Common::BossSpecialAttackHpRate)
                        .id == 6;
         }},
        {"HasMasterInGameCommon", WhenMissing::False,
         [](const MasterDataManager& m, bool with) {
             // LowImageQualityThresholdFps is another absent optional constant. This call answers
             // false for it, so a caller can ask first and avoid the exception of the lookup
             // above.
             return m.HasMasterInGameCommon(with ? Common::PlayerScale : Common::LowImageQualityThresholdFps);
         }},
        {"GetMasterKnockback", WhenMissing::Throws,
         [](const MasterDataManager& m, bool with) {
             return m.GetMasterKnockback(As<EnemyObjectDefs::KnockbackType>(with ? 1 : 2)).id == 1;
         }},
        {"GetMasterQuestAreaResources", WhenMissing::EmptyList,
         [](const MasterDataManager& m, bool with) {
             // Grouped by quest_id, so 10001 gives the row with id 1.
             return Ids(m.GetMasterQuestAreaResources(with ? 10001 : 10002)) == std::vector<int>{1};
         }},
        {"GetMasterDropItemLotteries", WhenMissing::EmptyList,
         [](const MasterDataManager& m, bool with) {
             return Ids(m.GetMasterDropItemLotteries(with ? 1 : 2)) == std::vector<int>{1};
         }},
        {"GetMasterInGameBuffEffectSetsByBuffId", WhenMissing::EmptyList,
         [](const MasterDataManager& m, bool with) {
             // Both rows name buff 3, so one key gives two rows in the order they were inserted.
             return Ids(m.GetMasterInGameBuffEffectSetsByBuffId(As<InGameBuffDefs::Kind>(with ? 3 : 4))) ==
                    std::vector<int>{1, 2};
         }},
        {"GetMasterAssistCharacterEvolutionBuffSkill", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             // Only the second part of the key changes, so a match on the assist character alone
             // would wrongly find row 1.
             const auto* row = m.GetMasterAssistCharacterEvolutionBuffSkill(1, with ? 1 : 2);
             return row && row->id == 1;
         }},
        {"GetMasterInGameVoice", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             // Character 1 has no voice for TapSkill, while character 2 has one in row 4. A lookup
             // that ignored the character would return that row.
             const auto* row = m.GetMasterInGameVoice(
                 1, with ? InGameVoicePlayTiming::InGameStart : InGameVoicePlayTiming::TapSkill);
             return row && row->id == 1;
         }},
        {"GetMasterInGameVoice never gives a stamp voice", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             // Character 1 does have a voice with play timing 11, row 2, but it belongs to stamp
             // 3. Null for the Stamp timing shows that such voices are kept out of this lookup.
             const auto* row = m.GetMasterInGameVoice(
                 with ? 2 : 1, with ? InGameVoicePlayTiming::TapSkill : InGameVoicePlayTiming::Stamp);
             return row && row->id == 4;
         }},
        {"GetMasterInGameStampVoice", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             // Character 1 has a voice for stamp 3 in row 2 and none for stamp 4.
             const auto* row = m.GetMasterInGameStampVoice(1, As<InGameStampDefs::Id>(with ? 3 : 4));
             return row && row->id == 2;
         }},
        {"GetMasterInGameStampVoice by the stamp id's low 8 bits", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             // Row 3 stores stamp id 259, which is 256 + 3. Its low 8 bits are 3, so it is found
             // under stamp 3.
             const auto* row = m.GetMasterInGameStampVoice(2, As<InGameStampDefs::Id>(with ? 3 : 2));
             return row && row->id == 3;
         }},
        {"GetMasterInGameStampVoice never gives an ordinary voice", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             // Row 1 is an ordinary voice of character 1 with stamp_id 0. Asking for stamp 0 must
             // not return it.
             const auto* row = m.GetMasterInGameStampVoice(1, As<InGameStampDefs::Id>(with ? 3 : 0));
             return row && row->id == 2;
         }},
        {"GetActorAIScript", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             // Group 1 was inserted as 3, 1, 2 and row 2 is disabled, so the list is 3, 1: load
             // order, not sorted by id. A group without rows gives a null list here, not an empty
             // one.
             const auto* rows = m.GetActorAIScript(with ? 1 : 3);
             return rows && Ids(*rows) == std::vector<int>{3, 1};
         }},
        {"GetNpcAutoStamp", WhenMissing::NoRow,
         [](const MasterDataManager& m, bool with) {
             const MasterNpcAutoStamp* row = m.GetNpcAutoStamp(with ? 1 : 2);
             return row && row->id == 1;
         }},
    };
    return cases;
}

// Each test starts with kRows loaded and the manager stable, so a test body can go straight to its
// lookups.
class MasterDataLookups : public MasterDataStartup {
  protected:
    void SetUp() override {
        MasterDataStartup::SetUp();
        // A failed ASSERT in the base SetUp ends only that function. Without this check the steps
        // below would go on with an unfinished start.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(PublishRows(kRows));
        // Load hands a failure back as an exception pointer, and null means success, which is why
        // the tests assert that its result is false.
        const std::exception_ptr error = Load();
        ASSERT_FALSE(error) << Message(error);
        ASSERT_TRUE(manager->IsStable());
    }
};

}  // namespace

TEST_F(MasterDataLookups, EachKeyedLookupGivesItsRowAndFollowsItsRuleForAMissingKey) {
    for (const LookupCase& c : Cases()) {
        // The checks below do not stop the loop on a failure, so the case name has to be attached
        // to each message.
        SCOPED_TRACE(c.name);
        // Starts as false so that a lookup that throws leaves it false and fails the check after
        // it too.
        bool gave = false;
        EXPECT_NO_THROW(gave = c.gives(*manager, true));
        EXPECT_TRUE(gave);
        if (c.rule == WhenMissing::Throws) {
            // Only the exception matters here, since a throwing lookup leaves no result to
            // compare.
            EXPECT_THROW(c.gives(*manager, false), KeyNotFoundException);
        } else {
            // Set to true first, the opposite of the start value above. If the call throws, the
            // value stays true and EXPECT_FALSE fails as well, instead of passing on an old false.
            gave = true;
            EXPECT_NO_THROW(gave = c.gives(*manager, false));
            EXPECT_FALSE(gave);
        }
    }
}

// The static functions of the row classes take no manager, yet they must give the very rows that
// the loaded manager holds. Addresses are compared for that reason.
TEST_F(MasterDataLookups, RowClassLookupsGoThroughTheLoadedManager) {
    EXPECT_EQ(MasterCharacter::Get(1), manager->GetCharacter(1));
    // Two nulls would also be equal, so the line above proves something only together with this
    // one.
    ASSERT_NE(MasterCharacter::Get(1), nullptr);
    EXPECT_EQ(MasterCharacter::Get(2), nullptr);
    const MasterEnemyAttack* first = &manager->GetEnemyAttack(1);
    // Attack 5 has sub_attack_ids '1:1'. The same attack is listed twice, and both entries point
    // to the one stored row.
    EXPECT_EQ(MasterEnemyAttack::GetSubAttackMasters(manager->GetEnemyAttack(5)),
              (std::vector<const MasterEnemyAttack*>{first, first}));
    // Attack 1 has an empty id text, which means no sub-attacks and is not an error.
    EXPECT_TRUE(MasterEnemyAttack::GetSubAttackMasters(*first).empty());
}

TEST_F(MasterDataLookups, HasMasterInGameCommonIsFalseExactlyWhenTheLookupThrows) {
    // The range goes past both ends of the ids 1 to 28 and crosses the gaps at 3, 23 and 24, so
    // present, absent and unknown constants are all compared.
    for (int kind = -1; kind <= 30; ++kind) {
        SCOPED_TRACE(kind);
        bool throws = false;
        // Either outcome is allowed for a given kind, so the exception is recorded here rather
        // than demanded.
        try {
            (void)manager->GetMasterInGameCommon(As<Common>(kind));
        } catch (const KeyNotFoundException&) {
            throws = true;
        }
        EXPECT_EQ(manager->HasMasterInGameCommon(As<Common>(kind)), !throws);
    }
}

TEST_F(MasterDataLookups, AGroupIsCopiedOnEveryCallAndAScriptIsTheStoredList) {
    std::vector<const MasterTapItemLottery*> first = manager->GetTapItemLotteries(1);
    // Emptying the returned vector must leave the stored group as it was, so the next call still
    // gives rows 1 and 3.
    first.clear();
    EXPECT_EQ(Ids(manager->GetTapItemLotteries(1)), (std::vector<int>{1, 3}));
    std::vector<const MasterTapItemLottery*> empty = manager->GetTapItemLotteries(9);
    // Group 9 has no rows. If missing groups shared one empty list, this null entry would show up
    // in the next call.
    empty.push_back(nullptr);
    EXPECT_TRUE(manager->GetTapItemLotteries(9).empty());

    // These compare pointers, not contents: both calls give the same vector, and it is the one
    // stored in the index. A caller therefore sees it without a copy.
    EXPECT_EQ(manager->GetActorAIScript(1), manager->GetActorAIScript(1));
    EXPECT_EQ(manager->GetActorAIScript(1), &manager->Tables().masterActorAIScriptDict.at(1));
}

TEST_F(MasterDataLookups, ListLookupsHandOutTheLoadedListsAndIndexesThemselves) {
    const MasterDataTables& tables = manager->Tables();
    // Dereferencing and taking the address again gives a plain pointer that can be compared with
    // what the lookup returns.
    EXPECT_EQ(manager->GetItemData(), &*tables.masterItem);
    // Item data and select box data are two ways to the same list.
    EXPECT_EQ(manager->GetSelectBoxDetailData(), &*tables.masterItem);
    // The flag makes no difference to the list that is returned: true and false give the same
    // address.
    EXPECT_EQ(manager->GetMasterWebViewURLList(true), &*tables.masterWebViewURLList);
    EXPECT_EQ(manager->GetMasterWebViewURLList(false), &*tables.masterWebViewURLList);
    ASSERT_NE(manager->GetSkills(), nullptr);
    EXPECT_EQ(manager->GetSkills()->size(), 2u) << "the disabled skill is not loaded";
    EXPECT_EQ(manager->GetMasterDropItemLotteries(), &*tables.masterDropItemLotteries);
    // No row was inserted for this table. After a load that is an empty list, whereas before a
    // load the list lookups checked in the last test give null.
    EXPECT_TRUE(manager->GetMasterMapLights()->empty());

    // Equal addresses show that the index is returned by reference. It holds the two levels of
    // kRows.
    EXPECT_EQ(&manager->GetInGamePlayerLevelsByLevel(), &tables.masterDataInGamePlayerLevelsByLevel);
    EXPECT_EQ(manager->GetInGamePlayerLevelsByLevel().size(), 2u);
    EXPECT_EQ(manager->GetEnemyRaceDictionary().at(7)->id, 7);
    // This dictionary maps the item id straight to its recovery_value, here 1 to 50, and not to a
    // row.
    EXPECT_EQ(manager->GetRecoveryHpItemDictionary(), (std::unordered_map<int, int>{{1, 50}}));
}

TEST_F(MasterDataLookups, TheVersionLookupsGiveTheFirstRowOfTheirTypeOrNone) {
    ASSERT_NE(manager->GetAssetVersion(), nullptr);
    // Rows 2 and 3 both have the type android_asset, and the first of them wins.
    EXPECT_EQ(manager->GetAssetVersion()->version, "badge-1");
    ASSERT_NE(manager->GetMasterDataVersion(), nullptr);
    EXPECT_EQ(manager->GetMasterDataVersion()->version, "7");

    // The second database has no android_asset row. The constants must be repeated because each
    // load starts from the published database alone and requires them.
    ASSERT_NO_FATAL_FAILURE(PublishRows(
        kRequiredConstants + "INSERT INTO versions (id, type, version) VALUES (1, 'masterdata', '8');"));
    ASSERT_FALSE(Load());
    // The version of the first load must not linger once the new data has no such row.
    EXPECT_EQ(manager->GetAssetVersion(), nullptr);
    EXPECT_EQ(manager->GetMasterDataVersion()->version, "8");
}

TEST_F(MasterDataLookups, AReloadReplacesListsAndIndexesAndKeepsRowsHandedOutBefore) {
    // These are a reference and two pointers into the first load. They are taken before the reload
    // on purpose and are read again after it.
    const MasterEnemy& before = manager->GetEnemy(1001);
    const MasterList<MasterEnemy>* listBefore = manager->GetEnemies();
    const std::vector<const MasterActorAIScript*>* scriptBefore = manager->GetActorAIScript(1);

    ASSERT_NO_FATAL_FAILURE(PublishRows(
        kRequiredConstants +
        "INSERT INTO master_enemies (id, enable, name) VALUES (1001, 1, 'second load'), (1003, 1, 'new');"));
    ASSERT_FALSE(Load());
    EXPECT_EQ(manager->GetEnemy(1001).name, "second load");
    EXPECT_EQ(manager->GetEnemy(1003).name, "new");
    // Scripts and tap items are not in the second database. Their indexes are replaced rather than
    // merged, so the old keys now follow their missing-key rules: null here and an exception
    // below.
    EXPECT_EQ(manager->GetActorAIScript(1), nullptr);
    EXPECT_THROW(manager->GetTapItem(93), KeyNotFoundException);

    // The reload builds new rows and does not overwrite or free the old ones. Code that still
    // holds a row, list or script from before keeps reading the old values, so it must look up
    // again to see new ones.
    EXPECT_EQ(before.name, "first load");
    ASSERT_EQ(listBefore->size(), 1u);
    EXPECT_EQ(listBefore->front().name, "first load");
    EXPECT_EQ(Ids(*scriptBefore), (std::vector<int>{3, 1}));
}

// Uses plain TEST because the fixture would load the data first, and this is about the state
// before that.
TEST(MasterDataLookupsBeforeALoad, GiveNoListsAndMissingKeys) {
    engine::PlayerLoop::ResetForTests();
    // The scene needs no content. It is registered and loaded so that there is a scene in place
    // when the manager's object is created.
    engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Root");
    auto* manager = engine::GameObject::Create("Managers")->AddComponent<MasterDataManager>();
    EXPECT_EQ(manager->GetStatus(), MasterDataManager::Status::None);
    EXPECT_FALSE(manager->IsStable());
    EXPECT_EQ(manager->GetSkills(), nullptr);
    EXPECT_EQ(manager->GetAssetVersion(), nullptr);
    EXPECT_EQ(manager->GetCharacter(1), nullptr);
    EXPECT_EQ(manager->GetQuest(10001), nullptr);
    // Here a manager exists but has no data, and the static lookup answers null just as the
    // manager does.
    EXPECT_EQ(MasterCharacter::Get(1), nullptr);
    // The rules for a missing key hold without data too: this one throws, and the group lookup
    // below gives an empty list.
    EXPECT_THROW(manager->GetEnemy(1), KeyNotFoundException);
    EXPECT_TRUE(manager->GetTapItemLotteries(1).empty());
    // A fetch is refused in this state, and the caller learns it from an exception and not from a
    // status.
    EXPECT_THROW(manager->FetchData(), std::logic_error);
    // Resets the engine again so that the manager made here does not carry over into the next
    // test.
    engine::PlayerLoop::ResetForTests();
}
