#pragma once
// The lists and indexes of one master-data load. Each list field holds a table's rows in the order
// the database returned them and is absent when the table was not read; the indexes point into
// those lists, which never change after the load.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "masterdata/MasterIndex.h"
#include "masterdata/definitions/AudioManagerDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyObjectDefs.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/InGameStampDefs.h"
#include "masterdata/definitions/SkillDefs.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/AssistCharacterTables.h"
#include "masterdata/tables/BotTables.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/ChanceLotteryTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/DamageRankingTables.h"
#include "masterdata/tables/DropTables.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/EventShopTables.h"
#include "masterdata/tables/ExpeditionTables.h"
#include "masterdata/tables/GachaTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "masterdata/tables/ItemTables.h"
#include "masterdata/tables/LoginBonusTables.h"
#include "masterdata/tables/MapTables.h"
#include "masterdata/tables/MissionTables.h"
#include "masterdata/tables/NftTables.h"
#include "masterdata/tables/PartnerAiTables.h"
#include "masterdata/tables/ProductTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "masterdata/tables/QuestTables.h"
#include "masterdata/tables/SkillTables.h"
#include "masterdata/tables/SpawnerTables.h"
#include "masterdata/tables/TreasureTables.h"

namespace KorvoMasterData {

// Key of the in-game voice index: (character, play timing, stamp). Ordinary voices are kept under
// stamp None, stamp voices under timing Stamp.
struct InGameVoiceKey {
    int characterId = 0;
    KorvoAudioDefinition::AudioManagerDefs::InGameVoicePlayTiming timing{};
    InGameStampDefs::Id stampId{};

    bool operator==(const InGameVoiceKey&) const = default;
};

}  // namespace KorvoMasterData

template <>
struct std::hash<KorvoMasterData::InGameVoiceKey> {
    std::size_t operator()(const KorvoMasterData::InGameVoiceKey& key) const noexcept {
        const auto timing = static_cast<std::size_t>(key.timing);
        const auto stamp = static_cast<std::size_t>(key.stampId);
        return std::hash<int>{}(key.characterId) * 31u * 257u + timing * 257u + stamp;
    }
};

namespace KorvoMasterData {

struct MasterDataTables {
    // Lists, in load order.
    std::optional<MasterList<MasterAppCommon>> masterAppCommons;
    std::optional<MasterList<MasterEnemySpawner>> masterDataEnemySpawners;
    std::optional<MasterList<MasterTapItem>> masterDataTapItems;
    std::optional<MasterList<MasterTapSkill>> masterDataTapSkills;
    std::optional<MasterList<MasterBuffSkillObject>> masterBuffSkillObjects;
    std::optional<MasterList<MasterSkill>> masterDataSkills;
    std::optional<MasterList<MasterBurstAttack>> masterBurstAttacks;
    std::optional<MasterList<MasterRecoveryHpItem>> masterRecoveryHpItems;
    std::optional<MasterList<MasterDropItemLottery>> masterDropItemLotteries;
    std::optional<MasterList<MasterSkillEffect>> masterDataSkillEffects;
    std::optional<MasterList<MasterEnemy>> masterDataEnemies;
    std::optional<MasterList<MasterCharacter>> masterDataCharacters;
    std::optional<MasterList<MasterClassType>> masterClassTypes;
    std::optional<MasterList<MasterInGamePlayerLevel>> masterDataInGamePlayerLevels;
    std::optional<MasterList<MasterPlayerRank>> masterDataPlayerRanks;
    std::optional<MasterList<MasterExpPiece>> masterDataExpPieces;
    std::optional<MasterList<MasterMapStartPosition>> masterDataMapStartPositions;
    std::optional<MasterList<MasterMapWarpZone>> masterDataMapWarpZones;
    std::optional<MasterList<MasterSupportSkillItemPlacement>> masterDataSupportSkillItemPlasments;
    std::optional<MasterList<MasterSupportSkillItemLottery>> masterDataSupportSkillItemLotteies;
    std::optional<MasterList<MasterCoinItemPlacement>> masterDataCoinItemPlacements;
    std::optional<MasterList<MasterHealItemPlacement>> masterDataHealItemPlacements;
    std::optional<MasterList<MasterStrongEnemy>> masterDataStrongEnemies;
    std::optional<MasterList<MasterEnemyRace>> masterEnemyRaces;
    std::optional<MasterList<MasterAdjustBattleBalance>> masterDataAdjustBattleBalances;
    std::optional<MasterList<MasterQuest>> masterDataQuestList;
    std::optional<MasterList<MasterQuestReward>> masterDataQuestRewardList;
    std::optional<MasterList<MasterQuestSchedule>> masterQuestScheduleList;
    std::optional<MasterList<MasterQuestBoost>> masterQuestBoostList;
    std::optional<MasterList<MasterCharacterLevelBuffSkill>> masterCharacterLevelBuffSkills;
    std::optional<MasterList<MasterBuffSkillEffectMode>> masterBuffSKillEffectModes;
    std::optional<MasterList<MasterBuffSkill>> masterOutgameBuffSkills;
    std::optional<MasterList<MasterCharacterLevel>> masterCharacterLevels;
    std::optional<MasterList<MasterCharacterLevelMaterial>> masterCharacterLevelMaterials;
    std::optional<MasterList<MasterCharacterLevelStatus>> masterCharacterLevelStatuses;
    std::optional<MasterList<MasterCharacterStandingSpineOffset>> masterCharacterStandingSpineOffsets;
    std::optional<MasterList<MasterCharacterEvolution>> masterCharacterEvolutions;
    std::optional<MasterList<MasterCharacterEvolutionBuffSkill>> masterCharacterEvolutionBuffSkills;
    std::optional<MasterList<MasterEquipmentRarityBuffSkill>> masterEquipmentRarityBuffSkills;
    std::optional<MasterList<MasterTreasureBuffSkill>> masterTreasureBuffSkills;
    std::optional<MasterList<MasterEquipment>> masterEquipments;
    std::optional<MasterList<MasterEnemyAttack>> masterEnemyAttacks;
    std::optional<MasterList<MasterBossEnemy>> masterBossEnemies;
    std::optional<MasterList<MasterEquipmentSynthesis>> masterEquipmentSyntheses;
    std::optional<MasterList<MasterEquipmentLevel>> masterEquipmentLevels;
    std::optional<MasterList<MasterEquipmentLevelStatus>> masterEquipmentLevelStatuses;
    std::optional<MasterList<MasterEquipmentRarityLimit>> masterEquipmentRarityLimits;
    std::optional<MasterList<MasterEquipmentGradeDown>> masterEquipmentGradeDowns;
    std::optional<MasterList<MasterEquipmentType>> masterEquipmentTypes;
    std::optional<MasterList<MasterArmorseries>> masterArmorseries;
    std::optional<MasterList<MasterEquipmentResonanceBattlePower>> masterEquipmentResonanceBattlePowers;
    std::optional<MasterList<MasterTapItemLottery>> masterTapItemLotteries;
    std::optional<MasterList<MasterEnemyShieldLevel>> masterEnemyShieldLevels;
    std::optional<MasterList<MasterEnemyShieldDamageRate>> masterEnemyShieldDamageRates;
    std::optional<MasterList<MasterProduct>> masterProducts;
    std::optional<MasterList<MasterProductRewardItem>> masterProductRewardItems;
    std::optional<MasterList<MasterProductCategory>> masterProductCategories;
    std::optional<MasterList<MasterShopType>> masterShopTypes;
    std::optional<MasterList<MasterShop>> masterShops;
    std::optional<MasterList<MasterShopDetail>> masterShopDetails;
    std::optional<MasterList<MasterShopDetailReward>> masterShopDetailRewards;
    std::optional<MasterList<MasterDailyShopDetail>> masterDailyShopDetails;
    std::optional<MasterList<MasterMonthlyPass>> masterMonthlyPasses;
    std::optional<MasterList<MasterSalesBuyCountReward>> masterSalesBuyCountRewards;
    std::optional<MasterList<MasterProductChapterPack>> masterProductChapterPacks;
    std::optional<MasterList<MasterGachaButton>> masterGachaButtons;
    std::optional<MasterList<MasterGacha>> masterGachas;
    std::optional<MasterList<MasterGachaRate>> masterGachaRates;
    std::optional<MasterList<MasterGachaResource>> masterGachaResources;
    std::optional<MasterList<MasterGachaType>> masterGachaTypes;
    std::optional<MasterList<MasterItem>> masterItem;
    std::optional<MasterList<MasterItemUse>> masterItemUses;
    std::optional<MasterList<MasterSelectBoxDetail>> masterSelectBoxDetails;
    std::optional<MasterList<MasterMission>> masterMissions;
    std::optional<MasterList<MasterMissionGroup>> masterMissionGroups;
    std::optional<MasterList<MasterMissionChallenge>> masterMissionChallenges;
    std::optional<MasterList<MasterMissionReward>> masterMissionRewards;
    std::optional<MasterList<MasterInGameCommon>> masterInGameCommons;
    std::optional<MasterList<MasterKnockback>> masterKnockbacks;
    std::optional<MasterList<MasterQuestAreaResource>> masterQuestAreaResources;
    std::optional<MasterList<MasterDifficultyLevel>> masterDifficultyLevels;
    std::optional<MasterList<MasterExpedition>> masterExpeditions;
    std::optional<MasterList<MasterExpeditionReward>> masterExpeditionRewards;
    std::optional<MasterList<MasterExpeditionQuickReward>> masterExpeditionQuickRewards;
    std::optional<MasterList<MasterExpeditionTimeSaving>> masterExpeditionTimeSaving;
    std::optional<MasterList<MasterExpeditionClearQuest>> masterExpeditionClearQuests;
    std::optional<MasterList<MasterPlayerDamageType>> masterPlayerDamageTypes;
    std::optional<MasterList<MasterEnemyDamageType>> masterEnemyDamageTypes;
    std::optional<MasterList<MasterEnemyBlowupParam>> masterEnemyBlowupParams;
    std::optional<MasterList<MasterBreakableObjectSpawner>> masterBreakableObjectSpawners;
    std::optional<MasterList<MasterMapLight>> masterMapLights;
    std::optional<MasterList<MasterRandomItem>> masterRandomItems;
    std::optional<MasterList<MasterRandomItemDetail>> masterRandomItemDetails;
    std::optional<MasterList<MasterInGameBuff>> masterInGameBuffs;
    std::optional<MasterList<MasterInGameBuffEffectSet>> masterInGameBuffEffectSets;
    std::optional<MasterList<MasterInGameBuffEffectDetail>> masterInGameBuffEffectDetails;
    std::optional<MasterList<MasterLoginBonus>> masterLoginBonuses;
    std::optional<MasterList<MasterLoginBonusCondition>> masterLoginBonusConditions;
    std::optional<MasterList<MasterLoginBonusDetail>> masterLoginBonusDetails;
    std::optional<MasterList<MasterLoginBonusReward>> masterLoginBonusRewards;
    std::optional<MasterList<MasterTotalLoginBonus>> masterTotalLoginBonuses;
    std::optional<MasterList<MasterTotalLoginReward>> masterTotalLoginRewards;
    std::optional<MasterList<MasterTreasure>> masterTreasures;
    std::optional<MasterList<MasterTreasureGacha>> masterTreasureGachas;
    std::optional<MasterList<MasterTreasureSell>> masterTreasureSells;
    std::optional<MasterList<MasterTreasureRarity>> masterTreasureRarities;
    std::optional<MasterList<MasterRankUpPassProduct>> masterRankUpPassProducts;
    std::optional<MasterList<MasterRankUpPassReward>> masterRankUpPassRewards;
    std::optional<MasterList<MasterRankUpPassStage>> masterRankUpPassStages;
    std::optional<MasterList<MasterNftRankExp>> masterNftRankExps;
    std::optional<MasterList<MasterNftRank>> masterNftRanks;
    std::optional<MasterList<MasterStakingLevel>> masterStakingLevels;
    std::optional<MasterList<MasterNftStakingWeeklyReward>> masterNftStakingWeeklyRewards;
    std::optional<MasterList<MasterDebugUser>> masterDebugUsers;
    std::optional<MasterList<MasterBotUser>> masterBotUsers;
    std::optional<MasterList<MasterBotEquipment>> masterBotEquipments;
    std::optional<MasterList<MasterBotTreasure>> masterBotTreasures;
    std::optional<MasterList<MasterQuestBot>> masterQuestBots;
    std::optional<MasterList<MasterFeatureType>> masterFeatureTypes;
    std::optional<MasterList<MasterFeatureOpenCondition>> masterFeatureOpenCondition;
    std::optional<MasterList<MasterPeriodChangeStoreTotalReward>> masterPeriodChangeStoreTotalReward;
    std::optional<MasterList<MasterMissionPass>> masterMissionPasses;
    std::optional<MasterList<MasterMissionPassPoint>> masterMissionPassPoints;
    std::optional<MasterList<MasterMissionPassProduct>> masterMissionPassProducts;
    std::optional<MasterList<MasterMissionPassReward>> masterMissionPassRewards;
    std::optional<MasterList<MasterMissionPassStage>> masterMissionPassStages;
    std::optional<MasterList<MasterMissionPassTier>> masterMissionPassTiers;
    std::optional<MasterList<MasterAssistCharacter>> masterAssistCharacter;
    std::optional<MasterList<MasterAssistCharacterLevel>> masterAssistCharacterLevel;
    std::optional<MasterList<MasterAssistCharacterLevelMaterial>> masterAssistCharacterLevelMaterial;
    std::optional<MasterList<MasterAssistCharacterLevelStatus>> masterAssistCharacterLevelStatus;
    std::optional<MasterList<MasterAssistCharacterEvolutionBuffSkill>> masterAssistEvolutionBuffSkills;
    std::optional<MasterList<MasterAssistCharacterStandingSpineOffset>>
        masterAssistCharacterStandingSpineOffsets;
    std::optional<MasterList<MasterAssistCharacterEvolution>> masterAssistEvolution;
    std::optional<MasterList<MasterAssistGachaEffect>> masterAssistGachaEffects;
    std::optional<MasterList<MasterAssistCharacterGachaExp>> masterAssistCharacterGachaExps;
    std::optional<MasterList<MasterOutGameBGM>> masterOutGameBgmList;
    std::optional<MasterList<MasterOutGameSound>> masterOutGameSoundList;
    std::optional<MasterList<MasterOutGameVoice>> masterOutGameVoiceList;
    std::optional<MasterList<MasterAssistUnlockRandomVoice>> masterAssistUnlockRandomVoiceList;
    std::optional<MasterList<MasterInGameBGM>> masterInGameBgmList;
    std::optional<MasterList<MasterInGameSound>> masterInGameSoundList;
    std::optional<MasterList<MasterInGameVoice>> masterInGameVoiceList;
    // "master_actor_ai_scripts": the rows behind its index; no list lookup hands them out.
    std::optional<MasterList<MasterActorAIScript>> actorAIScriptRows;
    // "master_npc_auto_stamps": the rows behind its index; no list lookup hands them out.
    std::optional<MasterList<MasterNpcAutoStamp>> npcAutoStampRows;
    std::optional<MasterList<MasterHomeBanner>> masterHomeBanners;
    std::optional<MasterList<MasterStaminaRecover>> masterStaminaRecovers;
    std::optional<MasterList<MasterAppSetting>> masterAppSettings;
    std::optional<MasterList<MasterWebViewURL>> masterWebViewURLList;
    std::optional<MasterList<MasterChanceLottery>> masterChanceLotteries;
    std::optional<MasterList<MasterChanceLotteryExchange>> masterChanceLotteryExchanges;
    std::optional<MasterList<MasterChanceLotteryGacha>> masterChanceLotteryGachas;
    std::optional<MasterList<MasterChanceLotteryGachaPremium>> masterChanceLotteryGachaPremiums;
    std::optional<MasterList<MasterChanceLotteryGachaCountReward>> masterChanceLotteryGachaCountRewards;
    std::optional<MasterList<MasterEventShop>> masterEventShops;
    std::optional<MasterList<MasterEventShopSchedule>> masterEventShopSchedules;
    std::optional<MasterList<MasterEventDamageRanking>> masterEventDamageRankings;
    std::optional<MasterList<MasterEventDamageRankingReward>> masterEventDamageRankingRewards;
    std::optional<MasterList<MasterEventDamageRankingStatusEffect>> masterEventDamageRankingStatusEffects;
    std::optional<MasterList<MasterProfileIcon>> masterMasterProfileIcons;
    std::optional<MasterList<MasterProfileIconFrame>> masterMasterProfileIconFrames;
    std::optional<MasterList<MasterMyRoomFurniture>> masterMyRoomFurnitures;
    std::optional<MasterList<MasterVersions>> masterVersions;

    // Indexes, in the order the load builds them.
    MasterDictionary<int, MasterTapItem> masterTapItemsById;
    MasterDictionary<SkillDefs::Kind, MasterSkill> skillsByKind;
    std::unordered_map<int, int> masterRecoveryValuesById;
    MasterGroups<int, MasterDropItemLottery> masterDropItemLotteriesByLotteryId;
    MasterDictionary<int, MasterSkillEffect> masterDataSkillEffectsById;
    MasterDictionary<std::pair<SkillDefs::Kind, int>, MasterSkillEffect>
        masterDataSkillMainEffectsByKindAndLevel;
    MasterDictionary<int, MasterEnemy> masterDataEnemiesById;
    MasterDictionary<int, MasterCharacter> masterCharacterByCharacterID;
    MasterDictionary<int, MasterInGamePlayerLevel> masterDataInGamePlayerLevelsByLevel;
    MasterDictionary<int, MasterEnemyRace> masterEnemyRaceDictionary;
    MasterDictionary<int, MasterBuffSkillEffectMode> masterBuffSkillEffectModeDictionary;
    MasterDictionary<std::pair<int, int>, MasterEquipmentRarityBuffSkill>
        equipmentRarityBuffSkillsByEquipmentIdAndRarity;
    MasterDictionary<int, MasterEquipment> masterEquipmentByWeaponID;
    MasterDictionary<int, MasterEnemyAttack> enemyAttacksById;
    MasterDictionary<EnemyDefs::Kind, MasterBossEnemy> masterBossEnemyByKind;
    MasterGroups<int, MasterTapItemLottery> masterTapItemLotteriesByTapItemLotteryId;
    MasterDictionary<MasterInGameCommon::CommonParameter, MasterInGameCommon> masterInGameCommonsByKind;
    MasterDictionary<EnemyObjectDefs::KnockbackType, MasterKnockback> masterKnockbacksByType;
    MasterGroups<int, MasterQuestAreaResource> masterQuestAreaResourcesByQuestId;
    MasterGroups<InGameBuffDefs::Kind, MasterInGameBuffEffectSet> masterInGameBuffEffectSetsByBuffId;
    MasterDictionary<std::pair<int, int>, MasterAssistCharacterEvolutionBuffSkill>
        assistEvolutionBuffSkillsByCharacterIdAndAwakening;
    MasterDictionary<InGameVoiceKey, MasterInGameVoice> masterInGameVoicesByCharacterIdAndTiming;
    // group_no to its script lines in table order; a group without lines has no entry.
    MasterGroups<int, MasterActorAIScript> masterActorAIScriptDict;
    MasterDictionary<int, MasterNpcAutoStamp> masterNpcAutoStampDict;
};

// A key of an index as text, for messages: "5", "(5, 2)", "(5, 11, 3)".
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return std::to_string(static_cast<long long>(key));
    } else if constexpr (std::is_same_v<Key, InGameVoiceKey>) {
        return "(" + KeyText(key.characterId) + ", " + KeyText(key.timing) + ", " + KeyText(key.stampId) +
               ")";
    } else if constexpr (requires {
                             key.first;
                             key.second;
                         }) {
        return "(" + KeyText(key.first) + ", " + KeyText(key.second) + ")";
    } else {
        return std::to_string(key);
    }
}

}  // namespace KorvoMasterData
