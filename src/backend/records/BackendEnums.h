#pragma once
// The enumerations that back-end records carry as integers. Record members keep the int32 the
// tables name; these give the values their names. StoreType is the core's (core/StoreType.h).
#include <cstdint>

namespace KorvoFunctionApp {

enum class UnitType : std::int32_t {
    VirtualCurrency = 1,
    Item = 2,
    Equipment = 3,
    Character = 4,
    Stamina = 5,
    AdCm = 6,
    PlayerExp = 7,
    DrawItem = 101,
    Expedition = 102,
    EventPoint = 200,
    None = 9999,
};

// Equipment rarity.
enum class RarityEnum : std::int32_t { N = 1, R = 2, SR = 3, UR = 4, LR = 5, GR = 6 };

enum class StageType : std::int32_t {
    Normal = 1,
    Daily = 2,
    Event = 3,
    Challenge = 4,
    Tutorial = 5,
    DamageRanking = 6,
};

enum class StaminaRecoverType : std::int32_t { AdCm = 1, Stone = 2, Friend = 3 };

enum class TutorialProgress : std::int32_t {
    None = 0,
    FirstQuestEnd = 1,
    CharacterReleaseEnd = 2,
    DeckEditEnd = 3,
    SoloQuestNaviEnd = 4,
    BeginnerGachaEnd = 5,
    DeckEdit2End = 6,
    MultiQuestNaviEnd = 7,
    CharaStrengtheningTipsEnd = 8,
    EquipStrengtheningTipsEnd = 9,
};

enum class PeriodChangeType : std::int32_t { None = 0, Weekly = 1, Monthly = 2 };

enum class FeatureType : std::int32_t {
    Chara = 1,
    Deck = 2,
    Equipment = 3,
    Expedition = 4,
    Shop = 5,
    Item = 6,
    MonthryPass = 7,
    GoodDealShop = 8,
    RankUpBonus = 9,
    Multi = 10,
    Treasure = 11,
    Friend = 12,
    Collection = 13,
    MissionPass = 14,
    UnlockAssistSlot1 = 15,
    UnlockAssistSlot2 = 16,
    UnlockAssistSlot3 = 17,
    UnlockAssistSlot4 = 18,
    UnlockAssistSlot5 = 19,
    UnlockAssistSlot6 = 20,
};

// QuestContinueData.continueType.
enum class ContinueType : std::int32_t { None = 0, Solo = 1, Multi = 2, DamageRanking = 3 };

// How a purchase or a revival is paid (QuestRevivalRequest.paymentType).
enum class PaymentType : std::int32_t {
    UnUsed = 1,
    MagicStone = 2,
    AdCm = 3,
    Item = 4,
    Gold = 5,
    Currency = 6
};

// QuestRestartRequest.restartType.
enum class RestartType : std::int32_t { Restart = 1, End = 2 };

// SetMovieWatchedRequest.flagType.
enum class MovieFlagType : std::int32_t { Opening = 1 };

// SetReviewStatusRequest.status: the player's answer to the store-review prompt.
enum class ReviewUpdateType : std::int32_t { Review = 1, Cancel = 2 };

enum class QuestApBoostType : std::int32_t { None = 0, VipMonthlyPassApDouble = 1 };

// How a quest ended; the quest flow sends Clear, Lose and Retired.
enum class QuestEndType : std::int32_t {
    Clear = 1,
    Lose = 2,
    Retired = 3,
    Restart = 101,
    Suspend = 102,
    Expire = 103,
    StaminaBack = 104,
    RightBack = 105,
    CountSubtract = 106,
    StaminaSubtract = 107,
    LimitOver = 110,
    RestartError = 999,
};

// The state of a rank-up pass stage in RankUpPassData.stageData; a stage missing there is Close.
enum class RankUpPassStageStatus : std::int32_t { Close = 1, Available = 2, Open = 3 };

enum class TreasureRarity : std::int32_t {
    N = 1,
    NPlus = 2,
    R = 3,
    RPlus = 4,
    SR = 5,
    SRPlus = 6,
    UR = 7,
    URPlus = 8,
    LR = 9,
};

}  // namespace KorvoFunctionApp
