// The quest runs: QuestStart opens a run, QuestResult settles it, QuestRestart resumes an
// interrupted one (counting the resume of the game day; its answer carries the run's start record
// and deck, the player's characters and equipment) or closes it.
//
// QuestStart refuses, before anything is spent: a quest unknown, not open (its open_quest_id not
// cleared), without a schedule row in force (code 850), not playable solo or, for a co-op start
// (multiPlayerInfos or multiRoomId listed), not co-op (join_type), other players out of form
// (more than three, the caller, one twice, a user id no player has; bots carry none), above the
// player's rank (necessary_rank), with its daily tries used (daily_try_count, counted per game day),
// a deck not the player's or without a main member, AP below the cost (doubled by the VIP boost on
// a double_ap_reward quest) and use items not owned. It spends the AP, the items and a try, and
// keeps the run as the pending quest (a solo continue), replacing an earlier one.
//
// A co-op start keeps its run as a co-op continue. MultiQuestDisconnection closes that run: while
// the game day's stamina backs are below the run's continue limit, the quest's AP comes back and
// the day's count grows (StaminaBack, with the count); at the limit nothing comes back (LimitOver).
// Without a pending co-op run it is refused.
//
// MatchingStandby refuses a quest unknown, solo-only or without a schedule row in force with code
// 850 and records nothing; MatchingDisconnection is only acknowledged.
//
// QuestResult settles the pending run of its stage, once: a clear draws each reward row of the
// quest (master_quest_rewards, solo rows of the cleared areas) by its rate in 1/10 000 and its
// amount in [min, max] from the one generator, grants the first-clear rows on the first clear only,
// the gold within get_limit_gold and get_player_exp, sets the rank by master_player_ranks, counts
// the play and the clear, and opens the features whose condition the clear or the rank meets; a
// loss or a retirement counts the play only. Either way the run is closed.
#include <algorithm>
#include <limits>
#include <set>

#include "BackendFunctions.h"
#include "FunctionSupport.h"
#include "PlayerSections.h"
#include "backend/records/BackendEnums.h"
#include "backend/records/MultiQuestDisconnectionRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/QuestResultRecords.h"
#include "backend/records/RecordCodec.h"
#include "core/time/TimeUtility.h"

namespace localserver {

namespace records = KorvoFunctionApp;
using nlohmann::json;

namespace {

// Chances are drawn as a remainder of this number, so a rate of 2500 wins on draws 0 to 2499 and a
// rate of 10000 wins on each draw.
constexpr int kRateDenominator = 10000;
// Gold and gems come as reward rows with these item ids, but QuestResult books them in the player
// record (gold, stoneUnpaid) and not in the item map.
constexpr int kGoldItem = 130000;
constexpr int kGemItem = 150001;
// FeatureOpenConditionType: a quest cleared, a rank reached.
constexpr int kOpenedByQuest = 1;
constexpr int kOpenedByRank = 2;
constexpr int kNoBonus = 10000;
// JoinType: where a quest may be played.
constexpr int kJoinBoth = 1;
constexpr int kJoinSolo = 2;
constexpr int kJoinMulti = 3;

// Builds the opening of a refusal text: Named("QuestStart", "stageId", 101) gives "QuestStart:
// stageId 101", and the callers append the reason.
std::string Named(const char* function, const char* member, std::int64_t value) {
    return std::string(function) + ": " + member + " " + std::to_string(value);
}

// The pointer leads into holdings.stages, so a change through it changes the holdings, and it
// dangles once that vector grows. Null means that the player has no record of the stage yet.
StageProgress* ProgressOf(PlayerHoldings& holdings, int stageId) {
    for (StageProgress& stage : holdings.stages)
        if (stage.stageId == stageId) return &stage;
    return nullptr;
}

// A stage that was played but lost has a record with clearCount 0 and does not count as cleared.
bool Cleared(const PlayerHoldings& holdings, int stageId) {
    return std::ranges::any_of(holdings.stages, [stageId](const StageProgress& stage) {
        return stage.stageId == stageId && stage.clearCount > 0;
    });
}

// The daily counter of the AP given back for co-op runs left through a lost connection.
constexpr const char* kCoopStaminaBacks = "coopStaminaBacks";

// Each quest has its own counter, such as "questTries.101". QuestStart reads and writes through
// this one name; a changed prefix would leave the counts stored so far unread.
std::string TriesCounterOf(int questId) {
    return "questTries." + std::to_string(questId);
}

// The use items of the request (none when the member is absent or null), or false for a list out
// of form.
bool ReadUseItems(const json& body, std::vector<records::UseItemData>& items) {
    // Entries are appended as they pass, so on false the list may already hold those before the
    // bad one; the caller has to drop it, as QuestStart does by refusing.
    const auto it = body.find("useItemList");
    if (it == body.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    const auto positive = [](const json& entry, const char* name) {
        const auto member = entry.find(name);
        // The type is tested first because get would throw on a string. The value is read in 64
        // bits so that one beyond int32 is caught before it is narrowed: 5000000000 is refused
        // here, where a plain int32 read would make it 705032704.
        return member != entry.end() && member->is_number_integer() && member->get<std::int64_t>() >= 1 &&
               member->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    };
    for (const json& entry : *it) {
        if (!entry.is_object() || !positive(entry, "itemId") || !positive(entry, "num")) return false;
        items.push_back({entry["itemId"].get<std::int32_t>(), entry["num"].get<std::int32_t>()});
    }
    return true;
}

// Tells a co-op start from a solo one in QuestStart: a client may send the member as null or as an
// empty list and still start a solo run.
bool ListedMember(const json& body, const char* name) {
    const auto it = body.find(name);
    return it != body.end() && !it->is_null() && !(it->is_array() && it->empty());
}

}  // namespace

// Works on the run that QuestStart stored. Closing is decided first, then expiry, then the day's
// resumes; the answer is then built from the current holdings and not from a copy taken at the
// start, so growth since then shows in it.
FunctionAnswer BackendFunctions::QuestRestart(const FunctionCall& call) {
    const std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    std::optional<PendingQuest> quest = store_.PendingQuestOf(call.userId);
    if (!quest || call.Integer("stageId") != quest->stageId)
        return Invalid("QuestRestart: stageId names no interrupted quest");
    // Comes before the expiry and the resume count, so a player can still give up a run that has
    // expired or has no resumes left.
    if (call.Integer("restartType") == kEnd) {
        store_.ClearPendingQuest(call.userId);
        return FunctionAnswer::Success(nullptr);
    }
    // The moment of expiry itself already counts as expired. An expired run uses up no resume and
    // is still answered with success, but with null for questStartData and deckInfo.
    const bool expired = quest->expiresAt <= call.now;
    if (!expired) {
        // The resumes of an earlier game day do not count today.
        const std::int64_t today = Today(call.now);
        // With a limit of 3 and 3 resumes counted yesterday, this gives 0, so the resume is
        // allowed and stored as 1 for today. The count and its day must be written together, or
        // yesterday's count would be taken for today's.
        const int resumesToday = CountOnDay(quest->countByDay, quest->countDay, today);
        if (resumesToday >= quest->continueLimitCount) return Invalid("QuestRestart: no resumes left today");
        quest->countByDay = resumesToday + 1;
        quest->countDay = today;
        store_.SetPendingQuest(call.userId, *quest);
    }
    PlayerHoldings holdings = store_.Holdings(call.userId);
    // Null during a player's first run of the stage: QuestStart adds no progress record,
    // QuestResult does so when it settles the run. Each read below therefore needs its fallback.
    const StageProgress* progress = ProgressOf(holdings, quest->stageId);
    json stage = {{"stageId", quest->stageId},
                  {"playCount", progress ? progress->playCount : 1},
                  {"clearCount", progress ? progress->clearCount : 0},
                  {"isOpen", true},
                  {"isFirstRewardReceived", progress && progress->firstRewardReceived}};
    // Built before the decks because DeckList takes the members' entries from it; the same list is
    // then answered as characterList.
    const std::shared_ptr<records::CharacterListData> characters = CharacterListOf(holdings.characters);
    // Stays null when no deck of the player has the run's deck number.
    json deckInfo = nullptr;
    const std::shared_ptr<records::ResDeckList> decks = DeckList(holdings, *characters);
    for (const records::ResDeckData& deck : *decks->deckList)
        if (deck.deckNumber == quest->deckNumber) deckInfo = records::WriteRecord(deck);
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
        {"playerData", records::WriteRecord(*PlayerDataOf(*player, HomeCharacterOf(holdings)))},
        {"characterList", records::WriteRecord(*characters)},
        {"assistCharacterList", {{"charaCounter", 0}, {"assistCharacters", json::array()}}},
        {"equipmentList", records::WriteRecord(*EquipmentListOf(holdings.equipment))},
        {"treasureDatas", json::array()},
        {"deckInfo", expired ? json(nullptr) : deckInfo},
        {"revivalCount", 0},
        {"presentData", {{"page", 1}, {"totalCount", 0}, {"presentBoxData", json::array()}}},
    });
}

// The window is half open: a row from 100 to 200 holds at 100 and no longer at 200, so two rows
// that meet never overlap. One matching row is enough, and a quest without rows is never on
// schedule. The times are compared as they are, so the rows must use the unit of now.
bool BackendFunctions::QuestOnSchedule(int questId, std::int64_t now) const {
    return std::ranges::any_of(master_.QuestSchedules(), [&](const MasterQuestSchedule& row) {
        return row.quest_id == questId && row.start_time <= now && now < row.end_time;
    });
}

// An empty result means that nothing speaks against the other players; otherwise it holds the
// finished refusal, which QuestStart returns as it is. An absent or null list passes, so solo
// starts can go through here too.
std::optional<FunctionAnswer> BackendFunctions::OthersRefusal(const FunctionCall& call) {
    const auto it = call.body.find("multiPlayerInfos");
    if (it == call.body.end() || it->is_null()) return std::nullopt;
    if (!it->is_array()) return Invalid("QuestStart: multiPlayerInfos is not a list");
    if (it->size() > 3)
        return Invalid("QuestStart: multiPlayerInfos has " + std::to_string(it->size()) +
                       " entries, at most 3 others");
    // Seeded with the caller, so an entry naming the caller fails the same duplicate test as a
    // user listed twice.
    std::set<std::string> seen = {call.userId};
    for (const json& entry : *it) {
        // The iterator is compared with entry.end() below, so an entry that is no object also gets
        // entry.end(); its type is tested again first, and such an entry is refused.
        const auto user = entry.is_object() ? entry.find("userID") : entry.end();
        if (!entry.is_object() || (user != entry.end() && !user->is_string() && !user->is_null()))
            return Invalid("QuestStart: multiPlayerInfos has an entry out of form");
        const std::string userId = user == entry.end() || user->is_null() ? "" : user->get<std::string>();
        // An entry without a user id (absent, null or empty) is a bot. It is skipped before the
        // duplicate test, since two bots would otherwise collide on the empty id.
        if (userId.empty()) continue;
        if (!seen.insert(userId).second)
            return Invalid("QuestStart: multiPlayerInfos names the user " + userId + " twice");
        if (!store_.Player(userId))
            return Invalid("QuestStart: multiPlayerInfos names an unknown user " + userId);
    }
    return std::nullopt;
}

// Checks the quest without opening a run: AP, rank, tries and deck are left to QuestStart, which
// makes its own checks again. A pass here therefore does not promise that the start will succeed.
FunctionAnswer BackendFunctions::MatchingStandby(const FunctionCall& call) {
    if (!store_.Player(call.userId)) return UnknownAccount();
    const int stageId = static_cast<int>(call.Integer("stageId"));
    const std::string stage = Named("MatchingStandby", "stageId", stageId);
    const MasterQuest* quest = master_.Quest(stageId);
    if (!quest || quest->enable == 0)
        return FunctionAnswer::Failure("400", kStageIdNotPublish, stage + " names no quest");
    if (!QuestOnSchedule(stageId, call.now))
        return FunctionAnswer::Failure("400", kStageIdNotPublish, stage + " is out of its schedule");
    if (quest->join_type == kJoinSolo)
        return FunctionAnswer::Failure("400", kStageIdNotPublish, stage + " is not a co-op quest");
    return FunctionAnswer::Success("");
}

// Closes the run whether or not AP comes back, so a repeated call finds no pending run and is
// refused; this is what keeps one run from paying its AP back twice.
FunctionAnswer BackendFunctions::MultiQuestDisconnection(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    std::optional<PendingQuest> run = store_.PendingQuestOf(call.userId);
    if (!run || run->continueType != static_cast<int>(records::ContinueType::Multi))
        return Invalid("MultiQuestDisconnection: userID has no pending co-op quest run");
    const MasterQuest* quest = master_.Quest(run->stageId);
    const BackendStore::DailyCount counted = store_.DailyCounter(call.userId, kCoopStaminaBacks);
    // A count from an earlier game day reads as 0, so the backs start afresh each day. With a
    // limit of 3, a count of 2 still pays back and is stored as 3; the next run lost that day ends
    // in LimitOver.
    const int countByDay = CountOnDay(counted.count, counted.day, Today(call.now));
    store_.ClearPendingQuest(call.userId);
    records::MultiQuestDisconnectionData data;
    if (countByDay < run->continueLimitCount) {
        // Due steps are credited before the AP is added. The other way round, with AP 4 of 10, a
        // step due and a cost of 8, the sum of 12 would count as full and the due step would be
        // lost.
        Refill(*player, call.now);
        // When the master row of the quest is gone, 0 AP comes back, yet the run is closed and the
        // day's count still grows.
        player->ap += quest ? quest->cost : 0;
        store_.SetDailyCounter(call.userId, kCoopStaminaBacks, {countByDay + 1, Today(call.now)});
        data.questEndType = static_cast<int>(records::QuestEndType::StaminaBack);
        data.questContinueData = QuestContinueOf(*run, call.now);
        // Set by hand because run still carries its own resume count, while this answer reports
        // the count of stamina backs.
        data.questContinueData->countByDay = countByDay + 1;
    } else {
        data.questEndType = static_cast<int>(records::QuestEndType::LimitOver);
    }
    // Runs on both paths, so the recharge data describes the AP just stored, also when the limit
    // was reached and nothing came back.
    const StaminaRefill after = Refill(*player, call.now);
    store_.SetStamina(call.userId, player->ap, player->apRechargeAt);
    data.rechargeData = RechargeDataOf(*player, after);
    return FunctionAnswer::Success(records::WriteRecord(data));
}

FunctionAnswer BackendFunctions::MatchingDisconnection(const FunctionCall& call) {
    if (!store_.Player(call.userId)) return UnknownAccount();
    return FunctionAnswer::Success("");
}

// Runs in two halves. The first works on local copies of the player and the holdings and returns
// on the first refusal; the second, from the deduction of the AP on, writes to the store and has
// no refusal left. A new check belongs in the first half, or a refused start could already have
// cost the player something.
FunctionAnswer BackendFunctions::QuestStart(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    const int stageId = static_cast<int>(call.Integer("stageId"));
    const int deckNumber = static_cast<int>(call.Integer("deckNumber"));
    const std::string stage = Named("QuestStart", "stageId", stageId);
    std::vector<records::UseItemData> useItems;
    if (!ReadUseItems(call.body, useItems))
        return Invalid("QuestStart: useItemList is not a list of {itemId, num}");
    const MasterQuest* quest = master_.Quest(stageId);
    if (!quest || quest->enable == 0) return Invalid(stage + " names no quest");
    PlayerHoldings holdings = store_.Holdings(call.userId);
    if (quest->open_quest_id != 0 && !Cleared(holdings, quest->open_quest_id))
        return Invalid(stage + " is not open (quest " + std::to_string(quest->open_quest_id) +
                       " not cleared)");
    if (!QuestOnSchedule(stageId, call.now))
        return FunctionAnswer::Failure("400", kStageIdNotPublish, stage + " is out of its schedule");
    // Decides which join_type is accepted and, further down, the continue type of the run. A quest
    // of type 1 passes both ways, type 2 passes as solo only and type 3 as co-op only.
    const bool coop = ListedMember(call.body, "multiPlayerInfos") || ListedMember(call.body, "multiRoomId");
    if (quest->join_type != kJoinBoth && quest->join_type != (coop ? kJoinMulti : kJoinSolo))
        return Invalid(stage + " is not a " + (coop ? "co-op" : "solo") + " quest (join_type " +
                       std::to_string(quest->join_type) + ")");
    if (std::optional<FunctionAnswer> refused = OthersRefusal(call)) return *refused;
    if (player->userLevel < quest->necessary_rank)
        return Invalid(stage + " needs rank " + std::to_string(quest->necessary_rank) + ", the player is " +
                       std::to_string(player->userLevel));
    // Kept in a variable because it is used twice, for the limit here and for the new count after
    // the payment. Three tries of yesterday read as 0, so today's first start stores 1.
    const int triesToday = [&] {
        const BackendStore::DailyCount counted = store_.DailyCounter(call.userId, TriesCounterOf(stageId));
        return CountOnDay(counted.count, counted.day, Today(call.now));
    }();
    // A daily_try_count of 0 means no limit; such a quest is not counted either.
    if (quest->daily_try_count > 0 && triesToday >= quest->daily_try_count)
        return Invalid(stage + ": tries " + std::to_string(triesToday) + " of " +
                       std::to_string(quest->daily_try_count) + " today, none left");
    const auto deck = std::ranges::find(holdings.decks, deckNumber, &DeckRecord::number);
    if (deck == holdings.decks.end())
        return Invalid(Named("QuestStart", "deckNumber", deckNumber) + " is not one of the player's decks");
    // The first position is the main member and 0 marks an empty position, so a deck with
    // characters only in later positions is refused.
    if (deck->characters.empty() || deck->characters.front() == 0)
        return Invalid(Named("QuestStart", "deckNumber", deckNumber) + " has no main member");
    const auto boost = call.body.find("apBoostType");
    // The boost applies only when the request asks for it and the quest allows it. A request for
    // it on another quest is not refused but runs at the plain cost, and the answer then reports
    // no boost.
    const bool boosted = boost != call.body.end() && boost->is_number_integer() &&
                         *boost == static_cast<int>(records::QuestApBoostType::VipMonthlyPassApDouble) &&
                         quest->double_ap_reward != 0;
    // A quest of cost 10 takes 20 with the boost; the comparison with the AP and the deduction
    // both use this value.
    const int cost = quest->cost * (boosted ? 2 : 1);
    // Steps that came due since the last update are credited before the comparison, so a player
    // whose stored AP is out of date is not turned away.
    Refill(*player, call.now);
    if (player->ap < cost)
        return Invalid("QuestStart: ap " + std::to_string(player->ap) + " is below the cost " +
                       std::to_string(cost));
    std::map<int, int> spent;
    for (const records::UseItemData& item : useItems)
        spent[item.itemId] += item.num;
    for (const auto& [itemId, num] : spent) {
        const auto owned = holdings.items.find(itemId);
        const int count = owned == holdings.items.end() ? 0 : owned->second;
        if (count < num)
            return Invalid("QuestStart: useItemList item " + std::to_string(itemId) + ": owned " +
                           std::to_string(count) + ", below " + std::to_string(num));
    }

    player->ap -= cost;
    Refill(*player, call.now);
    store_.UpdatePlayer(*player);
    // The holdings are written back only when items were used; an item spent down to 0 loses its
    // entry.
    if (!spent.empty()) {
        for (const auto& [itemId, num] : spent)
            if ((holdings.items[itemId] -= num) == 0) holdings.items.erase(itemId);
        store_.SetHoldings(call.userId, holdings, call.now);
    }
    if (quest->daily_try_count > 0)
        store_.SetDailyCounter(call.userId, TriesCounterOf(stageId), {triesToday + 1, Today(call.now)});
    PendingQuest run;
    run.stageId = stageId;
    // MultiQuestDisconnection accepts a run by this value alone, so a co-op run stored as solo
    // could not get its AP back.
    run.continueType = static_cast<int>(coop ? records::ContinueType::Multi : records::ContinueType::Solo);
    run.deckNumber = deckNumber;
    run.startedAt = call.now;
    // QuestRestart measures expiry against this stored moment, so resuming a run does not extend
    // it.
    run.expiresAt = call.now + kPendingQuestLifetime;
    run.countDay = Today(call.now);
    run.continueLimitCount = kPendingQuestContinueLimit;
    store_.SetPendingQuest(call.userId, run);

    records::QuestStartData data;
    data.questStartDate = TimeUtility::GetJst(run.startedAt);
    data.continueExpiryDate = TimeUtility::GetJst(run.expiresAt);
    data.deckNumber = deckNumber;
    // The members emplaced without a value here and below are present but empty in the record, as
    // opposed to unset.
    data.deckCharacterStatus.emplace();
    data.stageId = stageId;
    // The counts are those from before this run, since the play is counted in QuestResult and not
    // at the start.
    data.stage = std::make_shared<records::StageData>(StageDataOf(holdings, *quest));
    data.areaNum = master_.QuestAreaCount(stageId);
    data.dropItemListByAreaList.emplace();
    data.extraRewardItems.emplace();
    data.multiPlayerInfos.emplace();
    data.apBoostType = static_cast<int>(boosted ? records::QuestApBoostType::VipMonthlyPassApDouble
                                                : records::QuestApBoostType::None);
    data.useItemList = useItems;
    return FunctionAnswer::Success(records::WriteRecord(data));
}

// Describes a stage also when the player has never settled it: the counts then keep the defaults
// of StageData, and isOpen still follows from the quest that opens it.
records::StageData BackendFunctions::StageDataOf(const PlayerHoldings& holdings, const MasterQuest& quest) {
    records::StageData stage;
    stage.stageId = quest.id;
    stage.isOpen = quest.open_quest_id == 0 || Cleared(holdings, quest.open_quest_id);
    for (const StageProgress& progress : holdings.stages)
        if (progress.stageId == quest.id) {
            stage.playCount = progress.playCount;
            stage.clearCount = progress.clearCount;
            stage.isFirstRewardReceived = progress.firstRewardReceived;
        }
    return stage;
}

// Changes local copies of the player and the holdings through all the steps, then stores both and
// closes the run, and builds the answer from the same copies. The answer thus shows the state as
// stored, and a second call for the run is refused because it is no longer pending.
FunctionAnswer BackendFunctions::QuestResult(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    const int stageId = static_cast<int>(call.Integer("stageId"));
    const std::string stage = Named("QuestResult", "stageId", stageId);
    // A copy of the run, which is why its start time can still be answered after the pending quest
    // has been cleared.
    const std::optional<PendingQuest> run = store_.PendingQuestOf(call.userId);
    if (!run || run->stageId != stageId) return Invalid(stage + " names no quest run of the player");
    const MasterQuest* quest = master_.Quest(stageId);
    // Unlike QuestStart, this does not ask whether the quest is enabled or on schedule, so a run
    // begun in time can be settled after its quest has closed.
    if (!quest) return Invalid(stage + " names no quest");
    const int clearedAreas = static_cast<int>(call.Integer("clearAreaNumber"));
    const int areas = master_.QuestAreaCount(stageId);
    if (clearedAreas > areas)
        return Invalid(Named("QuestResult", "clearAreaNumber", clearedAreas) + " is beyond the quest's " +
                       std::to_string(areas) + " areas");
    // Any end type other than Clear takes the path of a loss: the play is counted, but no rewards,
    // experience or features are given.
    const bool cleared = call.Integer("questEndType") == static_cast<int>(records::QuestEndType::Clear);

    PlayerHoldings holdings = store_.Holdings(call.userId);
    // The pointer is used down to the first-clear mark below, so nothing in between may add to
    // holdings.stages. emplace_back returns the place of the new record, which keeps the pointer
    // right when the vector moves.
    StageProgress* progress = ProgressOf(holdings, stageId);
    if (!progress) progress = &holdings.stages.emplace_back(StageProgress{stageId, 0, 0, false});
    // Must be read before clearCount is raised below; afterwards no clear would look like the
    // first.
    const bool firstClear = cleared && progress->clearCount == 0;
    ++progress->playCount;
    // Taken before the experience is added, since the answer shows rank and experience before and
    // after.
    const records::ExperienceInfo before{player->userExperience, player->userLevel};
    std::vector<records::QuestItemData> drops;
    std::vector<std::int32_t> opened;
    if (cleared) {
        ++progress->clearCount;
        int goldGranted = 0;
        for (const MasterQuestReward& row : master_.QuestRewards()) {
            if (row.quest_id != stageId || row.is_multi != 0 || row.area > clearedAreas) continue;
            // A first-clear row ignores its rate: it is granted on the first clear and skipped on
            // later ones. For the other rows, a draw at or above the rate loses.
            if (row.is_first != 0 ? !firstClear : static_cast<int>(lottery_() % kRateDenominator) >= row.rate)
                continue;
            // A min of 2 and a max of 5 give a span of 3 and a remainder by 4, so 2 to 5 come out
            // evenly. The floor of 0 covers a max below the min: the amount is then the min, and
            // the divisor cannot become 0.
            const int span = std::max(0, row.max_amount - row.min_amount);
            int amount = row.min_amount + static_cast<int>(lottery_() % static_cast<std::uint64_t>(span + 1));
            const auto unit = static_cast<records::UnitType>(row.unit_type);
            if (unit == records::UnitType::Item && row.item_id == kGoldItem) {
                // The limit holds for the sum over the rows of this run. With a limit of 500 and
                // two rows of 300, the first gives 300 and the second 200; a third gives 0 and is
                // left out of the drops. A limit of 0 means none.
                if (quest->get_limit_gold > 0) amount = std::min(amount, quest->get_limit_gold - goldGranted);
                if (amount <= 0) continue;
                goldGranted += amount;
                player->gold += amount;
            } else if (unit == records::UnitType::VirtualCurrency && row.item_id == kGemItem) {
                player->stoneUnpaid += amount;
            } else if (unit == records::UnitType::Item) {
                holdings.items[row.item_id] += amount;
            } else if (unit == records::UnitType::Equipment) {
                // Each piece becomes an entry of its own, with its place in the list, counted from
                // 1, as uid. With 7 pieces owned, an amount of 2 adds the uids 8 and 9.
                for (int piece = 0; piece < amount; ++piece)
                    holdings.equipment.push_back({static_cast<std::int64_t>(holdings.equipment.size()) + 1,
                                                  row.item_id, 1, row.rarity, false});
            } else {
                continue;
            }
            // Reached only by rows that one of the branches above has booked, with the amount
            // after the gold limit, so the drops shown agree with what was granted. The leading
            // value is 2 for a first-clear row and 1 for the others.
            drops.push_back({static_cast<int>(row.is_first != 0 ? 2 : 1), row.unit_type, row.item_id,
                             row.rarity, amount, false, row.is_first != 0, false, row.pick_up_flag != 0});
        }
        if (firstClear) progress->firstRewardReceived = true;
        player->userExperience += quest->get_player_exp;
        // Finds the highest rank whose total the experience has reached, in whatever order the
        // rows come: with totals of 0, 100 and 250 for the ranks 1 to 3, an experience of 260
        // gives rank 3. Starting from the present level, it can raise the rank but never lower it.
        for (const MasterPlayerRank& rank : master_.PlayerRanks())
            if (rank.total_experience <= player->userExperience)
                player->userLevel = std::max(player->userLevel, rank.id);
        // Needs the new rank, so it follows the rank step. The set holds the features open before
        // this clear, and the search in opened keeps a feature with two conditions met at once
        // from being added twice.
        const std::set<int> open(holdings.features.begin(), holdings.features.end());
        for (const MasterFeatureOpenCondition& condition : master_.FeatureOpenConditions()) {
            const bool met =
                (condition.condition_type == kOpenedByQuest && condition.condition_value == stageId) ||
                (condition.condition_type == kOpenedByRank && condition.condition_value <= player->userLevel);
            if (met && !open.contains(condition.feature_type) &&
                std::ranges::find(opened, condition.feature_type) == opened.end())
                opened.push_back(condition.feature_type);
        }
        // Copied and not moved, because opened is answered separately as the features that this
        // clear has just opened.
        holdings.features.insert(holdings.features.end(), opened.begin(), opened.end());
        std::ranges::sort(holdings.features);
    }
    const StaminaRefill refill = Refill(*player, call.now);
    store_.UpdatePlayer(*player);
    store_.SetHoldings(call.userId, holdings, call.now);
    // Cleared after the rewards are stored; until then the run stays pending.
    store_.ClearPendingQuest(call.userId);

    records::QuestResultData data;
    data.dropItem = std::move(drops);
    data.equipmentList = EquipmentListOf(holdings.equipment);
    data.itemList = ItemList(holdings.items);
    data.virtualCurrency = std::make_shared<records::VirtualCurrencyInfo>(
        records::VirtualCurrencyInfo{player->stonePaid, player->stoneUnpaid, player->gold});
    data.expeditionData = std::make_shared<records::PlayerExpeditionData>();
    data.multiPlayerInfos.emplace();
    data.addExperienceData = std::make_shared<records::AddExperienceData>();
    data.addExperienceData->beforeInfo = std::make_shared<records::ExperienceInfo>(before);
    data.addExperienceData->afterInfo = std::make_shared<records::ExperienceInfo>(
        records::ExperienceInfo{player->userExperience, player->userLevel});
    data.staminaRechargeData = RechargeDataOf(*player, refill);
    // Built from the updated progress, so a stage opened by this very clear is already open in the
    // same answer.
    data.stageList = StageList(master_.Quests(), holdings.stages);
    data.badgeData = std::make_shared<records::BadgeData>();
    data.deckData = DeckList(holdings, *CharacterListOf(holdings.characters));
    data.presentData = std::make_shared<records::GetPresentResponse>();
    data.openedFeatures = holdings.features;
    data.justBeforeOpenedFeatures = std::move(opened);
    data.questStartTime = TimeUtility::GetJst(run->startedAt);
    data.characterDamages.emplace();
    data.playerExtMultiplier = kNoBonus;
    data.chanceLotteryDatas.emplace();
    data.reviewDisplay = ReviewDue(call.userId, holdings, call.now);
    return FunctionAnswer::Success(records::WriteRecord(data));
}

}  // namespace localserver
