#pragma once
// The four member cells of the shown deck: set up together, their drag state reset together, and
// moved to the new slot order after a drop (each cell keeps its member and takes the place of its
// new slot). The block's button manager is handed to every cell's drag button.
#include <vector>

#include "backend/records/DeckRecords.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "outgame/party/PartyEditButton.h"
#include "outgame/party/PartyEditCharacterCell.h"

class PartyEditPartyBlock : public engine::Behaviour {
  public:
    // --- template --- (in slot order; afterwards the cell at index i shows slot i + 1)
    std::vector<engine::ObjectRef<PartyEditCharacterCell>> characterCellList;

    engine::Task<void> Setup(const KorvoFunctionApp::ResDeckData& deck,
                             PartyEditCharacterCell::ChangeAction onClickCharacterChange,
                             PartyEditCharacterCell::CharacterAction onClickCharacterDetail,
                             PartyEditCharacterCell::CharacterAction onLongTapCharacter,
                             IDeckReorder* deckReorder);
    void SetupAllEmpty(const KorvoFunctionApp::ResDeckData& deck,
                       const PartyEditCharacterCell::ChangeAction& onClickCharacterChange);
    void ResetAllPartyEditCharacterCell();
    // Element k: the old slot number whose member now stands in slot k + 1.
    void Reorder(const std::vector<int>& reorderIndexes);

  private:
    PartyEditButtonManager partyEditButtonManager;
};
