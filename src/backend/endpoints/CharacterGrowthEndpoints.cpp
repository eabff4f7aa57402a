#include "backend/endpoints/CharacterGrowthEndpoints.h"

#include <string>
#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"

namespace KorvoFunctionApp::API {

template <class Call>
engine::Task<void> CharacterGrowthEndpoint<Call>::Request(FailedAction failedAction, const IRequestParameter&,
                                                          engine::CancellationToken cancellationToken) {
    ExecuteFunctionResult<ResponseRecord> result = co_await RequestCoreAsync<RequestRecord, ResponseRecord>(
        request, std::string(Call::FunctionName()), std::move(failedAction), std::move(cancellationToken));
    if (!result.IsSucceeded || !result.Response) co_return;
    response = result.Response;
    Call::Store(*response);
}

std::string_view CharacterLevelUpCall::FunctionName() {
    return AuthAccessConfig::CharacterLevelUp;
}

CharacterLevelupRequest CharacterLevelUpCall::MakeRequest(std::int32_t characterUniqueId,
                                                          std::int32_t levelUpTo) {
    CharacterLevelupRequest request;
    request.characterUniqueId = characterUniqueId;
    request.characterLevelTo = levelUpTo;
    return request;
}

void CharacterLevelUpCall::Store(const ResponseRecord& answer) {
    PlayerDataManager::Instance()->SetupCharacterLevelupData(answer.data);
}

std::string_view CharacterEvolutionCall::FunctionName() {
    return AuthAccessConfig::CharacterEvolution;
}

CharacterEvolutionRequest CharacterEvolutionCall::MakeRequest(std::int32_t characterUniqueId) {
    CharacterEvolutionRequest request;
    request.characterUniqueId = characterUniqueId;
    return request;
}

void CharacterEvolutionCall::Store(const ResponseRecord& answer) {
    PlayerDataManager::Instance()->SetupCharacterEvolutionData(answer.data);
}

std::string_view CharacterReleaseCall::FunctionName() {
    return AuthAccessConfig::CharacterRelease;
}

CharacterReleaseRequest CharacterReleaseCall::MakeRequest(std::int32_t characterId, std::int32_t releaseid,
                                                          bool isTutorial) {
    CharacterReleaseRequest request;
    request.characterId = characterId;
    request.releaseType = releaseid;
    request.tutorial = isTutorial ? 1 : 0;
    return request;
}

void CharacterReleaseCall::Store(const ResponseRecord& answer) {
    if (const CharacterReleaseResponseData* data = answer.data.get())
        PlayerDataManager::Instance()->SetupCharacterReleaseData(*data);
}

std::string_view CharacterListCall::FunctionName() {
    return AuthAccessConfig::CharacterList;
}

void CharacterListCall::Store(const ResponseRecord& answer) {
    if (answer.data) PlayerDataManager::Instance()->SetupCharacterListResponse(*answer.data);
}

std::string_view AssistCharacterLevelUpCall::FunctionName() {
    return AuthAccessConfig::AssistCharacterLevelUp;
}

AssistCharacterLevelupRequest AssistCharacterLevelUpCall::MakeRequest(std::int32_t assistUniqueId,
                                                                      std::int32_t levelUpTo) {
    AssistCharacterLevelupRequest request;
    request.assistCharacterUniqueId = assistUniqueId;
    request.assistCharacterLevelTo = levelUpTo;
    return request;
}

void AssistCharacterLevelUpCall::Store(const ResponseRecord& answer) {
    PlayerDataManager::Instance()->SetupAssistCharacterLevelupData(answer.data);
}

std::string_view AssistCharacterAddAwakeningExpCall::FunctionName() {
    return AuthAccessConfig::AssistCharacterAddAwakeningExp;
}

AssistCharacterAddAwakeningExpRequest AssistCharacterAddAwakeningExpCall::MakeRequest(
    std::int32_t assistUniqueId, std::int32_t itemUseNum) {
    AssistCharacterAddAwakeningExpRequest request;
    request.assistCharacterUniqueId = assistUniqueId;
    request.itemUseNum = itemUseNum;
    return request;
}

void AssistCharacterAddAwakeningExpCall::Store(const ResponseRecord& answer) {
    PlayerDataManager::Instance()->SetupAssistCharacterAddAwakeningExpData(answer.data);
}

template class CharacterGrowthEndpoint<CharacterLevelUpCall>;
template class CharacterGrowthEndpoint<CharacterEvolutionCall>;
template class CharacterGrowthEndpoint<CharacterReleaseCall>;
template class CharacterGrowthEndpoint<CharacterListCall>;
template class CharacterGrowthEndpoint<AssistCharacterLevelUpCall>;
template class CharacterGrowthEndpoint<AssistCharacterAddAwakeningExpCall>;

}  // namespace KorvoFunctionApp::API
