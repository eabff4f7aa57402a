#pragma once
// The co-op matching notices: "MatchingStandby" (the player waits in a room for a quest; its
// apBoostType by the quest start's rule) and "MatchingDisconnection" (the preparation of a
// matched game broke up, only the user id). Neither answer is read; errors take the default
// handling. The facade runs them (ServerAccessManager::MatchingStandbyAsync,
// MatchingDisconnectionAsync).
#include <cstdint>

#include "backend/core/Requester.h"

namespace KorvoFunctionApp::API {

class MatchingStandbyRequestParameter final : public IRequestParameter {
  public:
    explicit MatchingStandbyRequestParameter(std::int32_t setStageId) : StageId(setStageId) {}
    std::int32_t StageId = 0;
};

class MatchingDisconnectionRequestParameter final : public IRequestParameter {};

class MatchingStandby : public ::Requester {
  public:
    // Sends nothing for a parameter of another class.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
};

class MatchingDisconnection : public ::Requester {
  public:
    // Sends nothing for a parameter of another class.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
};

}  // namespace KorvoFunctionApp::API
