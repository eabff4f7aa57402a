/*
 * Passes the terms confirmation to the server facade; a missing facade counts as a failure.
 */
#include "startup/TitleBackendNeighbours.h"

#include "backend/core/ServerAccessManager.h"

engine::Task<bool> FacadeTermsBackend::SetTermsConfirmedAsync() {
    ServerAccessManager* facade = ServerAccessManager::Instance();
    if (!facade) co_return false;
    co_await facade->SetTermsConfirmedAsync();
    // Read after the await, once the call has finished.
    co_return facade->IsSuccess();
}
