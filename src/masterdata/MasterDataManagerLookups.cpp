#include <string>

#include "core/errors/StandardErrors.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataTables.h"

using namespace KorvoMasterData;
using KorvoAudioDefinition::AudioManagerDefs::InGameVoicePlayTiming;

namespace {

template <class Row>
const MasterList<Row>* ListOf(const std::optional<MasterList<Row>>& list) {
    return list ? &*list : nullptr;
}

// The row under the key; KeyNotFoundException naming the index and the key when there is none.
template <class Key, class Row>
const Row& Get(const MasterDictionary<Key, Row>& dictionary, const Key& key, const char* index) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end())
        throw KeyNotFoundException("MasterDataManager: " + std::string(index) + " has no key " +
                                   KeyText(key));
    return *found->second;
}

// The row under the key, or null.
template <class Key, class Row>
const Row* Find(const MasterDictionary<Key, Row>& dictionary, const Key& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : found->second;
}

// A copy of the key's group; empty for a key without rows.
template <class Key, class Row>
std::vector<const Row*> GroupCopy(const MasterGroups<Key, Row>& groups, const Key& key) {
    const auto found = groups.find(key);
    return found == groups.end() ? std::vector<const Row*>{} : found->second;
}

}  // namespace

const MasterSkill* MasterDataManager::GetSkill(SkillDefs::Kind kind, bool allowNull) const {
    if (allowNull) return Find(Tables().skillsByKind, kind);
    return &Get(Tables().skillsByKind, kind, "skillsByKind");
}

const MasterSkillEffect& MasterDataManager::GetSkillMainEffect(SkillDefs::Kind kind, int level) const {
    return Get(Tables().masterDataSkillMainEffectsByKindAndLevel, std::pair(kind, level),
               "masterDataSkillMainEffectsByKindAndLevel");
}

const MasterEnemy& MasterDataManager::GetEnemy(int id) const {
    return Get(Tables().masterDataEnemiesById, id, "masterDataEnemiesById");
}

const MasterCharacter* MasterDataManager::GetCharacter(int characterId) const {
    return Find(Tables().masterCharacterByCharacterID, characterId);
}

const MasterInGamePlayerLevel& MasterDataManager::GetInGamePlayerLevel(int level) const {
    return Get(Tables().masterDataInGamePlayerLevelsByLevel, level, "masterDataInGamePlayerLevelsByLevel");
}

const MasterDictionary<int, MasterInGamePlayerLevel>& MasterDataManager::GetInGamePlayerLevelsByLevel()
    const {
    return Tables().masterDataInGamePlayerLevelsByLevel;
}

const MasterDictionary<int, MasterEnemyRace>& MasterDataManager::GetEnemyRaceDictionary() const {
    return Tables().masterEnemyRaceDictionary;
}

const MasterTapItem& MasterDataManager::GetTapItem(int id) const {
    return Get(Tables().masterTapItemsById, id, "masterTapItemsById");
}

const MasterEquipmentRarityBuffSkill& MasterDataManager::GetMasterEquipmentRarityBuffSkill(int equipmentId,
                                                                                           int rarity) const {
    return Get(Tables().equipmentRarityBuffSkillsByEquipmentIdAndRarity, std::pair(equipmentId, rarity),
               "equipmentRarityBuffSkillsByEquipmentIdAndRarity");
}

const MasterBuffSkillEffectMode& MasterDataManager::GetBuffSkillEffectMode(int id) const {
    return Get(Tables().masterBuffSkillEffectModeDictionary, id, "masterBuffSkillEffectModeDictionary");
}

const MasterEquipment* MasterDataManager::GetEquipmentByWeaponID(int weaponId) const {
    return Find(Tables().masterEquipmentByWeaponID, weaponId);
}

const MasterEnemyAttack& MasterDataManager::GetEnemyAttack(int id) const {
    return Get(Tables().enemyAttacksById, id, "enemyAttacksById");
}

const MasterBossEnemy* MasterDataManager::GetMasterBossEnemy(EnemyDefs::Kind kind) const {
    return Find(Tables().masterBossEnemyByKind, kind);
}

std::vector<const MasterTapItemLottery*> MasterDataManager::GetTapItemLotteries(int tapItemLotteryId) const {
    return GroupCopy(Tables().masterTapItemLotteriesByTapItemLotteryId, tapItemLotteryId);
}

template <class CommonParameter>
requires std::is_enum_v<CommonParameter>
const MasterInGameCommon& MasterDataManager::GetMasterInGameCommon(CommonParameter kind) const {
    return Get(Tables().masterInGameCommonsByKind, kind, "masterInGameCommonsByKind");
}

template <class CommonParameter>
requires std::is_enum_v<CommonParameter>
bool MasterDataManager::HasMasterInGameCommon(CommonParameter kind) const {
    return Tables().masterInGameCommonsByKind.contains(kind);
}

template const MasterInGameCommon& MasterDataManager::GetMasterInGameCommon(
    MasterInGameCommon::CommonParameter) const;
template bool MasterDataManager::HasMasterInGameCommon(MasterInGameCommon::CommonParameter) const;

const MasterKnockback& MasterDataManager::GetMasterKnockback(EnemyObjectDefs::KnockbackType type) const {
    return Get(Tables().masterKnockbacksByType, type, "masterKnockbacksByType");
}

std::vector<const MasterQuestAreaResource*> MasterDataManager::GetMasterQuestAreaResources(
    int questId) const {
    return GroupCopy(Tables().masterQuestAreaResourcesByQuestId, questId);
}

std::vector<const MasterDropItemLottery*> MasterDataManager::GetMasterDropItemLotteries(int lotteryId) const {
    return GroupCopy(Tables().masterDropItemLotteriesByLotteryId, lotteryId);
}

const std::unordered_map<int, int>& MasterDataManager::GetRecoveryHpItemDictionary() const {
    return Tables().masterRecoveryValuesById;
}

std::vector<const MasterInGameBuffEffectSet*> MasterDataManager::GetMasterInGameBuffEffectSetsByBuffId(
    InGameBuffDefs::Kind kind) const {
    return GroupCopy(Tables().masterInGameBuffEffectSetsByBuffId, kind);
}

const MasterAssistCharacterEvolutionBuffSkill* MasterDataManager::GetMasterAssistCharacterEvolutionBuffSkill(
    int characterId, int awakening) const {
    return Find(Tables().assistEvolutionBuffSkillsByCharacterIdAndAwakening,
                std::pair(characterId, awakening));
}

const MasterInGameVoice* MasterDataManager::GetMasterInGameVoice(int characterId,
                                                                 InGameVoicePlayTiming timing) const {
    return Find(Tables().masterInGameVoicesByCharacterIdAndTiming,
                InGameVoiceKey{characterId, timing, InGameStampDefs::Id::None});
}

const MasterInGameVoice* MasterDataManager::GetMasterInGameStampVoice(int characterId,
                                                                      InGameStampDefs::Id stampId) const {
    return Find(Tables().masterInGameVoicesByCharacterIdAndTiming,
                InGameVoiceKey{characterId, InGameVoicePlayTiming::Stamp, stampId});
}

const std::vector<const MasterActorAIScript*>* MasterDataManager::GetActorAIScript(int targetGroupNo) const {
    const auto& scripts = Tables().masterActorAIScriptDict;
    const auto found = scripts.find(targetGroupNo);
    return found == scripts.end() ? nullptr : &found->second;
}

const MasterNpcAutoStamp* MasterDataManager::GetNpcAutoStamp(int autoStampTimingId) const {
    return Find(Tables().masterNpcAutoStampDict, autoStampTimingId);
}

const MasterList<MasterWebViewURL>* MasterDataManager::GetMasterWebViewURLList(bool) const {
    return ListOf(Tables().masterWebViewURLList);
}

// List lookups.

const MasterList<MasterAppCommon>* MasterDataManager::GetAppCommons() const {
    return ListOf(Tables().masterAppCommons);
}

const MasterList<MasterPlayerRank>* MasterDataManager::GetPlayerRanks() const {
    return ListOf(Tables().masterDataPlayerRanks);
}

const MasterList<MasterDebugUser>* MasterDataManager::GetDebugUsers() const {
    return ListOf(Tables().masterDebugUsers);
}

const MasterList<MasterFeatureType>* MasterDataManager::GetFeatureTypes() const {
    return ListOf(Tables().masterFeatureTypes);
}

const MasterList<MasterFeatureOpenCondition>* MasterDataManager::GetFeatureOpenConditions() const {
    return ListOf(Tables().masterFeatureOpenCondition);
}

const MasterList<MasterOutGameBGM>* MasterDataManager::GetMasterOutGameBgmList() const {
    return ListOf(Tables().masterOutGameBgmList);
}

const MasterList<MasterOutGameSound>* MasterDataManager::GetMasterOutGameSoundList() const {
    return ListOf(Tables().masterOutGameSoundList);
}

const MasterList<MasterOutGameVoice>* MasterDataManager::GetMasterOutGameVoiceList() const {
    return ListOf(Tables().masterOutGameVoiceList);
}

const MasterList<MasterInGameBGM>* MasterDataManager::GetMasterInGameBgmList() const {
    return ListOf(Tables().masterInGameBgmList);
}

const MasterList<MasterInGameSound>* MasterDataManager::GetMasterInGameSoundList() const {
    return ListOf(Tables().masterInGameSoundList);
}

const MasterList<MasterInGameVoice>* MasterDataManager::GetMasterInGameVoiceList() const {
    return ListOf(Tables().masterInGameVoiceList);
}

const MasterList<MasterHomeBanner>* MasterDataManager::GetMasterHomeBanners() const {
    return ListOf(Tables().masterHomeBanners);
}

const MasterList<MasterStaminaRecover>* MasterDataManager::GetMasterStaminaRecovers() const {
    return ListOf(Tables().masterStaminaRecovers);
}

const MasterList<MasterAppSetting>* MasterDataManager::GetMasterAppSettings() const {
    return ListOf(Tables().masterAppSettings);
}

const MasterList<MasterProfileIcon>* MasterDataManager::GetMasterProfileIcons() const {
    return ListOf(Tables().masterMasterProfileIcons);
}

const MasterList<MasterProfileIconFrame>* MasterDataManager::GetMasterProfileIconFrames() const {
    return ListOf(Tables().masterMasterProfileIconFrames);
}

const MasterList<MasterMyRoomFurniture>* MasterDataManager::GetMasterMyRoomFurnitures() const {
    return ListOf(Tables().masterMyRoomFurnitures);
}

const MasterList<MasterTapSkill>* MasterDataManager::GetTapSkills() const {
    return ListOf(Tables().masterDataTapSkills);
}

const MasterList<MasterBuffSkillObject>* MasterDataManager::GetBuffSkillObjects() const {
    return ListOf(Tables().masterBuffSkillObjects);
}

const MasterList<MasterSkill>* MasterDataManager::GetSkills() const {
    return ListOf(Tables().masterDataSkills);
}

const MasterList<MasterBurstAttack>* MasterDataManager::GetMasterBurstAttacks() const {
    return ListOf(Tables().masterBurstAttacks);
}

const MasterList<MasterSkillEffect>* MasterDataManager::GetSkillEffects() const {
    return ListOf(Tables().masterDataSkillEffects);
}

const MasterList<MasterEnemy>* MasterDataManager::GetEnemies() const {
    return ListOf(Tables().masterDataEnemies);
}

const MasterList<MasterInGamePlayerLevel>* MasterDataManager::GetInGamePlayerLevels() const {
    return ListOf(Tables().masterDataInGamePlayerLevels);
}

const MasterList<MasterBuffSkillEffectMode>* MasterDataManager::GetBuffSkillEffectModes() const {
    return ListOf(Tables().masterBuffSKillEffectModes);
}

const MasterList<MasterBuffSkill>* MasterDataManager::GetBuffSkill() const {
    return ListOf(Tables().masterOutgameBuffSkills);
}

const MasterList<MasterEnemyAttack>* MasterDataManager::GetEnemyAttacks() const {
    return ListOf(Tables().masterEnemyAttacks);
}

const MasterList<MasterEnemyShieldLevel>* MasterDataManager::GetEnemyShieldLevels() const {
    return ListOf(Tables().masterEnemyShieldLevels);
}

const MasterList<MasterEnemyShieldDamageRate>* MasterDataManager::GetEnemyShieldDamageRates() const {
    return ListOf(Tables().masterEnemyShieldDamageRates);
}

const MasterList<MasterInGameCommon>* MasterDataManager::GetMasterInGameCommons() const {
    return ListOf(Tables().masterInGameCommons);
}

const MasterList<MasterKnockback>* MasterDataManager::GetMasterKnockbacks() const {
    return ListOf(Tables().masterKnockbacks);
}

const MasterList<MasterPlayerDamageType>* MasterDataManager::GetMasterPlayerDamageTypes() const {
    return ListOf(Tables().masterPlayerDamageTypes);
}

const MasterList<MasterEnemyDamageType>* MasterDataManager::GetMasterEnemyDamageTypes() const {
    return ListOf(Tables().masterEnemyDamageTypes);
}

const MasterList<MasterEnemyBlowupParam>* MasterDataManager::GetMasterEnemyBlowupParams() const {
    return ListOf(Tables().masterEnemyBlowupParams);
}

const MasterList<MasterInGameBuff>* MasterDataManager::GetMasterInGameBuffs() const {
    return ListOf(Tables().masterInGameBuffs);
}

const MasterList<MasterInGameBuffEffectSet>* MasterDataManager::GetMasterInGameBuffEffectSets() const {
    return ListOf(Tables().masterInGameBuffEffectSets);
}

const MasterList<MasterInGameBuffEffectDetail>* MasterDataManager::GetMasterInGameBuffEffectDetails() const {
    return ListOf(Tables().masterInGameBuffEffectDetails);
}

const MasterList<MasterEventDamageRanking>* MasterDataManager::GetMasterEventDamageRankings() const {
    return ListOf(Tables().masterEventDamageRankings);
}

const MasterList<MasterEventDamageRankingReward>* MasterDataManager::GetMasterEventDamageRankingRewards()
    const {
    return ListOf(Tables().masterEventDamageRankingRewards);
}

const MasterList<MasterEventDamageRankingStatusEffect>*
MasterDataManager::GetMasterEventDamageRankingStatusEffects() const {
    return ListOf(Tables().masterEventDamageRankingStatusEffects);
}

const MasterList<MasterEnemySpawner>* MasterDataManager::GetEnemySpawners() const {
    return ListOf(Tables().masterDataEnemySpawners);
}

const MasterList<MasterTapItem>* MasterDataManager::GetTapItems() const {
    return ListOf(Tables().masterDataTapItems);
}

const MasterList<MasterDropItemLottery>* MasterDataManager::GetMasterDropItemLotteries() const {
    return ListOf(Tables().masterDropItemLotteries);
}

const MasterList<MasterExpPiece>* MasterDataManager::GetExpPieces() const {
    return ListOf(Tables().masterDataExpPieces);
}

const MasterList<MasterMapStartPosition>* MasterDataManager::GetMapStartPositions() const {
    return ListOf(Tables().masterDataMapStartPositions);
}

const MasterList<MasterMapWarpZone>* MasterDataManager::GetMapWarpZones() const {
    return ListOf(Tables().masterDataMapWarpZones);
}

const MasterList<MasterSupportSkillItemPlacement>* MasterDataManager::GetSupportSkillItemPlacements() const {
    return ListOf(Tables().masterDataSupportSkillItemPlasments);
}

const MasterList<MasterSupportSkillItemLottery>* MasterDataManager::GetSupportSkillItemLotteries() const {
    return ListOf(Tables().masterDataSupportSkillItemLotteies);
}

const MasterList<MasterCoinItemPlacement>* MasterDataManager::GetCoinItemPlacements() const {
    return ListOf(Tables().masterDataCoinItemPlacements);
}

const MasterList<MasterHealItemPlacement>* MasterDataManager::GetHealItemPlacements() const {
    return ListOf(Tables().masterDataHealItemPlacements);
}

const MasterList<MasterStrongEnemy>* MasterDataManager::GetStrongEnemies() const {
    return ListOf(Tables().masterDataStrongEnemies);
}

const MasterList<MasterAdjustBattleBalance>* MasterDataManager::GetAdjustBattleBalances() const {
    return ListOf(Tables().masterDataAdjustBattleBalances);
}

const MasterList<MasterQuest>* MasterDataManager::GetQuestList() const {
    return ListOf(Tables().masterDataQuestList);
}

const MasterList<MasterQuestReward>* MasterDataManager::GetQuestRewardList() const {
    return ListOf(Tables().masterDataQuestRewardList);
}

const MasterList<MasterQuestSchedule>* MasterDataManager::GetQuestScheduleList() const {
    return ListOf(Tables().masterQuestScheduleList);
}

const MasterList<MasterQuestBoost>* MasterDataManager::GetQuestBoostList() const {
    return ListOf(Tables().masterQuestBoostList);
}

const MasterList<MasterTapItemLottery>* MasterDataManager::GetTapItemLotteries() const {
    return ListOf(Tables().masterTapItemLotteries);
}

const MasterList<MasterQuestAreaResource>* MasterDataManager::GetMasterQuestAreaResources() const {
    return ListOf(Tables().masterQuestAreaResources);
}

const MasterList<MasterDifficultyLevel>* MasterDataManager::GetMasterDifficultyLevels() const {
    return ListOf(Tables().masterDifficultyLevels);
}

const MasterList<MasterBreakableObjectSpawner>* MasterDataManager::GetMasterBreakableObjectSpawners() const {
    return ListOf(Tables().masterBreakableObjectSpawners);
}

const MasterList<MasterMapLight>* MasterDataManager::GetMasterMapLights() const {
    return ListOf(Tables().masterMapLights);
}

const MasterList<MasterBotUser>* MasterDataManager::GetBotUsers() const {
    return ListOf(Tables().masterBotUsers);
}

const MasterList<MasterBotEquipment>* MasterDataManager::GetBotEquipments() const {
    return ListOf(Tables().masterBotEquipments);
}

const MasterList<MasterBotTreasure>* MasterDataManager::GetBotTreasures() const {
    return ListOf(Tables().masterBotTreasures);
}

const MasterList<MasterQuestBot>* MasterDataManager::GetQuestBots() const {
    return ListOf(Tables().masterQuestBots);
}

const MasterList<MasterCharacter>* MasterDataManager::GetCharacters() const {
    return ListOf(Tables().masterDataCharacters);
}

const MasterList<MasterClassType>* MasterDataManager::GetClassType() const {
    return ListOf(Tables().masterClassTypes);
}

const MasterList<MasterCharacterLevelBuffSkill>* MasterDataManager::GetCharacterLevelBuffSkill() const {
    return ListOf(Tables().masterCharacterLevelBuffSkills);
}

const MasterList<MasterCharacterLevel>* MasterDataManager::GetCharacterLevel() const {
    return ListOf(Tables().masterCharacterLevels);
}

const MasterList<MasterCharacterLevelMaterial>* MasterDataManager::GetCharacterLevelMaterial() const {
    return ListOf(Tables().masterCharacterLevelMaterials);
}

const MasterList<MasterCharacterLevelStatus>* MasterDataManager::GetCharacterLevelStatuses() const {
    return ListOf(Tables().masterCharacterLevelStatuses);
}

const MasterList<MasterCharacterStandingSpineOffset>*
MasterDataManager::GetMasterCharacterStandingSpineOffsets() const {
    return ListOf(Tables().masterCharacterStandingSpineOffsets);
}

const MasterList<MasterCharacterEvolution>* MasterDataManager::GetCharacterEvolution() const {
    return ListOf(Tables().masterCharacterEvolutions);
}

const MasterList<MasterCharacterEvolutionBuffSkill>* MasterDataManager::GetCharacterEvolutionBuffSkill()
    const {
    return ListOf(Tables().masterCharacterEvolutionBuffSkills);
}

const MasterList<MasterEquipmentRarityBuffSkill>* MasterDataManager::GetMasterEquipmentRarityBuffSkills()
    const {
    return ListOf(Tables().masterEquipmentRarityBuffSkills);
}

const MasterList<MasterTreasureBuffSkill>* MasterDataManager::GetMasterTreasureBuffSkills() const {
    return ListOf(Tables().masterTreasureBuffSkills);
}

const MasterList<MasterEquipment>* MasterDataManager::GetEquipment() const {
    return ListOf(Tables().masterEquipments);
}

const MasterList<MasterEquipmentSynthesis>* MasterDataManager::GetEquipmentSyntheses() const {
    return ListOf(Tables().masterEquipmentSyntheses);
}

const MasterList<MasterEquipmentLevel>* MasterDataManager::GetEquipmentLevels() const {
    return ListOf(Tables().masterEquipmentLevels);
}

const MasterList<MasterEquipmentLevelStatus>* MasterDataManager::GetEquipmentLevelStatuses() const {
    return ListOf(Tables().masterEquipmentLevelStatuses);
}

const MasterList<MasterEquipmentRarityLimit>* MasterDataManager::GetEquipmentRarityLimits() const {
    return ListOf(Tables().masterEquipmentRarityLimits);
}

const MasterList<MasterEquipmentGradeDown>* MasterDataManager::GetEquipmentGradeDowns() const {
    return ListOf(Tables().masterEquipmentGradeDowns);
}

const MasterList<MasterEquipmentType>* MasterDataManager::GetEquipmentTypes() const {
    return ListOf(Tables().masterEquipmentTypes);
}

const MasterList<MasterArmorseries>* MasterDataManager::GetArmorSeries() const {
    return ListOf(Tables().masterArmorseries);
}

const MasterList<MasterEquipmentResonanceBattlePower>* MasterDataManager::GetEquipmentResonanceBattlePowers()
    const {
    return ListOf(Tables().masterEquipmentResonanceBattlePowers);
}

const MasterList<MasterItem>* MasterDataManager::GetItemData() const {
    return ListOf(Tables().masterItem);
}

const MasterList<MasterItem>* MasterDataManager::GetSelectBoxDetailData() const {
    return ListOf(Tables().masterItem);
}

const MasterList<MasterItemUse>* MasterDataManager::GetItemUses() const {
    return ListOf(Tables().masterItemUses);
}

const MasterList<MasterSelectBoxDetail>* MasterDataManager::GetSelectBoxDetails() const {
    return ListOf(Tables().masterSelectBoxDetails);
}

const MasterList<MasterRandomItem>* MasterDataManager::GetMasterRandomItems() const {
    return ListOf(Tables().masterRandomItems);
}

const MasterList<MasterRandomItemDetail>* MasterDataManager::GetMasterRandomItemDetails() const {
    return ListOf(Tables().masterRandomItemDetails);
}

const MasterList<MasterTreasure>* MasterDataManager::GetMasterTreasures() const {
    return ListOf(Tables().masterTreasures);
}

const MasterList<MasterTreasureSell>* MasterDataManager::GetMasterTreasureSells() const {
    return ListOf(Tables().masterTreasureSells);
}

const MasterList<MasterTreasureRarity>* MasterDataManager::GetMasterTreasureRarities() const {
    return ListOf(Tables().masterTreasureRarities);
}

const MasterList<MasterNftRankExp>* MasterDataManager::GetMasterNftRankExps() const {
    return ListOf(Tables().masterNftRankExps);
}

const MasterList<MasterNftRank>* MasterDataManager::GetMasterNftRanks() const {
    return ListOf(Tables().masterNftRanks);
}

const MasterList<MasterStakingLevel>* MasterDataManager::GetMasterStakingLevels() const {
    return ListOf(Tables().masterStakingLevels);
}

const MasterList<MasterNftStakingWeeklyReward>* MasterDataManager::GetMasterNftStakingWeeklyRewards() const {
    return ListOf(Tables().masterNftStakingWeeklyRewards);
}

const MasterList<MasterAssistCharacter>* MasterDataManager::GetMasterAssistCharacter() const {
    return ListOf(Tables().masterAssistCharacter);
}

const MasterList<MasterAssistCharacterLevel>* MasterDataManager::GetMasterAssistCharacterLevel() const {
    return ListOf(Tables().masterAssistCharacterLevel);
}

const MasterList<MasterAssistCharacterLevelMaterial>* MasterDataManager::GetMasterAssistCharacterMaterial()
    const {
    return ListOf(Tables().masterAssistCharacterLevelMaterial);
}

const MasterList<MasterAssistCharacterLevelStatus>* MasterDataManager::GetMasterAssistCharacterLevelStatus()
    const {
    return ListOf(Tables().masterAssistCharacterLevelStatus);
}

const MasterList<MasterAssistCharacterEvolutionBuffSkill>*
MasterDataManager::GetMasterAssistCharacterEvolutionBuffSkills() const {
    return ListOf(Tables().masterAssistEvolutionBuffSkills);
}

const MasterList<MasterAssistCharacterStandingSpineOffset>*
MasterDataManager::GetMasterAssistCharacterStandingSpineOffsets() const {
    return ListOf(Tables().masterAssistCharacterStandingSpineOffsets);
}

const MasterList<MasterAssistCharacterEvolution>* MasterDataManager::GetMasterAssistCharacterEvolution()
    const {
    return ListOf(Tables().masterAssistEvolution);
}

const MasterList<MasterAssistCharacterGachaExp>* MasterDataManager::GetMasterAssistCharacterGachaExps()
    const {
    return ListOf(Tables().masterAssistCharacterGachaExps);
}

const MasterList<MasterAssistUnlockRandomVoice>* MasterDataManager::GetMasterAssistUnlockRandomVoiceList()
    const {
    return ListOf(Tables().masterAssistUnlockRandomVoiceList);
}

const MasterList<MasterProduct>* MasterDataManager::GetProducts() const {
    return ListOf(Tables().masterProducts);
}

const MasterList<MasterProductRewardItem>* MasterDataManager::GetProductRewardItem() const {
    return ListOf(Tables().masterProductRewardItems);
}

const MasterList<MasterProductCategory>* MasterDataManager::GetProductCategory() const {
    return ListOf(Tables().masterProductCategories);
}

const MasterList<MasterShopType>* MasterDataManager::GetShopType() const {
    return ListOf(Tables().masterShopTypes);
}

const MasterList<MasterShop>* MasterDataManager::GetShops() const {
    return ListOf(Tables().masterShops);
}

const MasterList<MasterShopDetail>* MasterDataManager::GetShopDetails() const {
    return ListOf(Tables().masterShopDetails);
}

const MasterList<MasterShopDetailReward>* MasterDataManager::GetShopDetailRewards() const {
    return ListOf(Tables().masterShopDetailRewards);
}

const MasterList<MasterDailyShopDetail>* MasterDataManager::GetDailyShopDetails() const {
    return ListOf(Tables().masterDailyShopDetails);
}

const MasterList<MasterMonthlyPass>* MasterDataManager::GetMasterMonthlyPass() const {
    return ListOf(Tables().masterMonthlyPasses);
}

const MasterList<MasterSalesBuyCountReward>* MasterDataManager::GetMasterSalesBuyCountReward() const {
    return ListOf(Tables().masterSalesBuyCountRewards);
}

const MasterList<MasterProductChapterPack>* MasterDataManager::GetMasterProductChapterPack() const {
    return ListOf(Tables().masterProductChapterPacks);
}

const MasterList<MasterGachaButton>* MasterDataManager::GetMasterGachaButtons() const {
    return ListOf(Tables().masterGachaButtons);
}

const MasterList<MasterGacha>* MasterDataManager::GetGacha() const {
    return ListOf(Tables().masterGachas);
}

const MasterList<MasterGachaRate>* MasterDataManager::GetGachaRates() const {
    return ListOf(Tables().masterGachaRates);
}

const MasterList<MasterGachaResource>* MasterDataManager::GetGachaResource() const {
    return ListOf(Tables().masterGachaResources);
}

const MasterList<MasterGachaType>* MasterDataManager::GetGachaTypes() const {
    return ListOf(Tables().masterGachaTypes);
}

const MasterList<MasterMission>* MasterDataManager::GetMissions() const {
    return ListOf(Tables().masterMissions);
}

const MasterList<MasterMissionGroup>* MasterDataManager::GetMasterMissionGroups() const {
    return ListOf(Tables().masterMissionGroups);
}

const MasterList<MasterMissionChallenge>* MasterDataManager::GetMissionChallenges() const {
    return ListOf(Tables().masterMissionChallenges);
}

const MasterList<MasterMissionReward>* MasterDataManager::GetMasterMissionRewards() const {
    return ListOf(Tables().masterMissionRewards);
}

const MasterList<MasterExpedition>* MasterDataManager::GetMasterExpeditions() const {
    return ListOf(Tables().masterExpeditions);
}

const MasterList<MasterExpeditionReward>* MasterDataManager::GetMasterExpeditionRewards() const {
    return ListOf(Tables().masterExpeditionRewards);
}

const MasterList<MasterExpeditionQuickReward>* MasterDataManager::GetMasterExpeditionQuickRewards() const {
    return ListOf(Tables().masterExpeditionQuickRewards);
}

const MasterList<MasterExpeditionTimeSaving>* MasterDataManager::GetMasterExpeditionTimeSaving() const {
    return ListOf(Tables().masterExpeditionTimeSaving);
}

const MasterList<MasterExpeditionClearQuest>* MasterDataManager::GetMasterExpeditionClearQuest() const {
    return ListOf(Tables().masterExpeditionClearQuests);
}

const MasterList<MasterLoginBonus>* MasterDataManager::GetMasterLoginBonuses() const {
    return ListOf(Tables().masterLoginBonuses);
}

const MasterList<MasterLoginBonusCondition>* MasterDataManager::GetMasterLoginBonusConditions() const {
    return ListOf(Tables().masterLoginBonusConditions);
}

const MasterList<MasterLoginBonusDetail>* MasterDataManager::GetMasterLoginBonusDetails() const {
    return ListOf(Tables().masterLoginBonusDetails);
}

const MasterList<MasterLoginBonusReward>* MasterDataManager::GetMasterLoginBonusRewards() const {
    return ListOf(Tables().masterLoginBonusRewards);
}

const MasterList<MasterTotalLoginBonus>* MasterDataManager::GetMasterTotalLoginBonuses() const {
    return ListOf(Tables().masterTotalLoginBonuses);
}

const MasterList<MasterTotalLoginReward>* MasterDataManager::GetMasterTotalLoginRewards() const {
    return ListOf(Tables().masterTotalLoginRewards);
}

const MasterList<MasterTreasureGacha>* MasterDataManager::GetMasterTreasureGachas() const {
    return ListOf(Tables().masterTreasureGachas);
}

const MasterList<MasterRankUpPassProduct>* MasterDataManager::GetMasterRankUpPassProducts() const {
    return ListOf(Tables().masterRankUpPassProducts);
}

const MasterList<MasterRankUpPassReward>* MasterDataManager::GetMasterRankUpPassRewards() const {
    return ListOf(Tables().masterRankUpPassRewards);
}

const MasterList<MasterRankUpPassStage>* MasterDataManager::GetMasterRankUpPassStages() const {
    return ListOf(Tables().masterRankUpPassStages);
}

const MasterList<MasterPeriodChangeStoreTotalReward>*
MasterDataManager::GetMasterPeriodChangeStoreTotalReward() const {
    return ListOf(Tables().masterPeriodChangeStoreTotalReward);
}

const MasterList<MasterMissionPass>* MasterDataManager::GetMasterMissionPasses() const {
    return ListOf(Tables().masterMissionPasses);
}

const MasterList<MasterMissionPassPoint>* MasterDataManager::GetMasterMissionPassPoints() const {
    return ListOf(Tables().masterMissionPassPoints);
}

const MasterList<MasterMissionPassProduct>* MasterDataManager::GetMasterMissionPassProducts() const {
    return ListOf(Tables().masterMissionPassProducts);
}

const MasterList<MasterMissionPassReward>* MasterDataManager::GetMasterMissionPassRewards() const {
    return ListOf(Tables().masterMissionPassRewards);
}

const MasterList<MasterMissionPassStage>* MasterDataManager::GetMasterMissionPassStages() const {
    return ListOf(Tables().masterMissionPassStages);
}

const MasterList<MasterMissionPassTier>* MasterDataManager::GetMasterMissionPassTiers() const {
    return ListOf(Tables().masterMissionPassTiers);
}

const MasterList<MasterAssistGachaEffect>* MasterDataManager::GetMasterAssistGachaEffects() const {
    return ListOf(Tables().masterAssistGachaEffects);
}

const MasterList<MasterChanceLottery>* MasterDataManager::GetMasterChanceLotteries() const {
    return ListOf(Tables().masterChanceLotteries);
}

const MasterList<MasterChanceLotteryExchange>* MasterDataManager::GetMasterChanceLotteryExchanges() const {
    return ListOf(Tables().masterChanceLotteryExchanges);
}

const MasterList<MasterChanceLotteryGacha>* MasterDataManager::GetMasterChanceLotteryGachas() const {
    return ListOf(Tables().masterChanceLotteryGachas);
}

const MasterList<MasterChanceLotteryGachaPremium>* MasterDataManager::GetMasterChanceLotteryGachaPremiums()
    const {
    return ListOf(Tables().masterChanceLotteryGachaPremiums);
}

const MasterList<MasterChanceLotteryGachaCountReward>*
MasterDataManager::GetMasterChanceLotteryGachaCountRewards() const {
    return ListOf(Tables().masterChanceLotteryGachaCountRewards);
}

const MasterList<MasterEventShop>* MasterDataManager::GetMasterEventShops() const {
    return ListOf(Tables().masterEventShops);
}

const MasterList<MasterEventShopSchedule>* MasterDataManager::GetMasterEventShopSchedules() const {
    return ListOf(Tables().masterEventShopSchedules);
}
