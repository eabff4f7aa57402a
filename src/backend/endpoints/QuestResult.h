#pragma once
// "QuestResult": reports the end of a quest with the run's figures. On success the answer updates
// the player data cache (PlayerDataManager::UpdatePlayerData) and then goes to the parameter's
// SuccessCallBack. Errors take the default handling. The facade installs it as its QuestResult
// endpoint (ServerAccessManager::QuestResultAsync).
#include "backend/core/Requester.h"

namespace KorvoFunctionApp::API {

class QuestResult : public ::Requester {
  public:
    // Sends nothing for a parameter of another class than QuestResultRequestParameter.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
};

}  // namespace KorvoFunctionApp::API
