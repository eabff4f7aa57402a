#pragma once
// The growth of the player's characters and assist characters: "CharacterLevelup",
// "CharacterEvolution", "CharacterRelease", "CharacterList", "AssistCharacterLevelup" and
// "AssistCharacterAddAwakeningExp". Each is built for one call with its request values; a success
// keeps the answer in `response` and writes it into the player data cache (a section the answer
// leaves out keeps the cached one), a failure writes nothing and leaves `response` null. Errors
// take the default handling. Any parameter is ignored.
//
// One endpoint template serves all six; a call's traits name its records, its function, how its
// request is built and what a success stores.
#include <cstdint>
#include <memory>
#include <string_view>

#include "backend/core/Requester.h"
#include "backend/records/CharacterFunctionRecords.h"

namespace KorvoFunctionApp::API {

// CharacterReleaseType values.
enum class CharacterReleaseType : std::int32_t { Nft = 1, Stone = 2, Item = 3 };

template <class Call>
class CharacterGrowthEndpoint final : public ::Requester {
  public:
    using RequestRecord = typename Call::RequestRecord;
    using ResponseRecord = typename Call::ResponseRecord;

    // The call's request values, as its MakeRequest takes them.
    template <class... Args>
    explicit CharacterGrowthEndpoint(Args... args) : request(Call::MakeRequest(args...)) {}

    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

    RequestRecord request;
    // The whole answer once the call succeeded; null until then.
    std::shared_ptr<ResponseRecord> response;
};

struct CharacterLevelUpCall {
    using RequestRecord = CharacterLevelupRequest;
    using ResponseRecord = CharacterLevelupApiResponse;
    static std::string_view FunctionName();
    // levelUpTo: the target level, not a number of levels.
    static RequestRecord MakeRequest(std::int32_t characterUniqueId, std::int32_t levelUpTo);
    static void Store(const ResponseRecord& answer);
};

struct CharacterEvolutionCall {
    using RequestRecord = CharacterEvolutionRequest;
    using ResponseRecord = CharacterEvolutionApiResponse;
    static std::string_view FunctionName();
    static RequestRecord MakeRequest(std::int32_t characterUniqueId);
    static void Store(const ResponseRecord& answer);
};

struct CharacterReleaseCall {
    using RequestRecord = CharacterReleaseRequest;
    using ResponseRecord = CharacterReleaseApiResponse;
    static std::string_view FunctionName();
    // characterId: a master character id; releaseid: a CharacterReleaseType.
    static RequestRecord MakeRequest(std::int32_t characterId, std::int32_t releaseid, bool isTutorial);
    static void Store(const ResponseRecord& answer);
};

struct CharacterListCall {
    using RequestRecord = CharacterListRequest;
    using ResponseRecord = CharacterListApiResponse;
    static std::string_view FunctionName();
    static RequestRecord MakeRequest() { return {}; }
    static void Store(const ResponseRecord& answer);
};

struct AssistCharacterLevelUpCall {
    using RequestRecord = AssistCharacterLevelupRequest;
    using ResponseRecord = AssistCharacterLevelupApiResponse;
    static std::string_view FunctionName();
    static RequestRecord MakeRequest(std::int32_t assistUniqueId, std::int32_t levelUpTo);
    static void Store(const ResponseRecord& answer);
};

struct AssistCharacterAddAwakeningExpCall {
    using RequestRecord = AssistCharacterAddAwakeningExpRequest;
    using ResponseRecord = AssistCharacterAddAwakeningExpApiResponse;
    static std::string_view FunctionName();
    static RequestRecord MakeRequest(std::int32_t assistUniqueId, std::int32_t itemUseNum);
    static void Store(const ResponseRecord& answer);
};

using CharacterLevelUp = CharacterGrowthEndpoint<CharacterLevelUpCall>;
using CharacterEvolution = CharacterGrowthEndpoint<CharacterEvolutionCall>;
using CharacterRelease = CharacterGrowthEndpoint<CharacterReleaseCall>;
using CharacterList = CharacterGrowthEndpoint<CharacterListCall>;
using AssistCharacterLevelUp = CharacterGrowthEndpoint<AssistCharacterLevelUpCall>;
using AssistCharacterAddAwakeningExp = CharacterGrowthEndpoint<AssistCharacterAddAwakeningExpCall>;

// Made once, in the endpoints' source.
extern template class CharacterGrowthEndpoint<CharacterLevelUpCall>;
extern template class CharacterGrowthEndpoint<CharacterEvolutionCall>;
extern template class CharacterGrowthEndpoint<CharacterReleaseCall>;
extern template class CharacterGrowthEndpoint<CharacterListCall>;
extern template class CharacterGrowthEndpoint<AssistCharacterLevelUpCall>;
extern template class CharacterGrowthEndpoint<AssistCharacterAddAwakeningExpCall>;

}  // namespace KorvoFunctionApp::API
