// The player's one-time flags: SetTermsConfirmed, setMovieWatched and the six seen flags of the
// explanation images.
#include "BackendFunctions.h"
#include "FunctionSupport.h"
#include "backend/records/RecordCodec.h"

namespace localserver {

FunctionAnswer BackendFunctions::SetTermsConfirmed(const FunctionCall& call) {
    if (!store_.Player(call.userId)) return UnknownAccount();
    store_.SetFlag(call.userId, kTermsFlag, true);
    return FunctionAnswer::Success("");
}

FunctionAnswer BackendFunctions::SetMovieWatched(const FunctionCall& call) {
    if (!store_.Player(call.userId)) return UnknownAccount();
    store_.SetFlag(call.userId, kOpeningMovieFlag, true);
    return FunctionAnswer::Success("");
}

template <std::size_t Index>
FunctionAnswer BackendFunctions::SetSeenFlag(const FunctionCall& call) {
    const SeenFlag& flag = kSeenFlags[Index];
    const std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    store_.SetSeen(call.userId, flag.flag, call.now);
    if (flag.answerMember) return FunctionAnswer::Success(nlohmann::json{{flag.answerMember, true}});
    return FunctionAnswer::Success(nlohmann::json{
        {"userInfo", KorvoFunctionApp::WriteRecord(
                         *PlayerDataOf(*player, store_.LowestCharacterId(call.userId))->userInfo)}});
}

template FunctionAnswer BackendFunctions::SetSeenFlag<0>(const FunctionCall&);
template FunctionAnswer BackendFunctions::SetSeenFlag<1>(const FunctionCall&);
template FunctionAnswer BackendFunctions::SetSeenFlag<2>(const FunctionCall&);
template FunctionAnswer BackendFunctions::SetSeenFlag<3>(const FunctionCall&);
template FunctionAnswer BackendFunctions::SetSeenFlag<4>(const FunctionCall&);
template FunctionAnswer BackendFunctions::SetSeenFlag<5>(const FunctionCall&);

}  // namespace localserver
