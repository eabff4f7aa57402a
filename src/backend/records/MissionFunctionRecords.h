#pragma once
// The answers of the mission and pass functions that the player data cache reads: the mission list
// ("GetMissionList", whose members stand beside the envelope's, without a data member) and the
// rank-up pass claim ("claimRankUpPass").
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/IsoDateTime.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/MissionRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"
#include "backend/records/RewardRecords.h"

namespace KorvoFunctionApp {

// When the missions of one kind reset.
struct MissionExpire {
    // MissionType.
    std::int32_t type = 0;
    JstDateTime expire = kUnsetDateTime;

    static constexpr auto Fields() {
        return std::tuple{Field{"type", &MissionExpire::type}, Field{"expire", &MissionExpire::expire}};
    }
};

struct GetMissionListApiResponse : BaseApiResponse {
    std::optional<std::vector<MissionGroup>> missionGroups;
    std::optional<std::vector<MissionExpire>> missionExpires;

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseApiResponse::Fields(),
            std::tuple{Field{"missionGroups", &GetMissionListApiResponse::missionGroups},
                       Field{"missionExpires", &GetMissionListApiResponse::missionExpires}});
    }
};

struct ClaimRankUpPassResponse {
    // The reward granted, and every reward granted.
    std::shared_ptr<RewardItem> rewardItem;
    std::optional<std::vector<RewardItem>> rewardItemList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<RankUpPassData> rankUpPassData;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<GetPresentResponse> presentData;

    static constexpr auto Fields() {
        return std::tuple{Field{"rewardItem", &ClaimRankUpPassResponse::rewardItem},
                          Field{"rewardItemList", &ClaimRankUpPassResponse::rewardItemList},
                          Field{"virtualCurrency", &ClaimRankUpPassResponse::virtualCurrency},
                          Field{"rankUpPassData", &ClaimRankUpPassResponse::rankUpPassData},
                          Field{"badgeData", &ClaimRankUpPassResponse::badgeData},
                          Field{"presentData", &ClaimRankUpPassResponse::presentData}};
    }
};

struct ClaimRankUpPassApiResponse : RecordApiResponse<ClaimRankUpPassResponse> {};

}  // namespace KorvoFunctionApp
