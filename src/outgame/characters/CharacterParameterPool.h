#pragma once
// A screen's cache of its characters' battle power, HP and attack: each character is computed
// once by the stat engine (with the given deck's open assists and the player's roster, treasures
// and equipment) and then answered from the cache by its id alone, whatever its equipment or
// deck, until Clear. Belongs to the screen, popup or call that makes it; main thread.
#include <unordered_map>

namespace KorvoFunctionApp {
struct CharaEquip;
struct CharacterData;
struct EquipmentResonanceData;
struct ResDeckCharacterData;
struct ResDeckData;
}  // namespace KorvoFunctionApp

class CharacterParameterPool {
  public:
    struct Parameter {
        int BattlePower = 0;
        int Hp = 0;
        int Attack = 0;

        friend bool operator==(const Parameter&, const Parameter&) = default;
    };

    // The cached value of the record's character, or the one computed and cached now; equipment
    // and resonance may be null. Stat engine errors (a missing master row) reach the caller and
    // cache nothing.
    Parameter Get(const KorvoFunctionApp::ResDeckData& deck,
                  const KorvoFunctionApp::CharacterData& characterData,
                  const KorvoFunctionApp::CharaEquip* equip,
                  const KorvoFunctionApp::EquipmentResonanceData* resonance);
    // The member's character with its pieces and resonance; zeros, cached nowhere, for a member
    // without a character record.
    Parameter Get(const KorvoFunctionApp::ResDeckData& deck,
                  const KorvoFunctionApp::ResDeckCharacterData& member);
    // Forgets every cached value.
    void Clear() { characterParameterDictionary.clear(); }

  private:
    std::unordered_map<int, Parameter> characterParameterDictionary;
};
