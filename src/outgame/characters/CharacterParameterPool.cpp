/*
 * Answers stat requests from a map keyed by character id and runs the stat calculation on a miss.
 * The deck member overload unpacks its record and goes through the same lookup, so both share one
 * cache.
 */
#include "outgame/characters/CharacterParameterPool.h"

#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "stats/CharacterUtility.h"

CharacterParameterPool::Parameter CharacterParameterPool::Get(
    const KorvoFunctionApp::ResDeckData& deck, const KorvoFunctionApp::CharacterData& characterData,
    const KorvoFunctionApp::CharaEquip* equip, const KorvoFunctionApp::EquipmentResonanceData* resonance) {
    // The id is the whole key: if character 7 is asked for first with a piece and then with null
    // equip, the second call returns the numbers computed with the piece.
    if (const auto cached = characterParameterDictionary.find(characterData.characterId);
        cached != characterParameterDictionary.end())
        return cached->second;
    const CharacterParameters computed =
        CharacterUtility::GetCharacterParameters(&deck, characterData, equip, resonance);
    const Parameter parameter{computed.BattlePower, computed.Hp, computed.Attack};
    // Stored after the calculation has returned, so an exception from it leaves no entry behind.
    characterParameterDictionary.emplace(characterData.characterId, parameter);
    return parameter;
}

CharacterParameterPool::Parameter CharacterParameterPool::Get(
    const KorvoFunctionApp::ResDeckData& deck, const KorvoFunctionApp::ResDeckCharacterData& member) {
    if (!member.characterData) return {};
    return Get(deck, *member.characterData, member.charaEquip.get(), member.resonance.get());
}
