/*
 * Runs the deck fetch and the deck save against the back end and copies their answers into the
 * shared PlayerDataManager. Both coroutines wait on RequestCoreAsync and reach the cache only when
 * it reports success and the answer holds data; otherwise they end early and the cache stays as it
 * was. The save also overrides the error hook, which lets one error code end quietly while the
 * base class deals with the rest.
 */
#include "backend/endpoints/DeckEndpoints.h"

#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"

namespace KorvoFunctionApp::API {

engine::Task<void> DeckList::Request(FailedAction failedAction, const IRequestParameter&,
                                     engine::CancellationToken cancellationToken) {
    ExecuteFunctionResult<GetDeckListApiResponse> result =
        co_await RequestCoreAsync<GetDeckListRequest, GetDeckListApiResponse>(
            GetDeckListRequest{}, std::string(AuthAccessConfig::DeckInfo), std::move(failedAction),
            std::move(cancellationToken));
    if (!result.IsSucceeded || !result.Response->data) co_return;
    PlayerDataManager::Instance()->SetupDeckListData(result.Response->data);
}

engine::Task<void> SetDeckList::Request(FailedAction failedAction, const IRequestParameter&,
                                        engine::CancellationToken cancellationToken) {
    SetDeckRequest request;
    // Copied, not moved, so deckList_ stays intact and the same object can send the decks again.
    request.deckDatas = deckList_;
    request.tutorial = isTutorial_ ? 1 : 0;
    ExecuteFunctionResult<SetDeckApiResponse> result =
        co_await RequestCoreAsync<SetDeckRequest, SetDeckApiResponse>(
            std::move(request), std::string(AuthAccessConfig::SetDeck), std::move(failedAction),
            std::move(cancellationToken));
    if (!result.IsSucceeded || !result.Response->data) co_return;
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    // Each section is tested on its own: an answer with only badgeData leaves the cached decks
    // alone and still updates the badges.
    if (result.Response->data->deckData) cache->SetupResDeckList(result.Response->data->deckData);
    if (result.Response->data->badgeData) cache->UpdateBadgeData(result.Response->data->badgeData);
}

void SetDeckList::HandleApiError(std::string_view functionName,
                                 const AuthAccessErrorResponse& errorResponse) {
    // Returning here keeps code 840 from the base handling; a code such as 841 goes on to it.
    if (errorResponse.Code == kNgWordUsed) return;
    Requester::HandleApiError(functionName, errorResponse);
}

}  // namespace KorvoFunctionApp::API
