#include "BackendFunctions.h"

#include <array>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"

namespace localserver {

namespace {

using nlohmann::json;

// Codes of the back end (the client's AuthAccessErrorCode).
constexpr int kAccountLoginError = 3;
constexpr int kUnknownAccount = 800;
constexpr int kUserAccountDelete = 820;

constexpr const char* kTermsFlag = "termsConfirmed";
constexpr const char* kOpeningMovieFlag = "openingMovie";
constexpr int kMovieFlagOpening = 1;
constexpr int kRestart = 1;
constexpr int kEnd = 2;
constexpr int kPlatformAndroid = 2;

constexpr int kNewPlayerAp = 50;
constexpr int kDefaultContinueLimit = 3;
constexpr std::int64_t kDefaultQuestLifetime = 24 * 60 * 60;

FunctionAnswer Invalid(std::string why) {
    return FunctionAnswer::Failure("400", kInvalidRequest, std::move(why));
}

std::string RandomHex(std::size_t bytes) {
    return engine::crypto::ToHexLower(engine::crypto::SecureRandomBytes(bytes));
}

// A request member of the given kind; none when missing or of another kind.
std::optional<std::string> StringMember(const json& body, const char* name) {
    const auto it = body.find(name);
    if (it == body.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<std::int64_t> IntegerMember(const json& body, const char* name) {
    const auto it = body.find(name);
    if (it == body.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

std::string NewTransferCode() {
    constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code;
    for (std::uint8_t byte : engine::crypto::SecureRandomBytes(10))
        code += kAlphabet[byte % kAlphabet.size()];
    return code;
}

// The longest text member any function takes.
constexpr std::int64_t kMaxTextBytes = 1024;
constexpr std::int64_t kMaxStageId = std::numeric_limits<std::int32_t>::max();

constexpr MemberRule kSessionUser = {"userID", MemberKind::Text, 1, kMaxTextBytes};
constexpr MemberRule kAccountLoginMembers[] = {{"authToken", MemberKind::Text, 1, kMaxTextBytes}};
constexpr MemberRule kRegisterPlayerMembers[] = {{"deviceID", MemberKind::Text, 1, kMaxTextBytes}};
constexpr MemberRule kMovieWatchedMembers[] = {
    {"flagType", MemberKind::Integer, kMovieFlagOpening, kMovieFlagOpening}};
constexpr MemberRule kQuestRestartMembers[] = {{"stageId", MemberKind::Integer, 1, kMaxStageId},
                                               {"restartType", MemberKind::Integer, kRestart, kEnd}};
constexpr MemberRule kAccountTransferMembers[] = {
    {"authId", MemberKind::Text, 1, kMaxTextBytes},
    {"platform", MemberKind::Integer, kPlatformAndroid, kPlatformAndroid},
    {"platformAccountId", MemberKind::Text, 1, kMaxTextBytes},
    {"platformAccountToken", MemberKind::Text, 1, kMaxTextBytes}};

using Functions = BackendFunctions;
constexpr std::array<BackendFunctions::Entry, 8> kFunctions = {{
    {"AccountLogin", false, false, kAccountLoginError, kAccountLoginMembers, &Functions::AccountLogin},
    {"RegisterPlayer", true, true, kInvalidRequest, kRegisterPlayerMembers, &Functions::RegisterPlayer},
    {"LoginPlayer", true, true, kInvalidRequest, {}, &Functions::LoginPlayer},
    {"SetTermsConfirmed", true, true, kInvalidRequest, {}, &Functions::SetTermsConfirmed},
    {"setMovieWatched", true, true, kInvalidRequest, kMovieWatchedMembers, &Functions::SetMovieWatched},
    {"QuestRestart", true, true, kInvalidRequest, kQuestRestartMembers, &Functions::QuestRestart},
    {"AccountTransfer", false, true, kInvalidRequest, kAccountTransferMembers, &Functions::AccountTransfer},
    {"AccountDelete", true, true, kInvalidRequest, {}, &Functions::AccountDelete},
}};

// Why the member breaks its rule; empty when it keeps it.
std::string BrokenRule(const MemberRule& rule, const json& body) {
    const std::string outOfRange =
        std::string(rule.kind == MemberKind::Text ? "has a length out of " : "is out of ") + "the range " +
        std::to_string(rule.min) + ".." + std::to_string(rule.max);
    const auto it = body.find(rule.name);
    if (it == body.end()) return "is missing";
    std::int64_t measure = 0;
    if (rule.kind == MemberKind::Text) {
        if (!it->is_string()) return "is not a text";
        measure = static_cast<std::int64_t>(it->get_ref<const std::string&>().size());
    } else {
        if (!it->is_number_integer()) return "is not an integer";
        // An unsigned number past the 64-bit signed range is beyond every rule's range.
        if (it->is_number_unsigned() &&
            it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return outOfRange;
        measure = it->get<std::int64_t>();
    }
    if (measure < rule.min || measure > rule.max) return outOfRange;
    return {};
}

}  // namespace

std::string UtcIso(std::int64_t unixSeconds) {
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

BackendFunctions::BackendFunctions(BackendStore& store, LoginTokenDecoder decoder,
                                   std::chrono::seconds tokenMaxAge)
    : store_(store), decoder_(std::move(decoder)), tokenMaxAge_(tokenMaxAge) {}

std::span<const BackendFunctions::Entry> BackendFunctions::Table() {
    return kFunctions;
}

const BackendFunctions::Entry* BackendFunctions::Find(std::string_view name) {
    for (const Entry& entry : kFunctions)
        if (entry.name == name) return &entry;
    return nullptr;
}

std::vector<MemberRule> BackendFunctions::RulesOf(const Entry& entry) {
    std::vector<MemberRule> rules;
    if (entry.needsSession) rules.push_back(kSessionUser);
    rules.insert(rules.end(), entry.members.begin(), entry.members.end());
    return rules;
}

std::optional<FunctionAnswer> BackendFunctions::Refusal(const Entry& entry, const json& body) {
    for (const MemberRule& rule : RulesOf(entry))
        if (const std::string broken = BrokenRule(rule, body); !broken.empty())
            return FunctionAnswer::Failure(
                "400", entry.refusalCode,
                std::string(entry.name) + ": " + std::string(rule.name) + " " + broken);
    return std::nullopt;
}

std::string BackendFunctions::Hash(std::string_view text) {
    return engine::crypto::Sha256HexLower(text);
}

PlayerRecord BackendFunctions::NewPlayer(const std::string& userId) {
    PlayerRecord player;
    player.userId = userId;
    player.transferCode = NewTransferCode();
    player.ap = kNewPlayerAp;
    player.maxAp = kNewPlayerAp;
    return player;
}

json BackendFunctions::PlayerDataJson(const PlayerRecord& player) {
    json badges = json::object();
    for (const char* name :
         {"mailBox", "presentBox", "setting", "bag", "itembox", "infomation", "missionPass", "shop",
          "periodChangeStore", "mission", "eventMission", "expedition", "soloQuest", "multiQuest"})
        badges[name] = 0;
    return {
        {"userID", player.userId},
        {"name", player.name},
        {"transferCode", player.transferCode},
        {"ap", player.ap},
        {"maxAp", player.maxAp},
        {"isTreasureImageWatched", false},
        {"isDeckImageWatched", false},
        {"isEquipmentGradeupImageWatched", false},
        {"isMultiQuestImageWatched", false},
        {"isPickupGachaImageWatched", false},
        {"isAssistCharacterPickupGachaImageWatched", false},
        {"periodShopChangeType", 0},
        {"virtualCurrency",
         {{"stonePaid", player.stonePaid}, {"stoneUnpaid", player.stoneUnpaid}, {"gold", player.gold}}},
        {"badgeData", badges},
        {"userInfo",
         {{"saveDataVersion", 1},
          {"userLevel", player.userLevel},
          {"userExperience", player.userExperience},
          {"gachaCounter", 0},
          {"nameChangeCounter", 0},
          {"iconCharacterId", 0},
          {"iconFrameId", 0},
          {"homeCharacterId", 0},
          {"nftStakingLevel", 0},
          {"nftStakingExp", 0},
          {"tutorialProgress", player.tutorialProgress}}},
        {"nftData", {{"accountName", nullptr}, {"accountId", nullptr}}},
        {"loginData", nullptr},
        {"purchaseData",
         {{"timestampToBuyMonthlyPass", 0},
          {"timestampToBuyMonthlyPassExpire", nullptr},
          {"claimMonthlyPassReward", false},
          {"continueCountMonthlyPass", 0},
          {"timestampToBuyMonthlyVipPass", 0},
          {"timestampToBuyMonthlyVipPassExpire", nullptr},
          {"claimMonthlyVipPassReward", false},
          {"continueCountMonthlyVipPass", 0}}},
        {"missionAchievementData",
         {{"dailyMission", json::array()},
          {"totalDailyMedal", 0},
          {"weeklyMission", json::array()},
          {"totalWeeklyMedal", 0},
          {"achievement", json::array()}}},
    };
}

json BackendFunctions::PendingQuestJson(const PendingQuest& quest, std::int64_t now) {
    return {{"continueType", quest.continueType},
            {"expiryDate", UtcIso(quest.expiresAt)},
            {"isExpired", quest.expiresAt <= now},
            {"countByDay", quest.countByDay},
            {"continueLimitCount", quest.continueLimitCount},
            {"questId", quest.stageId}};
}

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
    const std::string sessionToken = RandomHex(32);
    store_.AddSession(Hash(sessionToken), userId, call.now);
    // An account without a player is still new: its registration has not happened yet.
    const bool newlyCreated = !store_.Player(userId).has_value();
    return FunctionAnswer::Success(
        {{"userId", userId}, {"sessionToken", sessionToken}, {"newlyCreated", newlyCreated}});
}

FunctionAnswer BackendFunctions::RegisterPlayer(const FunctionCall& call) {
    if (!store_.DeviceBelongsTo(Hash(call.Text("deviceID")), call.userId))
        return Invalid("RegisterPlayer: deviceID is not the device of this account");
    if (store_.Player(call.userId)) return Invalid("RegisterPlayer: the player is registered already");
    const PlayerRecord player = NewPlayer(call.userId);
    store_.CreatePlayer(player);
    return FunctionAnswer::Success(PlayerDataJson(player));
}

FunctionAnswer BackendFunctions::LoginPlayer(const FunctionCall& call) {
    const std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return FunctionAnswer::Failure("400", kUnknownAccount, "UnknownAccount");
    const std::optional<PendingQuest> quest = store_.PendingQuestOf(call.userId);
    return FunctionAnswer::Success({
        {"QuestContinueData", quest ? PendingQuestJson(*quest, call.now) : json(nullptr)},
        {"WatchedFlagList", {{"openingMovie", store_.Flag(call.userId, kOpeningMovieFlag)}}},
        {"IsTermsConfirmed", store_.Flag(call.userId, kTermsFlag)},
        {"PlayerData", PlayerDataJson(*player)},
    });
}

FunctionAnswer BackendFunctions::SetTermsConfirmed(const FunctionCall& call) {
    if (!store_.Player(call.userId)) return FunctionAnswer::Failure("400", kUnknownAccount, "UnknownAccount");
    store_.SetFlag(call.userId, kTermsFlag, true);
    return FunctionAnswer::Success("");
}

FunctionAnswer BackendFunctions::SetMovieWatched(const FunctionCall& call) {
    if (!store_.Player(call.userId)) return FunctionAnswer::Failure("400", kUnknownAccount, "UnknownAccount");
    store_.SetFlag(call.userId, kOpeningMovieFlag, true);
    return FunctionAnswer::Success("");
}

FunctionAnswer BackendFunctions::QuestRestart(const FunctionCall& call) {
    const std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return FunctionAnswer::Failure("400", kUnknownAccount, "UnknownAccount");
    std::optional<PendingQuest> quest = store_.PendingQuestOf(call.userId);
    if (!quest || call.Integer("stageId") != quest->stageId)
        return Invalid("QuestRestart: stageId names no interrupted quest");
    if (call.Integer("restartType") == kEnd) {
        store_.ClearPendingQuest(call.userId);
        return FunctionAnswer::Success(nullptr);
    }
    const bool expired = quest->expiresAt <= call.now;
    if (!expired) {
        if (quest->countByDay >= quest->continueLimitCount)
            return Invalid("QuestRestart: no resumes left today");
        ++quest->countByDay;
        store_.SetPendingQuest(call.userId, *quest);
    }
    json stage = {{"stageId", quest->stageId},
                  {"playCount", 1},
                  {"clearCount", 0},
                  {"isOpen", true},
                  {"isFirstRewardReceived", false}};
    json questStartData = {
        {"questStartDate", UtcIso(quest->startedAt)},
        {"continueExpiryDate", UtcIso(quest->expiresAt)},
        {"deckNumber", quest->deckNumber},
        {"deckCharacterStatus", json::array()},
        {"stageId", quest->stageId},
        {"stage", stage},
        {"areaNum", 1},
        {"dropItemListByAreaList", json::array()},
        {"extraRewardItems", json::array()},
        {"multiPlayerInfos", json::array()},
        {"historyObjectId", nullptr},
        {"damageRankingEventId", 0},
        {"deckSkills", nullptr},
        {"apBoostType", nullptr},
        {"useItemList", json::array()},
        {"isRoom", false},
    };
    return FunctionAnswer::Success({
        {"isExpired", expired},
        {"questStartData", expired ? json(nullptr) : questStartData},
        {"playerData", PlayerDataJson(*player)},
        {"characterList", {{"charaCounter", 0}, {"characters", json::array()}}},
        {"assistCharacterList", {{"charaCounter", 0}, {"assistCharacters", json::array()}}},
        {"equipmentList", {{"equipmentDatas", json::array()}}},
        {"treasureDatas", json::array()},
        {"deckInfo", nullptr},
        {"revivalCount", 0},
        {"presentData", {{"page", 1}, {"totalCount", 0}, {"presentBoxData", json::array()}}},
    });
}

FunctionAnswer BackendFunctions::AccountTransfer(const FunctionCall& call) {
    // An id alone proves nothing: the link's proof must come with it. A wrong proof is answered
    // as an unknown account, so that it tells nothing of the ids that exist.
    const std::optional<std::string> userId =
        store_.AccountOfPlatformLink(call.Text("platformAccountId"), Hash(call.Text("platformAccountToken")));
    if (!userId) return FunctionAnswer::Failure("400", kUnknownAccount, "UnknownAccount");
    store_.BindDevice(Hash(call.Text("authId")), *userId);
    return FunctionAnswer::Success(json::object());
}

FunctionAnswer BackendFunctions::AccountDelete(const FunctionCall& call) {
    store_.DeleteAccount(call.userId);
    // The back end confirms a deletion with this code.
    return FunctionAnswer::Failure("400", kUserAccountDelete, "UserAccountDelete");
}

json BackendFunctions::Seed(const json& seed, std::int64_t now) {
    if (!seed.is_object()) throw std::invalid_argument("the seed is not a JSON object");
    const std::optional<std::string> deviceId = StringMember(seed, "deviceId");
    if (!deviceId || deviceId->empty()) throw std::invalid_argument("the seed needs a deviceId");
    const std::string deviceHash = Hash(*deviceId);
    if (store_.AccountOfDevice(deviceHash)) throw std::invalid_argument("that device has an account already");

    const std::string userId = RandomHex(16);
    PlayerRecord player = NewPlayer(userId);
    player.name = StringMember(seed, "name").value_or("");
    player.tutorialProgress = static_cast<int>(IntegerMember(seed, "tutorialProgress").value_or(0));
    store_.CreateAccount(userId, now);
    store_.BindDevice(deviceHash, userId);
    store_.CreatePlayer(player);
    json answer = {{"userId", userId}};
    if (std::optional<std::string> platformAccountId = StringMember(seed, "platformAccountId")) {
        const std::string proof = RandomHex(32);
        store_.LinkPlatformAccount(userId, *platformAccountId, Hash(proof));
        answer["platformAccountToken"] = proof;
    }
    store_.SetFlag(userId, kTermsFlag, seed.value("termsConfirmed", false));
    store_.SetFlag(userId, kOpeningMovieFlag, seed.value("openingMovieWatched", false));
    if (const auto it = seed.find("pendingQuest"); it != seed.end() && it->is_object()) {
        PendingQuest quest;
        quest.stageId = static_cast<int>(IntegerMember(*it, "stageId").value_or(0));
        if (quest.stageId <= 0) throw std::invalid_argument("the pending quest needs a stageId");
        quest.continueType = static_cast<int>(IntegerMember(*it, "continueType").value_or(1));
        quest.startedAt = now;
        if (__builtin_add_overflow(now,
                                   IntegerMember(*it, "expiresInSeconds").value_or(kDefaultQuestLifetime),
                                   &quest.expiresAt))
            throw std::invalid_argument("the pending quest's expiresInSeconds is out of range");
        quest.countByDay = static_cast<int>(IntegerMember(*it, "countByDay").value_or(0));
        quest.continueLimitCount =
            static_cast<int>(IntegerMember(*it, "continueLimitCount").value_or(kDefaultContinueLimit));
        store_.SetPendingQuest(userId, quest);
    }
    return answer;
}

json BackendFunctions::PlayerState(const std::string& userId) {
    if (!store_.AccountExists(userId)) return nullptr;
    const std::optional<PlayerRecord> player = store_.Player(userId);
    const std::optional<PendingQuest> quest = store_.PendingQuestOf(userId);
    return {{"registered", player.has_value()},
            {"tutorialProgress", player ? player->tutorialProgress : 0},
            {"termsConfirmed", store_.Flag(userId, kTermsFlag)},
            {"openingMovieWatched", store_.Flag(userId, kOpeningMovieFlag)},
            {"pendingQuest",
             quest ? json{{"stageId", quest->stageId}, {"countByDay", quest->countByDay}} : json(nullptr)}};
}

}  // namespace localserver
