#pragma once
// The deck selection before a quest (DeckSelectPopup): the player's decks one at a time, the
// arrows wrapping round the list (shown only with more than one deck), starting at the choice saved
// under DeckSelectNumber (the first deck when the saved index is beyond the list); the deck's power
// (its main member's for a co-op-only quest; red below the quest's need) and the requirement line
// (the quest's recommended or required power, red above the deck's, and once the quest has been
// cleared the power of automatic play, red above the deck's).
//
// The quest's AP cost is doubled while the stored double-AP choice is on and the player's pass
// grants double AP; the double-AP toggle (shown for a double_ap_reward quest while the run options
// may be changed) stores that choice, and switched on without the pass it goes off again. The
// stamina before and after the run are both red when it does not pay the cost. The decision is
// enabled exactly when the stamina pays the cost and the shown deck may play the quest
// (SharedUtility::IsQuestPlayable); tapped while disabled it names what is short. It saves the list
// index under DeckSelectNumber, closes the popup and runs the caller's callback with the deck.
// Without a deck that has a main member no deck shows and the decision is disabled.
//
// The shown deck's members fill the cells in member order (greyed past the main member in co-op,
// where only it fights), with the values of the popup's parameter pool; cells without a member are
// reset. The assist strip shows the deck's set assists, then its empty and locked slots. The swap
// button switches between the member view and the assist view, saved as AssistSaveData.lastMode.
//
// The exp boost ticket (item 600001), offered on a quest with exp_boost_ticket to a player who owns
// one while the run options may be changed (AllowShowSetting): its toggle fills the quest's use
// list (PlayerDataManager.QuestUseItemList) with one ticket, or empties it; a run takes two while
// double AP is on for a double_ap_reward quest. Too few owned: the "KEY_NOT_ENOUGH" toast, the
// toggle off and the list emptied. The toggle is restored from the use list once the owned count
// is read, so a restored choice is judged against the tickets the player holds; a list naming the
// ticket of a player who owns none is emptied.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "backend/records/DeckRecords.h"
#include "backend/records/StageRecords.h"
#include "engine/object/ObjectRef.h"
#include "outgame/characters/CharacterParameterPool.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace KorvoMasterData {
class MasterQuest;
}
class AssistSlotParts;
class DeckSelectCharacterCell;
class KorvoButton;
class KorvoToggleButton;

class DeckSelectPopup : public PopupControllerBase {
  public:
    static constexpr int MainCharacter = 0;
    enum class Mode : std::int32_t { Normal = 0, Assist = 1 };

    class DeckSelectPopupParam : public OutGamePopupParamBase {
      public:
        DeckSelectPopupParam() = default;
        DeckSelectPopupParam(bool setIsDeckChange, const KorvoMasterData::MasterQuest* setMasterQuest,
                             KorvoFunctionApp::StageData setQuestData, bool setIsMulti,
                             std::function<void(const KorvoFunctionApp::ResDeckData&)> setOnDecideCallback,
                             std::function<void()> setPopupCloseAction);

        bool isDeckChange = false;
        const KorvoMasterData::MasterQuest* masterQuest = nullptr;
        KorvoFunctionApp::StageData questData;
        bool isMulti = false;
        std::function<void(const KorvoFunctionApp::ResDeckData&)> onDecideCallback;
        std::function<void()> popupCloseAction;
        // The run options (the exp ticket) may be changed here.
        bool AllowShowSetting = true;
        // The double-AP group is shown.
        bool ShowDoubleApIfAvailable = false;
    };

    engine::ObjectRef<engine::Text> questNameText;
    engine::ObjectRef<engine::Text> deckNameText;
    engine::ObjectRef<engine::Text> powerText;
    engine::ObjectRef<engine::Text> showBpText;
    engine::ObjectRef<engine::Text> apText;
    engine::ObjectRef<engine::Text> apBeforeText;
    engine::ObjectRef<engine::Text> apAfterText;
    engine::ObjectRef<KorvoButton> leftArrowButton;
    engine::ObjectRef<KorvoButton> rightArrowButton;
    engine::ObjectRef<KorvoButton> decideButton;
    engine::ObjectRef<KorvoToggleButton> doubleApToggelButton;
    engine::ObjectRef<engine::GameObject> apGroup;
    engine::ObjectRef<engine::Text> doubleApToggelText;
    engine::ObjectRef<KorvoToggleButton> expUpToggleButton;
    engine::ObjectRef<engine::Text> expUpItemName;
    engine::ObjectRef<engine::Text> expUpItemBeforeNum;
    engine::ObjectRef<engine::Text> expUpItemAfterNum;
    std::vector<engine::ObjectRef<DeckSelectCharacterCell>> deckSelectCharacterCells;
    engine::ObjectRef<KorvoButton> swapModeButton;
    engine::ObjectRef<engine::Text> swapModeButtonText;
    std::vector<engine::ObjectRef<engine::GameObject>> assistGroup;
    std::vector<engine::ObjectRef<engine::GameObject>> normalGroup;
    engine::ObjectRef<AssistSlotParts> assistSlot;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void Close() override;

    // Steps through the decks, wrapping round.
    void OnClickArrow(int step);
    // Saves the choice, closes and runs the callback; nothing without a selectable deck.
    void OnClickDecide();
    // The disabled decision's tap: the toast of what is short, the deck's power or the stamina.
    void onDisableClick();
    // The exp ticket toggle's handler: the use list by the toggle and the owned count.
    void SetUseItem(bool isOn);
    // The other view, saved.
    void onClickSwap();
    int SelectedIndex() const { return selectedIndex_; }
    bool HasSelectableDeck() const { return !selectable_.empty(); }

  private:
    void ShowDeck();
    // The deck at the selected list index; null without a selectable deck.
    const KorvoFunctionApp::ResDeckData* ShownDeck() const;
    void ShowMembers(const KorvoFunctionApp::ResDeckData* deck);
    // The requirement line against the shown power; unchanged for a quest that needs none.
    void ShowRequirement(int power);
    // The double-AP toggle's handler: the choice stored (off without the pass), the stamina lines,
    // the decision's state and the exp ticket's counts.
    void SetApText(bool isOn);
    bool IsShownDeckPlayable(const KorvoFunctionApp::ResDeckData* deck) const;
    void setupAssist(const KorvoFunctionApp::ResDeckData* deck);
    void applyMode();
    void SetExpTicket();
    // The counts before and after the run; a toggle on with too few tickets is switched off.
    void SetExpTextCount();
    bool IsNotEnoughTicket() const;
    int TicketsPerRun() const;

    std::shared_ptr<DeckSelectPopupParam> param_;
    // The list indexes of the decks with a main member.
    std::vector<int> selectable_;
    int selectedIndex_ = -1;
    int expUpItemCurrentNum = 0;
    CharacterParameterPool characterParameterPool;
};
