#pragma once
// "QuestRestart": resumes (RestartType::Restart) or closes (RestartType::End) the quest that was
// interrupted earlier. The title screen creates it and runs it through
// ServerAccessManager::RequestAsync with a QuestRestartRequestParameter; an answer with data
// becomes the cache's restart record (PlayerDataManager::SetRestartData), unless its player data
// names another user than the one logged in: that answer is logged and nothing is stored. Errors
// take the default handling.
#include <cstdint>

#include "backend/core/Requester.h"
#include "backend/records/BackendEnums.h"

namespace KorvoFunctionApp::API {

class QuestRestartRequestParameter final : public IRequestParameter {
  public:
    QuestRestartRequestParameter(std::int32_t setStageId, KorvoFunctionApp::RestartType setRestartType)
        : StageId(setStageId), RestartType(static_cast<std::int32_t>(setRestartType)) {}

    // The interrupted quest.
    std::int32_t StageId = 0;
    // A RestartType.
    std::int32_t RestartType = 0;
};

class QuestRestart : public ::Requester {
  public:
    // Sends nothing for a parameter of another class.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
};

}  // namespace KorvoFunctionApp::API
