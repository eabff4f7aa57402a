/*
 * Sends the use of an item or the opening of a select box, then hands the returned data to
 * PlayerDataManager. Both coroutines follow the same path: fill a request record from the values
 * given at construction, wait on RequestCoreAsync, and update the cache only if the call succeeded
 * with data.
 */
#include "backend/endpoints/ItemUseEndpoints.h"

#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"

namespace KorvoFunctionApp::API {

engine::Task<void> ItemUse::Request(FailedAction failedAction, const IRequestParameter&,
                                    engine::CancellationToken cancellationToken) {
    ItemUseRequest request;
    // The constructor's values are copied into the record, so running Request again on this object
    // sends the same use a second time.
    request.itemInstanceId = itemInstanceId_;
    request.useNum = useNum_;
    ExecuteFunctionResult<ItemUseApiResponse> result =
        co_await RequestCoreAsync<ItemUseRequest, ItemUseApiResponse>(
            std::move(request), std::string(AuthAccessConfig::ItemUse), std::move(failedAction),
            std::move(cancellationToken));
    // The success test comes first so that Response is read only for a successful call, and data
    // is tested because it is dereferenced in the update.
    if (result.IsSucceeded && result.Response->data)
        PlayerDataManager::Instance()->UpdatePlayerData(*result.Response->data);
}

engine::Task<void> SelectBoxItemUse::Request(FailedAction failedAction, const IRequestParameter&,
                                             engine::CancellationToken cancellationToken) {
    SelectBoxItemUseRequest request;
    request.selectItemId = selectItemId_;
    // Copied so that selectItems_ keeps the picks after the request record has been moved away.
    request.selectItems = selectItems_;
    ExecuteFunctionResult<SelectBoxItemUseApiResponse> result =
        co_await RequestCoreAsync<SelectBoxItemUseRequest, SelectBoxItemUseApiResponse>(
            std::move(request), std::string(AuthAccessConfig::SelectBoxItemUse), std::move(failedAction),
            std::move(cancellationToken));
    if (result.IsSucceeded && result.Response->data)
        PlayerDataManager::Instance()->UpdatePlayerData(*result.Response->data);
}

}  // namespace KorvoFunctionApp::API
