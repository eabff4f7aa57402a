/*
 * Fills recycled grid cells with character portraits and records where each character is shown.
 * UpdateContent notes the cell in the context under the master id, sets up the icon, then stores
 * it in the item, so owners can reach it from either side.
 */
#include "outgame/characters/CharacterIconListGridScrollView.h"

#include <utility>

#include "backend/records/CharacterRecords.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/CharacterPortraitIcon.h"

// Can be const because it changes the shared slot and not the item, so every copy sees the new
// icon.
void CharacterIconListGridScrollCellData::SetCharacterPortraitIcon(CharacterPortraitIcon* icon) const {
    *characterPortraitIcon = engine::ObjectRef<CharacterPortraitIcon>(icon);
}

CharacterPortraitIcon* CharacterIconListGridScrollCellData::GetCharacterPortraitIcon() const {
    return characterPortraitIcon->Get();
}

CharacterIconListGridScrollCell* CharacterIconListGridScrollContext::GetCell(int characterId) const {
    const auto found = characterIdToCellDictionary.find(characterId);
    return found == characterIdToCellDictionary.end() ? nullptr : found->second.Get();
}

// An item without a master row leaves the cell untouched and unlisted.
void CharacterIconListGridScrollCell::UpdateContent(const CharacterIconListGridScrollCellData& item) {
    if (!item.CharacterMaster) return;
    if (CharacterIconListGridScrollContext* context = Context())
        context->SetCell(item.CharacterMaster->id, this);
    CharacterPortraitIcon* icon = characterPortraitIcon.Get();
    if (!icon) return;
    icon->Setup(*item.CharacterMaster, item.CharaData.get(), item.ClickAction, item.LongTapAction);
    SetCharacterPortraitIcon(item);
    if (item.ListType == CharacterIconListGridScrollCellData::CharacterListType::PlayerInfo) {
        // Without a player record there is no id to compare, so the mark stays off.
        icon->SetCheckMark(item.CharaData && item.SelectedCharaID == item.CharaData->characterId);
        icon->DisplayForPlayerCharacterSelectionPopup();
        return;
    }
    icon->SetCheckMark(item.SelectedCharaID == item.CharacterMaster->id);
}

void CharacterIconListGridScrollCell::SetCharacterPortraitIcon(
    const CharacterIconListGridScrollCellData& item) const {
    item.SetCharacterPortraitIcon(characterPortraitIcon.Get());
}

void CharacterIconListGridScrollView::UpdateContents(std::vector<CharacterIconListGridScrollCellData> items) {
    KorvoGridScroll::UpdateContents(std::move(items));
    // The base update runs on every call, but the cell list is fetched only after the first one.
    if (isInitialized) return;
    isInitialized = true;
    cellList = GetCellList();
}
