/*
 * Defines one answer that gathers the outcome of a receipt together with refreshed player state,
 * reusing record types from the item, equipment, stamina and quest-result headers. Lists are
 * optional vectors and single sections are shared pointers, so a reader has to test for presence
 * before using either. Fields() gives generic code the name and member pointer of these parts, and
 * PresentReceiveApiResponse puts the record into the common answer envelope.
 */
#pragma once
// The answer to receiving presents ("PresentReceive"): what was received and what not, the
// inventories, the wallet and the stamina after it, and the present box's page.
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/ChanceLotteryRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/QuestResultRecords.h"
#include "backend/records/RecordFields.h"
#include "backend/records/StaminaRecords.h"

namespace KorvoFunctionApp {

struct PresentReceiveResponse {
    std::optional<std::vector<PresentItemData>> receivePresentDatas;
    // Has the same type as receivePresentDatas, so the compiler cannot catch the two being
    // swapped; a partly successful receipt can fill both.
    std::optional<std::vector<PresentItemData>> notReceivePresentDatas;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<EquipmentList> equipmentList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<PlayerInfo> userInfo;
    // AddExperienceData comes from the quest-result records, so a change made there for quests
    // also changes this answer.
    std::shared_ptr<AddExperienceData> addExperienceData;
    std::shared_ptr<StaminaRechargeData> rechargeData;
    // The present box's page after the receipt.
    std::int32_t page = 0;
    std::int32_t totalCount = 0;
    // Shares its element type with presentReceiveData: this one holds the box's entries, the other
    // the history.
    std::optional<std::vector<ResponsePresentData>> presentBoxData;
    // The received-present history.
    std::optional<std::vector<ResponsePresentData>> presentReceiveData;
    std::optional<std::vector<ChanceLotteryData>> chanceLotteryDatas;

    // The names are string literals that the compiler does not compare with the members. Renaming
    // a member therefore leaves its field name as it was, and a new member needs an entry here to
    // be part of the list.
    static constexpr auto Fields() {
        return std::tuple{Field{"receivePresentDatas", &PresentReceiveResponse::receivePresentDatas},
                          Field{"notReceivePresentDatas", &PresentReceiveResponse::notReceivePresentDatas},
                          Field{"badgeData", &PresentReceiveResponse::badgeData},
                          Field{"itemList", &PresentReceiveResponse::itemList},
                          Field{"equipmentList", &PresentReceiveResponse::equipmentList},
                          Field{"virtualCurrency", &PresentReceiveResponse::virtualCurrency},
                          Field{"userInfo", &PresentReceiveResponse::userInfo},
                          Field{"addExperienceData", &PresentReceiveResponse::addExperienceData},
                          Field{"rechargeData", &PresentReceiveResponse::rechargeData},
                          Field{"page", &PresentReceiveResponse::page},
                          Field{"totalCount", &PresentReceiveResponse::totalCount},
                          Field{"presentBoxData", &PresentReceiveResponse::presentBoxData},
                          Field{"presentReceiveData", &PresentReceiveResponse::presentReceiveData},
                          Field{"chanceLotteryDatas", &PresentReceiveResponse::chanceLotteryDatas}};
    }
};

struct PresentReceiveApiResponse : RecordApiResponse<PresentReceiveResponse> {};

}  // namespace KorvoFunctionApp
