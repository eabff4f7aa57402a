/*
 * Checks each request body against its function's member rules, maps function names to handlers,
 * and builds the values that several handlers share. A call is meant to pass through Find, then
 * Refusal, then the row's handler; Refusal must come first because the handlers read the members
 * through accessors that throw on a missing or mistyped one. Refusal gets its rules from RulesOf
 * and its wording from BrokenRule. The remaining methods turn store rows into answer records or
 * bring a PlayerRecord up to date in memory; none of them writes to the store.
 */
#include "BackendFunctions.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <iterator>
#include <limits>
#include <memory>

#include "FunctionSupport.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/QuestRecords.h"
#include "backend/records/RecordCodec.h"
#include "core/time/TimeUtility.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"

namespace localserver {

namespace {

using nlohmann::json;
namespace records = KorvoFunctionApp;

constexpr int kSaveDataVersion = 1;

// The longest text member any function takes.
constexpr std::int64_t kMaxTextBytes = 1024;
// Integers are read from the body as 64-bit values; this bound lets a handler narrow a stage id to
// 32 bits without changing it.
constexpr std::int64_t kMaxStageId = std::numeric_limits<std::int32_t>::max();

// Kept out of the lists below because RulesOf puts it in front of them for a function that needs a
// session. The minimum of 1 refuses an empty userID.
constexpr MemberRule kSessionUser = {"userID", MemberKind::Text, 1, kMaxTextBytes};
constexpr MemberRule kAccountLoginMembers[] = {{"authToken", MemberKind::Text, 1, kMaxTextBytes}};
constexpr MemberRule kRegisterPlayerMembers[] = {{"deviceID", MemberKind::Text, 1, kMaxTextBytes}};
// Both bounds are the same constant, so the opening movie's flag is the one value accepted.
constexpr MemberRule kMovieWatchedMembers[] = {
    {"flagType", MemberKind::Integer, kMovieFlagOpening, kMovieFlagOpening}};
// ReviewUpdateType: Review 1, Cancel 2.
constexpr MemberRule kReviewStatusMembers[] = {{"status", MemberKind::Integer, 1, 2}};
constexpr std::int64_t kMaxCount = std::numeric_limits<std::int32_t>::max();
// The five decks.
constexpr MemberRule kQuestStartMembers[] = {{"stageId", MemberKind::Integer, 1, kMaxStageId},
                                             {"deckNumber", MemberKind::Integer, 1, 5}};
// QuestPlayType: Solo 1, MultiHost 2, MultiGuest 3; QuestEndType: Clear 1, Lose 2, Retired 3.
constexpr MemberRule kMatchingStandbyMembers[] = {{"stageId", MemberKind::Integer, 1, kMaxStageId}};
// The tallies start at 0, so a run without kills, coins or a cleared area still passes; the ids
// and types start at 1.
constexpr MemberRule kQuestResultMembers[] = {{"stageId", MemberKind::Integer, 1, kMaxStageId},
                                              {"playType", MemberKind::Integer, 1, 3},
                                              {"questEndType", MemberKind::Integer, 1, 3},
                                              {"clearAreaNumber", MemberKind::Integer, 0, kMaxCount},
                                              {"enemyDestroy", MemberKind::Integer, 0, kMaxCount},
                                              {"semiBossDestroy", MemberKind::Integer, 0, kMaxCount},
                                              {"bossDestroy", MemberKind::Integer, 0, kMaxCount},
                                              {"playTime", MemberKind::Integer, 0, kMaxCount},
                                              {"dropCoin", MemberKind::Integer, 0, kMaxCount}};
// The bounds are the constants themselves, so kRestart must not exceed kEnd, and a value between
// them would pass as well.
constexpr MemberRule kQuestRestartMembers[] = {{"stageId", MemberKind::Integer, 1, kMaxStageId},
                                               {"restartType", MemberKind::Integer, kRestart, kEnd}};
constexpr MemberRule kAccountTransferMembers[] = {
    {"authId", MemberKind::Text, 1, kMaxTextBytes},
    {"platform", MemberKind::Integer, kPlatformAndroid, kPlatformAndroid},
    {"platformAccountId", MemberKind::Text, 1, kMaxTextBytes},
    {"platformAccountToken", MemberKind::Text, 1, kMaxTextBytes}};
// StaminaRecoverType: AdCm 1, Stone 2, Friend 3.
constexpr MemberRule kStaminaRecoverMembers[] = {{"recoverType", MemberKind::Integer, 1, 3}};

// Counts at or below 0 are refused by the handlers, which name the item and its row.
constexpr MemberRule kItemUseMembers[] = {
    {"itemInstanceId", MemberKind::Text, 1, kMaxTextBytes},
    {"useNum", MemberKind::Integer, std::numeric_limits<std::int32_t>::min(),
     std::numeric_limits<std::int32_t>::max()}};
constexpr std::int64_t kMaxSelectItems = 100;
// The rule for selectItems bounds only the number of entries; BrokenRule does not look inside
// them, so their form is left to the handler.
constexpr MemberRule kSelectBoxItemUseMembers[] = {
    {"selectItemId", MemberKind::Integer, 1, std::numeric_limits<std::int32_t>::max()},
    {"selectItems", MemberKind::List, 1, kMaxSelectItems}};

// Ids and levels out of the rules of the sample rows are refused by the handlers, which name the
// character, the row and the balance.
constexpr MemberRule kCharacterLevelupMembers[] = {{"characterUniqueId", MemberKind::Integer, 1, kMaxCount},
                                                   {"characterLevelTo", MemberKind::Integer, 0, kMaxCount}};
constexpr MemberRule kCharacterEvolutionMembers[] = {
    {"characterUniqueId", MemberKind::Integer, 1, kMaxCount}};
// tutorial is a number, 0 or 1: a JSON true or false is refused as not an integer.
constexpr MemberRule kCharacterReleaseMembers[] = {{"characterId", MemberKind::Integer, 1, kMaxCount},
                                                   {"releaseType", MemberKind::Integer, 0, kMaxCount},
                                                   {"tutorial", MemberKind::Integer, 0, 1}};
constexpr MemberRule kAssistCharacterLevelupMembers[] = {
    {"assistCharacterUniqueId", MemberKind::Integer, 1, kMaxCount},
    {"assistCharacterLevelTo", MemberKind::Integer, 0, kMaxCount}};
constexpr MemberRule kAssistCharacterAddAwakeningExpMembers[] = {
    {"assistCharacterUniqueId", MemberKind::Integer, 1, kMaxCount},
    {"itemUseNum", MemberKind::Integer, std::numeric_limits<std::int32_t>::min(), kMaxCount}};

// The decks sent; each is checked by the handler, which names the deck, slot and piece.
constexpr MemberRule kSetDeckMembers[] = {{"deckDatas", MemberKind::List, 1, 5},
                                          {"tutorial", MemberKind::Integer, 0, 1}};

using Functions = BackendFunctions;
// Columns: name, needsSession, replayable, refusalCode, members, run. The size must match the
// rows: with too few, the array ends in blank entries whose name is empty and whose handler is
// null, and Find would return one for an empty name. AccountLogin is not replayable because its
// answer carries a new session's credential. Home, CharacterList and GetDeckList are not either,
// so a repeated request reads the state anew.
constexpr std::array<BackendFunctions::Entry, 32> kFunctions = {{
    {"AccountLogin", false, false, kAccountLoginError, kAccountLoginMembers, &Functions::AccountLogin},
    {"RegisterPlayer", true, true, kInvalidRequest, kRegisterPlayerMembers, &Functions::RegisterPlayer},
    {"LoginPlayer", true, true, kInvalidRequest, {}, &Functions::LoginPlayer},
    {"Home", true, false, kInvalidRequest, {}, &Functions::Home},
    {"SetTermsConfirmed", true, true, kInvalidRequest, {}, &Functions::SetTermsConfirmed},
    {"setMovieWatched", true, true, kInvalidRequest, kMovieWatchedMembers, &Functions::SetMovieWatched},
    {"SetReviewStatus", true, true, kInvalidRequest, kReviewStatusMembers, &Functions::SetReviewStatus},
    {"QuestStart", true, true, kInvalidRequest, kQuestStartMembers, &Functions::QuestStart},
    {"QuestResult", true, true, kInvalidRequest, kQuestResultMembers, &Functions::QuestResult},
    {"QuestRestart", true, true, kInvalidRequest, kQuestRestartMembers, &Functions::QuestRestart},
    {"MatchingStandby", true, true, kInvalidRequest, kMatchingStandbyMembers, &Functions::MatchingStandby},
    {"MatchingDisconnection", true, true, kInvalidRequest, {}, &Functions::MatchingDisconnection},
    {"MultiQuestDisconnection", true, true, kInvalidRequest, {}, &Functions::MultiQuestDisconnection},
    {"AccountTransfer", false, true, kInvalidRequest, kAccountTransferMembers, &Functions::AccountTransfer},
    {"AccountDelete", true, true, kInvalidRequest, {}, &Functions::AccountDelete},
    {"StaminaRecover", true, true, kInvalidRequest, kStaminaRecoverMembers, &Functions::StaminaRecover},
    {kSeenFlags[0].function, true, true, kInvalidRequest, {}, &Functions::SetSeenFlag<0>},
    {kSeenFlags[1].function, true, true, kInvalidRequest, {}, &Functions::SetSeenFlag<1>},
    {kSeenFlags[2].function, true, true, kInvalidRequest, {}, &Functions::SetSeenFlag<2>},
    {kSeenFlags[3].function, true, true, kInvalidRequest, {}, &Functions::SetSeenFlag<3>},
    {kSeenFlags[4].function, true, true, kInvalidRequest, {}, &Functions::SetSeenFlag<4>},
    {kSeenFlags[5].function, true, true, kInvalidRequest, {}, &Functions::SetSeenFlag<5>},
    {"ItemUse", true, true, kInvalidRequest, kItemUseMembers, &Functions::ItemUse},
    {"SelectBoxItemUse", true, true, kInvalidRequest, kSelectBoxItemUseMembers, &Functions::SelectBoxItemUse},
    {"CharacterLevelup", true, true, kInvalidRequest, kCharacterLevelupMembers, &Functions::CharacterLevelup},
    {"CharacterEvolution", true, true, kInvalidRequest, kCharacterEvolutionMembers,
     &Functions::CharacterEvolution},
    {"CharacterRelease", true, true, kInvalidRequest, kCharacterReleaseMembers, &Functions::CharacterRelease},
    {"CharacterList", true, false, kInvalidRequest, {}, &Functions::CharacterList},
    {"AssistCharacterLevelup", true, true, kInvalidRequest, kAssistCharacterLevelupMembers,
     &Functions::AssistCharacterLevelup},
    {"AssistCharacterAddAwakeningExp", true, true, kInvalidRequest, kAssistCharacterAddAwakeningExpMembers,
     &Functions::AssistCharacterAddAwakeningExp},
    {"GetDeckList", true, false, kInvalidRequest, {}, &Functions::GetDeckList},
    {"SetDeck", true, true, kInvalidRequest, kSetDeckMembers, &Functions::SetDeck},
}};
// The rows above name the indexes 0 to 5 by hand, so without this check a seventh flag would
// compile but have no function.
static_assert(std::size(kSeenFlags) == 6, "one row of the table per seen flag");

// Draws ten random bytes and maps each to one character. Nothing here checks whether another
// player already holds the same code.
std::string NewTransferCode() {
    constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code;
    // 256 is a multiple of 32, so the remainder favours no character: each comes from exactly
    // eight byte values. Byte 200 gives 200 % 32 = 8, which is J. An alphabet of another length
    // could make some characters likelier.
    for (std::uint8_t byte : engine::crypto::SecureRandomBytes(10))
        code += kAlphabet[byte % kAlphabet.size()];
    return code;
}

}  // namespace

// Returns the end of a sentence that Refusal completes with the function and member names, or an
// empty string when the rule is kept. The kind is tested before the value is read, since reading a
// member as the wrong type would throw.
std::string BrokenRule(const MemberRule& rule, const json& body) {
    // Built up front because two paths below return it. For a deckNumber of 6 it reads "is out of
    // the range 1..5".
    const std::string outOfRange =
        std::string(rule.kind == MemberKind::Text   ? "has a length out of "
                    : rule.kind == MemberKind::List ? "has a number of entries out of "
                                                    : "is out of ") +
        "the range " + std::to_string(rule.min) + ".." + std::to_string(rule.max);
    // find also gives end() when the body is not a JSON object, so an array or a number as the
    // body is reported as a missing member.
    const auto it = body.find(rule.name);
    if (it == body.end()) return "is missing";
    std::int64_t measure = 0;
    if (rule.kind == MemberKind::Text) {
        if (!it->is_string()) return "is not a text";
        // Counts bytes of UTF-8, not characters: a text of three-byte characters reaches the limit
        // of 1024 after 341 of them.
        measure = static_cast<std::int64_t>(it->get_ref<const std::string&>().size());
    } else if (rule.kind == MemberKind::List) {
        if (!it->is_array()) return "is not a list";
        measure = static_cast<std::int64_t>(it->size());
    } else {
        // A number written with a fraction, such as 5.0, is a floating-point value and is refused
        // here even though it is whole.
        if (!it->is_number_integer()) return "is not an integer";
        // An unsigned number past the 64-bit signed range is beyond every rule's range.
        if (it->is_number_unsigned() &&
            it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return outOfRange;
        // The check above matters for this conversion: 2^63 would otherwise wrap to a negative
        // number, and the comparison below would judge the wrong value.
        measure = it->get<std::int64_t>();
    }
    // Both ends belong to the range: with 1..5, the values 1 and 5 pass while 0 and 6 do not.
    if (measure < rule.min || measure > rule.max) return outOfRange;
    return {};
}

// Each byte becomes two digits, so RandomHex(16) returns 32 characters.
std::string RandomHex(std::size_t bytes) {
    return engine::crypto::ToHexLower(engine::crypto::SecureRandomBytes(bytes));
}

std::string UtcIso(std::int64_t unixSeconds) {
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    // gmtime_r fills the caller's own struct, whereas gmtime returns a shared one that another
    // thread could overwrite.
    gmtime_r(&seconds, &utc);
    // A four-digit year takes 20 characters and the closing null; 0 gives 1970-01-01T00:00:00Z.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The store, master data and starter set are kept as references, so they must outlive this object.
// The generator is seeded once and moves on with each draw, so the same seed repeats the same
// results only if the draws come in the same order.
BackendFunctions::BackendFunctions(BackendStore& store, LoginTokenDecoder decoder,
                                   std::chrono::seconds tokenMaxAge, const ServerMasterData& master,
                                   const PlayerForm& starter, std::uint64_t lotterySeed)
    : store_(store),
      decoder_(std::move(decoder)),
      tokenMaxAge_(tokenMaxAge),
      master_(master),
      starter_(starter),
      lottery_(lotterySeed) {}

std::span<const BackendFunctions::Entry> BackendFunctions::Table() {
    return kFunctions;
}

// Compares names exactly, so setMovieWatched must keep its small first letter. The pointer leads
// into the static table and stays valid for the whole run.
const BackendFunctions::Entry* BackendFunctions::Find(std::string_view name) {
    for (const Entry& entry : kFunctions)
        if (entry.name == name) return &entry;
    return nullptr;
}

// Order matters to the client's error text: Refusal reports the first broken rule, so a missing
// userID is named before any other member.
std::vector<MemberRule> BackendFunctions::RulesOf(const Entry& entry) {
    std::vector<MemberRule> rules;
    if (entry.needsSession) rules.push_back(kSessionUser);
    rules.insert(rules.end(), entry.members.begin(), entry.members.end());
    return rules;
}

// Stops at the first broken rule and joins the parts into a text such as "QuestStart: deckNumber
// is out of the range 1..5". The status is "400" for each function, while the code comes from the
// row and differs for AccountLogin. It checks only the form of userID, not whose it is.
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

// The game day turns at the master data's daily change, so counts kept per day should be compared
// through this and not through calendar dates.
std::int64_t BackendFunctions::Today(std::int64_t now) const {
    return GameDay(now, master_.DailyChangeSeconds());
}

// Builds the record in memory only; the caller has to store it, and the form's holdings
// separately.
PlayerRecord BackendFunctions::NewPlayer(const std::string& userId, const PlayerForm& form,
                                         std::int64_t now) {
    PlayerRecord player;
    player.userId = userId;
    player.transferCode = NewTransferCode();
    // Each pair holds a pointer to a form member and one to a record member. A new value in the
    // form reaches the player only once it has a pair in kRecordedValues.
    for (const auto& [formValue, recordValue] : kRecordedValues)
        player.*recordValue = form.*formValue;
    // The first refill step is one interval ahead.
    player.apRechargeAt = now * kMicrosecondsPerSecond + RefillInterval(master_.Stamina());
    return player;
}

// Works on a copy of the stamina values and writes back the two that a refill moves; maxAp is only
// read. now is in seconds but the recharge time is in microseconds, hence the scaling. The change
// stays in the caller's record until it is saved.
StaminaRefill BackendFunctions::Refill(PlayerRecord& player, std::int64_t now) const {
    Stamina stamina{player.ap, player.maxAp, player.apRechargeAt};
    const StaminaRefill refill = RefillStamina(stamina, master_.Stamina(), now * kMicrosecondsPerSecond);
    player.ap = stamina.ap;
    player.apRechargeAt = stamina.rechargeAt;
    return refill;
}

int BackendFunctions::HomeCharacterOf(const PlayerHoldings& holdings) {
    // Characters 7, 3 and 12 give 3. With no characters min_element returns end(), which must not
    // be dereferenced, so the next line tests for it first.
    const auto lowest = std::ranges::min_element(holdings.characters, {}, &OwnedCharacter::id);
    return lowest == holdings.characters.end() ? 0 : lowest->id;
}

// Copies the record's values and reads only the seen flags from the store. Stamina is sent as it
// stands in the record, so a caller that wants it current calls Refill first.
std::shared_ptr<records::PlayerData> BackendFunctions::PlayerDataOf(const PlayerRecord& player,
                                                                    int homeCharacterId) const {
    auto data = std::make_shared<records::PlayerData>();
    data->userID = player.userId;
    data->name = player.name;
    data->transferCode = player.transferCode;
    data->ap = player.ap;
    data->maxAp = player.maxAp;
    // The values are matched by position: paid stones, unpaid stones, gold. Reordering the
    // struct's members would mix up the balances without a compile error.
    data->virtualCurrency = std::make_shared<records::VirtualCurrencyInfo>(
        records::VirtualCurrencyInfo{player.stonePaid, player.stoneUnpaid, player.gold});
    data->badgeData = std::make_shared<records::BadgeData>();
    data->userInfo = std::make_shared<records::PlayerInfo>();
    data->userInfo->saveDataVersion = kSaveDataVersion;
    data->userInfo->userLevel = player.userLevel;
    data->userInfo->userExperience = player.userExperience;
    data->userInfo->tutorialProgress = player.tutorialProgress;
    // The home character is the lowest-numbered character the player owns (none picks another here).
    data->userInfo->homeCharacterId = homeCharacterId;
    data->nftData = std::make_shared<records::NftData>();
    data->purchaseData = std::make_shared<records::PurchaseData>();
    data->missionAchievementData = std::make_shared<records::MissionAchievementData>();
    // emplace gives the three mission members an empty value, so they are present in the record
    // and not unset.
    data->missionAchievementData->dailyMission.emplace();
    data->missionAchievementData->weeklyMission.emplace();
    data->missionAchievementData->achievement.emplace();
    // Turns stored flag names into the record's booleans through the member pointers in
    // kSeenFlags. A stored name without a row there is ignored, and flags not stored keep their
    // default.
    for (const std::string& seen : store_.SeenFlags(player.userId))
        for (const SeenFlag& flag : kSeenFlags)
            if (seen == flag.flag) (*data).*(flag.member) = true;
    return data;
}

std::shared_ptr<records::QuestContinueData> BackendFunctions::QuestContinueOf(const PendingQuest& quest,
                                                                              std::int64_t now) const {
    auto data = std::make_shared<records::QuestContinueData>();
    data->continueType = quest.continueType;
    data->expiryDate = TimeUtility::GetJst(quest.expiresAt);
    // The moment of expiry already counts as expired: with expiresAt 1000, the quest is open at
    // 999 and expired at 1000.
    data->isExpired = quest.expiresAt <= now;
    // The stored count belongs to countDay, so it is weighed against today's game day before it is
    // sent; the raw number could come from an earlier day.
    data->countByDay = CountOnDay(quest.countByDay, quest.countDay, Today(now));
    data->continueLimitCount = quest.continueLimitCount;
    // The answer's questId carries the stage id of the pending quest.
    data->questId = quest.stageId;
    return data;
}

}  // namespace localserver
