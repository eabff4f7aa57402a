/*
 * Applies a deck to a row of cells and keeps that row in slot order. Setup and SetupAllEmpty pair
 * member i of the deck with cell i, while Reorder rearranges the cells themselves. All of them
 * work on characterCellList, where the index plus one is the slot number, so a later Setup pairs
 * members with cells in whatever order the last Reorder left.
 */
#include "outgame/party/PartyEditPartyBlock.h"

#include <algorithm>

#include "engine/task/WhenAll.h"

engine::Task<void> PartyEditPartyBlock::Setup(const KorvoFunctionApp::ResDeckData& deck,
                                              PartyEditCharacterCell::ChangeAction onClickCharacterChange,
                                              PartyEditCharacterCell::CharacterAction onClickCharacterDetail,
                                              PartyEditCharacterCell::CharacterAction onLongTapCharacter,
                                              IDeckReorder* deckReorder) {
    // The cells load their images in parallel.
    std::vector<engine::Task<void>> cells;
    if (deck.deckChara) {
        const std::vector<KorvoFunctionApp::ResDeckCharacterData>& members = *deck.deckChara;
        // Stops at the shorter of the two lists. An unset cell is skipped without shifting the
        // others, so index 2 still becomes slot 3.
        for (std::size_t i = 0; i < members.size() && i < characterCellList.size(); ++i)
            if (PartyEditCharacterCell* cell = characterCellList[i].Get())
                cells.push_back(cell->Setup(static_cast<int>(i) + 1, &partyEditButtonManager, deck,
                                            members[i], onClickCharacterChange, onClickCharacterDetail,
                                            onLongTapCharacter, deckReorder));
    }
    return engine::WhenAll(std::move(cells));
}

void PartyEditPartyBlock::SetupAllEmpty(const KorvoFunctionApp::ResDeckData& deck,
                                        const PartyEditCharacterCell::ChangeAction& onClickCharacterChange) {
    if (!deck.deckChara) return;
    for (std::size_t i = 0; i < deck.deckChara->size() && i < characterCellList.size(); ++i)
        if (PartyEditCharacterCell* cell = characterCellList[i].Get())
            cell->SetEmpty((*deck.deckChara)[i], onClickCharacterChange);
}

void PartyEditPartyBlock::ResetAllPartyEditCharacterCell() {
    for (const auto& held : characterCellList)
        if (PartyEditCharacterCell* cell = held.Get()) cell->ResetPartyEditButton();
}

void PartyEditPartyBlock::Reorder(const std::vector<int>& reorderIndexes) {
    const int count = static_cast<int>(characterCellList.size());
    // Slots count from 1: with four cells, 0 and 5 are refused here, before reorderIndexes[k] - 1
    // serves as an index. A refused order leaves the row as it was.
    if (reorderIndexes.size() != characterCellList.size() ||
        std::ranges::any_of(reorderIndexes, [count](int slot) { return slot < 1 || slot > count; }))
        return;
    // Every state is copied before one is set. For {2, 1, 3, 4} the first pass overwrites the
    // state of the cell from slot 2, and the second pass still needs that state for the cell from
    // slot 1.
    std::vector<PartyEditCharacterVisualState> states;
    for (const auto& held : characterCellList)
        states.push_back(held ? held->VisualState() : PartyEditCharacterVisualState{});
    std::vector<engine::ObjectRef<PartyEditCharacterCell>> reordered;
    for (std::size_t k = 0; k < reorderIndexes.size(); ++k) {
        engine::ObjectRef<PartyEditCharacterCell> cell =
            characterCellList[static_cast<std::size_t>(reorderIndexes[k] - 1)];
        PartyEditCharacterVisualState state = states[k];
        state.SlotNumber = static_cast<int>(k) + 1;
        if (cell) cell->SetVisualState(state);
        reordered.push_back(cell);
    }
    characterCellList = std::move(reordered);
}
