#include "backend/core/Requester.h"

#include "core/configuration/ApplicationConfigContext.h"
#include "core/configuration/MasterDataConfigContext.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/singletons/Installed.h"

const EmptyRequestParameter EmptyRequestParameter::Default;

void Requester::HandleApiError(std::string_view functionName, const AuthAccessErrorResponse& errorResponse) {
    throw KorvoApiException(std::string(functionName) + " : " + errorResponse.Error.value_or(""));
}

void Requester::StampEnvelope(KorvoFunctionApp::BaseApiRequest& request) {
    request.appVersion = ApplicationConfigContext::Version();
    MasterDataConfigContext* masterData = Installed<MasterDataConfigContext>::Get();
    request.dataVersion = masterData ? std::optional<std::string>(masterData->GetVersion()) : std::nullopt;
    request.storeType = ProjectDefinition::CurrentStoreType;
}
