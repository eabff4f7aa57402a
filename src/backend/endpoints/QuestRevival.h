#pragma once
// "QuestRevival": pays a continue of the lost quest with a revival item or gems. The continue
// panel runs it through ServerAccessManager::QuestRevivalAsync; an answer with data becomes the
// cache's revival record (PlayerDataManager::QuestRevivalData) and refreshes its item list and
// currencies. Errors take the default handling.
#include <cstdint>

#include "backend/core/Requester.h"
#include "backend/records/BackendEnums.h"

namespace KorvoFunctionApp::API {

class QuestRevivalRequestParameter final : public IRequestParameter {
  public:
    QuestRevivalRequestParameter(std::int32_t setStageId, KorvoFunctionApp::PaymentType setPaymentType)
        : StageId(setStageId), PaymentType(static_cast<std::int32_t>(setPaymentType)) {}

    std::int32_t StageId = 0;
    // A PaymentType.
    std::int32_t PaymentType = 0;
};

class QuestRevival : public ::Requester {
  public:
    // Sends nothing for a parameter of another class.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
};

}  // namespace KorvoFunctionApp::API
