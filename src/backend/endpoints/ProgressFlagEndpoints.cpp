/*
 * Sends three small progress reports to the server, each through the RequestCoreAsync inherited
 * from Requester. A value to report is held by the endpoint object from construction and copied
 * into the request when Request runs, so the parameter argument goes unread. The result of the
 * call is dropped here, and callers learn the outcome from IsSuccess or from an exception.
 */
#include "backend/endpoints/ProgressFlagEndpoints.h"

#include <utility>

#include "backend/core/AuthAccessConfig.h"
#include "backend/records/PlayerSettingRecords.h"

namespace KorvoFunctionApp::API {

engine::Task<void> SetTermsConfirmed::Request(FailedAction failedAction, const IRequestParameter&,
                                              engine::CancellationToken cancellationToken) {
    // The request is sent as default-constructed, since the call itself is the whole message.
    co_await RequestCoreAsync<SetTermsConfirmedRequest, SetTermsConfirmedApiResponse>(
        SetTermsConfirmedRequest{}, std::string(AuthAccessConfig::SetTermsConfirmed), std::move(failedAction),
        std::move(cancellationToken));
}

engine::Task<void> SetMovieWatched::Request(FailedAction failedAction, const IRequestParameter&,
                                            engine::CancellationToken cancellationToken) {
    SetMovieWatchedRequest request;
    // The enum travels as its 32-bit number, so renumbering MovieFlagType changes what the server
    // receives.
    request.flagType = static_cast<std::int32_t>(movieFlagType);
    co_await RequestCoreAsync<SetMovieWatchedRequest, SetMovieWatchedApiResponse>(
        std::move(request), std::string(AuthAccessConfig::SetMovieWatched), std::move(failedAction),
        std::move(cancellationToken));
}

engine::Task<void> SetReviewStatus::Request(FailedAction failedAction, const IRequestParameter&,
                                            engine::CancellationToken cancellationToken) {
    SetReviewStatusRequest request;
    // Sent as a number in the same way, which ties the values of ReviewUpdateType to the server's.
    request.status = static_cast<std::int32_t>(reviewUpdateType);
    co_await RequestCoreAsync<SetReviewStatusRequest, SetReviewStatusApiResponse>(
        std::move(request), std::string(AuthAccessConfig::SetReviewStatus), std::move(failedAction),
        std::move(cancellationToken));
}

}  // namespace KorvoFunctionApp::API
