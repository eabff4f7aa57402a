/*
 * Rearranges a deck's member list and checks its resonance slots against equipment ids. Compacting
 * works in two steps: GetCompactedDeckOrder computes an order of slot numbers without touching the
 * deck, and Reorder applies it. Both look numbers up through MemberAt, which turns a missing list
 * or a number out of range into null. The resonance functions rely on EquipmentSlotFields to reach
 * the fields of a category.
 */
#include "outgame/characters/ResDeckDataExtensions.h"

#include <set>
#include <utility>

#include "outgame/ui/equipment/EquipmentSlotFields.h"

using KorvoFunctionApp::ResDeckCharacterData;
using KorvoFunctionApp::ResDeckData;

namespace {
constexpr int kDeckSlots = 4;

const ResDeckCharacterData* MemberAt(const ResDeckData& deck, int number) {
    if (!deck.deckChara || number < 1 || number > static_cast<int>(deck.deckChara->size())) return nullptr;
    return &(*deck.deckChara)[static_cast<std::size_t>(number - 1)];
}
}  // namespace

// Builds a new list by moving members out of the old one, so a number must not occur twice: its
// second use would read a moved-from member. Members whose number is not given are dropped.
void ResDeckDataExtensions::Reorder(ResDeckData& deck, const std::vector<int>& numbers) {
    if (!deck.deckChara) return;
    std::vector<ResDeckCharacterData> reordered;
    for (int number : numbers) {
        if (!MemberAt(deck, number)) continue;
        reordered.push_back(std::move((*deck.deckChara)[static_cast<std::size_t>(number - 1)]));
        // The size after the push is the 1-based position, so skipped numbers leave no gap.
        reordered.back().position = static_cast<int>(reordered.size());
    }
    deck.deckChara = std::move(reordered);
}

bool ResDeckDataExtensions::IsEmpty(const ResDeckCharacterData* member) {
    return !member || !member->characterData || member->characterData->characterId == 0;
}

std::vector<int> ResDeckDataExtensions::GetCompactedDeckOrder(const ResDeckData& deck,
                                                              const std::vector<int>* numbers) {
    std::vector<int> given;
    if (numbers)
        given = *numbers;
    else
        for (int n = 1; n <= kDeckSlots; ++n)
            given.push_back(n);
    std::vector<int> filled, empty;
    // A number past the end of the list gives null and counts as empty. With members 1 and 3
    // filled and 2 and 4 empty, the result is 1, 3, 2, 4.
    for (int n : given)
        (IsEmpty(MemberAt(deck, n)) ? empty : filled).push_back(n);
    filled.insert(filled.end(), empty.begin(), empty.end());
    return filled;
}

void ResDeckDataExtensions::FillEmptyDeckSlots(ResDeckData& deck) {
    Reorder(deck, GetCompactedDeckOrder(deck));
}

void ResDeckDataExtensions::CleanupResonanceEquip(ResDeckData& deck) {
    if (!deck.deckChara) return;
    // The worn ids of the whole deck are gathered before any slot is emptied, because a piece in
    // the first member's resonance may be worn by the last one.
    std::set<std::string> worn;
    for (const ResDeckCharacterData& member : *deck.deckChara)
        if (member.charaEquip)
            for (auto category : EquipmentSlotFields::kAllCategories)
                if (const auto& id = *EquipmentSlotFields::WornId(*member.charaEquip, category);
                    EquipmentSlotFields::Holds(id))
                    worn.insert(*id);
    for (ResDeckCharacterData& member : *deck.deckChara) {
        if (!member.resonance) continue;
        for (auto category : EquipmentSlotFields::kAllCategories) {
            const auto& slots = *EquipmentSlotFields::SlotRecord(*member.resonance, category);
            if (!slots) continue;
            for (std::optional<std::string>* slot : EquipmentSlotFields::Slots(*slots))
                if (*slot && worn.contains(**slot)) slot->reset();
        }
    }
}

// Compares only the slots of the given category; members without a resonance record are passed
// over, and a deck without a member list gives false.
bool ResDeckDataExtensions::IsResonatedEquip(const ResDeckData& deck,
                                             EquipmentCategoryDefs::EquipCategoryEnum category,
                                             const std::string& id) {
    if (!deck.deckChara) return false;
    for (const ResDeckCharacterData& member : *deck.deckChara) {
        if (!member.resonance) continue;
        const auto* slots = EquipmentSlotFields::SlotRecord(*member.resonance, category);
        if (!slots || !*slots) continue;
        for (const std::optional<std::string>* slot : EquipmentSlotFields::Slots(**slots))
            if (*slot && **slot == id) return true;
    }
    return false;
}
