#pragma once
// The scene manager that holds every master table in memory for the life of the process: one load
// at start-up (InitializeAsync) reads all tables of the master-data database in a fixed order, builds
// the indexes the lookups serve and lets the row classes derive their own values; afterwards every
// subsystem reads master data through the lookups below. It also offers the readers of the stored
// parameter forms (fixed-point rates, colon lists, pair lists), which need no loaded data.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/SingletonScenode.h"
#include "masterdata/MasterIndex.h"

namespace engine {
template <class T>
class Task;
}

namespace Orvex {
class LocalDatabaseManager;
struct LocalDatabaseOptions;
}  // namespace Orvex

namespace Skill {
enum class Kind : int;
}
namespace Enemy {
enum class Kind : int;
}
namespace EnemyObject {
enum class KnockbackType : int;
}
namespace InGameBuff {
enum class Kind : int;
}
namespace InGameStamp {
enum class Id : std::uint8_t;
}
namespace KorvoAudioDefinition::AudioManager {
enum class InGameVoicePlayTiming : int;
}

namespace KorvoMasterData {
struct MasterDataTables;
class MasterAppCommon;
class MasterEnemySpawner;
class MasterTapItem;
class MasterTapSkill;
class MasterBuffSkillObject;
class MasterSkill;
class MasterBurstAttack;
class MasterRecoveryHpItem;
class MasterDropItemLottery;
class MasterSkillEffect;
class MasterEnemy;
class MasterCharacter;
class MasterClassType;
class MasterInGamePlayerLevel;
class MasterPlayerRank;
class MasterExpPiece;
class MasterMapStartPosition;
class MasterMapWarpZone;
class MasterSupportSkillItemPlacement;
class MasterSupportSkillItemLottery;
class MasterCoinItemPlacement;
class MasterHealItemPlacement;
class MasterStrongEnemy;
class MasterEnemyRace;
class MasterAdjustBattleBalance;
class MasterQuest;
class MasterQuestReward;
class MasterQuestSchedule;
class MasterQuestBoost;
class MasterCharacterLevelBuffSkill;
class MasterBuffSkillEffectMode;
class MasterBuffSkill;
class MasterCharacterLevel;
class MasterCharacterLevelMaterial;
class MasterCharacterLevelStatus;
class MasterCharacterStandingSpineOffset;
class MasterCharacterEvolution;
class MasterCharacterEvolutionBuffSkill;
class MasterEquipmentRarityBuffSkill;
class MasterTreasureBuffSkill;
class MasterEquipment;
class MasterEnemyAttack;
class MasterBossEnemy;
class MasterEquipmentSynthesis;
class MasterEquipmentLevel;
class MasterEquipmentLevelStatus;
class MasterEquipmentRarityLimit;
class MasterEquipmentGradeDown;
class MasterEquipmentType;
class MasterArmorseries;
class MasterEquipmentResonanceBattlePower;
class MasterTapItemLottery;
class MasterEnemyShieldLevel;
class MasterEnemyShieldDamageRate;
class MasterProduct;
class MasterProductRewardItem;
class MasterProductCategory;
class MasterShopType;
class MasterShop;
class MasterShopDetail;
class MasterShopDetailReward;
class MasterDailyShopDetail;
class MasterMonthlyPass;
class MasterSalesBuyCountReward;
class MasterProductChapterPack;
class MasterGachaButton;
class MasterGacha;
class MasterGachaRate;
class MasterGachaResource;
class MasterGachaType;
class MasterItem;
class MasterItemUse;
class MasterSelectBoxDetail;
class MasterMission;
class MasterMissionGroup;
class MasterMissionChallenge;
class MasterMissionReward;
class MasterInGameCommon;
class MasterKnockback;
class MasterQuestAreaResource;
class MasterDifficultyLevel;
class MasterExpedition;
class MasterExpeditionReward;
class MasterExpeditionQuickReward;
class MasterExpeditionTimeSaving;
class MasterExpeditionClearQuest;
class MasterPlayerDamageType;
class MasterEnemyDamageType;
class MasterEnemyBlowupParam;
class MasterBreakableObjectSpawner;
class MasterMapLight;
class MasterRandomItem;
class MasterRandomItemDetail;
class MasterInGameBuff;
class MasterInGameBuffEffectSet;
class MasterInGameBuffEffectDetail;
class MasterLoginBonus;
class MasterLoginBonusCondition;
class MasterLoginBonusDetail;
class MasterLoginBonusReward;
class MasterTotalLoginBonus;
class MasterTotalLoginReward;
class MasterTreasure;
class MasterTreasureGacha;
class MasterTreasureSell;
class MasterTreasureRarity;
class MasterRankUpPassProduct;
class MasterRankUpPassReward;
class MasterRankUpPassStage;
class MasterNftRankExp;
class MasterNftRank;
class MasterStakingLevel;
class MasterNftStakingWeeklyReward;
class MasterDebugUser;
class MasterBotUser;
class MasterBotEquipment;
class MasterBotTreasure;
class MasterQuestBot;
class MasterFeatureType;
class MasterFeatureOpenCondition;
class MasterPeriodChangeStoreTotalReward;
class MasterMissionPass;
class MasterMissionPassPoint;
class MasterMissionPassProduct;
class MasterMissionPassReward;
class MasterMissionPassStage;
class MasterMissionPassTier;
class MasterAssistCharacter;
class MasterAssistCharacterLevel;
class MasterAssistCharacterLevelMaterial;
class MasterAssistCharacterLevelStatus;
class MasterAssistCharacterEvolutionBuffSkill;
class MasterAssistCharacterStandingSpineOffset;
class MasterAssistCharacterEvolution;
class MasterAssistGachaEffect;
class MasterAssistCharacterGachaExp;
class MasterOutGameBGM;
class MasterOutGameSound;
class MasterOutGameVoice;
class MasterAssistUnlockRandomVoice;
class MasterInGameBGM;
class MasterInGameSound;
class MasterInGameVoice;
class MasterActorAIScript;
class MasterNpcAutoStamp;
class MasterHomeBanner;
class MasterStaminaRecover;
class MasterAppSetting;
class MasterWebViewURL;
class MasterChanceLottery;
class MasterChanceLotteryExchange;
class MasterChanceLotteryGacha;
class MasterChanceLotteryGachaPremium;
class MasterChanceLotteryGachaCountReward;
class MasterEventShop;
class MasterEventShopSchedule;
class MasterEventDamageRanking;
class MasterEventDamageRankingReward;
class MasterEventDamageRankingStatusEffect;
class MasterProfileIcon;
class MasterProfileIconFrame;
class MasterMyRoomFurniture;
class MasterVersions;
}  // namespace KorvoMasterData

class MasterDataManager : public SingletonScenode<MasterDataManager> {
  public:
    enum class Status : int {
        None = 0,    // not loaded
        Setup = 1,   // loading, or the last load failed
        Stable = 2,  // loaded
    };

    template <class Row>
    using TableList = KorvoMasterData::MasterList<Row>;
    // The rows of one group of a grouped index, in table order: a new list on every call.
    template <class Row>
    using RowGroup = std::vector<const Row*>;

    MasterDataManager();
    ~MasterDataManager() override;

    // The whole load: the database file is brought up to date and opened (LocalDatabaseManager),
    // every table is read and indexed (FetchData), and the database is closed, also when a step
    // fails. An error reaches the caller and leaves the status Setup; the load may then run again,
    // replacing every list and index. The database password is the project configuration's
    // Password (loaded when it is not yet).
    engine::Task<void> InitializeAsync();
    // The same with the database options given.
    engine::Task<void> InitializeAsync(Orvex::LocalDatabaseOptions options);
    bool IsStable() const { return status == Status::Stable; }
    Status GetStatus() const { return status; }

    // Reads every table of the open database in load order into a new set of lists and indexes,
    // which replaces the current one. Lists and rows handed out earlier stay valid and unchanged:
    // the rows of a load are never released while the manager lives. A table that cannot be read,
    // a repeated key of a dictionary index or a failing row initialiser stops the load with a
    // MasterDataLoadException naming the table; the tables read before it stay in their fields.
    void FetchData();

    // The lists and indexes of the latest load (all absent or empty before the first one).
    const KorvoMasterData::MasterDataTables& Tables() const { return *loads_.back(); }

    // The first "versions" row of type "android_asset" / "masterdata"; null when there is none or
    // the table was not read.
    const KorvoMasterData::MasterVersions* GetAssetVersion() const;
    const KorvoMasterData::MasterVersions* GetMasterDataVersion() const;

    // The text without its second line: the first line feed and everything after it up to (not
    // including) the second line feed are dropped. A text without a line feed stays whole; a text
    // with one line feed loses everything from it on.
    static std::string DeleteTypeSpecificationLine(std::string_view text);

    // Keyed lookups. The ones returning a reference throw KeyNotFoundException for a key the index
    // does not hold; the ones returning a pointer give null; the grouped ones give an empty list.

    // allowNull: null for a kind without a row; otherwise KeyNotFoundException.
    const KorvoMasterData::MasterSkill* GetSkill(Skill::Kind kind, bool allowNull) const;
    // The main (not sub) effect of the kind at the level.
    const KorvoMasterData::MasterSkillEffect& GetSkillMainEffect(Skill::Kind kind, int level) const;
    const KorvoMasterData::MasterEnemy& GetEnemy(int id) const;
    const KorvoMasterData::MasterCharacter* GetCharacter(int characterId) const;
    // The party level row whose id is the level.
    const KorvoMasterData::MasterInGamePlayerLevel& GetInGamePlayerLevel(int level) const;
    const KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterInGamePlayerLevel>&
    GetInGamePlayerLevelsByLevel() const;
    const KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterEnemyRace>& GetEnemyRaceDictionary()
        const;
    const KorvoMasterData::MasterTapItem& GetTapItem(int id) const;
    const KorvoMasterData::MasterEquipmentRarityBuffSkill& GetMasterEquipmentRarityBuffSkill(
        int equipmentId, int rarity) const;
    const KorvoMasterData::MasterBuffSkillEffectMode& GetBuffSkillEffectMode(int id) const;
    // The equipment row whose id is weaponId.
    const KorvoMasterData::MasterEquipment* GetEquipmentByWeaponID(int weaponId) const;
    const KorvoMasterData::MasterEnemyAttack& GetEnemyAttack(int id) const;
    const KorvoMasterData::MasterBossEnemy* GetMasterBossEnemy(Enemy::Kind kind) const;
    RowGroup<KorvoMasterData::MasterTapItemLottery> GetTapItemLotteries(int tapItemLotteryId) const;
    // kind: a MasterInGameCommon::CommonParameter. (Templates only because that enumeration is
    // declared inside its row class, whose header includes this one.)
    template <class CommonParameter>
    requires std::is_enum_v<CommonParameter>
    const KorvoMasterData::MasterInGameCommon& GetMasterInGameCommon(CommonParameter kind) const;
    template <class CommonParameter>
    requires std::is_enum_v<CommonParameter>
    bool HasMasterInGameCommon(CommonParameter kind) const;
    const KorvoMasterData::MasterKnockback& GetMasterKnockback(EnemyObject::KnockbackType type) const;
    RowGroup<KorvoMasterData::MasterQuestAreaResource> GetMasterQuestAreaResources(int questId) const;
    RowGroup<KorvoMasterData::MasterDropItemLottery> GetMasterDropItemLotteries(int lotteryId) const;
    // Recovery-item id to its recovery_value.
    const std::unordered_map<int, int>& GetRecoveryHpItemDictionary() const;
    RowGroup<KorvoMasterData::MasterInGameBuffEffectSet> GetMasterInGameBuffEffectSetsByBuffId(
        InGameBuff::Kind kind) const;
    const KorvoMasterData::MasterAssistCharacterEvolutionBuffSkill*
    GetMasterAssistCharacterEvolutionBuffSkill(int characterId, int awakening) const;
    // The ordinary voice of the character at the timing (never a stamp voice).
    const KorvoMasterData::MasterInGameVoice* GetMasterInGameVoice(
        int characterId, KorvoAudioDefinition::AudioManager::InGameVoicePlayTiming timing) const;
    // The voice of the character for the stamp (timing Stamp).
    const KorvoMasterData::MasterInGameVoice* GetMasterInGameStampVoice(int characterId,
                                                                        InGameStamp::Id stampId) const;
    // The stored script lines of the group in table order; null for a group without lines.
    const std::vector<const KorvoMasterData::MasterActorAIScript*>* GetActorAIScript(int targetGroupNo) const;
    const KorvoMasterData::MasterNpcAutoStamp* GetNpcAutoStamp(int autoStampTimingId) const;
    // ignoreStableCheck changes nothing.
    const TableList<KorvoMasterData::MasterWebViewURL>* GetMasterWebViewURLList(bool ignoreStableCheck) const;

    // List lookups: the table's rows as loaded, shared and never copied; null when the table was not
    // read.

    // Application settings, features, profile, audio and UI.
    const TableList<KorvoMasterData::MasterAppCommon>* GetAppCommons() const;
    const TableList<KorvoMasterData::MasterPlayerRank>* GetPlayerRanks() const;
    const TableList<KorvoMasterData::MasterDebugUser>* GetDebugUsers() const;
    const TableList<KorvoMasterData::MasterFeatureType>* GetFeatureTypes() const;
    const TableList<KorvoMasterData::MasterFeatureOpenCondition>* GetFeatureOpenConditions() const;
    const TableList<KorvoMasterData::MasterOutGameBGM>* GetMasterOutGameBgmList() const;
    const TableList<KorvoMasterData::MasterOutGameSound>* GetMasterOutGameSoundList() const;
    const TableList<KorvoMasterData::MasterOutGameVoice>* GetMasterOutGameVoiceList() const;
    const TableList<KorvoMasterData::MasterInGameBGM>* GetMasterInGameBgmList() const;
    const TableList<KorvoMasterData::MasterInGameSound>* GetMasterInGameSoundList() const;
    const TableList<KorvoMasterData::MasterInGameVoice>* GetMasterInGameVoiceList() const;
    const TableList<KorvoMasterData::MasterHomeBanner>* GetMasterHomeBanners() const;
    const TableList<KorvoMasterData::MasterStaminaRecover>* GetMasterStaminaRecovers() const;
    const TableList<KorvoMasterData::MasterAppSetting>* GetMasterAppSettings() const;
    const TableList<KorvoMasterData::MasterProfileIcon>* GetMasterProfileIcons() const;
    const TableList<KorvoMasterData::MasterProfileIconFrame>* GetMasterProfileIconFrames() const;
    const TableList<KorvoMasterData::MasterMyRoomFurniture>* GetMasterMyRoomFurnitures() const;

    // Battle: skills, enemies, attacks, buffs, damage, partner AI and the damage-ranking event.
    const TableList<KorvoMasterData::MasterTapSkill>* GetTapSkills() const;
    const TableList<KorvoMasterData::MasterBuffSkillObject>* GetBuffSkillObjects() const;
    const TableList<KorvoMasterData::MasterSkill>* GetSkills() const;
    const TableList<KorvoMasterData::MasterBurstAttack>* GetMasterBurstAttacks() const;
    const TableList<KorvoMasterData::MasterSkillEffect>* GetSkillEffects() const;
    const TableList<KorvoMasterData::MasterEnemy>* GetEnemies() const;
    const TableList<KorvoMasterData::MasterInGamePlayerLevel>* GetInGamePlayerLevels() const;
    const TableList<KorvoMasterData::MasterBuffSkillEffectMode>* GetBuffSkillEffectModes() const;
    const TableList<KorvoMasterData::MasterBuffSkill>* GetBuffSkill() const;
    const TableList<KorvoMasterData::MasterEnemyAttack>* GetEnemyAttacks() const;
    const TableList<KorvoMasterData::MasterEnemyShieldLevel>* GetEnemyShieldLevels() const;
    const TableList<KorvoMasterData::MasterEnemyShieldDamageRate>* GetEnemyShieldDamageRates() const;
    const TableList<KorvoMasterData::MasterInGameCommon>* GetMasterInGameCommons() const;
    const TableList<KorvoMasterData::MasterKnockback>* GetMasterKnockbacks() const;
    const TableList<KorvoMasterData::MasterPlayerDamageType>* GetMasterPlayerDamageTypes() const;
    const TableList<KorvoMasterData::MasterEnemyDamageType>* GetMasterEnemyDamageTypes() const;
    const TableList<KorvoMasterData::MasterEnemyBlowupParam>* GetMasterEnemyBlowupParams() const;
    const TableList<KorvoMasterData::MasterInGameBuff>* GetMasterInGameBuffs() const;
    const TableList<KorvoMasterData::MasterInGameBuffEffectSet>* GetMasterInGameBuffEffectSets() const;
    const TableList<KorvoMasterData::MasterInGameBuffEffectDetail>* GetMasterInGameBuffEffectDetails() const;
    const TableList<KorvoMasterData::MasterEventDamageRanking>* GetMasterEventDamageRankings() const;
    const TableList<KorvoMasterData::MasterEventDamageRankingReward>* GetMasterEventDamageRankingRewards()
        const;
    const TableList<KorvoMasterData::MasterEventDamageRankingStatusEffect>*
    GetMasterEventDamageRankingStatusEffects() const;

    // Quests, maps, placements, drops and bots.
    const TableList<KorvoMasterData::MasterEnemySpawner>* GetEnemySpawners() const;
    const TableList<KorvoMasterData::MasterTapItem>* GetTapItems() const;
    const TableList<KorvoMasterData::MasterDropItemLottery>* GetMasterDropItemLotteries() const;
    const TableList<KorvoMasterData::MasterExpPiece>* GetExpPieces() const;
    const TableList<KorvoMasterData::MasterMapStartPosition>* GetMapStartPositions() const;
    const TableList<KorvoMasterData::MasterMapWarpZone>* GetMapWarpZones() const;
    const TableList<KorvoMasterData::MasterSupportSkillItemPlacement>* GetSupportSkillItemPlacements() const;
    const TableList<KorvoMasterData::MasterSupportSkillItemLottery>* GetSupportSkillItemLotteries() const;
    const TableList<KorvoMasterData::MasterCoinItemPlacement>* GetCoinItemPlacements() const;
    const TableList<KorvoMasterData::MasterHealItemPlacement>* GetHealItemPlacements() const;
    const TableList<KorvoMasterData::MasterStrongEnemy>* GetStrongEnemies() const;
    const TableList<KorvoMasterData::MasterAdjustBattleBalance>* GetAdjustBattleBalances() const;
    const TableList<KorvoMasterData::MasterQuest>* GetQuestList() const;
    const TableList<KorvoMasterData::MasterQuestReward>* GetQuestRewardList() const;
    const TableList<KorvoMasterData::MasterQuestSchedule>* GetQuestScheduleList() const;
    const TableList<KorvoMasterData::MasterQuestBoost>* GetQuestBoostList() const;
    const TableList<KorvoMasterData::MasterTapItemLottery>* GetTapItemLotteries() const;
    const TableList<KorvoMasterData::MasterQuestAreaResource>* GetMasterQuestAreaResources() const;
    const TableList<KorvoMasterData::MasterDifficultyLevel>* GetMasterDifficultyLevels() const;
    const TableList<KorvoMasterData::MasterBreakableObjectSpawner>* GetMasterBreakableObjectSpawners() const;
    const TableList<KorvoMasterData::MasterMapLight>* GetMasterMapLights() const;
    const TableList<KorvoMasterData::MasterBotUser>* GetBotUsers() const;
    const TableList<KorvoMasterData::MasterBotEquipment>* GetBotEquipments() const;
    const TableList<KorvoMasterData::MasterBotTreasure>* GetBotTreasures() const;
    const TableList<KorvoMasterData::MasterQuestBot>* GetQuestBots() const;

    // Characters, assists, equipment, items, treasures and NFT.
    const TableList<KorvoMasterData::MasterCharacter>* GetCharacters() const;
    const TableList<KorvoMasterData::MasterClassType>* GetClassType() const;
    const TableList<KorvoMasterData::MasterCharacterLevelBuffSkill>* GetCharacterLevelBuffSkill() const;
    const TableList<KorvoMasterData::MasterCharacterLevel>* GetCharacterLevel() const;
    const TableList<KorvoMasterData::MasterCharacterLevelMaterial>* GetCharacterLevelMaterial() const;
    const TableList<KorvoMasterData::MasterCharacterLevelStatus>* GetCharacterLevelStatuses() const;
    const TableList<KorvoMasterData::MasterCharacterStandingSpineOffset>*
    GetMasterCharacterStandingSpineOffsets() const;
    const TableList<KorvoMasterData::MasterCharacterEvolution>* GetCharacterEvolution() const;
    const TableList<KorvoMasterData::MasterCharacterEvolutionBuffSkill>* GetCharacterEvolutionBuffSkill()
        const;
    const TableList<KorvoMasterData::MasterEquipmentRarityBuffSkill>* GetMasterEquipmentRarityBuffSkills()
        const;
    const TableList<KorvoMasterData::MasterTreasureBuffSkill>* GetMasterTreasureBuffSkills() const;
    const TableList<KorvoMasterData::MasterEquipment>* GetEquipment() const;
    const TableList<KorvoMasterData::MasterEquipmentSynthesis>* GetEquipmentSyntheses() const;
    const TableList<KorvoMasterData::MasterEquipmentLevel>* GetEquipmentLevels() const;
    const TableList<KorvoMasterData::MasterEquipmentLevelStatus>* GetEquipmentLevelStatuses() const;
    const TableList<KorvoMasterData::MasterEquipmentRarityLimit>* GetEquipmentRarityLimits() const;
    const TableList<KorvoMasterData::MasterEquipmentGradeDown>* GetEquipmentGradeDowns() const;
    const TableList<KorvoMasterData::MasterEquipmentType>* GetEquipmentTypes() const;
    const TableList<KorvoMasterData::MasterArmorseries>* GetArmorSeries() const;
    const TableList<KorvoMasterData::MasterEquipmentResonanceBattlePower>* GetEquipmentResonanceBattlePowers()
        const;
    const TableList<KorvoMasterData::MasterItem>* GetItemData() const;
    const TableList<KorvoMasterData::MasterItem>* GetSelectBoxDetailData() const;
    const TableList<KorvoMasterData::MasterItemUse>* GetItemUses() const;
    const TableList<KorvoMasterData::MasterSelectBoxDetail>* GetSelectBoxDetails() const;
    const TableList<KorvoMasterData::MasterRandomItem>* GetMasterRandomItems() const;
    const TableList<KorvoMasterData::MasterRandomItemDetail>* GetMasterRandomItemDetails() const;
    const TableList<KorvoMasterData::MasterTreasure>* GetMasterTreasures() const;
    const TableList<KorvoMasterData::MasterTreasureSell>* GetMasterTreasureSells() const;
    const TableList<KorvoMasterData::MasterTreasureRarity>* GetMasterTreasureRarities() const;
    const TableList<KorvoMasterData::MasterNftRankExp>* GetMasterNftRankExps() const;
    const TableList<KorvoMasterData::MasterNftRank>* GetMasterNftRanks() const;
    const TableList<KorvoMasterData::MasterStakingLevel>* GetMasterStakingLevels() const;
    const TableList<KorvoMasterData::MasterNftStakingWeeklyReward>* GetMasterNftStakingWeeklyRewards() const;
    const TableList<KorvoMasterData::MasterAssistCharacter>* GetMasterAssistCharacter() const;
    const TableList<KorvoMasterData::MasterAssistCharacterLevel>* GetMasterAssistCharacterLevel() const;
    const TableList<KorvoMasterData::MasterAssistCharacterLevelMaterial>* GetMasterAssistCharacterMaterial()
        const;
    const TableList<KorvoMasterData::MasterAssistCharacterLevelStatus>* GetMasterAssistCharacterLevelStatus()
        const;
    const TableList<KorvoMasterData::MasterAssistCharacterEvolutionBuffSkill>*
    GetMasterAssistCharacterEvolutionBuffSkills() const;
    const TableList<KorvoMasterData::MasterAssistCharacterStandingSpineOffset>*
    GetMasterAssistCharacterStandingSpineOffsets() const;
    const TableList<KorvoMasterData::MasterAssistCharacterEvolution>* GetMasterAssistCharacterEvolution()
        const;
    const TableList<KorvoMasterData::MasterAssistCharacterGachaExp>* GetMasterAssistCharacterGachaExps()
        const;
    const TableList<KorvoMasterData::MasterAssistUnlockRandomVoice>* GetMasterAssistUnlockRandomVoiceList()
        const;

    // Gacha, shops, products, missions, passes, login bonuses, expeditions and the chance lottery.
    const TableList<KorvoMasterData::MasterProduct>* GetProducts() const;
    const TableList<KorvoMasterData::MasterProductRewardItem>* GetProductRewardItem() const;
    const TableList<KorvoMasterData::MasterProductCategory>* GetProductCategory() const;
    const TableList<KorvoMasterData::MasterShopType>* GetShopType() const;
    const TableList<KorvoMasterData::MasterShop>* GetShops() const;
    const TableList<KorvoMasterData::MasterShopDetail>* GetShopDetails() const;
    const TableList<KorvoMasterData::MasterShopDetailReward>* GetShopDetailRewards() const;
    const TableList<KorvoMasterData::MasterDailyShopDetail>* GetDailyShopDetails() const;
    const TableList<KorvoMasterData::MasterMonthlyPass>* GetMasterMonthlyPass() const;
    const TableList<KorvoMasterData::MasterSalesBuyCountReward>* GetMasterSalesBuyCountReward() const;
    const TableList<KorvoMasterData::MasterProductChapterPack>* GetMasterProductChapterPack() const;
    const TableList<KorvoMasterData::MasterGachaButton>* GetMasterGachaButtons() const;
    const TableList<KorvoMasterData::MasterGacha>* GetGacha() const;
    const TableList<KorvoMasterData::MasterGachaRate>* GetGachaRates() const;
    const TableList<KorvoMasterData::MasterGachaResource>* GetGachaResource() const;
    const TableList<KorvoMasterData::MasterGachaType>* GetGachaTypes() const;
    const TableList<KorvoMasterData::MasterMission>* GetMissions() const;
    const TableList<KorvoMasterData::MasterMissionGroup>* GetMasterMissionGroups() const;
    const TableList<KorvoMasterData::MasterMissionChallenge>* GetMissionChallenges() const;
    const TableList<KorvoMasterData::MasterMissionReward>* GetMasterMissionRewards() const;
    const TableList<KorvoMasterData::MasterExpedition>* GetMasterExpeditions() const;
    const TableList<KorvoMasterData::MasterExpeditionReward>* GetMasterExpeditionRewards() const;
    const TableList<KorvoMasterData::MasterExpeditionQuickReward>* GetMasterExpeditionQuickRewards() const;
    const TableList<KorvoMasterData::MasterExpeditionTimeSaving>* GetMasterExpeditionTimeSaving() const;
    const TableList<KorvoMasterData::MasterExpeditionClearQuest>* GetMasterExpeditionClearQuest() const;
    const TableList<KorvoMasterData::MasterLoginBonus>* GetMasterLoginBonuses() const;
    const TableList<KorvoMasterData::MasterLoginBonusCondition>* GetMasterLoginBonusConditions() const;
    const TableList<KorvoMasterData::MasterLoginBonusDetail>* GetMasterLoginBonusDetails() const;
    const TableList<KorvoMasterData::MasterLoginBonusReward>* GetMasterLoginBonusRewards() const;
    const TableList<KorvoMasterData::MasterTotalLoginBonus>* GetMasterTotalLoginBonuses() const;
    const TableList<KorvoMasterData::MasterTotalLoginReward>* GetMasterTotalLoginRewards() const;
    const TableList<KorvoMasterData::MasterTreasureGacha>* GetMasterTreasureGachas() const;
    const TableList<KorvoMasterData::MasterRankUpPassProduct>* GetMasterRankUpPassProducts() const;
    const TableList<KorvoMasterData::MasterRankUpPassReward>* GetMasterRankUpPassRewards() const;
    const TableList<KorvoMasterData::MasterRankUpPassStage>* GetMasterRankUpPassStages() const;
    const TableList<KorvoMasterData::MasterPeriodChangeStoreTotalReward>*
    GetMasterPeriodChangeStoreTotalReward() const;
    const TableList<KorvoMasterData::MasterMissionPass>* GetMasterMissionPasses() const;
    const TableList<KorvoMasterData::MasterMissionPassPoint>* GetMasterMissionPassPoints() const;
    const TableList<KorvoMasterData::MasterMissionPassProduct>* GetMasterMissionPassProducts() const;
    const TableList<KorvoMasterData::MasterMissionPassReward>* GetMasterMissionPassRewards() const;
    const TableList<KorvoMasterData::MasterMissionPassStage>* GetMasterMissionPassStages() const;
    const TableList<KorvoMasterData::MasterMissionPassTier>* GetMasterMissionPassTiers() const;
    const TableList<KorvoMasterData::MasterAssistGachaEffect>* GetMasterAssistGachaEffects() const;
    const TableList<KorvoMasterData::MasterChanceLottery>* GetMasterChanceLotteries() const;
    const TableList<KorvoMasterData::MasterChanceLotteryExchange>* GetMasterChanceLotteryExchanges() const;
    const TableList<KorvoMasterData::MasterChanceLotteryGacha>* GetMasterChanceLotteryGachas() const;
    const TableList<KorvoMasterData::MasterChanceLotteryGachaPremium>* GetMasterChanceLotteryGachaPremiums()
        const;
    const TableList<KorvoMasterData::MasterChanceLotteryGachaCountReward>*
    GetMasterChanceLotteryGachaCountRewards() const;
    const TableList<KorvoMasterData::MasterEventShop>* GetMasterEventShops() const;
    const TableList<KorvoMasterData::MasterEventShopSchedule>* GetMasterEventShopSchedules() const;

    // A fixed-point rate as a float: (float)v / 10000 in single precision (10000 -> 1.0).
    static float GetFloatByInt10000(int v);

    // The pairs of a text such as "1:100/2:200", in text order: split at every '/', each piece
    // trimmed and split at ':', the first two parts read as 32-bit integers (white space and a
    // leading sign allowed; further parts ignored). Repeated keys stay separate pairs. Throws
    // ArgumentException for an empty text or piece, a piece without ':' and a part that is not an
    // integer. T1 and T2: integers or enumerations stored as integers.
    template <class T1, class T2>
    static std::vector<std::pair<T1, T2>> GetPairParamList(std::string_view paramString) {
        static_assert(
            (std::is_integral_v<T1> || std::is_enum_v<T1>)&&(std::is_integral_v<T2> || std::is_enum_v<T2>));
        std::vector<std::pair<T1, T2>> pairs;
        for (const auto& [key, value] : ParsePairParams(paramString))
            pairs.emplace_back(static_cast<T1>(key), static_cast<T2>(value));
        return pairs;
    }

    // The parameters of a text such as "10:20:30": split at every ':' (empty pieces kept), each
    // trimmed of white space at both ends. An empty text has no parameters.
    class ColonParamsParser {
      public:
        explicit ColonParamsParser(std::string_view paramsStr);

        // The text without the white space around it, as each parameter is trimmed (ASCII and
        // Unicode spaces).
        static std::string_view Trim(std::string_view text);

        // The parameter as stored (trimmed). Throws std::out_of_range outside 0 .. Count - 1.
        const std::string& GetString(int index) const;
        // The parameter as a 32-bit integer; 0 when it is not one. Throws std::out_of_range
        // outside 0 .. Count - 1.
        int GetInt(int index) const;
        // The parameter as an integer divided by 10000 (single precision); 0 when it is not an
        // integer. Throws std::out_of_range outside 0 .. Count - 1.
        float GetFloatRate(int index) const;
        // True when index lies in 0 .. Count - 1 and the parameter there is an integer.
        bool CanUseIndex(int index) const;

        // The parameters; empty when Count is 0.
        std::vector<std::string> values;
        int Count = 0;

      private:
        const std::string& At(int index) const;
    };

  private:
    // The pairs of GetPairParamList as integers.
    static std::vector<std::pair<int, int>> ParsePairParams(std::string_view paramString);

    Status status = Status::None;
    // The database access of the current load; open only while the load runs.
    std::shared_ptr<Orvex::LocalDatabaseManager> sqlite3Accessor;
    // Every load's lists and indexes, the latest last. Earlier ones are kept so that rows and
    // lists handed out before a reload stay valid.
    std::vector<std::unique_ptr<KorvoMasterData::MasterDataTables>> loads_;
};
