/*
 * Gets a deck entry's parameters from SharedCharacterUtility; an entry without a character record
 * yields default parameters, because the call dereferences that record.
 */
#include "stats/StatEngineParameterSource.h"

#include "backend/records/DeckRecords.h"
#include "stats/SharedCharacterUtility.h"

CharacterParameters StatEngineParameterSource::Get(
    const KorvoFunctionApp::ResDeckData& deck, const KorvoFunctionApp::ResDeckCharacterData& entry) const {
    if (!entry.characterData) return {};
    return SharedCharacterUtility::GetCharacterParameters(&deck, *entry.characterData, entry.charaEquip.get(),
                                                          nullptr);
}
