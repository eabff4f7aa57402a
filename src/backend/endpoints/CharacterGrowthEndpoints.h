#pragma once
// The growth of the player's characters and assist characters: "CharacterLevelup",
// "CharacterEvolution", "CharacterRelease", "CharacterList", "AssistCharacterLevelup" and
// "AssistCharacterAddAwakeningExp". Each is built for one call with its request values; a success
// writes the answer into the player data cache (a section the answer leaves out keeps the cached
// one), a failure writes nothing. Errors take the default handling. Any parameter is ignored.
#include <cstdint>
#include <memory>
#include <string_view>

#include "backend/core/Requester.h"
#include "backend/records/CharacterFunctionRecords.h"

namespace KorvoFunctionApp::API {

// CharacterReleaseType values.
enum class CharacterReleaseType : std::int32_t { Nft = 1, Stone = 2, Item = 3 };

// The shared road of the growth endpoints: one record sent under its function name.
class CharacterGrowthRequester : public ::Requester {
  protected:
    // The answer on success; null when the call failed.
    template <Record TRequest, Record TResponse>
    engine::Task<std::shared_ptr<TResponse>> SendAsync(TRequest request, std::string_view functionName,
                                                       FailedAction failedAction,
                                                       engine::CancellationToken cancellationToken) {
        ExecuteFunctionResult<TResponse> result = co_await RequestCoreAsync<TRequest, TResponse>(
            std::move(request), std::string(functionName), std::move(failedAction),
            std::move(cancellationToken));
        co_return result.IsSucceeded ? result.Response : nullptr;
    }
};

class CharacterLevelUp final : public CharacterGrowthRequester {
  public:
    // levelUpTo: the target level, not a number of levels.
    CharacterLevelUp(std::int32_t characterUniqueId, std::int32_t levelUpTo)
        : characterUniqueId(characterUniqueId), levelUpTo(levelUpTo) {}
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

    std::int32_t characterUniqueId;
    std::int32_t levelUpTo;
};

class CharacterEvolution final : public CharacterGrowthRequester {
  public:
    explicit CharacterEvolution(std::int32_t characterUniqueId) : characterUniqueId(characterUniqueId) {}
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

    std::int32_t characterUniqueId;
};

class CharacterRelease final : public CharacterGrowthRequester {
  public:
    // characterId: a master character id; releaseid: a CharacterReleaseType.
    CharacterRelease(std::int32_t characterId, std::int32_t releaseid, bool isTutorial)
        : characterId(characterId), releaseid(releaseid), isTutorial(isTutorial) {}
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

    std::int32_t characterId;
    std::int32_t releaseid;
    bool isTutorial;
    // The whole answer once the call succeeded; null until then.
    std::shared_ptr<CharacterReleaseApiResponse> response;
};

class CharacterList final : public CharacterGrowthRequester {
  public:
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
};

class AssistCharacterLevelUp final : public CharacterGrowthRequester {
  public:
    AssistCharacterLevelUp(std::int32_t assistUniqueId, std::int32_t levelUpTo)
        : assistUniqueId(assistUniqueId), levelUpTo(levelUpTo) {}
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

    std::int32_t assistUniqueId;
    std::int32_t levelUpTo;
};

class AssistCharacterAddAwakeningExp final : public CharacterGrowthRequester {
  public:
    AssistCharacterAddAwakeningExp(std::int32_t assistUniqueId, std::int32_t itemUseNum)
        : assistUniqueId(assistUniqueId), itemUseNum(itemUseNum) {}
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

    std::int32_t assistUniqueId;
    std::int32_t itemUseNum;
};

}  // namespace KorvoFunctionApp::API
