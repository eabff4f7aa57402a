#pragma once
// The terms popup's back end on the real facade: the agreement is recorded through
// ServerAccessManager::SetTermsConfirmedAsync and counts only when that call succeeded.
#include "startup/popups/StartupPopupNeighbours.h"

class FacadeTermsBackend final : public ITermsOfServiceBackend {
  public:
    engine::Task<bool> SetTermsConfirmedAsync() override;
};
