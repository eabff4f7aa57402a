/*
 * Awaits the facade's call before reading IsSuccess; without a facade the agreement counts as not
 * recorded.
 */
#include "startup/title/TitleBackendNeighbours.h"

#include "backend/facade/ServerAccessManager.h"

engine::Task<bool> FacadeTermsBackend::SetTermsConfirmedAsync() {
    ServerAccessManager* facade = ServerAccessManager::Instance();
    if (!facade) co_return false;
    co_await facade->SetTermsConfirmedAsync();
    co_return facade->IsSuccess();
}
