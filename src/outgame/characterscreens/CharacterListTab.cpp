/*
 * Joins the master character table with the player's records into grid cells, and turns taps on
 * them into a screen change or a deck edit. SetUp must store the parameter before SetData runs,
 * because the mode and the selected id shape the cells. SetData keeps the full list in
 * cellDataList; FilterByElement copies from it, sorts the copy and shows it as
 * currentCellDataList, which SortNextStatus then reorders without filtering again. In deck edit a
 * tap only changes selectedCharacterId and the marks; the deck stays as it was until
 * OnClickDecideButton runs DecideDeckMember and, for a changed choice, ChangeDeckCharacter.
 */
#include "outgame/characterscreens/CharacterListTab.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "audio/AudioManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "core/save/LocalSaveManager.h"
#include "core/sound/UiSound.h"
#include "engine/log/Debug.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/OutGameSoundDefs.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/CharacterListElementSelector.h"
#include "outgame/characters/CharacterPortraitIcon.h"
#include "outgame/characters/ResDeckDataExtensions.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/tabs/KorvoTab.h"
#include "stats/CharacterUtility.h"

namespace {

using KorvoAudioDefinition::AudioManager;
using KorvoFunctionApp::CharacterData;
using KorvoFunctionApp::ResDeckData;
using MenuCategory = OutGameManagerDefs::MenuCategory;

// The deck the stats are computed with when no index is saved.
constexpr int kDefaultDeckIndex = 1;

int SortValue(CharacterListTab::Sort sortType, const CharacterStatusData& status) {
    switch (sortType) {
        case CharacterListTab::Sort::Level:
            return status.Level;
        case CharacterListTab::Sort::Hp:
            return status.Hp;
        // Takes Attack and also a number that is no Sort kind, which can occur because SetData
        // casts the saved integer without a range check.
        default:
            return status.Attack;
    }
}

// Points into the player data cache without owning anything, so the result must not be kept past a
// change of that cache. Null means that the list or its characters are absent, and callers treat
// this as no records.
const std::vector<CharacterData>* PlayerCharacters() {
    const auto& list = PlayerDataManager::Instance()->CharacterListData;
    return list && list->characters ? &*list->characters : nullptr;
}

// Without a save manager the default is returned, so callers need no check of their own.
int SavedInt(KorvoLocalSaveKey key, int defaultValue) {
    const LocalSaveManager* save = LocalSaveManager::Instance();
    return save ? save->GetInt(key, defaultValue) : defaultValue;
}

// The deck whose open assists count in the stats: the saved index, or index 1 when that is outside
// the deck list (the first deck when there is only one); a deck without members when there are none.
const ResDeckData& StatsDeck() {
    // Static because the function returns a reference, which must stay valid after the call.
    static const ResDeckData kNoDeck;
    const auto& decks = PlayerDataManager::Instance()->DeckList;
    if (!decks || decks->empty()) return kNoDeck;
    const int saved = SavedInt(KorvoLocalSaveKey::DeckSelectNumber, kDefaultDeckIndex);
    const int size = static_cast<int>(decks->size());
    // With three decks a saved 5 falls back to index 1; with a single deck min(1, 0) gives index
    // 0. The empty list has been handled above, so size - 1 is never negative here.
    const int index = saved >= 0 && saved < size ? saved : std::min(kDefaultDeckIndex, size - 1);
    return (*decks)[static_cast<std::size_t>(index)];
}

}  // namespace

void CharacterListTab::SetUp(const std::shared_ptr<KorvoTabContentParam>& setParam) {
    // The button and selector callbacks capture this reference instead of a plain pointer and
    // resolve it at each call, so a callback that outlives the tab does nothing.
    engine::ObjectRef<CharacterListTab> self(this);
    if (CharacterListElementSelector* selector = elementSelector.Get())
        selector->OnChangeElement = [self](ElementDefs::Type element) {
            if (CharacterListTab* tab = self.Get()) tab->FilterByElement(element);
        };
    if (KorvoButton* button = sortButton.Get())
        button->CustomOnClickCallBack = [self] {
            if (CharacterListTab* tab = self.Get()) tab->SortNextStatus();
        };
    if (KorvoButton* button = decideButton.Get()) {
        button->CustomOnClickCallBack = [self] {
            if (CharacterListTab* tab = self.Get()) tab->OnClickDecideButton();
        };
        // Decide is hidden first and shown again further down for deck edit alone, so the
        // character menu never offers it.
        button->gameObject()->SetActive(false);
    }
    // The cast gives null for a missing parameter or one of another type. The tab then stays in
    // menu mode, and SetData builds the lists without filtering or showing them.
    characterListTabParam = std::dynamic_pointer_cast<CharacterListTabParam>(setParam);
    if (characterListTabParam && characterListTabParam->DeckParam &&
        characterListTabParam->DeckParam->isFromDeckEdit) {
        const DeckParam& deck = *characterListTabParam->DeckParam;
        isFromDeckEdit = true;
        if (KorvoButton* button = decideButton.Get()) button->gameObject()->SetActive(true);
        // The pointer is shared, not the decks copied, so what ChangeDeckCharacter writes is seen
        // by the other holders of this deck list.
        editingDeckDatas = deck.editingDeckData;
        editingPartyNumber = deck.editingPartyNumber;
        slotPosition = deck.slotPosition;
        isPartyEdited = deck.isPartyEdited;
        partySelectedCharacterId = deck.partySelectedCharacterId;
        // Zero means that no choice has been carried over. With 0 here and 101001 in the slot,
        // 101001 starts out marked; with 101031 here, that choice wins and decide will count as an
        // edit.
        selectedCharacterId = characterListTabParam->SelectedCharacterId != 0
                                  ? characterListTabParam->SelectedCharacterId
                                  : deck.partySelectedCharacterId;
    }
    // Flush carries out the marked rebuild immediately, so the content area is laid out before
    // SetData hands cells to the grid.
    if (engine::RectTransform* layout = contentTransform.Get()) {
        engine::LayoutRebuilder::MarkLayoutForRebuild(layout);
        engine::LayoutRebuilder::Flush();
    }
    SetData();
    // These come after SetData because they look the cell up in the filled grid. Both are started
    // without waiting, and each ends at once unless its own phase is being processed.
    PointTutorialAtCellAsync(TutorialManager::TutorialPhase::CharaRelease, kTutorialReleaseCharacterId)
        .Forget();
    PointTutorialAtCellAsync(TutorialManager::TutorialPhase::CharaStrengthening,
                             kTutorialStrengtheningCharacterId)
        .Forget();
}

// After the wait this coroutine touches only its locals and no member of the tab, so it can finish
// even when the tab has gone. Keep it so when adding steps.
engine::Task<void> CharacterListTab::PointTutorialAtCellAsync(TutorialManager::TutorialPhase phase,
                                                              int characterId) {
    if (!TutorialManager::HasInstance()) co_return;
    // Holding the shared pointer keeps the tutorial manager alive across the wait.
    const std::shared_ptr<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial->IsProcessing(phase)) co_return;
    CharacterIconListGridScrollView* grid = scrollView.Get();
    CharacterIconListGridScrollCell* cell = grid ? grid->GetCellByCharacterId(characterId) : nullptr;
    if (!cell) co_return;
    // The cell may be destroyed while input is blocked, so it is held as a reference and resolved
    // again before its transform is used.
    const engine::ObjectRef<CharacterIconListGridScrollCell> target(cell);
    co_await tutorial->BlockInputAsync(1000);
    if (CharacterIconListGridScrollCell* shown = target.Get())
        tutorial->OpenUnmaskLayer(shown->transform(), true, true);
}

void CharacterListTab::SetData() {
    charaList.clear();
    // Only open records count as released. Each is copied into its own shared object, so the cells
    // do not depend on the cache's vector staying in place.
    if (const std::vector<CharacterData>* records = PlayerCharacters())
        for (const CharacterData& record : *records)
            if (record.isOpen) charaList.push_back(std::make_shared<const CharacterData>(record));
    const ResDeckData& deck = StatsDeck();
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* characters = master ? master->GetCharacters() : nullptr;

    engine::ObjectRef<CharacterListTab> self(this);
    auto onClick = [self](int id) {
        if (CharacterListTab* tab = self.Get()) tab->OnClickCharacterCell(id);
    };
    auto onLongTap = [self](int id) {
        if (CharacterListTab* tab = self.Get()) tab->OnLongTapCharacterCell(id);
    };
    // Two lists keep the released characters ahead of the others while both follow the master
    // table's order at first.
    std::vector<CellData> released, unreleased;
    if (characters)
        for (const KorvoMasterData::MasterCharacter& row : *characters) {
            // The master table drives the loop, so a record whose id has no master row gets no
            // cell.
            const auto record = std::ranges::find_if(
                charaList, [&](const auto& chara) { return chara->characterId == row.id; });
            if (record != charaList.end()) {
                // The stats are worked out for the deck from StatsDeck, not for the deck being
                // edited.
                const CharacterParameterPool::Parameter stats =
                    characterParameterPool.Get(deck, **record, nullptr, nullptr);
                released.emplace_back(CellData::CharacterListType::CharacterMenu, &row, *record,
                                      CharacterStatusData(row.id, row.element, stats.BattlePower,
                                                          (*record)->level, stats.Hp, stats.Attack, true),
                                      onClick, onLongTap);
                continue;
            }
            // A character that is not released cannot join a deck, so deck edit gets no cell for
            // it.
            if (isFromDeckEdit) continue;
            // No record and zero stats mark an unreleased character. The cell keeps the address of
            // the master row, as the released ones do, so the table must stay loaded while cells
            // exist.
            unreleased.emplace_back(CellData::CharacterListType::CharacterMenu, &row, nullptr,
                                    CharacterStatusData(row.id, row.element, 0, 0, 0, 0, false), onClick,
                                    onLongTap);
        }
    // Must be read before UpdateSortText and FilterByElement below, which both work from it.
    currentSortType = static_cast<Sort>(SavedInt(KorvoLocalSaveKey::CharacterListSortType, 0));
    // This order decides ties later, since the sort by level, HP or attack is stable. Two level 20
    // characters with battle power 900 and 1200 are shown with the 1200 one first.
    std::ranges::stable_sort(released, std::greater<>(),
                             [](const CellData& item) { return item.CharacterStatus.BattlePower; });
    cellDataList = std::move(released);
    cellDataList.insert(cellDataList.end(), std::make_move_iterator(unreleased.begin()),
                        std::make_move_iterator(unreleased.end()));
    for (CellData& item : cellDataList)
        item.SetSelectedCharacterId(selectedCharacterId);
    currentCellDataList = cellDataList;
    if (characterListTabParam) {
        if (CharacterListElementSelector* selector = elementSelector.Get())
            selector->SelectToggle(static_cast<int>(characterListTabParam->FilterElementType));
        // The label and the filter are applied here directly, so the first display does not depend
        // on whether SelectToggle raises the element callback.
        UpdateSortText();
        FilterByElement(characterListTabParam->FilterElementType);
    }
    if (KorvoTab* tab = currentTab.Get()) tab->SetBadge(CanReleaseCharacter());
}

// Stops at the first character that qualifies. Awakening is tried first and needs the records, the
// items and the evolution table; if one is absent, the release check still runs.
bool CharacterListTab::CanReleaseCharacter() {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    const std::vector<CharacterData>* records = PlayerCharacters();
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master) return false;
    if (records && player.ItemListData && player.ItemListData->items)
        if (const auto* evolutions = master->GetCharacterEvolution())
            for (const CharacterData& record : *records)
                if (CharacterUtility::IsEvolvable(record, *evolutions, *player.ItemListData->items))
                    return true;
    const auto* characters = master->GetCharacters();
    if (!characters) return false;
    for (const KorvoMasterData::MasterCharacter& row : *characters) {
        // A record that exists but is not open counts as unreleased here, the same rule by which
        // SetData picks its cells.
        const bool released = records && std::ranges::any_of(*records, [&](const CharacterData& record) {
                                  return record.isOpen && record.characterId == row.id;
                              });
        if (released) continue;
        // Holding exactly the required number is enough: 30 held for a price of 30 gives true.
        if (player.GetItemNum(row.entity_item_id) >= row.entity_num) return true;
        // A gem price of 0 means that gems cannot buy this character. Without the first test a
        // player with 0 gems would pass 0 >= 0 and light the badge.
        if (row.stone_num != 0 && player.GetGemNum() >= row.stone_num) return true;
    }
    return false;
}

std::vector<CharacterListTab::CellData> CharacterListTab::GetListSortedByElement(Sort sortType,
                                                                                 std::vector<CellData> list) {
    // The keys are sorted and the items moved once into their places.
    std::vector<std::pair<int, std::size_t>> released;
    std::vector<std::size_t> unreleased;
    released.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].CharacterStatus.IsReleased)
            released.emplace_back(SortValue(sortType, list[i].CharacterStatus), i);
        else
            unreleased.push_back(i);
    }
    // Only the value is compared, so equal values keep their incoming order. For (20, 0) and (20,
    // 3) the item at 0 stays first; comparing whole pairs in descending order would put 3 ahead.
    std::ranges::stable_sort(released, std::greater<>(), &std::pair<int, std::size_t>::first);
    std::vector<CellData> sorted;
    sorted.reserve(list.size());
    // Every index went into exactly one of the two lists, so no item is moved from twice.
    for (const auto& [value, index] : released)
        sorted.push_back(std::move(list[index]));
    for (std::size_t index : unreleased)
        sorted.push_back(std::move(list[index]));
    return sorted;
}

void CharacterListTab::FilterByElement(ElementDefs::Type element) {
    // The matches are copied, not moved, because cellDataList must remain complete for the next
    // filter. Element None lets everything through.
    std::vector<CellData> filtered;
    for (const CellData& item : cellDataList)
        if (element == ElementDefs::Type::None || item.CharacterMaster->ElementType() == element)
            filtered.push_back(item);
    std::vector<CellData> sorted = GetListSortedByElement(currentSortType, std::move(filtered));
    if (isFromDeckEdit) {
        ClearCheckMarks(sorted);
        // Decide is enabled only while the chosen character is among the shown ones. Switching to
        // another element disables it but keeps selectedCharacterId, so switching back enables it
        // again.
        EnableDecideButton(std::ranges::any_of(sorted, [this](const CellData& item) {
            return item.CharacterStatus.IsReleased && item.CharaData &&
                   item.CharaData->characterId == selectedCharacterId;
        }));
        for (CellData& item : sorted)
            item.SetSelectedCharacterId(selectedCharacterId);
    }
    currentCellDataList = std::move(sorted);
    ShowCells();
}

void CharacterListTab::SortNextStatus() {
    const int next = static_cast<int>(currentSortType) + 1;
    // The kinds go round: Level 0, Hp 1, Attack 2, then 3 is past Attack and returns to Level. A
    // saved number above Attack also lands on Level at the next press.
    currentSortType = next > static_cast<int>(Sort::Attack) ? Sort::Level : static_cast<Sort>(next);
    if (LocalSaveManager* save = LocalSaveManager::Instance())
        save->SetInt(KorvoLocalSaveKey::CharacterListSortType, static_cast<int>(currentSortType), true);
    UpdateSortText();
    // The shown list is moved in and comes back reordered, already filtered. Ties keep the order
    // of the previous sort, so after Level the characters with equal HP stay in level order; a new
    // filter starts again from battle power.
    currentCellDataList = GetListSortedByElement(currentSortType, std::move(currentCellDataList));
    ShowCells();
}

void CharacterListTab::UpdateSortText() {
    engine::Text* text = sortText.Get();
    if (!text) return;
    const auto config = std::ranges::find_if(
        sortConfigs, [this](const SortConfig& c) { return c.sortType == currentSortType; });
    // A sort kind without an entry in sortConfigs empties the label, so no stale name remains.
    text->SetText(config == sortConfigs.end() ? std::string() : config->label.GetLocalizedString());
}

void CharacterListTab::ShowCells() {
    if (CharacterIconListGridScrollView* grid = scrollView.Get()) grid->UpdateContents(currentCellDataList);
}

// Changes only the icons, and items without one are skipped. The selected id stored in the items
// is set separately by the callers.
void CharacterListTab::ClearCheckMarks(const std::vector<CellData>& items) const {
    for (const CellData& item : items)
        if (CharacterPortraitIcon* icon = item.GetCharacterPortraitIcon()) icon->SetCheckMark(false);
}

void CharacterListTab::EnableDecideButton(bool isEnabled) {
    // The flag is kept even when there is no button, because OnClickCharacterCell and outside
    // readers ask for it.
    isDecideButtonEnabled = isEnabled;
    if (KorvoButton* button = decideButton.Get()) button->SetButtonEnable(isEnabled);
}

void CharacterListTab::OnClickCharacterCell(int characterId) {
    if (!isFromDeckEdit) {
        GoToCharacterDetail(characterId);
        return;
    }
    // The new id goes to the member and to the shown items before ShowCells, so the grid is
    // refreshed with the new mark after the old ones are cleared. cellDataList keeps its old ids;
    // FilterByElement sets them anew on its copies.
    selectedCharacterId = characterId;
    ClearCheckMarks(currentCellDataList);
    for (CellData& item : currentCellDataList)
        item.SetSelectedCharacterId(characterId);
    ShowCells();
    // The filter may have disabled decide because the earlier choice was hidden. A tapped cell is
    // on display, so the choice is valid again.
    if (!isDecideButtonEnabled) EnableDecideButton(true);
}

void CharacterListTab::OnLongTapCharacterCell(int characterId) {
    // In menu mode a plain tap already opens the detail, so a long tap is ignored.
    if (!isFromDeckEdit) return;
    UiSound::Play(UiSound::BuiltInSound::TAP);
    GoToCharacterDetail(characterId);
}

std::shared_ptr<CharacterDetailParam> CharacterListTab::MakeDetailParam(int characterId) const {
    std::vector<int> ids;
    ids.reserve(currentCellDataList.size());
    for (const CellData& item : currentCellDataList)
        ids.push_back(item.CharacterMaster->id);
    // Without a selector the way back shows all elements.
    const CharacterListElementSelector* selector = elementSelector.Get();
    auto listParam = std::make_shared<CharacterListControllerParam>(
        characterListTabParam ? characterListTabParam->DeckParam : nullptr,
        selector ? selector->SelectedElementType : ElementDefs::Type::None, 0, 0, !isFromDeckEdit,
        CharacterListTabParam::kContentIndex);
    return std::make_shared<CharacterDetailParam>(characterId, std::move(ids), std::move(listParam));
}

void CharacterListTab::GoToCharacterDetail(int characterId) {
    if (OutGameManager* manager = OutGameManager::Instance())
        manager->ChangeMenu(MenuCategory::CharacterDetail, MakeDetailParam(characterId), false, true);
}

std::shared_ptr<PartyEditControllerParam> CharacterListTab::DecideDeckMember() {
    // Holds the same shared deck list that ChangeDeckCharacter edits below, so building it first
    // loses nothing. isPartyEdited goes back as it came; the outcome of this choice travels
    // separately as isEdited.
    auto returned = std::make_shared<DeckParam>(false, selectedCharacterId, editingPartyNumber, slotPosition,
                                                editingDeckDatas, isPartyEdited);
    // Confirming the character already in the slot writes no deck and plays neither sound nor
    // voice.
    const bool isEdited = partySelectedCharacterId != selectedCharacterId;
    if (isEdited) {
        ChangeDeckCharacter();
        UiSound::PlayOneShotOutGameSound(
            static_cast<int>(KorvoAudioDefinition::OutGameSoundDefs::Kind::EquipmentAttachOrRemove));
        if (AudioManager* audio = AudioManager::Instance()) {
            const auto voice = audio->GetOutGameDeckSetCharacterVoiceKind(selectedCharacterId);
            if (voice != KorvoAudioDefinition::OutGameCharacterVoice::Kind::None)
                audio->LoadAndPlayOutGameVoiceAsync(voice, 0.0f, nullptr).Forget();
        }
    }
    engine::Debug::Log("[CharacterListTab] Deck " + std::to_string(editingPartyNumber) + " slot " +
                       std::to_string(slotPosition) + ": character " + std::to_string(selectedCharacterId) +
                       (isEdited ? ", edited" : ", unchanged"));
    return std::make_shared<PartyEditControllerParam>(editingPartyNumber, isEdited, std::move(returned));
}

void CharacterListTab::OnClickDecideButton() {
    if (!isFromDeckEdit) return;
    // The deck is changed before the menu is, so the party edit screen is opened with the finished
    // result.
    std::shared_ptr<PartyEditControllerParam> param = DecideDeckMember();
    if (OutGameManager* manager = OutGameManager::Instance())
        manager->ChangeMenu(MenuCategory::PartyEdit, std::move(param), false, true);
}

// Puts the selected character into the slot being edited, either by swapping with a member or by
// bringing in a new one. The lookups that can fail come before the first write, so an early return
// leaves the deck as it was.
void CharacterListTab::ChangeDeckCharacter() {
    if (!editingDeckDatas) return;
    // Decks are matched by deckNumber and members by position, so neither has to agree with its
    // index in the list.
    const auto deck = std::ranges::find_if(
        *editingDeckDatas, [this](const ResDeckData& d) { return d.deckNumber == editingPartyNumber; });
    if (deck == editingDeckDatas->end() || !deck->deckChara) return;
    auto& members = *deck->deckChara;
    const auto target =
        std::ranges::find_if(members, [this](const auto& m) { return m.position == slotPosition; });
    if (target == members.end()) return;
    const auto existing = std::ranges::find_if(members, [this](const auto& m) {
        return m.characterData && m.characterData->characterId == selectedCharacterId;
    });
    if (existing != members.end()) {
        // A character already in the party changes places instead of appearing twice, and
        // equipment moves along with its owner. If slot 1 holds A, slot 3 holds B and B is chosen
        // for slot 1, then B goes to 1 and A to 3, each with its own gear. An empty slot 1 would
        // leave slot 3 empty.
        std::swap(existing->characterData, target->characterData);
        std::swap(existing->charaEquip, target->charaEquip);
    } else {
        const std::vector<CharacterData>* records = PlayerCharacters();
        if (!records) return;
        const auto record = std::ranges::find_if(
            *records, [this](const CharacterData& r) { return r.characterId == selectedCharacterId; });
        if (record == records->end()) return;
        const KorvoMasterData::MasterCharacter* newRow =
            KorvoMasterData::MasterCharacter::Get(selectedCharacterId);
        if (!newRow) return;
        const KorvoMasterData::MasterCharacter* oldRow =
            target->characterData ? KorvoMasterData::MasterCharacter::Get(target->characterData->characterId)
                                  : nullptr;
        // A newcomer takes over the slot's equipment, but the weapon stays only if both characters
        // have the same class_type. With no former character, or no master row for it, the class
        // is unknown and the weapon is removed.
        if ((!oldRow || oldRow->class_type != newRow->class_type) && target->charaEquip)
            target->charaEquip->weapon.reset();
        // The deck gets its own copy, so later changes to one do not reach the other.
        target->characterData = std::make_shared<CharacterData>(*record);
    }
    PlayerDataManager& player = *PlayerDataManager::Instance();
    if (player.DeckList) {
        // The player's own deck list is brought into line as well, if it has a deck of this
        // number; otherwise only the edited list changes.
        const auto cached = std::ranges::find_if(
            *player.DeckList, [this](const ResDeckData& d) { return d.deckNumber == editingPartyNumber; });
        if (cached != player.DeckList->end()) {
            *cached = *deck;
            player.UpdateLocalDeckList(editingPartyNumber);
        }
    }
    // Comes last, so UpdateLocalDeckList has already run when the empty slots are filled in the
    // edited deck.
    ResDeckDataExtensions::FillEmptyDeckSlots(*deck);
}
