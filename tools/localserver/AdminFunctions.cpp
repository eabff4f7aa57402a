// The admin operations of tests and walks: seeding a player and reading its state, both in the
// player form (PlayerForm.h).
#include <stdexcept>

#include "BackendFunctions.h"
#include "FunctionSupport.h"
#include "LimitedLoginBonuses.h"
#include "backend/records/StaminaRecords.h"

namespace localserver {

namespace {

using nlohmann::json;

// A request member of the given kind; none when missing or of another kind.
std::optional<std::string> StringMember(const json& body, const char* name) {
    // A member of another kind counts as missing, so callers with a default fall back to it
    // without an error.
    const auto it = body.find(name);
    if (it == body.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The most game days a seeded player may have been away.
constexpr std::int64_t kMaxLastLoginDaysAgo = 3650;

// Only JSON integers pass: 5 is taken, while 5.0 and "5" count as missing.
std::optional<std::int64_t> IntegerMember(const json& body, const char* name) {
    const auto it = body.find(name);
    if (it == body.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

// The values are copied through the pairs of member pointers in kRecordedValues, so a value
// reaches the form only if it has a pair there. Holdings are not in the record and come
// separately.
PlayerForm FormOf(const PlayerRecord& player, PlayerHoldings holdings) {
    PlayerForm form;
    for (const auto& [formValue, recordValue] : kRecordedValues)
        form.*formValue = player.*recordValue;
    form.holdings = std::move(holdings);
    return form;
}

}  // namespace

json BackendFunctions::Seed(const json& seed, std::int64_t now) {
    if (!seed.is_object()) throw std::invalid_argument("the seed is not a JSON object");
    const std::optional<std::string> deviceId = StringMember(seed, "deviceId");
    if (!deviceId || deviceId->empty()) throw std::invalid_argument("the seed needs a deviceId");
    const std::string deviceHash = Hash(*deviceId);
    // A device stands for one account, so seeding the same deviceId again is refused rather than
    // replacing the player.
    if (store_.AccountOfDevice(deviceHash)) throw std::invalid_argument("that device has an account already");
    // The player form is checked whole before the first write.
    const PlayerForm form = ReadPlayerForm(seed, starter_);
    // An empty string means every row was found; otherwise the text becomes the error's message.
    if (const std::string missing = MissingRow(form, master_); !missing.empty()) throw FormError(missing);

    const std::string userId = RandomHex(16);
    PlayerRecord player = NewPlayer(userId, form, now);
    player.name = StringMember(seed, "name").value_or("");
    player.tutorialProgress = static_cast<int>(IntegerMember(seed, "tutorialProgress").value_or(0));
    store_.CreateAccount(userId, now);
    store_.BindDevice(deviceHash, userId);
    store_.CreatePlayer(player);
    store_.SetHoldings(userId, form.holdings, now);
    const std::int64_t daysAway = IntegerMember(seed, "lastLoginDaysAgo").value_or(0);
    if (daysAway < 0 || daysAway > kMaxLastLoginDaysAgo)
        throw std::invalid_argument("lastLoginDaysAgo is not a count of days from 0 to " +
                                    std::to_string(kMaxLastLoginDaysAgo));
    // Counted back in game days: 0 records a login today, 1 a login the day before.
    SetLastLoginDay(store_, userId, Today(now) - daysAway);
    json answer = {{"userId", userId}};
    if (std::optional<std::string> platformAccountId = StringMember(seed, "platformAccountId")) {
        // The store gets only the hash, so this answer is where the caller learns the proof.
        // AccountTransfer hashes the token it is sent and looks the link up by that hash.
        const std::string proof = RandomHex(32);
        store_.LinkPlatformAccount(userId, *platformAccountId, Hash(proof));
        answer["platformAccountToken"] = proof;
    }
    // Missing flags are false, but unlike the members read through the helpers, a value that is no
    // boolean throws.
    store_.SetFlag(userId, kTermsFlag, seed.value("termsConfirmed", false));
    store_.SetFlag(userId, kOpeningMovieFlag, seed.value("openingMovieWatched", false));
    // A pendingQuest that is not an object is passed over as if it were missing.
    if (const auto it = seed.find("pendingQuest"); it != seed.end() && it->is_object()) {
        PendingQuest quest;
        quest.stageId = static_cast<int>(IntegerMember(*it, "stageId").value_or(0));
        if (quest.stageId <= 0) throw std::invalid_argument("the pending quest needs a stageId");
        quest.continueType = static_cast<int>(IntegerMember(*it, "continueType").value_or(1));
        quest.startedAt = now;
        // The seed may hold any 64-bit number, so the sum is checked for overflow. Negative values
        // are accepted: with now at 1000, -10 gives an expiry of 990, before the quest's start.
        if (__builtin_add_overflow(now,
                                   IntegerMember(*it, "expiresInSeconds").value_or(kPendingQuestLifetime),
                                   &quest.expiresAt))
            throw std::invalid_argument("the pending quest's expiresInSeconds is out of range");
        quest.countByDay = static_cast<int>(IntegerMember(*it, "countByDay").value_or(0));
        // The count means something only together with its day; PlayerState hands both to
        // CountOnDay along with today.
        quest.countDay = Today(now);
        quest.continueLimitCount =
            static_cast<int>(IntegerMember(*it, "continueLimitCount").value_or(kPendingQuestContinueLimit));
        store_.SetPendingQuest(userId, quest);
    }
    return answer;
}

json BackendFunctions::PlayerState(const std::string& userId, std::int64_t now) {
    // An unknown account gives JSON null, while an account without a player gives an object with
    // "registered" false and no form members.
    if (!store_.AccountExists(userId)) return nullptr;
    std::optional<PlayerRecord> player = store_.Player(userId);
    const std::optional<PendingQuest> quest = store_.PendingQuestOf(userId);
    json state = {{"registered", player.has_value()},
                  {"tutorialProgress", player ? player->tutorialProgress : 0},
                  {"termsConfirmed", store_.Flag(userId, kTermsFlag)},
                  {"openingMovieWatched", store_.Flag(userId, kOpeningMovieFlag)},
                  {"pendingQuest",
                   quest ? json{{"stageId", quest->stageId},
                                {"countByDay", CountOnDay(quest->countByDay, quest->countDay, Today(now))}}
                         : json(nullptr)}};
    const std::optional<ReviewAnswers> review = store_.Review(userId);
    state["review"] =
        review ? json{{"status", review->status}, {"declines", review->declines}} : json(nullptr);
    if (player) {
        // Must run before FormOf reads the record, so that the form shows the values as of now. It
        // works on the local copy, which is not written back here.
        Refill(*player, now);
        state["name"] = player->name;
        // Merges the form's members into the top level of the state, in the same form Seed reads,
        // so a test can compare the two. A member of the same name would be overwritten.
        state.update(WritePlayerForm(FormOf(*player, store_.Holdings(userId))));
        json recoveries = json::object();
        // Held in a variable because the loop runs over data the result owns; looping straight
        // over the call's temporary could leave the range dangling.
        const auto today = StaminaRecoverOf(userId, now);
        // JSON member names are strings, so type 2 with a count of 3 becomes "2": 3.
        for (const auto& entry : *today->recoverData)
            recoveries[std::to_string(entry.recoverType)] = entry.recoverCount;
        state["staminaRecovers"] = recoveries;
    }
    return state;
}

}  // namespace localserver
