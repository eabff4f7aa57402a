#pragma once
// One member of the deck shown in the deck selection: the face (greyed on request), the six worn
// equipment slots and the level, HP, attack and battle power from the popup's parameter pool. A
// reset cell shows no face, the empty slots of the common class and "0" in its four labels.
#include "backend/records/DeckRecords.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Text;
}
namespace KorvoMasterData {
class MasterCharacter;
}
class CharacterEquipmentSlotPanel;
class CharacterIcon;
class CharacterParameterPool;

class DeckSelectCharacterCell : public engine::Behaviour {
  public:
    // --- template ---
    engine::ObjectRef<CharacterIcon> characterIcon;
    engine::ObjectRef<CharacterEquipmentSlotPanel> equipmentSlotPanel;
    engine::ObjectRef<engine::Text> characterLevelText;
    engine::ObjectRef<engine::Text> characterHpText;
    engine::ObjectRef<engine::Text> characterAttackText;
    engine::ObjectRef<engine::Text> bpText;

    // The member with its character record; a member without one resets the cell.
    void Setup(const KorvoMasterData::MasterCharacter& masterCharacter,
               const KorvoFunctionApp::ResDeckData& deck,
               const KorvoFunctionApp::ResDeckCharacterData& member, bool isGrayOut,
               CharacterParameterPool& pool);
    void ResetUI();
};
