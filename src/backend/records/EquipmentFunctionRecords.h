#pragma once
// The records of the equipment functions: "GetEquipmentList" (asked with CharacterListRequest),
// "EquipmentLevelup", "EquipmentLeveldown", "EquipmentGradeup", "EquipmentGradeupAll",
// "EquipmentGradedown", "EquipmentLock" and "EquipmentGradeupImageWatched".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"
#include "backend/records/RewardRecords.h"

namespace KorvoFunctionApp {

struct GetEquipmentListData {
    // The whole equipment inventory.
    std::optional<std::vector<EquipmentData>> equipmentList;

    static constexpr auto Fields() {
        return std::tuple{Field{"equipmentList", &GetEquipmentListData::equipmentList}};
    }
};

struct GetEquipmentApiResponse : RecordApiResponse<GetEquipmentListData> {};

struct EquipmentLevelupRequest : UserIdRequest {
    std::optional<std::string> itemInstanceId;
    std::int32_t equipmentLevelTo = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{Field{"itemInstanceId", &EquipmentLevelupRequest::itemInstanceId},
                       Field{"equipmentLevelTo", &EquipmentLevelupRequest::equipmentLevelTo}});
    }
};

struct EquipmentLevelupInfo {
    std::int32_t level = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"level", &EquipmentLevelupInfo::level},
                          Field{"hp", &EquipmentLevelupInfo::hp},
                          Field{"attack", &EquipmentLevelupInfo::attack}};
    }
};

struct EquipmentLevelupData {
    // May be null.
    std::shared_ptr<EquipmentLevelupInfo> before;
    // The piece after the level-up.
    std::shared_ptr<EquipmentData> equipmentData;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<EquipmentList> equipmentList;
    std::shared_ptr<CharacterListData> characterList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    // May be null.
    std::shared_ptr<ResDeckList> deckData;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<GetPresentResponse> presentData;

    static constexpr auto Fields() {
        return std::tuple{Field{"before", &EquipmentLevelupData::before},
                          Field{"equipmentData", &EquipmentLevelupData::equipmentData},
                          Field{"itemList", &EquipmentLevelupData::itemList},
                          Field{"equipmentList", &EquipmentLevelupData::equipmentList},
                          Field{"characterList", &EquipmentLevelupData::characterList},
                          Field{"virtualCurrency", &EquipmentLevelupData::virtualCurrency},
                          Field{"deckData", &EquipmentLevelupData::deckData},
                          Field{"badgeData", &EquipmentLevelupData::badgeData},
                          Field{"presentData", &EquipmentLevelupData::presentData}};
    }
};

struct EquipmentLevelupApiResponse : RecordApiResponse<EquipmentLevelupData> {};

struct EquipmentLeveldownRequest : UserIdRequest {
    std::optional<std::string> itemInstanceId;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{Field{"itemInstanceId", &EquipmentLeveldownRequest::itemInstanceId}});
    }
};

struct EquipmentLeveldownInfo {
    std::int32_t level = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"level", &EquipmentLeveldownInfo::level},
                          Field{"hp", &EquipmentLeveldownInfo::hp},
                          Field{"attack", &EquipmentLeveldownInfo::attack}};
    }
};

struct EquipmentLeveldownData {
    std::shared_ptr<EquipmentLeveldownInfo> before;
    // The piece after the level-down.
    std::shared_ptr<EquipmentData> equipmentData;
    // Items returned.
    std::optional<std::vector<ItemData>> returnItem;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<EquipmentList> equipmentList;
    std::shared_ptr<CharacterListData> characterList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    // May be null.
    std::shared_ptr<ResDeckList> deckData;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<GetPresentResponse> presentData;

    static constexpr auto Fields() {
        return std::tuple{Field{"before", &EquipmentLeveldownData::before},
                          Field{"equipmentData", &EquipmentLeveldownData::equipmentData},
                          Field{"returnItem", &EquipmentLeveldownData::returnItem},
                          Field{"itemList", &EquipmentLeveldownData::itemList},
                          Field{"equipmentList", &EquipmentLeveldownData::equipmentList},
                          Field{"characterList", &EquipmentLeveldownData::characterList},
                          Field{"virtualCurrency", &EquipmentLeveldownData::virtualCurrency},
                          Field{"deckData", &EquipmentLeveldownData::deckData},
                          Field{"badgeData", &EquipmentLeveldownData::badgeData},
                          Field{"presentData", &EquipmentLeveldownData::presentData}};
    }
};

struct EquipmentLeveldownApiResponse : RecordApiResponse<EquipmentLeveldownData> {};

struct EquipmentGradeupRequest : UserIdRequest {
    // The piece to grade up and the pieces consumed.
    std::optional<std::string> baseItemInstanceId;
    std::optional<std::vector<std::optional<std::string>>> materialItemInstanceId;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{Field{"baseItemInstanceId", &EquipmentGradeupRequest::baseItemInstanceId},
                       Field{"materialItemInstanceId", &EquipmentGradeupRequest::materialItemInstanceId}});
    }
};

struct EquipmentGradeupData {
    std::shared_ptr<EquipmentGradeStatusInfo> before;
    // The piece after the grade-up.
    std::shared_ptr<EquipmentData> equipmentData;
    // Items returned or granted.
    std::optional<std::vector<ItemData>> levelUpItems;
    std::shared_ptr<EquipmentList> equipmentList;
    std::shared_ptr<CharacterListData> characterList;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<ResDeckList> deckData;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<GetPresentResponse> presentData;

    static constexpr auto Fields() {
        return std::tuple{Field{"before", &EquipmentGradeupData::before},
                          Field{"equipmentData", &EquipmentGradeupData::equipmentData},
                          Field{"levelUpItems", &EquipmentGradeupData::levelUpItems},
                          Field{"equipmentList", &EquipmentGradeupData::equipmentList},
                          Field{"characterList", &EquipmentGradeupData::characterList},
                          Field{"itemList", &EquipmentGradeupData::itemList},
                          Field{"deckData", &EquipmentGradeupData::deckData},
                          Field{"virtualCurrency", &EquipmentGradeupData::virtualCurrency},
                          Field{"badgeData", &EquipmentGradeupData::badgeData},
                          Field{"presentData", &EquipmentGradeupData::presentData}};
    }
};

struct EquipmentGradeupApiResponse : RecordApiResponse<EquipmentGradeupData> {};

struct EquipmentGradeupAllRequest : UserIdRequest {};

struct EquipmentGradeupAllData {
    // Items returned or granted.
    std::optional<std::vector<ItemData>> levelUpItems;
    // The pieces graded up.
    std::optional<std::vector<EquipmentData>> upgradeEquipments;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<EquipmentList> equipmentList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<GetPresentResponse> presentData;

    static constexpr auto Fields() {
        return std::tuple{Field{"levelUpItems", &EquipmentGradeupAllData::levelUpItems},
                          Field{"upgradeEquipments", &EquipmentGradeupAllData::upgradeEquipments},
                          Field{"itemList", &EquipmentGradeupAllData::itemList},
                          Field{"equipmentList", &EquipmentGradeupAllData::equipmentList},
                          Field{"virtualCurrency", &EquipmentGradeupAllData::virtualCurrency},
                          Field{"badgeData", &EquipmentGradeupAllData::badgeData},
                          Field{"presentData", &EquipmentGradeupAllData::presentData}};
    }
};

struct EquipmentGradeupAllApiResponse : RecordApiResponse<EquipmentGradeupAllData> {};

struct EquipmentGradedownRequest : UserIdRequest {
    std::optional<std::string> baseItemInstanceId;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{Field{"baseItemInstanceId", &EquipmentGradedownRequest::baseItemInstanceId}});
    }
};

struct EquipmentGradedownData {
    std::shared_ptr<EquipmentGradeStatusInfo> before;
    // Items returned.
    std::optional<std::vector<ItemData>> returnItemList;
    // The piece after the grade-down.
    std::shared_ptr<EquipmentData> equipmentData;
    std::shared_ptr<EquipmentList> equipmentList;
    std::shared_ptr<CharacterListData> characterList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<ResDeckList> deckData;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<GetPresentResponse> presentData;

    static constexpr auto Fields() {
        return std::tuple{Field{"before", &EquipmentGradedownData::before},
                          Field{"returnItemList", &EquipmentGradedownData::returnItemList},
                          Field{"equipmentData", &EquipmentGradedownData::equipmentData},
                          Field{"equipmentList", &EquipmentGradedownData::equipmentList},
                          Field{"characterList", &EquipmentGradedownData::characterList},
                          Field{"virtualCurrency", &EquipmentGradedownData::virtualCurrency},
                          Field{"deckData", &EquipmentGradedownData::deckData},
                          Field{"badgeData", &EquipmentGradedownData::badgeData},
                          Field{"presentData", &EquipmentGradedownData::presentData}};
    }
};

struct EquipmentGradedownApiResponse : RecordApiResponse<EquipmentGradedownData> {};

struct EquipmentLockData {
    std::optional<std::string> itemInstanceId;
    // The new lock state.
    bool locked = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"itemInstanceId", &EquipmentLockData::itemInstanceId},
                          Field{"locked", &EquipmentLockData::locked}};
    }
};

struct EquipmentLockRequest : UserIdRequest {
    std::optional<std::vector<EquipmentLockData>> lockDatas;

    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"lockDatas", &EquipmentLockRequest::lockDatas}});
    }
};

struct EquipmentLockResData {
    // The whole equipment inventory after the change.
    std::optional<std::vector<EquipmentData>> equipmentList;

    static constexpr auto Fields() {
        return std::tuple{Field{"equipmentList", &EquipmentLockResData::equipmentList}};
    }
};

struct EquipmentLockApiResponse : RecordApiResponse<EquipmentLockResData> {};

struct EquipmentGradeupImageWatchedRequest : UserIdRequest {};

struct EquipmentGradeupImageWatchedResultData {
    std::shared_ptr<PlayerInfo> userInfo;

    static constexpr auto Fields() {
        return std::tuple{Field{"userInfo", &EquipmentGradeupImageWatchedResultData::userInfo}};
    }
};

struct EquipmentGradeupImageWatchedApiResponse : RecordApiResponse<EquipmentGradeupImageWatchedResultData> {};

}  // namespace KorvoFunctionApp
