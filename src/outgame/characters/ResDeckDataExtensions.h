#pragma once
// Member order of a deck: members move forward, free slots collect at the end. Slot numbers are
// 1-based list positions. Also the deck's resonance slots against the pieces its members wear.
#include <string>
#include <vector>

#include "backend/records/DeckRecords.h"
#include "masterdata/definitions/EquipmentCategoryDefs.h"

class ResDeckDataExtensions {
  public:
    // The k-th member becomes the one at numbers[k] - 1 before the call, at position k + 1; numbers
    // outside the list are skipped.
    static void Reorder(KorvoFunctionApp::ResDeckData& deck, const std::vector<int>& numbers);
    // No character record, or character id 0.
    static bool IsEmpty(const KorvoFunctionApp::ResDeckCharacterData* member);
    // The numbers (1-4 when none are given) of filled members, then of empty ones, each in the
    // given order.
    static std::vector<int> GetCompactedDeckOrder(const KorvoFunctionApp::ResDeckData& deck,
                                                  const std::vector<int>* numbers = nullptr);
    static void FillEmptyDeckSlots(KorvoFunctionApp::ResDeckData& deck);
    // Empties in place every resonance slot that holds a piece some member of the deck wears.
    static void CleanupResonanceEquip(KorvoFunctionApp::ResDeckData& deck);
    // Some member's resonance slots of the category hold the id.
    static bool IsResonatedEquip(const KorvoFunctionApp::ResDeckData& deck,
                                 EquipmentCategoryDefs::EquipCategoryEnum category, const std::string& id);
};
