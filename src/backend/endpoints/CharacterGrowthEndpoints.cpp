#include "backend/endpoints/CharacterGrowthEndpoints.h"

#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"

namespace KorvoFunctionApp::API {

engine::Task<void> CharacterLevelUp::Request(FailedAction failedAction, const IRequestParameter&,
                                             engine::CancellationToken cancellationToken) {
    CharacterLevelupRequest request;
    request.characterUniqueId = characterUniqueId;
    request.characterLevelTo = levelUpTo;
    auto answer = co_await SendAsync<CharacterLevelupRequest, CharacterLevelupApiResponse>(
        std::move(request), AuthAccessConfig::CharacterLevelUp, std::move(failedAction),
        std::move(cancellationToken));
    if (answer) PlayerDataManager::Instance()->SetupCharacterLevelupData(answer->data);
}

engine::Task<void> CharacterEvolution::Request(FailedAction failedAction, const IRequestParameter&,
                                               engine::CancellationToken cancellationToken) {
    CharacterEvolutionRequest request;
    request.characterUniqueId = characterUniqueId;
    auto answer = co_await SendAsync<CharacterEvolutionRequest, CharacterEvolutionApiResponse>(
        std::move(request), AuthAccessConfig::CharacterEvolution, std::move(failedAction),
        std::move(cancellationToken));
    if (answer) PlayerDataManager::Instance()->SetupCharacterEvolutionData(answer->data);
}

engine::Task<void> CharacterRelease::Request(FailedAction failedAction, const IRequestParameter&,
                                             engine::CancellationToken cancellationToken) {
    CharacterReleaseRequest request;
    request.characterId = characterId;
    request.releaseType = releaseid;
    request.tutorial = isTutorial ? 1 : 0;
    auto answer = co_await SendAsync<CharacterReleaseRequest, CharacterReleaseApiResponse>(
        std::move(request), AuthAccessConfig::CharacterRelease, std::move(failedAction),
        std::move(cancellationToken));
    if (!answer) co_return;
    response = answer;
    if (const CharacterReleaseResponseData* data = answer->data.get())
        PlayerDataManager::Instance()->SetupCharacterReleaseData(*data);
}

engine::Task<void> CharacterList::Request(FailedAction failedAction, const IRequestParameter&,
                                          engine::CancellationToken cancellationToken) {
    auto answer = co_await SendAsync<CharacterListRequest, CharacterListApiResponse>(
        CharacterListRequest{}, AuthAccessConfig::CharacterList, std::move(failedAction),
        std::move(cancellationToken));
    if (answer && answer->data) PlayerDataManager::Instance()->SetupCharacterListResponse(*answer->data);
}

engine::Task<void> AssistCharacterLevelUp::Request(FailedAction failedAction, const IRequestParameter&,
                                                   engine::CancellationToken cancellationToken) {
    AssistCharacterLevelupRequest request;
    request.assistCharacterUniqueId = assistUniqueId;
    request.assistCharacterLevelTo = levelUpTo;
    auto answer = co_await SendAsync<AssistCharacterLevelupRequest, AssistCharacterLevelupApiResponse>(
        std::move(request), AuthAccessConfig::AssistCharacterLevelUp, std::move(failedAction),
        std::move(cancellationToken));
    if (answer) PlayerDataManager::Instance()->SetupAssistCharacterLevelupData(answer->data);
}

engine::Task<void> AssistCharacterAddAwakeningExp::Request(FailedAction failedAction,
                                                           const IRequestParameter&,
                                                           engine::CancellationToken cancellationToken) {
    AssistCharacterAddAwakeningExpRequest request;
    request.assistCharacterUniqueId = assistUniqueId;
    request.itemUseNum = itemUseNum;
    auto answer =
        co_await SendAsync<AssistCharacterAddAwakeningExpRequest, AssistCharacterAddAwakeningExpApiResponse>(
            std::move(request), AuthAccessConfig::AssistCharacterAddAwakeningExp, std::move(failedAction),
            std::move(cancellationToken));
    if (answer) PlayerDataManager::Instance()->SetupAssistCharacterAddAwakeningExpData(answer->data);
}

}  // namespace KorvoFunctionApp::API
