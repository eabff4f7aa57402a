#pragma once
// The six seen-flag functions: each records on the back end that the player has seen one
// feature's explanation images and, on success, sets that flag in the cached PlayerData. They send
// the user id only, ignore the answer's data and take the default error handling; a failure leaves
// the flag as it was. The flag only ever goes from false to true here, and the request is sent
// whatever the cached flag holds.
//
// One template over (function name, flag); the members' names do not follow one pattern (the
// synthesis endpoint sends "EquipmentGradeupImageWatched", the assist one spells out
// AssistCharacterPickupGacha).
#include <string>
#include <string_view>
#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/core/Requester.h"
#include "backend/records/DeckFunctionRecords.h"
#include "backend/records/EquipmentFunctionRecords.h"
#include "backend/records/GachaFunctionRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/QuestRecords.h"
#include "backend/records/TreasureRecords.h"

namespace KorvoFunctionApp::API {

template <const std::string_view* FunctionName, bool PlayerData::*Flag, class TRequest, class TResponse>
class ImageWatchedEndpoint : public ::Requester {
  public:
    // Any parameter is ignored.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter&,
                               engine::CancellationToken cancellationToken) override {
        const ExecuteFunctionResult<TResponse> result = co_await RequestCoreAsync<TRequest, TResponse>(
            TRequest{}, std::string(*FunctionName), std::move(failedAction), std::move(cancellationToken));
        if (!result.IsSucceeded) co_return;
        if (const std::shared_ptr<PlayerData>& player = PlayerDataManager::Instance()->PlayerData)
            (*player).*Flag = true;
    }
};

using SetTreasureImageWatched =
    ImageWatchedEndpoint<&AuthAccessConfig::SetTreasureImageWatched, &PlayerData::isTreasureImageWatched,
                         SetTreasureImageWatchedRequest, SetTreasureImageWatchedApiResponse>;
using SetDeckImageWatched =
    ImageWatchedEndpoint<&AuthAccessConfig::SetDeckImageWatched, &PlayerData::isDeckImageWatched,
                         SetDeckImageWatchedRequest, SetDeckImageWatchedApiResponse>;
using SetSynthesisImageWatched =
    ImageWatchedEndpoint<&AuthAccessConfig::EquipmentGradeupImageWatched,
                         &PlayerData::isEquipmentGradeupImageWatched, EquipmentGradeupImageWatchedRequest,
                         EquipmentGradeupImageWatchedApiResponse>;
using SetMultiQuestImageWatched =
    ImageWatchedEndpoint<&AuthAccessConfig::SetMultiQuestImageWatched, &PlayerData::isMultiQuestImageWatched,
                         SetMultiQuestImageWatchedRequest, SetMultiQuestImageWatchedApiResponse>;
using SetPickupGachaImageWatched =
    ImageWatchedEndpoint<&AuthAccessConfig::SetPickupGachaImageWatched,
                         &PlayerData::isPickupGachaImageWatched, SetPickupGachaImageWatchedRequest,
                         SetPickupGachaImageWatchedApiResponse>;
using SetAssistCharacterPickupGachaImageWatched =
    ImageWatchedEndpoint<&AuthAccessConfig::SetAssistCharacterPickupGachaImageWatched,
                         &PlayerData::isAssistCharacterPickupGachaImageWatched,
                         SetAssistCharacterPickupGachaImageWatchedRequest,
                         SetAssistCharacterPickupGachaImageWatchedApiResponse>;

}  // namespace KorvoFunctionApp::API
