#pragma once
// The back-end functions the local server answers, over its SQLite store:
//   AccountLogin       the login token's device id finds or creates the account; a new session
//   RegisterPlayer     the account's first player (the device must be the account's)
//   LoginPlayer        the player with its pending quest, flags and terms state
//   SetTermsConfirmed, setMovieWatched   the player's flags
//   QuestRestart       resumes (counting the resume) or closes the pending quest
//   AccountTransfer    binds this device to the account linked to a platform account id, given
//                      the proof that the link handed out
//   AccountDelete      deletes the account; answered with code 820 as its confirmation
// and the admin operations of the tests: seeding players and reading their state.
//
// Each function is one row of one table (BackendFunctions::Table): its name, whether it needs a
// session, whether a repeated request id replays it, the body members it reads and its handler.
// The members are checked before the handler runs (Refusal): a member missing, of another kind
// or out of range refuses the call with status "400" and a text naming the function and the
// member, and nothing is applied.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "BackendStore.h"
#include "LoginTokenDecoder.h"

namespace localserver {

// Unix seconds as "YYYY-MM-DDTHH:MM:SSZ".
std::string UtcIso(std::int64_t unixSeconds);

// The code of a refused request (the client's AuthAccessErrorCode).
inline constexpr int kInvalidRequest = 400;

// What one function answers: status "200" with data, or an error status with its code and text.
struct FunctionAnswer {
    std::string status = "200";
    int code = 0;
    std::string error;
    nlohmann::json data;

    static FunctionAnswer Success(nlohmann::json data) { return {"200", 0, "", std::move(data)}; }
    static FunctionAnswer Failure(std::string status, int code, std::string error) {
        return {std::move(status), code, std::move(error), nullptr};
    }
};

// One call: the request body, the session's user (empty without a session) and the server time.
// The members of the function's rules have been checked: Text and Integer read them.
struct FunctionCall {
    const nlohmann::json& body;
    std::string userId;
    std::int64_t now = 0;

    std::string Text(const char* name) const { return body.at(name).get<std::string>(); }
    std::int64_t Integer(const char* name) const { return body.at(name).get<std::int64_t>(); }
};

enum class MemberKind { Text, Integer };

// A body member a function needs: present, of its kind, and within [min, max] (for a text, its
// length in bytes).
struct MemberRule {
    std::string_view name;
    MemberKind kind;
    std::int64_t min;
    std::int64_t max;
};

class BackendFunctions {
  public:
    struct Entry {
        std::string_view name;
        // The call needs the session token of an account login.
        bool needsSession;
        // A repeated request id gets the first answer (the answer holds no credential).
        bool replayable;
        // The code of a refused body (400 unless the client expects another).
        int refusalCode;
        // The members the handler reads, besides the session's userID.
        std::span<const MemberRule> members;
        FunctionAnswer (BackendFunctions::*run)(const FunctionCall& call);
    };

    BackendFunctions(BackendStore& store, LoginTokenDecoder decoder, std::chrono::seconds tokenMaxAge);

    static std::span<const Entry> Table();
    // The function of that name (case-sensitive), or null.
    static const Entry* Find(std::string_view name);
    // The members a call of the function must bring, in the order they are checked: the userID
    // first when it needs a session.
    static std::vector<MemberRule> RulesOf(const Entry& entry);
    // The refusal of a body that breaks a rule of the function (the first, in order); none when
    // the body keeps them all.
    static std::optional<FunctionAnswer> Refusal(const Entry& entry, const nlohmann::json& body);

    FunctionAnswer AccountLogin(const FunctionCall& call);
    FunctionAnswer RegisterPlayer(const FunctionCall& call);
    FunctionAnswer LoginPlayer(const FunctionCall& call);
    FunctionAnswer SetTermsConfirmed(const FunctionCall& call);
    FunctionAnswer SetMovieWatched(const FunctionCall& call);
    FunctionAnswer QuestRestart(const FunctionCall& call);
    FunctionAnswer AccountTransfer(const FunctionCall& call);
    FunctionAnswer AccountDelete(const FunctionCall& call);

    // Admin: creates an account bound to seed.deviceId with a player, and optionally its flags
    // (termsConfirmed, openingMovieWatched), tutorialProgress, a pendingQuest {stageId,
    // continueType, expiresInSeconds, continueLimitCount, countByDay} and a platformAccountId.
    // Returns {"userId"} and, with a platform link, {"platformAccountToken"}: the link's proof,
    // which a transfer must present. Raises std::invalid_argument for a seed out of form.
    nlohmann::json Seed(const nlohmann::json& seed, std::int64_t now);
    // Admin: the player's state as JSON (null when there is no such account).
    nlohmann::json PlayerState(const std::string& userId);

    static std::string Hash(std::string_view text);

  private:
    nlohmann::json PlayerDataJson(const PlayerRecord& player);
    nlohmann::json PendingQuestJson(const PendingQuest& quest, std::int64_t now);
    PlayerRecord NewPlayer(const std::string& userId);

    BackendStore& store_;
    LoginTokenDecoder decoder_;
    std::chrono::seconds tokenMaxAge_;
};

}  // namespace localserver
