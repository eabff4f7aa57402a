/*
 * Sends the two co-op matching notices, each only when the parameter has the class its endpoint
 * expects. The standby notice takes its stage from that parameter and derives the boost type from
 * it, while the disconnection notice sends a default request.
 */
#include "backend/endpoints/MatchingEndpoints.h"

#include <string>
#include <utility>

#include "backend/core/AuthAccessConfig.h"
#include "backend/endpoints/QuestStart.h"
#include "backend/records/MatchingRecords.h"

namespace KorvoFunctionApp::API {

engine::Task<void> MatchingStandby::Request(FailedAction failedAction, const IRequestParameter& parameter,
                                            engine::CancellationToken cancellationToken) {
    // The pointer form of dynamic_cast gives null for another class instead of throwing, so a
    // mismatch ends the call quietly, without running failedAction.
    const auto* param = dynamic_cast<const MatchingStandbyRequestParameter*>(&parameter);
    if (param == nullptr) co_return;
    MatchingStandbyRequest request;
    request.stageId = param->StageId;
    request.apBoostType = QuestStart::ApBoostTypeOf(param->StageId);
    // The result is dropped, so a caller learns of a failure through failedAction or an exception.
    co_await RequestCoreAsync<MatchingStandbyRequest, MatchingStandbyData>(
        std::move(request), std::string(AuthAccessConfig::MatchingStandby), std::move(failedAction),
        std::move(cancellationToken));
}

engine::Task<void> MatchingDisconnection::Request(FailedAction failedAction,
                                                  const IRequestParameter& parameter,
                                                  engine::CancellationToken cancellationToken) {
    // The parameter class has no fields, so the cast serves purely as a type check and its pointer
    // is not kept.
    if (dynamic_cast<const MatchingDisconnectionRequestParameter*>(&parameter) == nullptr) co_return;
    co_await RequestCoreAsync<MatchingDisconnectionRequest, MatchingDisconnectionData>(
        MatchingDisconnectionRequest{}, std::string(AuthAccessConfig::MatchingDisconnection),
        std::move(failedAction), std::move(cancellationToken));
}

}  // namespace KorvoFunctionApp::API
