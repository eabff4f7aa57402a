#pragma once
// The character tab of the character list: a grid of every character of the game, the player's
// released ones first, sorted by level, HP or attack (the kind is a local preference) and filtered
// by element. Two modes, fixed at set-up:
// - character menu: a tap opens the character's detail screen;
// - deck edit (the parameter's DeckParam with isFromDeckEdit): only released characters, a tap
//   moves the check mark, a long tap opens the detail, and decide writes the choice into the
//   edited deck and returns to the party edit screen.
// The tab button's badge tells whether a character can be awakened or released now
// (CanReleaseCharacter, which the footer asks too).
#include <memory>
#include <vector>

#include "engine/localization/LocalizedString.h"
#include "engine/object/ObjectRef.h"
#include "masterdata/definitions/ElementDefs.h"
#include "outgame/characters/CharacterIconListGridScrollView.h"
#include "outgame/characters/CharacterParameterPool.h"
#include "outgame/characterscreens/CharacterScreenParams.h"
#include "outgame/tutorial/TutorialManager.h"
#include "outgame/ui/tabs/KorvoTabContent.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class CharacterListElementSelector;
class KorvoButton;
class KorvoTab;

class CharacterListTab : public KorvoTabContent {
  public:
    enum class Sort : int { Level = 0, Hp = 1, Attack = 2 };
    struct SortConfig {
        Sort sortType = Sort::Level;
        engine::LocalizedString label;
    };
    using DeckParam = CharacterListDeckParam;
    using CellData = CharacterIconListGridScrollCellData;

    // The character whose cell the tutorial points at in the release phase and in the
    // strengthening phase.
    static constexpr int kTutorialReleaseCharacterId = 101001;
    static constexpr int kTutorialStrengtheningCharacterId = 101031;

    // --- template ---
    engine::ObjectRef<CharacterListElementSelector> elementSelector;
    engine::ObjectRef<KorvoButton> decideButton;
    engine::ObjectRef<KorvoButton> sortButton;
    engine::ObjectRef<engine::Text> sortText;
    engine::ObjectRef<CharacterIconListGridScrollView> scrollView;
    engine::ObjectRef<KorvoTab> currentTab;
    engine::ObjectRef<engine::RectTransform> contentTransform;
    std::vector<SortConfig> sortConfigs;

    void SetUp(const std::shared_ptr<KorvoTabContentParam>& setParam) override;

    // A character can be awakened with its pieces, or one not released can be released with its
    // pieces or (a non-zero price) gems. No state of a tab is read.
    static bool CanReleaseCharacter();
    // Released items by the sort value, descending and stable, then the unreleased ones as given.
    // A value outside the kinds sorts by attack. The list is taken by value so that a caller done
    // with it can move it in.
    static std::vector<CellData> GetListSortedByElement(Sort sortType, std::vector<CellData> list);

    void FilterByElement(ElementDefs::Type element);
    void SortNextStatus();
    void OnClickDecideButton();
    void OnClickCharacterCell(int characterId);
    void OnLongTapCharacterCell(int characterId);
    // The detail screen's record: the shown ids in display order to page through, and the way back
    // with the deck parameter and the element now selected.
    std::shared_ptr<CharacterDetailParam> MakeDetailParam(int characterId) const;
    // Decide's work before the screen change: the member change (with its sound and voice) when
    // another character than the slot's was chosen, and the party edit screen's record.
    std::shared_ptr<PartyEditControllerParam> DecideDeckMember();

    // --- state, read by tests and the screen ---
    bool IsDeckEditMode() const { return isFromDeckEdit; }
    Sort CurrentSortType() const { return currentSortType; }
    int SelectedCharacterId() const { return selectedCharacterId; }
    bool IsDecideButtonEnabled() const { return isDecideButtonEnabled; }
    const std::vector<CellData>& CurrentCellDataList() const { return currentCellDataList; }

  private:
    // While the tutorial phase runs and the character's cell is in the grid: the input blocked for a
    // second, then the spot-light on the cell, its arrow pointing down.
    engine::Task<void> PointTutorialAtCellAsync(TutorialManager::TutorialPhase phase, int characterId);
    void SetData();
    void UpdateSortText();
    void ShowCells();
    void ClearCheckMarks(const std::vector<CellData>& items) const;
    void EnableDecideButton(bool isEnabled);
    void GoToCharacterDetail(int characterId);
    void ChangeDeckCharacter();

    CharacterParameterPool characterParameterPool;
    std::vector<std::shared_ptr<const KorvoFunctionApp::CharacterData>> charaList;
    std::vector<CellData> cellDataList;
    std::vector<CellData> currentCellDataList;
    bool isDecideButtonEnabled = false;
    Sort currentSortType = Sort::Level;
    std::shared_ptr<std::vector<KorvoFunctionApp::ResDeckData>> editingDeckDatas;
    int editingPartyNumber = 0;
    int slotPosition = 0;
    bool isPartyEdited = false;
    bool isFromDeckEdit = false;
    int partySelectedCharacterId = 0;
    int selectedCharacterId = 0;
    std::shared_ptr<CharacterListTabParam> characterListTabParam;
};
