/*
 * Builds a four-position deck from the player's own characters and equipment. Generate makes fresh
 * candidate lists, picks a main character and up to three others, then hands out weapons and
 * protections, removing whatever is taken so that nothing is used twice. The pieces are sorted by
 * strength beforehand, and the selection of equipment relies on that order. ApplyAssistCharacter
 * is a separate step that fills the assist slots of a finished deck, and IsEdited compares two
 * decks.
 */
#include "outgame/party/AutoPartyGenerator.h"

#include <algorithm>
#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AssistCharacterTables.h"
#include "outgame/characters/OutGameAssistUtility.h"
#include "outgame/party/EquipmentUtility.h"
#include "stats/CharacterUtility.h"

using KorvoFunctionApp::ResDeckData;

namespace {

// One main character plus the kSubMembers others.
constexpr int kDeckSlots = 4;
constexpr int kSubMembers = 3;
constexpr int kWeapon = static_cast<int>(EquipmentType::Weapon);
constexpr EquipmentType kProtections[] = {EquipmentType::Armor, EquipmentType::Necklace,
                                          EquipmentType::Earrings, EquipmentType::Arm, EquipmentType::Shoes};

using Kept = std::vector<const AutoPartyGenerator::AutoPartyCharacterData*>;

// The candidates that pass, unless none does.
template <typename Keep>
void NarrowUnlessEmpty(Kept& kept, Keep keep) {
    Kept passing;
    std::copy_if(kept.begin(), kept.end(), std::back_inserter(passing),
                 [&](const auto* c) { return keep(*c); });
    // A wish that no candidate meets is dropped, so narrowing never turns a non-empty list into an
    // empty one.
    if (!passing.empty()) kept.swap(passing);
}

// The strongest of the list: the first after a stable sort by power, high to low.
std::optional<AutoPartyGenerator::AutoPartyCharacterData> Strongest(const Kept& kept) {
    if (kept.empty()) return std::nullopt;
    // The first of equal maxima is returned, so powers of 50, 80 and 80 give the second entry.
    return **std::max_element(kept.begin(), kept.end(),
                              [](const auto* a, const auto* b) { return a->Power < b->Power; });
}

// The pointers aim into the given vector, which must not change while the list is in use.
Kept AllOf(const std::vector<AutoPartyGenerator::AutoPartyCharacterData>& characters) {
    Kept kept;
    kept.reserve(characters.size());
    for (const auto& character : characters)
        kept.push_back(&character);
    return kept;
}

bool Fits(ClassType pieceClass, ClassType memberClass) {
    return pieceClass == ClassType::Common || pieceClass == memberClass;
}

int Uid(const AutoPartyGenerator::AutoPartyCharacterData& data) {
    return data.CharacterData->uniqueId;
}

}  // namespace

// The maps point at the master rows without copying them, so both master lists must outlive the
// generator. The player's lists are taken by value and kept. When an id occurs twice, the first
// row stays.
AutoPartyGenerator::AutoPartyGenerator(
    std::vector<KorvoFunctionApp::CharacterData> playerCharacterDataList,
    std::vector<KorvoFunctionApp::EquipmentData> playerEquipmentDataList,
    const std::vector<KorvoMasterData::MasterCharacter>& masterCharacterList,
    const std::vector<KorvoMasterData::MasterEquipment>& masterEquipmentList)
    : equipment_(std::move(playerEquipmentDataList)) {
    for (const auto& row : masterCharacterList)
        masterCharacters_.emplace(row.id, &row);
    for (const auto& row : masterEquipmentList)
        masterEquipment_.emplace(row.id, &row);
    // Each character is held by a shared pointer, so the decks made later share it instead of
    // copying it.
    for (KorvoFunctionApp::CharacterData& character : playerCharacterDataList)
        characters_.push_back(std::make_shared<KorvoFunctionApp::CharacterData>(std::move(character)));
}

std::optional<ResDeckData> AutoPartyGenerator::Generate(
    int deckNumber, const std::optional<std::string>& deckName, ClassType classType,
    ElementDefs::Type elementType, PriorityWeaponParameter priorityWeaponParameter) const {
    std::vector<AutoPartyCharacterData> candidates = CreateAutoPartyCharacterData();
    // Removal goes by the unique id of the owned character, not by its character id.
    const auto leave = [&candidates](const AutoPartyCharacterData& chosen) {
        std::erase_if(candidates, [&](const AutoPartyCharacterData& c) { return Uid(c) == Uid(chosen); });
    };
    std::optional<AutoPartyCharacterData> main = SelectMainCharacter(candidates, classType, elementType);
    // Since narrowing never empties a list, this happens only when the player has no usable
    // character at all.
    if (!main) return std::nullopt;
    std::vector<AutoPartyCharacterData> selected{*main};
    leave(*main);
    for (int i = 0; i < kSubMembers; ++i) {
        std::optional<AutoPartyCharacterData> sub = SelectSubCharacter(candidates, selected, elementType);
        // With fewer than four usable characters the party stays short, and CreateDeckData fills
        // the remaining positions.
        if (!sub) break;
        selected.push_back(*sub);
        leave(*sub);
    }

    EquipmentBySlot pieces = CreateAutoPartyEquipmentData();
    // Puts the piece at the index on the member and takes it off the list, so no second member can
    // get it. Erasing keeps the others in order, so the list stays sorted for the next pick. No
    // index leaves the member's slot as it was.
    const auto give = [&pieces](AutoPartyCharacterData& member, std::optional<std::size_t> index,
                                EquipmentType slot) {
        if (!index) return;
        std::vector<AutoPartyEquipmentData>& left = pieces[static_cast<std::size_t>(slot)];
        EquipmentUtility::SetCharaEquipInstanceId(*member.CharaEquip, slot,
                                                  left[*index].EquipmentData->itemInstanceId.value_or(""));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(*index));
    };
    // Each member needs its own CharaEquip before the first call of give, which writes through the
    // pointer.
    for (AutoPartyCharacterData& member : selected)
        member.CharaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>();
    // Members choose in the order they were selected, so the main character gets first pick of the
    // weapons.
    for (AutoPartyCharacterData& member : selected)
        give(member, SelectWeaponEquipment(member, pieces[kWeapon], priorityWeaponParameter),
             EquipmentType::Weapon);
    // One member fills all five protection slots before the next one chooses, so earlier members
    // again come first.
    for (AutoPartyCharacterData& member : selected)
        for (EquipmentType slot : kProtections)
            give(member,
                 SelectProtectionEquipment(member, pieces[static_cast<std::size_t>(slot)],
                                           static_cast<int>(slot)),
                 slot);
    return CreateDeckData(selected, deckNumber, deckName);
}

std::vector<AutoPartyGenerator::AutoPartyCharacterData> AutoPartyGenerator::CreateAutoPartyCharacterData()
    const {
    std::vector<AutoPartyCharacterData> result;
    for (const auto& character : characters_) {
        // Characters that are not open, and those without a master row, never become candidates.
        if (!character->isOpen) continue;
        const auto found = masterCharacters_.find(character->characterId);
        if (found == masterCharacters_.end()) continue;
        const KorvoMasterData::MasterCharacter* master = found->second;
        // The last field, the equipment, stays null until Generate hands one out.
        result.push_back({character, static_cast<ClassType>(master->class_type), master->element,
                          CharacterUtility::GetCharacterParameters(*character, nullptr, nullptr, nullptr,
                                                                   nullptr, std::nullopt, nullptr)
                              .BattlePower,
                          nullptr});
    }
    return result;
}

// Class is applied before element, so class wins when no one has both. Asked for a Fire Tank with
// only a Water Tank and a Fire Attacker at hand, the first step keeps the Tank, the second finds
// no Fire and changes nothing, and the Water Tank is chosen.
std::optional<AutoPartyGenerator::AutoPartyCharacterData> AutoPartyGenerator::SelectMainCharacter(
    const std::vector<AutoPartyCharacterData>& characters, ClassType classType,
    ElementDefs::Type elementType) {
    Kept left = AllOf(characters);
    // Class 0 means no preference, as None does for the element.
    if (static_cast<int>(classType) != 0)
        NarrowUnlessEmpty(left, [&](const auto& c) { return c.ClassType == classType; });
    if (elementType != ElementDefs::Type::None)
        NarrowUnlessEmpty(left,
                          [&](const auto& c) { return c.ElementType == static_cast<int>(elementType); });
    return Strongest(left);
}

// The element comes first here and the class balance second, so the balance is sought only among
// characters of the wanted element when there are any. The class asked for the main character
// plays no part.
std::optional<AutoPartyGenerator::AutoPartyCharacterData> AutoPartyGenerator::SelectSubCharacter(
    const std::vector<AutoPartyCharacterData>& characters,
    const std::vector<AutoPartyCharacterData>& selected, ElementDefs::Type elementType) {
    Kept left = AllOf(characters);
    if (elementType != ElementDefs::Type::None)
        NarrowUnlessEmpty(left,
                          [&](const auto& c) { return c.ElementType == static_cast<int>(elementType); });
    constexpr ClassType kClasses[] = {ClassType::Attacker, ClassType::Tank, ClassType::Support};
    int counts[3] = {};
    for (const AutoPartyCharacterData& member : selected)
        for (int i = 0; i < 3; ++i)
            if (member.ClassType == kClasses[i]) ++counts[i];
    // Classes with the lowest head count are preferred. After a Tank main the counts are 0, 1, 0
    // and Attackers and Supports pass; once an Attacker joins they are 1, 1, 0 and only Supports
    // pass; at 1, 1, 1 all three classes pass.
    const int least = *std::min_element(std::begin(counts), std::end(counts));
    NarrowUnlessEmpty(left, [&](const auto& c) {
        for (int i = 0; i < 3; ++i)
            if (counts[i] == least && c.ClassType == kClasses[i]) return true;
        return false;
    });
    return Strongest(left);
}

AutoPartyGenerator::EquipmentBySlot AutoPartyGenerator::CreateAutoPartyEquipmentData() const {
    EquipmentBySlot result;
    for (const KorvoFunctionApp::EquipmentData& piece : equipment_) {
        const auto found = masterEquipment_.find(piece.equipmentId);
        // Pieces without a master row and pieces marked as synthetic material are never handed
        // out.
        if (found == masterEquipment_.end() || found->second->is_synthetic_material == 1) continue;
        const KorvoMasterData::MasterEquipment* master = found->second;
        // The type is used as an index into the result array, so it must lie inside that array;
        // types below Weapon are dropped as well.
        if (master->equipment_type < kWeapon || master->equipment_type >= static_cast<int>(result.size()))
            continue;
        const auto type = static_cast<EquipmentType>(master->equipment_type);
        // Weapons, necklaces and arm pieces are ranked by attack, the rest by HP. The two scales
        // never meet, because each list holds a single equipment type.
        const bool attackPiece =
            type == EquipmentType::Weapon || type == EquipmentType::Necklace || type == EquipmentType::Arm;
        // The entry points at the piece inside equipment_, so it is valid only as long as the
        // generator keeps that list unchanged.
        result[static_cast<std::size_t>(master->equipment_type)].push_back(
            {master->equipment_type, &piece, static_cast<ClassType>(master->class_type), master->element,
             attackPiece ? CharacterUtility::CalcAttackPowerByEquipment(piece)
                         : CharacterUtility::CalcHpByEquipment(piece)});
    }
    // High to low, so that the first fitting piece in the selections below is also the strongest.
    // Pieces of equal power keep the order of the player's list.
    for (std::vector<AutoPartyEquipmentData>& slot : result)
        std::stable_sort(slot.begin(), slot.end(),
                         [](const AutoPartyEquipmentData& a, const AutoPartyEquipmentData& b) {
                             return a.Power > b.Power;
                         });
    return result;
}

// Gives an index rather than a piece, so that the caller can erase it from the list. With a Water
// weapon of 90 ahead of a Fire one of 70, both fitting the class, a Fire member gets index 1 under
// Element priority and index 0 under Attack.
std::optional<std::size_t> AutoPartyGenerator::SelectWeaponEquipment(
    const AutoPartyCharacterData& member, const std::vector<AutoPartyEquipmentData>& candidates,
    PriorityWeaponParameter priority) {
    const auto first = [&](auto matches) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (candidates[i].EquipmentType == kWeapon && Fits(candidates[i].ClassType, member.ClassType) &&
                matches(candidates[i]))
                return i;
        return std::nullopt;
    };
    // When no fitting weapon shares the member's element, the search falls through to the
    // strongest one that fits the class.
    if (priority == PriorityWeaponParameter::Element)
        if (auto found = first([&](const auto& piece) { return piece.ElementType == member.ElementType; }))
            return found;
    return first([](const auto&) { return true; });
}

// The element plays no part for protections. No fitting piece gives no index, and the member's
// slot stays unfilled.
std::optional<std::size_t> AutoPartyGenerator::SelectProtectionEquipment(
    const AutoPartyCharacterData& member, const std::vector<AutoPartyEquipmentData>& candidates, int slot) {
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i].EquipmentType == slot && Fits(candidates[i].ClassType, member.ClassType)) return i;
    return std::nullopt;
}

ResDeckData AutoPartyGenerator::CreateDeckData(const std::vector<AutoPartyCharacterData>& selected,
                                               int deckNumber, const std::optional<std::string>& deckName) {
    ResDeckData deck;
    deck.deckNumber = deckNumber;
    deck.deckName = deckName;
    // The member list is optional and must be created before anything is pushed into it.
    deck.deckChara.emplace();
    // The deck gets four entries however many were selected. Positions count from 1, the selection
    // from 0: with two members, positions 1 and 2 take entries 0 and 1, while 3 and 4 get an empty
    // CharaEquip and no character.
    for (int position = 1; position <= kDeckSlots; ++position) {
        KorvoFunctionApp::ResDeckCharacterData member;
        member.position = position;
        member.resonance = std::make_shared<KorvoFunctionApp::EquipmentResonanceData>();
        if (position <= static_cast<int>(selected.size())) {
            member.characterData = selected[static_cast<std::size_t>(position - 1)].CharacterData;
            member.charaEquip = selected[static_cast<std::size_t>(position - 1)].CharaEquip;
        } else {
            member.charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>();
        }
        deck.deckChara->push_back(std::move(member));
    }
    return deck;
}

// Changes the given deck in place and returns the same one. With no open assist character it
// returns early, and the assists already in the deck stay.
ResDeckData& AutoPartyGenerator::ApplyAssistCharacter(ResDeckData& deck) {
    const auto player = PlayerDataManager::Instance();
    std::vector<KorvoFunctionApp::AssistCharacterData> open;
    if (player->AssistCharacterListData && player->AssistCharacterListData->assistCharacters)
        for (const auto& assist : *player->AssistCharacterListData->assistCharacters)
            if (assist.isOpen) open.push_back(assist);
    if (open.empty()) return deck;
    const std::size_t slots = static_cast<std::size_t>(OutGameAssistUtility::AvailableSlot());
    // Starts a new list, discarding the assists the deck had before.
    deck.deckAssistChara.emplace();
    const auto* masters = MasterDataManager::Instance()->GetMasterAssistCharacter();
    const auto rarity = [masters](const KorvoFunctionApp::AssistCharacterData& assist) {
        const auto* row =
            masters ? KorvoMasterData::MasterAssistCharacter::Get(*masters, assist.assistCharacterId)
                    : nullptr;
        // An assist without a master row counts as rarity 0.
        return row ? row->rarity : 0;
    };
    // Level decides first, then rarity, then awakening: level 50 with rarity 3 comes before level
    // 40 with rarity 5. Full ties keep the order of the player's list.
    std::stable_sort(open.begin(), open.end(), [&](const auto& a, const auto& b) {
        if (a.level != b.level) return a.level > b.level;
        if (rarity(a) != rarity(b)) return rarity(a) > rarity(b);
        return a.awakened > b.awakened;
    });
    for (std::size_t i = 0; i < slots && i < open.size(); ++i) {
        // A skipped entry still uses up its slot number: if the second of three is skipped, the
        // deck gets positions 1 and 3.
        if (open[i].uniqueId <= 0) continue;
        deck.deckAssistChara->push_back(
            {static_cast<int>(i + 1), std::make_shared<KorvoFunctionApp::AssistCharacterData>(open[i])});
    }
    return deck;
}

// Reports the first difference in name, members or assists. The deck number is not compared, so
// equal parties under different numbers count as unedited.
bool AutoPartyGenerator::IsEdited(const ResDeckData& deckData1, const ResDeckData& deckData2) {
    if (deckData1.deckName != deckData2.deckName) return true;
    const auto& members1 = deckData1.deckChara;
    const auto& members2 = deckData2.deckChara;
    // A missing member list counts as empty, so it equals a list without entries.
    const std::size_t count1 = members1 ? members1->size() : 0;
    const std::size_t count2 = members2 ? members2->size() : 0;
    if (count1 != count2) return true;
    for (std::size_t i = 0; i < count1; ++i) {
        const auto& a = (*members1)[i];
        const auto& b = (*members2)[i];
        if (EquipmentUtility::IsDifferentFrom(a.charaEquip.get(), b.charaEquip.get())) return true;
        // Past this test both characters are present or both are absent, so the next line may use
        // b after testing only a.
        if (!a.characterData != !b.characterData) return true;
        // The character id is compared, not the unique id, so swapping two owned copies of one
        // character is not an edit by itself.
        if (a.characterData && a.characterData->characterId != b.characterData->characterId) return true;
    }
    const auto& assists1 = deckData1.deckAssistChara;
    const auto& assists2 = deckData2.deckAssistChara;
    // Unlike the members, a missing assist list differs from an empty one.
    if (!assists1 != !assists2) return true;
    if (!assists1) return false;
    if (assists1->size() != assists2->size()) return true;
    for (std::size_t i = 0; i < assists1->size(); ++i) {
        const auto& a = (*assists1)[i].assistCharaData;
        const auto& b = (*assists2)[i].assistCharaData;
        // As with the members, this makes the check of a alone enough for the line below.
        if (!a != !b) return true;
        if (a && a->assistCharacterId != b->assistCharacterId) return true;
    }
    return false;
}
