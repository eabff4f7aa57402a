#include "masterdata/MasterDataLoad.h"

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "core/StandardErrors.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataLoadException.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/TableSchema.h"

namespace KorvoMasterData {

namespace {

using T = MasterDataTables;
using Report = MasterDataLoadReport;

// One table of the load: read into its list field, then the work that follows it.
struct TableLoad {
    const TableSchema* schema;
    // The rows read; none when the table could not be read. The work after it throws on failure.
    std::function<std::optional<std::size_t>(Orvex::LocalDatabaseManager&, T&, Report&)> run;
};

template <class Field>
struct ListFieldRow;
template <class Row>
struct ListFieldRow<std::optional<MasterList<Row>> T::*> {
    using type = Row;
};

// The table of the list field `Field`, read with its schema's filter; `after(rows, tables, report)`
// runs right after the read.
template <auto Field, class After>
TableLoad Load(After after) {
    using Row = typename ListFieldRow<decltype(Field)>::type;
    return {
        &Row::Schema(),
        [after](Orvex::LocalDatabaseManager& db, T& tables, Report& report) -> std::optional<std::size_t> {
            const TableSchema& schema = Row::Schema();
            auto rows = schema.enableFilter ? db.GetListWithoutDisabled<Row>(schema.table)
                                            : db.GetList<Row>(schema.table);
            if (!rows) return std::nullopt;
            tables.*Field = std::move(rows);
            after(*(tables.*Field), tables, report);
            return (tables.*Field)->size();
        }};
}

template <auto Field>
TableLoad Load() {
    return Load<Field>([](auto&, T&, Report&) {});
}

// One row per key, in table order; a repeated key fails with the index's name and the key.
template <class Row, class Include, class KeyOf>
auto DictionaryWhere(const MasterList<Row>& rows, Include include, KeyOf keyOf, const char* index) {
    using Key = std::decay_t<std::invoke_result_t<KeyOf, const Row&>>;
    MasterDictionary<Key, Row> dictionary;
    dictionary.reserve(rows.size());
    for (const Row& row : rows) {
        if (!include(row)) continue;
        Key key = std::invoke(keyOf, row);
        if (!dictionary.emplace(key, &row).second)
            throw ArgumentException(DuplicateKeyMessage() + " " + index + ": key " + KeyText(key));
    }
    return dictionary;
}

template <class Row, class KeyOf>
auto DictionaryOf(const MasterList<Row>& rows, KeyOf keyOf, const char* index) {
    return DictionaryWhere(
        rows, [](const Row&) { return true; }, keyOf, index);
}

// For each key its rows in table order.
template <class Row, class KeyOf>
auto GroupsOf(const MasterList<Row>& rows, KeyOf keyOf) {
    using Key = std::decay_t<std::invoke_result_t<KeyOf, const Row&>>;
    MasterGroups<Key, Row> groups;
    for (const Row& row : rows)
        groups[std::invoke(keyOf, row)].push_back(&row);
    return groups;
}

std::unordered_map<int, int> RecoveryValuesById(const MasterList<MasterRecoveryHpItem>& rows) {
    std::unordered_map<int, int> values;
    values.reserve(rows.size());
    for (const MasterRecoveryHpItem& row : rows)
        if (!values.emplace(row.id, row.recovery_value).second)
            throw ArgumentException(DuplicateKeyMessage() + " masterRecoveryValuesById: key " +
                                    KeyText(row.id));
    return values;
}

// Calls row.Initialize(args...) on every row in table order when the row class has that
// initialiser; otherwise the rows stay as read and the report names the table.
template <class Row, class... Args>
void InitializeRows(MasterList<Row>& rows, Report& report, const Args&... args) {
    if constexpr (requires(Row & row, const Args&... a) { row.Initialize(a...); }) {
        for (Row& row : rows)
            row.Initialize(args...);
        report.tablesInitialized.push_back(Row::Schema().table);
    } else {
        report.tablesWithoutInitializer.push_back(Row::Schema().table);
    }
}

// Every table in load order. The initialisers may use every table read before them.
const std::vector<TableLoad>& Loads() {
    static const std::vector<TableLoad> loads{
        Load<&T::masterAppCommons>(),
        Load<&T::masterDataEnemySpawners>([](auto& rows, T&, Report& r) { InitializeRows(rows, r); }),
        Load<&T::masterDataTapItems>([](auto& rows, T& t, Report&) {
            t.masterTapItemsById = DictionaryOf(rows, &MasterTapItem::id, "masterTapItemsById");
        }),
        Load<&T::masterDataTapSkills>(),
        Load<&T::masterBuffSkillObjects>(),
        Load<&T::masterDataSkills>([](auto& rows, T& t, Report& r) {
            t.skillsByKind = DictionaryOf(rows, &MasterSkill::Kind, "skillsByKind");
            InitializeRows(rows, r, t.skillsByKind);
        }),
        Load<&T::masterBurstAttacks>(),
        Load<&T::masterRecoveryHpItems>(
            [](auto& rows, T& t, Report&) { t.masterRecoveryValuesById = RecoveryValuesById(rows); }),
        Load<&T::masterDropItemLotteries>([](auto& rows, T& t, Report& r) {
            t.masterDropItemLotteriesByLotteryId = GroupsOf(rows, &MasterDropItemLottery::lottery_id);
            InitializeRows(rows, r, t.masterRecoveryValuesById);
        }),
        Load<&T::masterDataSkillEffects>([](auto& rows, T& t, Report& r) {
            t.masterDataSkillEffectsById =
                DictionaryOf(rows, &MasterSkillEffect::id, "masterDataSkillEffectsById");
            t.masterDataSkillMainEffectsByKindAndLevel = DictionaryWhere(
                rows, [](const MasterSkillEffect& row) { return row.is_sub_effect == 0; },
                [](const MasterSkillEffect& row) { return std::pair(row.SkillId(), row.level); },
                "masterDataSkillMainEffectsByKindAndLevel");
            InitializeRows(rows, r, t.masterDataSkillEffectsById, *t.masterDataSkills, *t.masterDataTapSkills,
                           *t.masterDataTapItems, *t.masterBuffSkillObjects, *t.masterBurstAttacks,
                           t.masterDropItemLotteriesByLotteryId);
        }),
        Load<&T::masterDataEnemies>([](auto& rows, T& t, Report& r) {
            t.masterDataEnemiesById = DictionaryOf(rows, &MasterEnemy::id, "masterDataEnemiesById");
            InitializeRows(rows, r);
        }),
        Load<&T::masterDataCharacters>([](auto& rows, T& t, Report& r) {
            t.masterCharacterByCharacterID =
                DictionaryOf(rows, &MasterCharacter::id, "masterCharacterByCharacterID");
            InitializeRows(rows, r);
        }),
        Load<&T::masterClassTypes>(),
        Load<&T::masterDataInGamePlayerLevels>([](auto& rows, T& t, Report&) {
            t.masterDataInGamePlayerLevelsByLevel =
                DictionaryOf(rows, &MasterInGamePlayerLevel::id, "masterDataInGamePlayerLevelsByLevel");
        }),
        Load<&T::masterDataPlayerRanks>(),
        Load<&T::masterDataExpPieces>(),
        Load<&T::masterDataMapStartPositions>(),
        Load<&T::masterDataMapWarpZones>(),
        Load<&T::masterDataSupportSkillItemPlasments>(),
        Load<&T::masterDataSupportSkillItemLotteies>(),
        Load<&T::masterDataCoinItemPlacements>(),
        Load<&T::masterDataHealItemPlacements>(),
        Load<&T::masterDataStrongEnemies>(),
        Load<&T::masterEnemyRaces>([](auto& rows, T& t, Report&) {
            t.masterEnemyRaceDictionary =
                DictionaryOf(rows, &MasterEnemyRace::id, "masterEnemyRaceDictionary");
        }),
        Load<&T::masterDataAdjustBattleBalances>(),
        Load<&T::masterDataQuestList>(),
        Load<&T::masterDataQuestRewardList>(),
        Load<&T::masterQuestScheduleList>(),
        Load<&T::masterQuestBoostList>(),
        Load<&T::masterCharacterLevelBuffSkills>(),
        Load<&T::masterBuffSKillEffectModes>([](auto& rows, T& t, Report&) {
            t.masterBuffSkillEffectModeDictionary =
                DictionaryOf(rows, &MasterBuffSkillEffectMode::id, "masterBuffSkillEffectModeDictionary");
        }),
        Load<&T::masterOutgameBuffSkills>([](auto& rows, T& t, Report& r) {
            InitializeRows(rows, r, t.masterBuffSkillEffectModeDictionary);
        }),
        Load<&T::masterCharacterLevels>(),
        Load<&T::masterCharacterLevelMaterials>(),
        Load<&T::masterCharacterLevelStatuses>(),
        Load<&T::masterCharacterStandingSpineOffsets>(),
        Load<&T::masterCharacterEvolutions>(),
        Load<&T::masterCharacterEvolutionBuffSkills>(),
        Load<&T::masterEquipmentRarityBuffSkills>([](auto& rows, T& t, Report&) {
            t.equipmentRarityBuffSkillsByEquipmentIdAndRarity = DictionaryOf(
                rows,
                [](const MasterEquipmentRarityBuffSkill& row) {
                    return std::pair(row.equipment_id, row.rarity);
                },
                "equipmentRarityBuffSkillsByEquipmentIdAndRarity");
        }),
        Load<&T::masterTreasureBuffSkills>(),
        Load<&T::masterEquipments>([](auto& rows, T& t, Report&) {
            t.masterEquipmentByWeaponID =
                DictionaryOf(rows, &MasterEquipment::id, "masterEquipmentByWeaponID");
        }),
        Load<&T::masterEnemyAttacks>([](auto& rows, T& t, Report& r) {
            t.enemyAttacksById = DictionaryOf(rows, &MasterEnemyAttack::id, "enemyAttacksById");
            InitializeRows(rows, r, t.enemyAttacksById);
        }),
        Load<&T::masterBossEnemies>([](auto& rows, T& t, Report&) {
            t.masterBossEnemyByKind =
                DictionaryOf(rows, &MasterBossEnemy::EnemyKind, "masterBossEnemyByKind");
        }),
        Load<&T::masterEquipmentSyntheses>(),
        Load<&T::masterEquipmentLevels>(),
        Load<&T::masterEquipmentLevelStatuses>(),
        Load<&T::masterEquipmentRarityLimits>(),
        Load<&T::masterEquipmentGradeDowns>(),
        Load<&T::masterEquipmentTypes>(),
        Load<&T::masterArmorseries>(),
        Load<&T::masterEquipmentResonanceBattlePowers>(),
        Load<&T::masterTapItemLotteries>([](auto& rows, T& t, Report&) {
            t.masterTapItemLotteriesByTapItemLotteryId =
                GroupsOf(rows, &MasterTapItemLottery::tap_item_lottery_id);
        }),
        Load<&T::masterEnemyShieldLevels>(),
        Load<&T::masterEnemyShieldDamageRates>(),
        Load<&T::masterProducts>(),
        Load<&T::masterProductRewardItems>(),
        Load<&T::masterProductCategories>(),
        Load<&T::masterShopTypes>(),
        Load<&T::masterShops>(),
        Load<&T::masterShopDetails>(),
        Load<&T::masterShopDetailRewards>(),
        Load<&T::masterDailyShopDetails>(),
        Load<&T::masterMonthlyPasses>(),
        Load<&T::masterSalesBuyCountRewards>(),
        Load<&T::masterProductChapterPacks>(),
        Load<&T::masterGachaButtons>(),
        Load<&T::masterGachas>(),
        Load<&T::masterGachaRates>(),
        Load<&T::masterGachaResources>(),
        Load<&T::masterGachaTypes>(),
        Load<&T::masterItem>(),
        Load<&T::masterItemUses>(),
        Load<&T::masterSelectBoxDetails>(),
        Load<&T::masterMissions>(),
        Load<&T::masterMissionGroups>(),
        Load<&T::masterMissionChallenges>(),
        Load<&T::masterMissionRewards>(),
        Load<&T::masterInGameCommons>([](auto& rows, T& t, Report& r) {
            t.masterInGameCommonsByKind =
                DictionaryOf(rows, &MasterInGameCommon::Kind, "masterInGameCommonsByKind");
            InitializeRows(rows, r);
            // Battles read these without a presence test: a missing one fails here, not mid-battle.
            const auto missing = MasterInGameCommon::FindMissingRequiredParameters(rows);
            if (!missing.empty()) {
                std::string ids;
                for (auto id : missing)
                    ids += (ids.empty() ? "" : ", ") + std::to_string(static_cast<int>(id));
                throw std::runtime_error("required in-game constants are missing: " + ids);
            }
        }),
        Load<&T::masterKnockbacks>([](auto& rows, T& t, Report& r) {
            InitializeRows(rows, r);
            t.masterKnockbacksByType =
                DictionaryOf(rows, &MasterKnockback::KnockbackType, "masterKnockbacksByType");
        }),
        Load<&T::masterQuestAreaResources>([](auto& rows, T& t, Report& r) {
            t.masterQuestAreaResourcesByQuestId = GroupsOf(rows, &MasterQuestAreaResource::quest_id);
            InitializeRows(rows, r, t.masterDataInGamePlayerLevelsByLevel);
        }),
        Load<&T::masterDifficultyLevels>(),
        Load<&T::masterExpeditions>(),
        Load<&T::masterExpeditionRewards>(),
        Load<&T::masterExpeditionQuickRewards>(),
        Load<&T::masterExpeditionTimeSaving>(),
        Load<&T::masterExpeditionClearQuests>(),
        Load<&T::masterPlayerDamageTypes>(),
        Load<&T::masterEnemyDamageTypes>([](auto& rows, T&, Report& r) { InitializeRows(rows, r); }),
        Load<&T::masterEnemyBlowupParams>(),
        Load<&T::masterBreakableObjectSpawners>(),
        Load<&T::masterMapLights>(),
        Load<&T::masterRandomItems>(),
        Load<&T::masterRandomItemDetails>(),
        Load<&T::masterInGameBuffs>(),
        Load<&T::masterInGameBuffEffectSets>([](auto& rows, T& t, Report& r) {
            InitializeRows(rows, r);
            t.masterInGameBuffEffectSetsByBuffId = GroupsOf(rows, &MasterInGameBuffEffectSet::InGameBuffKind);
        }),
        Load<&T::masterInGameBuffEffectDetails>([](auto& rows, T&, Report& r) { InitializeRows(rows, r); }),
        Load<&T::masterLoginBonuses>(),
        Load<&T::masterLoginBonusConditions>(),
        Load<&T::masterLoginBonusDetails>(),
        Load<&T::masterLoginBonusRewards>(),
        Load<&T::masterTotalLoginBonuses>(),
        Load<&T::masterTotalLoginRewards>(),
        Load<&T::masterTreasures>(),
        Load<&T::masterTreasureGachas>(),
        Load<&T::masterTreasureSells>(),
        Load<&T::masterTreasureRarities>(),
        Load<&T::masterRankUpPassProducts>(),
        Load<&T::masterRankUpPassRewards>(),
        Load<&T::masterRankUpPassStages>(),
        Load<&T::masterNftRankExps>(),
        Load<&T::masterNftRanks>(),
        Load<&T::masterStakingLevels>(),
        Load<&T::masterNftStakingWeeklyRewards>(),
        Load<&T::masterDebugUsers>(),
        Load<&T::masterBotUsers>(),
        Load<&T::masterBotEquipments>(),
        Load<&T::masterBotTreasures>(),
        Load<&T::masterQuestBots>([](auto& rows, T& t, Report& r) {
            InitializeRows(rows, r, *t.masterDataCharacters, *t.masterBotUsers);
        }),
        Load<&T::masterFeatureTypes>(),
        Load<&T::masterFeatureOpenCondition>(),
        Load<&T::masterPeriodChangeStoreTotalReward>(),
        Load<&T::masterMissionPasses>(),
        Load<&T::masterMissionPassPoints>(),
        Load<&T::masterMissionPassProducts>(),
        Load<&T::masterMissionPassRewards>(),
        Load<&T::masterMissionPassStages>(),
        Load<&T::masterMissionPassTiers>(),
        Load<&T::masterAssistCharacter>(),
        Load<&T::masterAssistCharacterLevel>(),
        Load<&T::masterAssistCharacterLevelMaterial>(),
        Load<&T::masterAssistCharacterLevelStatus>(),
        Load<&T::masterAssistEvolutionBuffSkills>([](auto& rows, T& t, Report&) {
            t.assistEvolutionBuffSkillsByCharacterIdAndAwakening = DictionaryOf(
                rows,
                [](const MasterAssistCharacterEvolutionBuffSkill& row) {
                    return std::pair(row.assist_character_id, row.awakened);
                },
                "assistEvolutionBuffSkillsByCharacterIdAndAwakening");
        }),
        Load<&T::masterAssistCharacterStandingSpineOffsets>(),
        Load<&T::masterAssistEvolution>(),
        Load<&T::masterAssistGachaEffects>(),
        Load<&T::masterAssistCharacterGachaExps>(),
        Load<&T::masterOutGameBgmList>(),
        Load<&T::masterOutGameSoundList>(),
        Load<&T::masterOutGameVoiceList>(),
        Load<&T::masterAssistUnlockRandomVoiceList>(),
        Load<&T::masterInGameBgmList>(),
        Load<&T::masterInGameSoundList>(),
        Load<&T::masterInGameVoiceList>([](auto& rows, T& t, Report&) {
            t.masterInGameVoicesByCharacterIdAndTiming = DictionaryOf(
                rows,
                [](const MasterInGameVoice& row) {
                    return InGameVoiceKey{row.CharacterID(), row.PlayTiming(), row.StampId()};
                },
                "masterInGameVoicesByCharacterIdAndTiming");
        }),
        Load<&T::actorAIScriptRows>([](auto& rows, T& t, Report&) {
            t.masterActorAIScriptDict = GroupsOf(rows, &MasterActorAIScript::group_no);
        }),
        Load<&T::npcAutoStampRows>([](auto& rows, T& t, Report&) {
            t.masterNpcAutoStampDict = DictionaryOf(rows, &MasterNpcAutoStamp::id, "masterNpcAutoStampDict");
        }),
        Load<&T::masterHomeBanners>(),
        Load<&T::masterStaminaRecovers>(),
        Load<&T::masterAppSettings>(),
        Load<&T::masterWebViewURLList>(),
        Load<&T::masterChanceLotteries>(),
        Load<&T::masterChanceLotteryExchanges>(),
        Load<&T::masterChanceLotteryGachas>(),
        Load<&T::masterChanceLotteryGachaPremiums>(),
        Load<&T::masterChanceLotteryGachaCountRewards>(),
        Load<&T::masterEventShops>(),
        Load<&T::masterEventShopSchedules>(),
        Load<&T::masterEventDamageRankings>([](auto& rows, T&, Report& r) { InitializeRows(rows, r); }),
        Load<&T::masterEventDamageRankingRewards>(),
        Load<&T::masterEventDamageRankingStatusEffects>(),
        Load<&T::masterMasterProfileIcons>(),
        Load<&T::masterMasterProfileIconFrames>(),
        Load<&T::masterMyRoomFurnitures>(),
        Load<&T::masterVersions>(),
    };
    return loads;
}

}  // namespace

void FetchMasterTables(Orvex::LocalDatabaseManager& db, MasterDataTables& tables,
                       MasterDataLoadReport* report) {
    MasterDataLoadReport ignored;
    Report& out = report ? *report : ignored;
    for (const TableLoad& load : Loads()) {
        const char* table = load.schema->table;
        std::optional<std::size_t> read;
        try {
            read = load.run(db, tables, out);
        } catch (const std::exception& error) {
            throw MasterDataLoadException(table, error.what(), std::current_exception());
        } catch (...) {
            throw MasterDataLoadException(table, "an unknown error", std::current_exception());
        }
        if (!read) throw MasterDataLoadException(table, "the table could not be read");
        out.tablesRead.push_back(table);
        out.rowsRead.push_back(*read);
    }
}

}  // namespace KorvoMasterData
