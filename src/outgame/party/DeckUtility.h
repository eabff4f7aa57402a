#pragma once
// Deck members, worn and resonance pieces across the player's decks, resonance carried over from
// the saved decks, and the record a deck is saved with. Ids compare as plain strings.
#include <memory>
#include <string>

#include "backend/records/DeckFunctionRecords.h"
#include "backend/records/DeckRecords.h"
#include "masterdata/definitions/EquipmentCategoryDefs.h"

class DeckUtility {
  public:
    using Category = EquipmentCategoryDefs::EquipCategoryEnum;

    // The first member with a character record of that master id; null without a deck.
    static KorvoFunctionApp::ResDeckCharacterData* GetDeckCharacterData(KorvoFunctionApp::ResDeckData* deck,
                                                                        int characterId);
    // The first member with a character record who wears the piece.
    static KorvoFunctionApp::ResDeckCharacterData* GetEquippedCharacterData(
        KorvoFunctionApp::ResDeckData& deck, const std::string& instanceId);
    // Members without a character record are left out; pieces and resonance are shared.
    static KorvoFunctionApp::SetDeckInfo ConvertToSetDeckInfo(const KorvoFunctionApp::ResDeckData& deck);
    // Some member of the deck, or of any cached deck without one, wears the piece.
    static bool CheckEquippedTargetId(const std::string& instanceId,
                                      const KorvoFunctionApp::ResDeckData* deck);
    // The same over resonance slots.
    static bool CheckResonatedTargetId(const std::string& instanceId,
                                       const KorvoFunctionApp::ResDeckData* deck);
    static bool CheckEquippedDeckCharacterData(const std::string& instanceId,
                                               const KorvoFunctionApp::ResDeckCharacterData& member);
    static bool CheckResonatedDeckCharacterData(const std::string& instanceId,
                                                const KorvoFunctionApp::ResDeckCharacterData* member);
    // Each worn piece takes the resonance slots it has in the cached deck of the same number.
    static void UpdateResonance(KorvoFunctionApp::ResDeckData& deck);
    // The cached deck's slot record of the piece worn in that category, or three empty slots.
    static std::shared_ptr<KorvoFunctionApp::ResonanceSlotData> GetResonanceFromPlayerData(
        int deckNumber, const std::string& instanceId, Category category);
};
