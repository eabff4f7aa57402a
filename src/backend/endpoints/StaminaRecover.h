#pragma once
// "StaminaRecover": one stamina recovery of a StaminaRecoverType (gems or an advert watched). The
// recovery popup creates it and runs it through ServerAccessManager::RequestAsync with a
// StaminaRecoverRequestParameter; the answer's stamina, gems and the day's recovery counts go to the
// cache (PlayerDataManager::SetStaminaRecover). Errors take the default handling.
#include "backend/core/Requester.h"
#include "backend/records/BackendEnums.h"

namespace KorvoFunctionApp::API {

class StaminaRecoverRequestParameter final : public IRequestParameter {
  public:
    explicit StaminaRecoverRequestParameter(KorvoFunctionApp::StaminaRecoverType type)
        : StaminaRecoverType(type) {}

    KorvoFunctionApp::StaminaRecoverType StaminaRecoverType;
};

class StaminaRecover : public ::Requester {
  public:
    // Sends nothing for a parameter of another class.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
};

}  // namespace KorvoFunctionApp::API
