/*
 * Holds the player's state as a tree: PlayerData keeps some plain values itself and points to
 * seven sub-records for the rest. Each sub-record has its own Fields(), so the tree can be walked
 * level by level, and some of them also travel alone in other answers, such as the badge counts
 * after an item use. The pointers start null, and copying PlayerData copies the pointers only, so
 * a change made to a sub-record through one copy shows in the other. Plain numbers have no unset
 * state: 0 is also their starting value.
 */
#pragma once
// The player's state as the back end sends it: PlayerData and the records inside it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct PlayerInfo {
    std::int32_t saveDataVersion = 0;
    std::int32_t userLevel = 0;
    std::int32_t userExperience = 0;
    std::int32_t gachaCounter = 0;
    std::int32_t nameChangeCounter = 0;
    std::int32_t iconCharacterId = 0;
    std::int32_t iconFrameId = 0;
    std::int32_t homeCharacterId = 0;
    std::int32_t nftStakingLevel = 0;
    std::int32_t nftStakingExp = 0;
    // TutorialProgress.
    std::int32_t tutorialProgress = 0;

    // All eleven members have one type, so pairing a key with the wrong member still compiles and
    // silently mixes up values; check each pair when editing. The strings, not the member names,
    // are the keys, so renaming a member alone leaves its key as it was.
    static constexpr auto Fields() {
        return std::tuple{Field{"saveDataVersion", &PlayerInfo::saveDataVersion},
                          Field{"userLevel", &PlayerInfo::userLevel},
                          Field{"userExperience", &PlayerInfo::userExperience},
                          Field{"gachaCounter", &PlayerInfo::gachaCounter},
                          Field{"nameChangeCounter", &PlayerInfo::nameChangeCounter},
                          Field{"iconCharacterId", &PlayerInfo::iconCharacterId},
                          Field{"iconFrameId", &PlayerInfo::iconFrameId},
                          Field{"homeCharacterId", &PlayerInfo::homeCharacterId},
                          Field{"nftStakingLevel", &PlayerInfo::nftStakingLevel},
                          Field{"nftStakingExp", &PlayerInfo::nftStakingExp},
                          Field{"tutorialProgress", &PlayerInfo::tutorialProgress}};
    }
};

// Keeps paid and unpaid stones apart and holds no total. Add them in 64 bits: 2,000,000,000 and
// 500,000,000 each fit an int32_t, but their sum of 2,500,000,000 passes its limit of
// 2,147,483,647, and signed overflow is undefined behaviour.
struct VirtualCurrencyInfo {
    std::int32_t stonePaid = 0;
    std::int32_t stoneUnpaid = 0;
    std::int32_t gold = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"stonePaid", &VirtualCurrencyInfo::stonePaid},
                          Field{"stoneUnpaid", &VirtualCurrencyInfo::stoneUnpaid},
                          Field{"gold", &VirtualCurrencyInfo::gold}};
    }
};

// Counts of pending things behind the menu entries; a badge shows above 0.
struct BadgeData {
    std::int32_t mailBox = 0;
    std::int32_t presentBox = 0;
    std::int32_t setting = 0;
    std::int32_t bag = 0;
    std::int32_t itembox = 0;
    // The key is spelled exactly like this member. Both ends of the exchange must agree on that
    // string, so it cannot be changed here alone.
    std::int32_t infomation = 0;
    std::int32_t missionPass = 0;
    std::int32_t shop = 0;
    std::int32_t periodChangeStore = 0;
    std::int32_t mission = 0;
    std::int32_t eventMission = 0;
    std::int32_t expedition = 0;
    std::int32_t soloQuest = 0;
    std::int32_t multiQuest = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"mailBox", &BadgeData::mailBox},
                          Field{"presentBox", &BadgeData::presentBox},
                          Field{"setting", &BadgeData::setting},
                          Field{"bag", &BadgeData::bag},
                          Field{"itembox", &BadgeData::itembox},
                          Field{"infomation", &BadgeData::infomation},
                          Field{"missionPass", &BadgeData::missionPass},
                          Field{"shop", &BadgeData::shop},
                          Field{"periodChangeStore", &BadgeData::periodChangeStore},
                          Field{"mission", &BadgeData::mission},
                          Field{"eventMission", &BadgeData::eventMission},
                          Field{"expedition", &BadgeData::expedition},
                          Field{"soloQuest", &BadgeData::soloQuest},
                          Field{"multiQuest", &BadgeData::multiQuest}};
    }
};

// The linked NFT-platform account; both members may be null.
struct NftData {
    std::optional<std::string> accountName;
    std::optional<std::string> accountId;

    static constexpr auto Fields() {
        return std::tuple{Field{"accountName", &NftData::accountName},
                          Field{"accountId", &NftData::accountId}};
    }
};

struct LoginDayInfo {
    std::int32_t loginBonusId = 0;
    std::int32_t loginDay = 0;
    std::int32_t rewardDetailId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"loginBonusId", &LoginDayInfo::loginBonusId},
                          Field{"loginDay", &LoginDayInfo::loginDay},
                          Field{"rewardDetailId", &LoginDayInfo::rewardDetailId}};
    }
};

struct LoginData {
    std::optional<std::vector<LoginDayInfo>> loginDayInfos;
    // Unix seconds.
    std::int64_t lastLoginTime = 0;
    // Each LoginDayInfo has a member of the same name next to its own loginBonusId; this one
    // belongs to the record as a whole, so take care which level a reader means.
    std::int32_t loginDay = 0;
    std::int32_t totalLoginDay = 0;
    std::int32_t continuousLoginDay = 0;
    std::optional<std::vector<std::int32_t>> dailyBonusRewardIDs;
    std::optional<std::vector<std::int32_t>> totalLogInDayRewardIDs;

    static constexpr auto Fields() {
        return std::tuple{Field{"loginDayInfos", &LoginData::loginDayInfos},
                          Field{"lastLoginTime", &LoginData::lastLoginTime},
                          Field{"loginDay", &LoginData::loginDay},
                          Field{"totalLoginDay", &LoginData::totalLoginDay},
                          Field{"continuousLoginDay", &LoginData::continuousLoginDay},
                          Field{"dailyBonusRewardIDs", &LoginData::dailyBonusRewardIDs},
                          Field{"totalLogInDayRewardIDs", &LoginData::totalLogInDayRewardIDs}};
    }
};

// The daily and weekly lists each have a medal total beside them, and the achievement list has
// none. The totals are stored values, not worked out from the lists: three entries in dailyMission
// do not make totalDailyMedal 3.
struct MissionAchievementData {
    std::optional<std::vector<std::int32_t>> dailyMission;
    std::int32_t totalDailyMedal = 0;
    std::optional<std::vector<std::int32_t>> weeklyMission;
    std::int32_t totalWeeklyMedal = 0;
    std::optional<std::vector<std::int32_t>> achievement;

    static constexpr auto Fields() {
        return std::tuple{Field{"dailyMission", &MissionAchievementData::dailyMission},
                          Field{"totalDailyMedal", &MissionAchievementData::totalDailyMedal},
                          Field{"weeklyMission", &MissionAchievementData::weeklyMission},
                          Field{"totalWeeklyMedal", &MissionAchievementData::totalWeeklyMedal},
                          Field{"achievement", &MissionAchievementData::achievement}};
    }
};

// The monthly passes. Times are Unix seconds; an end that is null or 0 means no pass.
struct PurchaseData {
    // Seconds since 1970 outgrow an int32_t, whose limit is 2,147,483,647, so keep sums and casts
    // of these times at 64 bits too.
    std::int64_t timestampToBuyMonthlyPass = 0;
    // Testing has_value() alone is not enough, because a stored 0 also means no pass. value_or(0)
    // folds the two cases into one: an empty optional and a stored 0 both give 0, while an end of
    // 5,000 stays 5,000 and can be compared with the current Unix time.
    std::optional<std::int64_t> timestampToBuyMonthlyPassExpire;
    bool claimMonthlyPassReward = false;
    std::int32_t continueCountMonthlyPass = 0;
    // The VIP pass repeats the four members of the ordinary pass and is stored independently of
    // it. Either, both or neither may be set, so judge each pass by its own end.
    std::int64_t timestampToBuyMonthlyVipPass = 0;
    std::optional<std::int64_t> timestampToBuyMonthlyVipPassExpire;
    bool claimMonthlyVipPassReward = false;
    std::int32_t continueCountMonthlyVipPass = 0;

    // The keys of the two passes differ just by "Vip" and their types match pair by pair, so an
    // entry pointing at the other pass's member would still compile.
    static constexpr auto Fields() {
        return std::tuple{
            Field{"timestampToBuyMonthlyPass", &PurchaseData::timestampToBuyMonthlyPass},
            Field{"timestampToBuyMonthlyPassExpire", &PurchaseData::timestampToBuyMonthlyPassExpire},
            Field{"claimMonthlyPassReward", &PurchaseData::claimMonthlyPassReward},
            Field{"continueCountMonthlyPass", &PurchaseData::continueCountMonthlyPass},
            Field{"timestampToBuyMonthlyVipPass", &PurchaseData::timestampToBuyMonthlyVipPass},
            Field{"timestampToBuyMonthlyVipPassExpire", &PurchaseData::timestampToBuyMonthlyVipPassExpire},
            Field{"claimMonthlyVipPassReward", &PurchaseData::claimMonthlyVipPassReward},
            Field{"continueCountMonthlyVipPass", &PurchaseData::continueCountMonthlyVipPass}};
    }
};

struct PlayerData {
    std::optional<std::string> userID;
    std::optional<std::string> name;
    std::optional<std::string> transferCode;
    // Nothing in the record keeps ap at or below maxAp. Code that works out the missing points
    // must allow for a negative result: with ap 120 and maxAp 100, maxAp - ap gives -20.
    std::int32_t ap = 0;
    std::int32_t maxAp = 0;
    // This flag and the five after it start false, so a record that has not been filled reads like
    // a player who has watched none of these images.
    bool isTreasureImageWatched = false;
    bool isDeckImageWatched = false;
    bool isEquipmentGradeupImageWatched = false;
    bool isMultiQuestImageWatched = false;
    bool isPickupGachaImageWatched = false;
    bool isAssistCharacterPickupGachaImageWatched = false;
    // PeriodChangeType of a pending change of the period-change store; 0 for none.
    std::int32_t periodShopChangeType = 0;
    // Test this pointer and the six below it one by one; one being set says nothing about the
    // others.
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<BadgeData> badgeData;
    // The key is "userInfo" although the type is PlayerInfo. ItemUseResponseData uses the same
    // pair, so keep the two in step.
    std::shared_ptr<PlayerInfo> userInfo;
    std::shared_ptr<NftData> nftData;
    std::shared_ptr<LoginData> loginData;
    std::shared_ptr<PurchaseData> purchaseData;
    std::shared_ptr<MissionAchievementData> missionAchievementData;

    // Lists the sub-records only as pointers; their members come from their own Fields(). A new
    // currency, for example, is added in VirtualCurrencyInfo and leaves this tuple as it is.
    static constexpr auto Fields() {
        return std::tuple{
            Field{"userID", &PlayerData::userID},
            Field{"name", &PlayerData::name},
            Field{"transferCode", &PlayerData::transferCode},
            Field{"ap", &PlayerData::ap},
            Field{"maxAp", &PlayerData::maxAp},
            Field{"isTreasureImageWatched", &PlayerData::isTreasureImageWatched},
            Field{"isDeckImageWatched", &PlayerData::isDeckImageWatched},
            Field{"isEquipmentGradeupImageWatched", &PlayerData::isEquipmentGradeupImageWatched},
            Field{"isMultiQuestImageWatched", &PlayerData::isMultiQuestImageWatched},
            Field{"isPickupGachaImageWatched", &PlayerData::isPickupGachaImageWatched},
            Field{"isAssistCharacterPickupGachaImageWatched",
                  &PlayerData::isAssistCharacterPickupGachaImageWatched},
            Field{"periodShopChangeType", &PlayerData::periodShopChangeType},
            Field{"virtualCurrency", &PlayerData::virtualCurrency},
            Field{"badgeData", &PlayerData::badgeData},
            Field{"userInfo", &PlayerData::userInfo},
            Field{"nftData", &PlayerData::nftData},
            Field{"loginData", &PlayerData::loginData},
            Field{"purchaseData", &PlayerData::purchaseData},
            Field{"missionAchievementData", &PlayerData::missionAchievementData}};
    }
};

}  // namespace KorvoFunctionApp
