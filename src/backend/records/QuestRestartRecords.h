/*
 * Carries the choice made about an interrupted quest and, in return, the state needed to go on.
 * The request names the stage and the kind of restart; the answer bundles the original start data
 * with the player's characters, equipment, treasures and deck, so a resume can rebuild its state
 * from one reply. QuestRestartInfo reuses QuestStartData, which keeps a resumed quest in the same
 * form as a new one. The outer answer may lack its data, and most sections inside it are nullable
 * as well.
 */
#pragma once
// The records of "QuestRestart": resuming or closing an interrupted quest.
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
#include "backend/records/QuestRecords.h"
#include "backend/records/RecordFields.h"
#include "backend/records/TreasureRecords.h"

namespace KorvoFunctionApp {

// Builds on BaseApiRequest and not on UserIdRequest, as it declares a user id of its own with the
// spelling userID.
struct QuestRestartRequest : BaseApiRequest {
    // Filled by the request pipeline.
    std::optional<std::string> userID;
    // The stage of the interrupted quest.
    std::int32_t stageId = 0;
    // RestartType.
    std::int32_t restartType = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiRequest::Fields(),
                              std::tuple{Field{"userID", &QuestRestartRequest::userID},
                                         Field{"stageId", &QuestRestartRequest::stageId},
                                         Field{"restartType", &QuestRestartRequest::restartType}});
    }
};

struct QuestRestartInfo {
    // Read this before using the other sections; as they are nullable, an expired quest can be
    // reported without them.
    bool isExpired = false;
    std::shared_ptr<QuestStartData> questStartData;
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<CharacterListData> characterList;
    std::shared_ptr<AssistCharacterListData> assistCharacterList;
    std::shared_ptr<EquipmentList> equipmentList;
    std::optional<std::vector<PlayerTreasureInfo>> treasureDatas;
    std::shared_ptr<ResDeckData> deckInfo;
    // A plain count that starts at 0, so an unset value looks the same as no revivals.
    std::int32_t revivalCount = 0;
    // The present box, first page.
    std::shared_ptr<GetPresentResponse> presentData;

    static constexpr auto Fields() {
        return std::tuple{Field{"isExpired", &QuestRestartInfo::isExpired},
                          Field{"questStartData", &QuestRestartInfo::questStartData},
                          Field{"playerData", &QuestRestartInfo::playerData},
                          Field{"characterList", &QuestRestartInfo::characterList},
                          Field{"assistCharacterList", &QuestRestartInfo::assistCharacterList},
                          Field{"equipmentList", &QuestRestartInfo::equipmentList},
                          Field{"treasureDatas", &QuestRestartInfo::treasureDatas},
                          Field{"deckInfo", &QuestRestartInfo::deckInfo},
                          Field{"revivalCount", &QuestRestartInfo::revivalCount},
                          Field{"presentData", &QuestRestartInfo::presentData}};
    }
};

struct QuestRestartApiResponse : BaseApiResponse {
    // May be null.
    std::shared_ptr<QuestRestartInfo> data;

    // Joins the envelope's own fields with "data", which this type declares itself instead of
    // deriving from RecordApiResponse. Leaving out the base call would drop the envelope fields
    // from the list.
    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiResponse::Fields(),
                              std::tuple{Field{"data", &QuestRestartApiResponse::data}});
    }
};

}  // namespace KorvoFunctionApp
