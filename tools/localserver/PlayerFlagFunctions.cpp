// The player's one-time flags: SetTermsConfirmed and setMovieWatched.
#include "BackendFunctions.h"
#include "FunctionSupport.h"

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

}  // namespace localserver
