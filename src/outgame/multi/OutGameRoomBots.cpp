// OutGameRoomManager: the bot choice and the host's bot fill-in.
#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BotTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/multi/OutGameRoomManager.h"

namespace {

constexpr int PartySize = 4;

}  // namespace

// Feeds the master data to the overload below. A missing bot table acts as an empty one, which
// leads to the numbered fallback, and an unknown character counts as Common, which the census
// leaves out.
OutGameRoomManager::QuickMatchingBotUser OutGameRoomManager::SelectBotUsers(
    int questId, int roomPlayerCount, const std::map<int, PlayerSlotArray>& actorDecks) {
    static const std::vector<KorvoMasterData::MasterQuestBot> none;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* questBots = master ? master->GetQuestBots() : nullptr;
    return SelectBotUsers(questId, roomPlayerCount, actorDecks, questBots ? *questBots : none,
                          [master](int characterId) {
                              const KorvoMasterData::MasterCharacter* character =
                                  master ? master->GetCharacter(characterId) : nullptr;
                              return character ? character->ClassType() : ClassType::Common;
                          });
}

// Counts the classes the players bring, walks the quest's bot rows by id to find which classes are
// still wanted, then deals those bots out to the actors. Each return marks the assignment Stabled,
// even without bots, because SetBotUsersByHost waits for that flag.
OutGameRoomManager::QuickMatchingBotUser OutGameRoomManager::SelectBotUsers(
    int questId, int roomPlayerCount, const std::map<int, PlayerSlotArray>& actorDecks,
    const std::vector<KorvoMasterData::MasterQuestBot>& questBots,
    const std::function<ClassType(int)>& classOf) {
    QuickMatchingBotUser assignment;
    assignment.Stabled = false;
    if (roomPlayerCount >= PartySize) {
        assignment.Stabled = true;
        return assignment;
    }
    if (actorDecks.empty()) {
        engine::Debug::LogWarning("[OutGameRoomManager] Bot choice without a deck in the room: no bots");
        assignment.Stabled = true;
        return assignment;
    }
    std::map<ClassType, int> census;
    int humans = 0;
    for (const auto& [actor, deck] : actorDecks) {
        // The character in the deck's first slot alone decides the class a player counts as.
        const ClassType type = classOf(deck.front().CharacterId);
        if (type == ClassType::Common) continue;
        ++census[type];
        ++humans;
    }
    std::vector<const KorvoMasterData::MasterQuestBot*> candidates;
    for (const auto& row : questBots) {
        if (row.quest_id == questId) candidates.push_back(&row);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const auto* a, const auto* b) { return a->id < b->id; });
    std::vector<int> actors;
    for (const auto& [actor, deck] : actorDecks)
        actors.push_back(actor);
    // At least 1, as an empty map has returned above, so the modulo below never divides by zero.
    const int actorCount = static_cast<int>(actors.size());

    if (candidates.empty()) {
        // With two players counted, i runs over 0 and 1, so bots 1 and 2 go to the first and
        // second actor.
        for (int i = 0; i <= PartySize - 1 - humans; ++i)
            assignment.SetBotUser(actors[i % actorCount], i + 1);
        assignment.Stabled = true;
        return assignment;
    }
    std::vector<ClassType> needed;
    std::size_t cursor = 0;
    for (int member = humans; member < PartySize && cursor < candidates.size(); ++member) {
        while (cursor < candidates.size()) {
            const ClassType type = candidates[cursor++]->ClassType;
            // A row whose class a player already covers uses up that player and is passed over.
            // With rows A, B, C, D and players A and C, A is skipped and B taken, then C is
            // skipped and D taken. Too few rows leave the party short.
            if (census[type] >= 1) {
                --census[type];
                continue;
            }
            needed.push_back(type);
            break;
        }
    }
    int n = 0;
    for (ClassType type : needed) {
        const auto found = std::find_if(candidates.begin(), candidates.end(),
                                        [type](const auto* row) { return row->ClassType == type; });
        if (found == candidates.end()) continue;
        assignment.SetBotUser(actors[n % actorCount], (*found)->id);
        // Erasing the row keeps two wanted bots of the same class from getting the same id.
        candidates.erase(found);
        ++n;
    }
    assignment.Stabled = true;
    return assignment;
}

// Gives nullopt when the property is absent or holds another type, which differs from a stored
// assignment without bots.
std::optional<OutGameRoomManager::QuickMatchingBotUser> OutGameRoomManager::StoredBotUsers() const {
    const PropertyValue* value = Gateway()->GetCheckedRoomProperty(RoomKey::QuickMatchingBotUsers);
    const auto* array = value ? std::get_if<std::vector<std::int32_t>>(value) : nullptr;
    if (!array) return std::nullopt;
    QuickMatchingBotUser stored;
    stored.Deserialize(*array);
    return stored;
}

engine::Task<void> OutGameRoomManager::SetBotUsersByHost(engine::CancellationToken cancellation) {
    KorvoPhotonManager* gateway = Gateway();
    const std::optional<KorvoPhotonManager::CurrentRoomInfo> room = gateway->CurrentRoom();
    const QuickMatchingBotUser chosen =
        SelectBotUsers(CurrentQuestId, room ? room->playerCount : 0, gateway->GetAllActorDeckDictionary());
    gateway->SyncMatchingBotUserByHost(chosen);
    // Waits until the published choice can be read back from the room. It also stops when the room
    // is gone or has filled up, so the loop's end does not prove that a choice is stored.
    while (true) {
        const std::optional<KorvoPhotonManager::CurrentRoomInfo> now = gateway->CurrentRoom();
        if (!now || now->playerCount >= PartySize) break;
        const std::optional<QuickMatchingBotUser> stored = StoredBotUsers();
        if (stored && stored->Stabled) break;
        co_await engine::NextFrame(cancellation);
    }
    // Read again because of those other exits; with nothing stored there are no bots to apply, and
    // the client leaves.
    const std::optional<QuickMatchingBotUser> readBack = StoredBotUsers();
    if (!readBack) {
        gateway->Disconnect();
        co_return;
    }
    std::string ids;
    for (int id : readBack->GetBotUserIdList())
        ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    engine::Debug::Log("[OutGameRoomManager] Bots " + ids + " at " + std::to_string(GetRemainMatchingTime()) +
                       " s");
    // Uses the stored copy rather than chosen, so the decks follow what the room holds.
    gateway->ApplyQuestBotForEditDeck(&readBack->GetBotUserIdList(), true);
    gateway->UpdateLocalDeck();
    gateway->UpdateMatchingDecks(3);
}
