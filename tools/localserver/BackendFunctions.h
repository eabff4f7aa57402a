#pragma once
// The back-end functions the local server answers, over its SQLite store:
//   AccountLogin       the login token's device id finds or creates the account; a new session
//   RegisterPlayer     the account's first player (the device must be the account's), granted the
//                      starter set (content/localserver/new-player.json)
//   LoginPlayer        the player with its pending quest, flags and terms state
//   Home               the player's whole state, its stamina refilled on the server clock
//   SetTermsConfirmed, setMovieWatched   the player's flags
//   SetReviewStatus    the player's answer to the store-review prompt (1 review, 2 declined)
//   QuestStart         opens a run of a quest, spending its AP, use items and daily try
//   QuestResult        settles the pending run: its rewards, experience and progress, and whether
//                      to ask for the store review
//   QuestRestart       resumes (counting the resume) or closes the pending quest
//   MatchingStandby    the player waits in a co-op room for a co-op quest in its schedule
//   MatchingDisconnection   the preparation of a matched co-op game broke up
//   MultiQuestDisconnection closes a pending co-op run left through a lost room connection, its
//                      AP back while the day's stamina backs are below the run's continue limit
//   AccountTransfer    binds this device to the account linked to a platform account id, given
//                      the proof that the link handed out
//   AccountDelete      deletes the account; answered with code 820 as its confirmation
//   StaminaRecover     adds the stamina of a recovery by gems (Stone) or by an advert (AdCm),
//                      within its day limit, the AP cap 999 and, for gems, the balance
//   ItemUse, SelectBoxItemUse   spend bag items for what their rows grant (ItemFunctions.cpp)
//   CharacterLevelup, CharacterEvolution, CharacterRelease, CharacterList, AssistCharacterLevelup,
//   AssistCharacterAddAwakeningExp   the growth of characters and assists (CharacterFunctions.cpp)
//   GetDeckList, SetDeck   the five decks and their checked save (DeckFunctions.cpp)
// and the admin operations of the tests: seeding players and reading their state (PlayerForm.h).
// The handlers live in one source file per area (AccountFunctions, PlayerFlagFunctions,
// QuestFunctions, HomeFunctions, StaminaFunctions, ItemFunctions, AdminFunctions; PlayerSections
// builds the sections several answers carry).
//
// Each function is one row of one table (BackendFunctions::Table): its name, whether it needs a
// session, whether a repeated request id replays it, the body members it reads and its handler.
// The members are checked before the handler runs (Refusal): a member missing, of another kind
// or out of range refuses the call with status "400" and a text naming the function and the
// member, and nothing is applied.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "BackendStore.h"
#include "LoginTokenDecoder.h"
#include "MemberRules.h"
#include "PlayerForm.h"
#include "PlayerRules.h"
#include "ServerMasterData.h"

namespace KorvoFunctionApp {
struct StageData;
struct PlayerData;
struct PlayerStaminaRecoverData;
struct QuestContinueData;
struct ResDeckList;
struct StaminaRechargeData;
}  // namespace KorvoFunctionApp

namespace localserver {

class DeckPower;

// Unix seconds as "YYYY-MM-DDTHH:MM:SSZ".
std::string UtcIso(std::int64_t unixSeconds);

// Codes of the back end (the client's AuthAccessErrorCode).
inline constexpr int kInvalidRequest = 400;
inline constexpr int kInconsistentData = 500;
inline constexpr int kUnknownException = 999;

// What one function answers: status "200" with data, or an error status with its code and text.
struct FunctionAnswer {
    std::string status = "200";
    int code = 0;
    std::string error;
    nlohmann::json data;
    // The data already written as JSON text (a large answer); when set, it stands for data.
    std::string dataText;

    static FunctionAnswer Success(nlohmann::json data) { return {"200", 0, "", std::move(data), ""}; }
    static FunctionAnswer SuccessText(std::string dataText) {
        return {"200", 0, "", nullptr, std::move(dataText)};
    }
    static FunctionAnswer Failure(std::string status, int code, std::string error) {
        return {std::move(status), code, std::move(error), nullptr, ""};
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

    // master and starter: the rows the rules read and the starter set (both outlive the
    // functions). lotterySeed seeds the one generator of the lotteries.
    BackendFunctions(BackendStore& store, LoginTokenDecoder decoder, std::chrono::seconds tokenMaxAge,
                     const ServerMasterData& master, const PlayerForm& starter, std::uint64_t lotterySeed);

    // The decks' answers carry their totalPower by this (which outlives the functions); without
    // one they carry 0 and the client sums the powers itself.
    void SetDeckPower(const DeckPower* deckPower) { deckPower_ = deckPower; }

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
    FunctionAnswer SetReviewStatus(const FunctionCall& call);
    FunctionAnswer QuestStart(const FunctionCall& call);
    FunctionAnswer QuestResult(const FunctionCall& call);
    FunctionAnswer QuestRestart(const FunctionCall& call);
    FunctionAnswer MatchingStandby(const FunctionCall& call);
    FunctionAnswer MatchingDisconnection(const FunctionCall& call);
    FunctionAnswer MultiQuestDisconnection(const FunctionCall& call);
    FunctionAnswer AccountTransfer(const FunctionCall& call);
    FunctionAnswer AccountDelete(const FunctionCall& call);
    FunctionAnswer Home(const FunctionCall& call);
    FunctionAnswer StaminaRecover(const FunctionCall& call);
    FunctionAnswer ItemUse(const FunctionCall& call);
    FunctionAnswer SelectBoxItemUse(const FunctionCall& call);
    // Character and assist growth (CharacterFunctions.cpp).
    FunctionAnswer CharacterLevelup(const FunctionCall& call);
    FunctionAnswer CharacterEvolution(const FunctionCall& call);
    FunctionAnswer CharacterRelease(const FunctionCall& call);
    FunctionAnswer CharacterList(const FunctionCall& call);
    FunctionAnswer AssistCharacterLevelup(const FunctionCall& call);
    FunctionAnswer AssistCharacterAddAwakeningExp(const FunctionCall& call);
    // The decks (DeckFunctions.cpp).
    FunctionAnswer GetDeckList(const FunctionCall& call);
    FunctionAnswer SetDeck(const FunctionCall& call);
    // The holdings' decks, each with its totalPower.
    std::shared_ptr<KorvoFunctionApp::ResDeckList> DecksWithPower(const PlayerHoldings& holdings) const;
    // The seen-flag function of kSeenFlags[Index] (FunctionSupport.h): the player's flag is set
    // (again: it stays set).
    template <std::size_t Index>
    FunctionAnswer SetSeenFlag(const FunctionCall& call);

    // Admin: creates an account bound to seed.deviceId with a player: the starter set under the
    // members of the player form the seed brings (PlayerForm.h), a name, and optionally its flags
    // (termsConfirmed, openingMovieWatched), tutorialProgress, a pendingQuest {stageId,
    // continueType, expiresInSeconds, continueLimitCount, countByDay}, a platformAccountId and
    // lastLoginDaysAgo (game days since its last login, 0 to 3650; default 0: logged in today).
    // Returns {"userId"} and, with a platform link, {"platformAccountToken"}: the link's proof,
    // which a transfer must present. Raises std::invalid_argument (FormError for a member of the
    // player form) naming the member for a seed out of form, before anything is written.
    nlohmann::json Seed(const nlohmann::json& seed, std::int64_t now);
    // Admin: the player's state as JSON (null when there is no such account): the player form
    // with the stamina refilled to now, the name, flags, tutorial progress, pending quest and the
    // stamina recoveries of the game day by type (staminaRecovers {"1": adverts, "2": gems}).
    nlohmann::json PlayerState(const std::string& userId, std::int64_t now);

    static std::string Hash(std::string_view text);

  private:
    // A schedule row of the quest is in force at now.
    bool QuestOnSchedule(int questId, std::int64_t now) const;
    // The refusal of a co-op start's multiPlayerInfos (at most three others, each a known player
    // other than the caller, once; bots without a user id); none when they are in order.
    std::optional<FunctionAnswer> OthersRefusal(const FunctionCall& call);
    // Whether a quest result asks for the store review (app settings 5 to 7): once the start
    // stage is cleared, never after a review or the decline limit, and a decline waits the
    // repost days.
    bool ReviewDue(const std::string& userId, const PlayerHoldings& holdings, std::int64_t now);
    // The player's record of the quest's stage.
    static KorvoFunctionApp::StageData StageDataOf(const PlayerHoldings& holdings, const MasterQuest& quest);
    // The player's answer record, naming homeCharacterId as the home character (0: none). Answers
    // that send the holdings take it from them (HomeCharacterOf), the others from the store
    // (LowestCharacterId), which reads no holdings.
    std::shared_ptr<KorvoFunctionApp::PlayerData> PlayerDataOf(const PlayerRecord& player,
                                                               int homeCharacterId) const;
    // The home character of the holdings: the lowest-numbered character owned; 0 for none.
    static int HomeCharacterOf(const PlayerHoldings& holdings);
    // The pending quest's answer record, its resumes counted on the game day of now.
    std::shared_ptr<KorvoFunctionApp::QuestContinueData> QuestContinueOf(const PendingQuest& quest,
                                                                         std::int64_t now) const;
    std::int64_t Today(std::int64_t now) const;
    // The characters released since the last call, taken off their queue.
    std::optional<std::vector<std::int32_t>> TakeNewCharacters(const std::string& userId);
    // A player with the starter set's values (holdings apart), created on now.
    PlayerRecord NewPlayer(const std::string& userId, const PlayerForm& form, std::int64_t now);
    // The player's stamina brought up to now (Unix seconds) by the refill rule.
    StaminaRefill Refill(PlayerRecord& player, std::int64_t now) const;
    // The answer record of the stamina after refill.
    static std::shared_ptr<KorvoFunctionApp::StaminaRechargeData> RechargeDataOf(const PlayerRecord& player,
                                                                                 const StaminaRefill& refill);
    // The recoveries of each StaminaRecoverType the player made on the game day of now.
    int StaminaRecoveriesToday(const std::string& userId, int recoverType, std::int64_t now);
    // Those recoveries as the answer's record: the game day's start and one entry per type of
    // recovery the master data has.
    std::shared_ptr<KorvoFunctionApp::PlayerStaminaRecoverData> StaminaRecoverOf(const std::string& userId,
                                                                                 std::int64_t now);

    BackendStore& store_;
    LoginTokenDecoder decoder_;
    std::chrono::seconds tokenMaxAge_;
    const ServerMasterData& master_;
    const PlayerForm& starter_;
    const DeckPower* deckPower_ = nullptr;
    // The one generator every lottery draws from (seeded by --backend-seed).
    std::mt19937_64 lottery_;
    // Large answers are written here first, then copied out at their size: kept between calls,
    // the buffer does not grow anew (copying what it holds at each step) for every answer.
    std::string answerText_;
};

}  // namespace localserver
