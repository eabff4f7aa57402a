// The account and login functions: AccountLogin, RegisterPlayer, LoginPlayer, AccountTransfer and
// AccountDelete.
#include "BackendFunctions.h"
#include "FunctionSupport.h"
#include "LimitedLoginBonuses.h"
#include "backend/records/LoginRecords.h"
#include "backend/records/RecordCodec.h"

namespace localserver {

namespace records = KorvoFunctionApp;
using nlohmann::json;

FunctionAnswer BackendFunctions::AccountLogin(const FunctionCall& call) {
    std::string reason;
    const std::optional<LoginToken> token = decoder_.Decode(call.Text("authToken"), &reason);
    if (!token) return FunctionAnswer::Failure("400", kAccountLoginError, "AccountLoginError");
    // The token's timestamp is any 64-bit number: the age is taken only when it fits.
    std::int64_t age = 0;
    if (__builtin_sub_overflow(call.now, token->timestamp, &age) || age > tokenMaxAge_.count() ||
        age < -tokenMaxAge_.count())
        return FunctionAnswer::Failure("400", kAccountLoginError, "AccountLoginError");

    const std::string deviceHash = Hash(token->deviceId);
    std::string userId;
    if (std::optional<std::string> known = store_.AccountOfDevice(deviceHash)) {
        userId = *known;
    } else {
        userId = RandomHex(16);
        store_.CreateAccount(userId, call.now);
        store_.BindDevice(deviceHash, userId);
    }
    records::AccountLoginResponse login;
    login.userId = userId;
    login.sessionToken = RandomHex(32);
    store_.AddSession(Hash(*login.sessionToken), userId, call.now);
    // An account without a player is still new: its registration has not happened yet.
    login.newlyCreated = !store_.Player(userId).has_value();
    return FunctionAnswer::Success(records::WriteRecord(login));
}

FunctionAnswer BackendFunctions::RegisterPlayer(const FunctionCall& call) {
    if (!store_.DeviceBelongsTo(Hash(call.Text("deviceID")), call.userId))
        return Invalid("RegisterPlayer: deviceID is not the device of this account");
    if (store_.Player(call.userId)) return Invalid("RegisterPlayer: the player is registered already");
    const PlayerRecord player = NewPlayer(call.userId, starter_, call.now);
    store_.CreatePlayer(player);
    store_.SetHoldings(call.userId, starter_.holdings, call.now);
    SetLastLoginDay(store_, call.userId, Today(call.now));
    return FunctionAnswer::Success(
        records::WriteRecord(*PlayerDataOf(player, HomeCharacterOf(starter_.holdings))));
}

FunctionAnswer BackendFunctions::LoginPlayer(const FunctionCall& call) {
    const std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    records::LoginResponse login;
    if (const std::optional<PendingQuest> quest = store_.PendingQuestOf(call.userId))
        login.QuestContinueData = QuestContinueOf(*quest, call.now);
    login.WatchedFlagList = std::make_shared<records::WatchedFlagList>();
    login.WatchedFlagList->openingMovie = store_.Flag(call.userId, kOpeningMovieFlag);
    login.IsTermsConfirmed = store_.Flag(call.userId, kTermsFlag);
    login.PlayerData = PlayerDataOf(*player, store_.LowestCharacterId(call.userId));
    return FunctionAnswer::Success(records::WriteRecord(login));
}

FunctionAnswer BackendFunctions::AccountTransfer(const FunctionCall& call) {
    // An id alone proves nothing: the link's proof must come with it. A wrong proof is answered
    // as an unknown account, so that it tells nothing of the ids that exist.
    const std::optional<std::string> userId =
        store_.AccountOfPlatformLink(call.Text("platformAccountId"), Hash(call.Text("platformAccountToken")));
    if (!userId) return UnknownAccount();
    store_.BindDevice(Hash(call.Text("authId")), *userId);
    return FunctionAnswer::Success(json::object());
}

FunctionAnswer BackendFunctions::AccountDelete(const FunctionCall& call) {
    store_.DeleteAccount(call.userId);
    // The back end confirms a deletion with this code.
    return FunctionAnswer::Failure("400", kUserAccountDelete, "UserAccountDelete");
}

}  // namespace localserver
