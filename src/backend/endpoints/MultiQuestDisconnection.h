#pragma once
// "MultiQuestDisconnection": reports that a running co-op quest was left through a lost room
// connection. The request carries only the user id; an answer with data is stored in the cache
// (PlayerDataManager::SetMultiQuestDisconnectionData) for the home screen. Errors take the
// default handling; a failure leaves the cached settlement as it was.
#include "backend/core/Requester.h"

namespace KorvoFunctionApp::API {

class MultiQuestDisconnection : public ::Requester {
  public:
    // Any parameter is ignored.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
};

}  // namespace KorvoFunctionApp::API
