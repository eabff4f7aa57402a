// The player's one-time flags: SetTermsConfirmed, setMovieWatched, the answer to the store-review
// prompt (SetReviewStatus, and when a quest result asks for it) and the six seen flags of the
// explanation images.
#include <algorithm>
#include <optional>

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

namespace {

constexpr int kReviewAnswered = 1;
constexpr int kReviewDeclined = 2;
constexpr std::int64_t kReviewDaySeconds = 24 * 60 * 60;

}  // namespace

FunctionAnswer BackendFunctions::SetReviewStatus(const FunctionCall& call) {
    if (!store_.Player(call.userId)) return UnknownAccount();
    const int status = static_cast<int>(call.Integer("status"));
    store_.RecordReviewAnswer(call.userId, status, status == kReviewDeclined, call.now);
    return FunctionAnswer::Success("");
}

bool BackendFunctions::ReviewDue(const std::string& userId, const PlayerHoldings& holdings,
                                 std::int64_t now) {
    const ReviewSettings& rule = master_.Review();
    const auto start = std::ranges::find_if(
        holdings.stages, [&](const StageProgress& stage) { return stage.stageId == rule.startStageId; });
    if (start == holdings.stages.end() || start->clearCount == 0) return false;
    const std::optional<ReviewAnswers> answers = store_.Review(userId);
    if (!answers) return true;
    if (answers->status == kReviewAnswered || answers->declines >= rule.cancelLimit) return false;
    return now >= answers->answeredAt + static_cast<std::int64_t>(rule.repostDays) * kReviewDaySeconds;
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
