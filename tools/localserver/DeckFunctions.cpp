// The decks (parties) of a player:
//   GetDeckList  the five decks with their members, worn pieces, weapon resonance and assists
//   SetDeck      replaces the decks sent (deckDatas, each number 1-5 once); every rule below is
//                checked for every deck before anything is written, so one refused deck stores
//                none. A member's slot is 1-4 once, its character owned and once per deck; a
//                worn piece owned, of its slot's category, a weapon of the member's class (or of
//                every class), and worn once per deck; resonance only in the weapon's slots that
//                its rarity opens (SR 1, UR 2, LR and above 3), each piece owned, once, and never
//                one worn in that deck; an assist slot 1-6 once, opened by its feature
//                (UnlockAssistSlot1-6), the assist owned and once per deck. The name is cleaned as
//                the name popup cleans it and refused with code 840 when it holds a word of
//                content/localserver/ng_words.txt. A refusal names the deck, the slot and the
//                piece or character.
// Both answer every deck with its totalPower by the stat engine's rules (DeckPower.h).
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BackendFunctions.h"
#include "DeckPower.h"
#include "FunctionSupport.h"
#include "PlayerSections.h"
#include "backend/records/DeckFunctionRecords.h"
#include "backend/records/RecordCodec.h"
#include "core/utility/PartyNameText.h"
#include "engine/text/ParseWhole.h"

namespace localserver {

namespace {

namespace records = KorvoFunctionApp;
using nlohmann::json;
using std::to_string;

// The result code of a refused name, kept apart from the other refusals, which go through Invalid.
constexpr int kNgWordUsed = 840;
constexpr int kMemberSlots = 4;
constexpr int kAssistSlots = 6;
constexpr int kWeapon = 1;
// A weapon row with this class fits a character of any class.
constexpr int kCommonClass = 99;
// FeatureType.UnlockAssistSlot1; slots 2-6 follow it.
constexpr int kFirstAssistSlotFeature = 15;
// Indexed by equipment category, 1 to 6, with an unused entry at 0: category 3 is "necklace".
constexpr const char* kCategoryNames[] = {"", "weapon", "armor", "necklace", "earrings", "arm", "boots"};

// The forbidden words, lower-cased, one a line (blank lines and lines from '#' skipped).
const std::vector<std::string>& NgWords() {
    // Read once, on the first call, so later edits of the file take effect only after a restart.
    // If the initializer throws, the static stays uninitialized and the next call tries again.
    static const std::vector<std::string> words = [] {
        std::ifstream file(KORVO_NG_WORDS);
        if (!file) throw StoreError("content/localserver/ng_words.txt cannot be read");
        std::vector<std::string> read;
        for (std::string line; std::getline(file, line);) {
            // An empty entry must not get in: find("") succeeds in every string, so each deck name
            // would be refused.
            if (line.empty() || line[0] == '#') continue;
            // The parameter is unsigned char because tolower is undefined for negative values,
            // which the bytes of UTF-8 text can be where char is signed.
            std::ranges::transform(line, line.begin(), [](unsigned char c) { return std::tolower(c); });
            read.push_back(line);
        }
        return read;
    }();
    return words;
}

// Takes a copy because it is lower-cased in place. A word counts anywhere in the name: "abc" in
// the list refuses "xABCy".
bool HoldsNgWord(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(NgWords(),
                               [&](const std::string& word) { return name.find(word) != std::string::npos; });
}

// The resonance slots a worn weapon of that rarity opens.
int OpenResonanceSlots(int rarity) {
    // Rarity 3 opens one slot, 4 two, 5 and above three; anything lower opens none.
    return rarity >= 5 ? 3 : rarity == 4 ? 2 : rarity == 3 ? 1 : 0;
}

// Instance ids arrive as text while holdings store numbers. Text that does not parse as a whole
// number gives null, just like a piece the player does not own, so callers report both as not
// owned.
const OwnedEquipment* PieceOf(const PlayerHoldings& holdings, const std::string& instanceId) {
    const std::optional<std::int64_t> uid = engine::text::ParseWhole<std::int64_t>(instanceId);
    if (!uid) return nullptr;
    for (const OwnedEquipment& piece : holdings.equipment)
        if (piece.uid == *uid) return &piece;
    return nullptr;
}

bool Owns(const std::vector<OwnedCharacter>& owned, std::int64_t id) {
    return std::ranges::any_of(owned, [&](const OwnedCharacter& one) { return one.id == id; });
}

// An absent id and an empty one both mean that nothing is placed there.
bool Present(const std::optional<std::string>& id) {
    return id && !id->empty();
}

// Returns a reference into resonance, so that record must outlive it. Category 6 and any other
// value give boots; the one caller passes 1 to 6.
const std::shared_ptr<records::ResonanceSlotData>& SlotsOf(const records::EquipmentResonanceData& resonance,
                                                           int category) {
    switch (category) {
        case 1:
            return resonance.weapon;
        case 2:
            return resonance.armor;
        case 3:
            return resonance.necklace;
        case 4:
            return resonance.earrings;
        case 5:
            return resonance.arm;
        default:
            return resonance.boots;
    }
}

// The deck of the record as stored, or why not (empty when it keeps every rule).
class DeckCheck {
  public:
    // Keeps references to all three arguments, so they must outlive the check. One object serves
    // one deck: its sets start empty, which is why a piece may be worn in several decks but only
    // once in each.
    DeckCheck(const PlayerHoldings& holdings, const ServerMasterData& master,
              const records::SetDeckInfo& sent)
        : holdings_(holdings),
          master_(master),
          sent_(sent),
          named_("SetDeck: deck " + to_string(sent.deckNumber)) {}

    // Fills deck while checking it. On a refusal deck is left half filled, and the caller must
    // drop it.
    std::string Run(DeckRecord& deck) {
        deck.number = sent_.deckNumber;
        deck.name = PartyNameText::Clean(sent_.deckName.value_or(""));
        // One entry per member slot, 0 for an empty one; position 3 is stored at index 2.
        deck.characters.assign(kMemberSlots, 0);
        for (const records::DeckCharacterData& member :
             sent_.deckChara.value_or(std::vector<records::DeckCharacterData>{}))
            if (std::string why = Member(member, deck); !why.empty()) return why;
        // Has to wait until all members are read: member 1 may place a piece in resonance that
        // member 4 turns out to wear, and worn_ is complete only now.
        for (const auto& [slot, pieces] : deck.resonance)
            for (const auto& [index, uid] : pieces)
                if (worn_.contains(uid))
                    return Slot(slot) + ": resonance slot " + to_string(index) + " holds instance " +
                           to_string(uid) + ", worn in this deck";
        std::set<int> assists;
        for (const records::DeckAssistCharacterData& assist :
             sent_.deckAssistChara.value_or(std::vector<records::DeckAssistCharacterData>{})) {
            const std::string slot = named_ + " assist slot " + to_string(assist.position);
            if (assist.position < 1 || assist.position > kAssistSlots)
                return slot + " is out of the range 1..6";
            // deck.assists holds only filled slots, so the separate set is what catches a slot
            // sent twice when its first entry was empty.
            if (deck.assists.contains(assist.position) || !assists.insert(assist.position).second)
                return slot + " appears twice";
            if (!assist.assistCharacterDataId) continue;
            const int id = *assist.assistCharacterDataId;
            if (!Owns(holdings_.assists, id)) return slot + ": assist " + to_string(id) + " is not owned";
            // The features are numbered in a row: position 1 needs feature 15, position 3 needs 15
            // + 3 - 1 = 17.
            if (std::ranges::find(holdings_.features, kFirstAssistSlotFeature + assist.position - 1) ==
                holdings_.features.end())
                return slot + ": assist " + to_string(id) + " is in a slot whose feature is not open";
            // deck.assists is keyed by slot, so finding the same assist in another slot takes a
            // search through the values.
            for (const auto& [other, assistId] : deck.assists)
                if (assistId == id) return slot + ": assist " + to_string(id) + " appears twice";
            deck.assists[assist.position] = id;
        }
        return "";
    }

  private:
    std::string Slot(int position) const { return named_ + " slot " + to_string(position); }

    std::string Member(const records::DeckCharacterData& member, DeckRecord& deck) {
        const std::string slot = Slot(member.position);
        // The range check protects the index position - 1 used further down.
        if (member.position < 1 || member.position > kMemberSlots) return slot + " is out of the range 1..4";
        if (!positions_.insert(member.position).second) return slot + " appears twice";
        // An empty member slot is valid. It counts as sent, keeps the 0 in deck.characters, and
        // its equipment and resonance are not read.
        if (!member.characterDataId) return "";
        const int id = *member.characterDataId;
        if (!Owns(holdings_.characters, id)) return slot + ": character " + to_string(id) + " is not owned";
        // Searches only the members read so far, which is enough, since the later one of a pair
        // finds the earlier.
        if (std::ranges::find(deck.characters, id) != deck.characters.end())
            return slot + ": character " + to_string(id) + " appears twice";
        deck.characters[static_cast<std::size_t>(member.position - 1)] = id;
        const auto* character = master_.CharacterGrowth().Character(id);
        // Without a master row the class is 0, which leaves the character the weapons of the
        // common class and those whose own class is 0.
        const int classType = character ? character->class_type : 0;
        if (member.charaEquip)
            for (int category = kWeapon; category <= 6; ++category) {
                // Never null here, because the loop stays within the categories 1 to 6 that
                // WornIdOf knows. This id is the worn instance and hides the character's id above.
                const std::optional<std::string>* id = WornIdOf(*member.charaEquip, category);
                if (!Present(*id)) continue;
                const std::string named = slot + ": instance " + **id;
                const OwnedEquipment* piece = PieceOf(holdings_, **id);
                if (!piece) return named + " is not owned";
                const auto* row = master_.Equipment(piece->id);
                // A piece whose id has no master row is refused with the same message, since its
                // category cannot be confirmed.
                if (!row || row->equipment_type != category)
                    return named + " is not a piece of the " + kCategoryNames[category] + " slot";
                if (category == kWeapon && row->class_type != kCommonClass && row->class_type != classType)
                    return named + " is not a weapon of class " + to_string(classType);
                // worn_ covers the whole deck, so a piece worn by member 1 is refused for member 3
                // as well as for a second slot of the same member.
                if (!worn_.insert(piece->uid).second) return named + " is worn twice in this deck";
                deck.worn[member.position][category] = piece->uid;
            }
        // Follows the equipment loop because Resonance looks up the weapon that loop has just
        // stored in deck.worn.
        return Resonance(member, deck, slot);
    }

    std::string Resonance(const records::DeckCharacterData& member, DeckRecord& deck,
                          const std::string& slot) {
        if (!member.resonance) return "";
        for (int category = kWeapon; category <= 6; ++category) {
            const std::shared_ptr<records::ResonanceSlotData>& slots = SlotsOf(*member.resonance, category);
            // A category without a slot record places nothing, so it passes.
            if (!slots) continue;
            for (int index = 1; index <= 3; ++index) {
                // The dereference relies on index staying within 1 to 3; ResonanceSlotOf gives
                // null for anything else.
                const std::optional<std::string>& id = *ResonanceSlotOf(*slots, index);
                if (!Present(id)) continue;
                const std::string named = slot + ": resonance " + kCategoryNames[category] + " slot " +
                                          to_string(index) + " instance " + *id;
                // An empty slot record of another category passes; only an id in it is refused.
                if (category != kWeapon) return named + ": only weapons take resonance";
                const auto worn = deck.worn[member.position].find(kWeapon);
                const OwnedEquipment* weapon =
                    worn == deck.worn[member.position].end() ? nullptr : PieceOfUid(worn->second);
                // Without a worn weapon no slot is open, so even index 1 is refused. A weapon of
                // rarity 4 opens two: indexes 1 and 2 pass, 3 does not.
                if (index > (weapon ? OpenResonanceSlots(weapon->rarity) : 0))
                    return named + " is in a slot its weapon's rarity does not open";
                const OwnedEquipment* piece = PieceOf(holdings_, *id);
                if (!piece) return named + " is not owned";
                // Like worn_, this set covers the whole deck. A clash between the two sets is left
                // to Run.
                if (!resonating_.insert(piece->uid).second) return named + " is placed twice in this deck";
                deck.resonance[member.position][index] = piece->uid;
            }
        }
        return "";
    }

    // The lookup for a uid already known as a number, such as one taken from deck.worn; PieceOf is
    // for ids sent as text.
    const OwnedEquipment* PieceOfUid(std::int64_t uid) const {
        for (const OwnedEquipment& piece : holdings_.equipment)
            if (piece.uid == uid) return &piece;
        return nullptr;
    }

    const PlayerHoldings& holdings_;
    const ServerMasterData& master_;
    const records::SetDeckInfo& sent_;
    const std::string named_;
    std::set<int> positions_;
    std::set<std::int64_t> worn_;
    std::set<std::int64_t> resonating_;
};

}  // namespace

// Returns a pointer to the field itself, so a caller can read or replace the id in equip. A
// category outside 1 to 6 gives null.
std::optional<std::string>* WornIdOf(records::CharaEquip& equip, int category) {
    switch (category) {
        case 1:
            return &equip.weapon;
        case 2:
            return &equip.armor;
        case 3:
            return &equip.necklace;
        case 4:
            return &equip.earrings;
        case 5:
            return &equip.arm;
        case 6:
            return &equip.boots;
        default:
            return nullptr;
    }
}

std::optional<std::string>* ResonanceSlotOf(records::ResonanceSlotData& slots, int slot) {
    // Null for a slot outside 1 to 3.
    return slot == 1 ? &slots.slot1 : slot == 2 ? &slots.slot2 : slot == 3 ? &slots.slot3 : nullptr;
}

// Builds the answer from the holdings passed in, not from the store, so SetDeck can hand over the
// ones it has just changed. The same character list serves the decks and the power calculation;
// without a deckPower_ the decks stay as DeckList made them.
std::shared_ptr<records::ResDeckList> BackendFunctions::DecksWithPower(const PlayerHoldings& holdings) const {
    const std::shared_ptr<records::CharacterListData> characters = CharacterListOf(holdings.characters);
    std::shared_ptr<records::ResDeckList> decks = DeckList(holdings, *characters);
    if (deckPower_)
        deckPower_->Fill(*decks, characters, EquipmentListOf(holdings.equipment),
                         AssistCharacterListOf(holdings.assists));
    return decks;
}

FunctionAnswer BackendFunctions::GetDeckList(const FunctionCall& call) {
    if (!store_.Player(call.userId)) return UnknownAccount();
    const PlayerHoldings holdings = store_.Holdings(call.userId);
    records::GetDeckInfo data;
    data.deckData = DecksWithPower(holdings);
    return FunctionAnswer::Success(records::WriteRecord(data));
}

// Works in two passes: the first checks all sent decks into saved, the second merges them into a
// copy of the holdings. The store is written once, after both, so a return from the first pass
// leaves it untouched.
FunctionAnswer BackendFunctions::SetDeck(const FunctionCall& call) {
    if (!store_.Player(call.userId)) return UnknownAccount();
    PlayerHoldings holdings = store_.Holdings(call.userId);
    std::vector<DeckRecord> saved;
    std::set<int> numbers;
    // at() throws when "deckDatas" is missing. An empty list passes, and the stored decks are
    // written back unchanged.
    for (std::size_t i = 0; i < call.body.at("deckDatas").size(); ++i) {
        records::SetDeckInfo sent;
        try {
            records::ReadRecord(call.body["deckDatas"][i], sent);
        } catch (const records::RecordReadError& error) {
            // Names the entry by its index because an unreadable record may have no usable deck
            // number.
            return Invalid("SetDeck: deckDatas[" + to_string(i) + "]: " + error.what());
        }
        const std::string named = "SetDeck: deck " + to_string(sent.deckNumber);
        if (sent.deckNumber < 1 || sent.deckNumber > 5) return Invalid(named + " is out of the range 1..5");
        if (!numbers.insert(sent.deckNumber).second) return Invalid(named + " appears twice");
        // This reference is valid only until the next emplace_back, which may move the vector's
        // elements; it is not used beyond this round of the loop.
        DeckRecord& deck = saved.emplace_back();
        if (const std::string why = DeckCheck(holdings, master_, sent).Run(deck); !why.empty())
            return Invalid(why);
        // Must follow Run, which sets deck.name to the cleaned text; that text, the one to be
        // stored, is what gets checked.
        if (HoldsNgWord(deck.name))
            return FunctionAnswer::Failure("400", kNgWordUsed, named + ": the name holds a forbidden word");
    }
    for (DeckRecord& deck : saved) {
        // A sent deck replaces the stored one of its number as a whole; decks that were not sent
        // stay as they are.
        const auto stored = std::ranges::find(holdings.decks, deck.number, &DeckRecord::number);
        if (stored != holdings.decks.end())
            *stored = std::move(deck);
        else
            holdings.decks.push_back(std::move(deck));
    }
    // Appending can break the order: stored 1 and 3 plus a new 2 gives 1, 3, 2 until this sort.
    std::ranges::sort(holdings.decks, {}, &DeckRecord::number);
    store_.SetHoldings(call.userId, holdings, call.now);

    records::ResDeckListWithBadge data;
    data.deckData = DecksWithPower(holdings);
    data.badgeData = std::make_shared<records::BadgeData>();
    return FunctionAnswer::Success(records::WriteRecord(data));
}

}  // namespace localserver
