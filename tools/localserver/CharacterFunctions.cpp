// The growth of the player's characters and assist characters. Every check runs on copies of the
// player and the holdings before anything is written; a refusal names the character, the row and
// the balance and changes nothing. A character's unique id is its character id here.
//   CharacterLevelup       characterUniqueId raised to characterLevelTo: above its level, at most
//                          the player's rank and the top level row; each level between costs its
//                          row's coin and the row's materials for the character, spent once
//   CharacterEvolution     the next awakening step's (master_character_evolutions) item and count
//   CharacterRelease       characterId, not owned, released by Stone (stone_num gems) or Item
//                          (entity_num of entity_item_id); made at level 1 and queued for its
//                          presentation (Home's newCharaEffectList, sent once)
//   CharacterList          the characters, items and equipment pieces
//   AssistCharacterLevelup as CharacterLevelup, by the assist level and material rows
//   AssistCharacterAddAwakeningExp  itemUseNum items of the next awakening row, one experience
//                          each, never more than the row still needs; the row's exp reached
//                          awakens the assist
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BackendFunctions.h"
#include "FunctionSupport.h"
#include "PlayerSections.h"
#include "RewardGrant.h"
#include "backend/records/CharacterFunctionRecords.h"
#include "backend/records/RecordCodec.h"

namespace localserver {

namespace {

namespace records = KorvoFunctionApp;
using std::make_shared;
using std::to_string;

// CharacterReleaseType values this server releases by.
constexpr int kReleaseByStone = 2;
constexpr int kReleaseByItem = 3;

// The pointer leads into the caller's own list, so a change made through it is what Write later
// stores; it holds only while that list neither grows nor moves. The comparison runs in 64 bits,
// so a call's id beyond the range of int matches nothing here.
OwnedCharacter* OwnedOf(std::vector<OwnedCharacter>& owned, std::int64_t id) {
    for (OwnedCharacter& one : owned)
        if (one.id == id) return &one;
    return nullptr;
}

// The values go in by position: paid gems, unpaid gems, gold. Callers pass the wallet's player
// after the spending, so the client sees the new balance.
std::shared_ptr<records::VirtualCurrencyInfo> CurrencyOf(const PlayerRecord& player) {
    return make_shared<records::VirtualCurrencyInfo>(
        records::VirtualCurrencyInfo{player.stonePaid, player.stoneUnpaid, player.gold});
}

// A copy of the list's entry of that unique id; null when there is none.
template <class Entry>
std::shared_ptr<Entry> EntryOf(const std::optional<std::vector<Entry>>& entries, int uniqueId) {
    // An absent list counts as an empty one. value_or hands back a copy that lives as long as the
    // loop, and the match is copied again into the result, so the result stays valid after the
    // list is gone.
    for (const Entry& entry : entries.value_or(std::vector<Entry>{}))
        if (entry.uniqueId == uniqueId) return make_shared<Entry>(entry);
    return nullptr;
}

// The level-up of one owned character or assist to levelTo, the steps' costs spent from the
// wallet: why not, empty when paid. Steps: the level rows (id: the level reached, coin);
// materialsOf(level): that step's material rows for it.
template <class Step, class MaterialsOf>
std::string PayLevels(Wallet& wallet, const OwnedCharacter& owned, std::int64_t levelTo,
                      const std::vector<Step>& steps, MaterialsOf materialsOf) {
    // All refusals come back as text for the caller to put the character's name before. The wallet
    // is touched only after the last of them, and the level itself is left to the caller to raise.
    const std::string levels = "level " + to_string(owned.level) + " to " + to_string(levelTo);
    // This also turns away zero and negative targets, and ensures that the loop below runs at
    // least once.
    if (levelTo <= owned.level) return levels + " is not above the level";
    // The rank is an int, so past this check levelTo fits an int too; the callers' casts and the
    // loop counter rely on that.
    if (levelTo > wallet.player.userLevel)
        return levels + " is above the player's rank " + to_string(wallet.player.userLevel);
    // The highest id is searched for, so the rows need not be in order. Without rows top stays 0
    // and a target above 0 is refused.
    int top = 0;
    for (const Step& step : steps)
        top = std::max(top, step.id);
    if (levelTo > top) return levels + " is above the top level row " + to_string(top);
    std::int64_t gold = 0;
    std::map<int, std::int64_t> need;
    // A row's id is the level it leads to, so the level already held is not paid again: from level
    // 3 to 5 the rows 4 and 5 are charged.
    for (int level = owned.level + 1; level <= levelTo; ++level) {
        const Step* step = nullptr;
        // The first row of that level counts; a later one with the same id is ignored.
        for (const Step& row : steps)
            if (row.id == level && !step) step = &row;
        const std::string at = levels + ": level row " + to_string(level);
        // The top row alone does not prove that the rows between exist; a gap refuses the whole
        // level-up instead of giving a level free of charge.
        if (!step) return at + " is missing";
        gold += step->coin;
        // The sum so far is compared, not the single row: with 250 gold and three rows of 100
        // coins, 100 and 200 pass and the third row is refused at 300. The sum is kept in 64 bits,
        // so it can pass the balance without overflowing.
        if (gold > wallet.player.gold)
            return at + ": gold " + to_string(wallet.player.gold) + " is below the " + to_string(gold) +
                   " needed";
        for (const auto* material : materialsOf(level)) {
            // An item can be asked for by several levels while the wallet still shows the full
            // count, so the running total is what must be covered. With 6 held, 3 for the first
            // level and 5 for the second are refused at 8, though each alone would pass.
            const std::int64_t needed = need[material->item_id] += material->num;
            const int held = OwnedCount(wallet.holdings, material->item_id);
            if (held < needed)
                return at + ": item " + to_string(material->item_id) + " owned " + to_string(held) +
                       ", fewer than the " + to_string(needed) + " needed";
        }
    }
    // Each level has passed its checks by now, so nothing is half paid. The sum is at most the
    // player's gold, which is an int, so the cast loses nothing.
    wallet.player.gold -= static_cast<int>(gold);
    // Each item is taken once, with its total over the levels.
    for (const auto& [itemId, count] : need)
        Spend(wallet.holdings, itemId, count);
    return {};
}

}  // namespace

// The list must be read before it is cleared. A second call gets an empty list, not an absent one,
// until CharacterRelease queues another character.
std::optional<std::vector<std::int32_t>> BackendFunctions::TakeNewCharacters(const std::string& userId) {
    std::vector<int> ids = store_.NewCharacters(userId);
    store_.ClearNewCharacters(userId);
    return std::vector<std::int32_t>(ids.begin(), ids.end());
}

FunctionAnswer BackendFunctions::CharacterLevelup(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    // The wallet is this call's working copy. Returning before Write drops it, which is how a
    // refusal leaves the store as it was.
    Wallet wallet{*player, store_.Holdings(call.userId)};
    const std::int64_t id = call.Integer("characterUniqueId");
    const std::string named = "CharacterLevelup: character " + to_string(id);
    OwnedCharacter* owned = OwnedOf(wallet.holdings.characters, id);
    if (!owned) return Invalid(named + " is not owned");
    const CharacterGrowthRows& rows = master_.CharacterGrowth();
    const auto* row = rows.Character(owned->id);
    if (!row) return Invalid(named + " has no character row");
    // The old level is noted here because owned points into the wallet and is overwritten below.
    auto before = make_shared<records::CharacterLevelupInfo>();
    before->level = owned->level;
    const std::int64_t levelTo = call.Integer("characterLevelTo");
    // PayLevels takes the costs out of the wallet when it returns an empty text; otherwise the
    // wallet is unchanged and the text says why.
    if (const std::string why = PayLevels(wallet, *owned, levelTo, rows.Levels(),
                                          [&](int level) { return rows.MaterialsOf(*row, level); });
        !why.empty())
        return Invalid(named + ": " + why);
    owned->level = static_cast<int>(levelTo);
    // The answer below is built from the same wallet after it is written, so a StoreError raised
    // here leaves no answer claiming the new level.
    Write(store_, call.userId, wallet, call.now);

    records::CharacterLevelupData data;
    data.before = before;
    data.characterList = CharacterListOf(wallet.holdings.characters);
    // The entry is picked from the list just built, so the single character and the list cannot
    // disagree.
    data.characterData = EntryOf(data.characterList->characters, owned->id);
    data.itemList = ItemList(wallet.holdings.items);
    data.virtualCurrency = CurrencyOf(wallet.player);
    data.deckData = DeckList(wallet.holdings, *data.characterList);
    data.badgeData = make_shared<records::BadgeData>();
    return FunctionAnswer::Success(records::WriteRecord(data));
}

FunctionAnswer BackendFunctions::CharacterEvolution(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    Wallet wallet{*player, store_.Holdings(call.userId)};
    const std::int64_t id = call.Integer("characterUniqueId");
    const std::string named = "CharacterEvolution: character " + to_string(id);
    OwnedCharacter* owned = OwnedOf(wallet.holdings.characters, id);
    if (!owned) return Invalid(named + " is not owned");
    // The row asked for is the one after the current awakening: a character at 2 needs the row for
    // 3. No such row means that it cannot go further.
    const auto* step = master_.CharacterGrowth().Evolution(owned->id, owned->awakening + 1);
    if (!step) return Invalid(named + ": awakening " + to_string(owned->awakening) + " is the last step");
    const int held = OwnedCount(wallet.holdings, step->item_id);
    if (held < step->num)
        return Invalid(named + ": evolution row " + to_string(step->id) + ": item " +
                       to_string(step->item_id) + " owned " + to_string(held) + ", fewer than the " +
                       to_string(step->num) + " needed");
    // The price is one item kind and no gold, which is why this answer carries no currency.
    Spend(wallet.holdings, step->item_id, step->num);
    ++owned->awakening;
    Write(store_, call.userId, wallet, call.now);

    records::CharacterEvolutionData data;
    data.characterList = CharacterListOf(wallet.holdings.characters);
    data.characterData = EntryOf(data.characterList->characters, owned->id);
    data.itemList = ItemList(wallet.holdings.items);
    data.deckData = DeckList(wallet.holdings, *data.characterList);
    data.badgeData = make_shared<records::BadgeData>();
    return FunctionAnswer::Success(records::WriteRecord(data));
}

FunctionAnswer BackendFunctions::CharacterRelease(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    Wallet wallet{*player, store_.Holdings(call.userId)};
    const std::int64_t id = call.Integer("characterId");
    const std::int64_t type = call.Integer("releaseType");
    const std::string named = "CharacterRelease: character " + to_string(id);
    const auto* row = master_.CharacterGrowth().Character(static_cast<int>(id));
    if (!row) return Invalid(named + " has no character row");
    if (OwnedOf(wallet.holdings.characters, id)) return Invalid(named + " is already owned");
    if (type == kReleaseByStone) {
        // Paid and unpaid gems count together, so 30 paid and 20 unpaid cover a price of 50. One
        // side is widened first, since the sum of two ints could overflow.
        const std::int64_t balance = std::int64_t{wallet.player.stonePaid} + wallet.player.stoneUnpaid;
        // A price of zero or less means not for sale by gems. Without this check the balance test
        // would pass and the character would be given away.
        if (row->stone_num <= 0)
            return Invalid(named + " has no gem price (stone_num " + to_string(row->stone_num) + ")");
        if (balance < row->stone_num)
            return Invalid(named + ": balance " + to_string(balance) + " gems is below the stone_num " +
                           to_string(row->stone_num));
        SpendGems(wallet.player, row->stone_num);
    } else if (type == kReleaseByItem) {
        // The same rule holds for pieces: a count of zero or less closes this way of release and
        // does not make it free.
        if (row->entity_num <= 0)
            return Invalid(named + " has no piece price (entity_num " + to_string(row->entity_num) + ")");
        const int held = OwnedCount(wallet.holdings, row->entity_item_id);
        if (held < row->entity_num)
            return Invalid(named + ": item " + to_string(row->entity_item_id) + " owned " + to_string(held) +
                           ", fewer than the entity_num " + to_string(row->entity_num));
        Spend(wallet.holdings, row->entity_item_id, row->entity_num);
    } else {
        // An unknown type has to stop here, or the character would be added below without a price
        // paid.
        return Invalid(named + ": release type " + to_string(type) +
                       " is not one this server releases by (Stone 2, Item 3)");
    }
    std::vector<OwnedCharacter>& characters = wallet.holdings.characters;
    // The list stays in id order, as PlayerHoldings requires: with 2, 5 and 9 owned, 7 goes in
    // before 9. The insert may move the elements, so no pointer from OwnedOf may be kept across
    // it.
    characters.insert(std::ranges::upper_bound(characters, static_cast<int>(id), {}, &OwnedCharacter::id),
                      OwnedCharacter{static_cast<int>(id), 1, 0, 0});
    Write(store_, call.userId, wallet, call.now);
    // TakeNewCharacters later hands this id out and empties the queue.
    store_.QueueNewCharacter(call.userId, static_cast<int>(id));

    records::CharacterReleaseResponseData data;
    data.characterList = CharacterListOf(characters);
    data.itemList = ItemList(wallet.holdings.items);
    data.virtualCurrency = CurrencyOf(wallet.player);
    return FunctionAnswer::Success(records::WriteRecord(data));
}

FunctionAnswer BackendFunctions::CharacterList(const FunctionCall& call) {
    // The player record is only checked for existence; this call reads and writes nothing.
    if (!store_.Player(call.userId)) return UnknownAccount();
    const PlayerHoldings holdings = store_.Holdings(call.userId);
    records::CharacterListResponseData data;
    data.characterList = CharacterListOf(holdings.characters);
    data.itemList = ItemList(holdings.items);
    data.equipmentList = make_shared<records::EquipmentListData>();
    // emplace makes the list present even when it is empty, so a player without equipment gets an
    // empty list and not a missing one.
    std::vector<records::EquipmentInfo>& pieces = data.equipmentList->equipments.emplace();
    // The 64-bit uid goes out as text, and next to it only the piece's id is filled in.
    for (const OwnedEquipment& piece : holdings.equipment)
        pieces.push_back({to_string(piece.uid), piece.id});
    return FunctionAnswer::Success(records::WriteRecord(data));
}

FunctionAnswer BackendFunctions::AssistCharacterLevelup(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    Wallet wallet{*player, store_.Holdings(call.userId)};
    const std::int64_t id = call.Integer("assistCharacterUniqueId");
    const std::string named = "AssistCharacterLevelup: assist " + to_string(id);
    // Assists are a list apart from the characters, so the id is looked up among the assists
    // alone.
    OwnedCharacter* owned = OwnedOf(wallet.holdings.assists, id);
    if (!owned) return Invalid(named + " is not owned");
    const CharacterGrowthRows& rows = master_.CharacterGrowth();
    const auto* row = rows.Assist(owned->id);
    if (!row) return Invalid(named + " has no assist row");
    auto before = make_shared<records::CharacterLevelupInfo>();
    before->level = owned->level;
    const std::int64_t levelTo = call.Integer("assistCharacterLevelTo");
    // The rules of PayLevels hold unchanged, the bound by the player's rank included; only the
    // level and material rows differ.
    if (const std::string why = PayLevels(wallet, *owned, levelTo, rows.AssistLevels(),
                                          [&](int level) { return rows.MaterialsOf(*row, level); });
        !why.empty())
        return Invalid(named + ": " + why);
    owned->level = static_cast<int>(levelTo);
    Write(store_, call.userId, wallet, call.now);

    records::AssistCharacterLevelupData data;
    data.before = before;
    data.assistCharacterList = AssistCharacterListOf(wallet.holdings.assists);
    data.assistCharacterData = EntryOf(data.assistCharacterList->assistCharacters, owned->id);
    data.itemList = ItemList(wallet.holdings.items);
    data.virtualCurrency = CurrencyOf(wallet.player);
    // DeckList needs the character list although only an assist changed, so one is built for this
    // call alone.
    data.deckData = DeckList(wallet.holdings, *CharacterListOf(wallet.holdings.characters));
    data.badgeData = make_shared<records::BadgeData>();
    return FunctionAnswer::Success(records::WriteRecord(data));
}

FunctionAnswer BackendFunctions::AssistCharacterAddAwakeningExp(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    Wallet wallet{*player, store_.Holdings(call.userId)};
    const std::int64_t id = call.Integer("assistCharacterUniqueId");
    const std::int64_t useNum = call.Integer("itemUseNum");
    const std::string named = "AssistCharacterAddAwakeningExp: assist " + to_string(id);
    OwnedCharacter* owned = OwnedOf(wallet.holdings.assists, id);
    if (!owned) return Invalid(named + " is not owned");
    const CharacterGrowthRows& rows = master_.CharacterGrowth();
    const auto* row = rows.Assist(owned->id);
    if (!row) return Invalid(named + " has no assist row");
    // The row is found by rarity and next awakening, not by assist id, so assists of one rarity
    // share their steps.
    const auto* step = rows.AssistEvolution(row->rarity, owned->awakening + 1);
    if (!step) return Invalid(named + ": awakening " + to_string(owned->awakening) + " is the last step");
    const std::string at = named + ": awakening row " + to_string(step->id) + ": ";
    // With a row exp of 10 and 7 gathered, 3 are still needed. Experience already past the row
    // gives 0 instead of a negative number, and then no use of items is accepted.
    const std::int64_t needed = std::max<std::int64_t>(std::int64_t{step->exp} - owned->experience, 0);
    // A negative number would pass both comparisons below, so it has to be refused first.
    if (useNum <= 0) return Invalid(at + "itemUseNum " + to_string(useNum) + " is not above 0");
    // This keeps useNum within the row's exp, so the later cast to int loses nothing and one call
    // cannot reach past one step.
    if (useNum > needed)
        return Invalid(at + "itemUseNum " + to_string(useNum) + " is beyond the " + to_string(needed) +
                       " the step still needs");
    const int held = OwnedCount(wallet.holdings, step->item_id);
    if (held < useNum)
        return Invalid(at + "item " + to_string(step->item_id) + " owned " + to_string(held) +
                       ", fewer than the " + to_string(useNum) + " used");
    // The lambda reads the wallet anew at each call, so the same code gives the state before and
    // after. The first call must come before the spending.
    const auto assistData = [&] {
        return EntryOf(AssistCharacterListOf(wallet.holdings.assists)->assistCharacters, owned->id);
    };
    records::AssistCharacterAddAwakeningExpData data;
    data.beforeAssistCharacterData = assistData();
    Spend(wallet.holdings, step->item_id, useNum);
    owned->experience += static_cast<int>(useNum);
    // The experience is not reset on awakening, so the next row's exp is measured against the
    // running total: after a row of 10, a row of 30 needs 20 more.
    if (owned->experience >= step->exp) ++owned->awakening;
    Write(store_, call.userId, wallet, call.now);

    data.afterAssistCharacterData = assistData();
    data.assistCharacterList = AssistCharacterListOf(wallet.holdings.assists);
    data.itemList = ItemList(wallet.holdings.items);
    data.deckData = DeckList(wallet.holdings, *CharacterListOf(wallet.holdings.characters));
    data.badgeData = make_shared<records::BadgeData>();
    return FunctionAnswer::Success(records::WriteRecord(data));
}

}  // namespace localserver
