#pragma once
// The deck selection before a quest (DeckSelectPopup): the player's decks one at a time, the
// arrows wrapping round the list, starting at the choice saved under DeckSelectNumber (the first
// deck when the saved index is beyond the list); the deck's main-member power (red below the
// quest's need) and the quest's AP cost, doubled while the stored double-AP toggle is on and the
// player's pass grants double AP. The decision saves the list index under
// DeckSelectNumber, closes the popup and runs the caller's callback with the deck. Without a deck
// that has a main member no deck shows and the decision is disabled.
#include <functional>
#include <memory>
#include <vector>

#include "backend/records/DeckRecords.h"
#include "backend/records/StageRecords.h"
#include "engine/object/ObjectRef.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}
namespace KorvoMasterData {
class MasterQuest;
}
class KorvoButton;

class DeckSelectPopup : public PopupControllerBase {
  public:
    class DeckSelectPopupParam : public OutGamePopupParamBase {
      public:
        DeckSelectPopupParam() = default;
        DeckSelectPopupParam(bool setIsDeckChange, const KorvoMasterData::MasterQuest* setMasterQuest,
                             KorvoFunctionApp::StageData setQuestData, bool setIsMulti,
                             std::function<void(const KorvoFunctionApp::ResDeckData&)> setOnDecideCallback,
                             std::function<void()> setPopupCloseAction)
            : isDeckChange(setIsDeckChange),
              masterQuest(setMasterQuest),
              questData(setQuestData),
              isMulti(setIsMulti),
              onDecideCallback(std::move(setOnDecideCallback)),
              popupCloseAction(std::move(setPopupCloseAction)) {}

        bool isDeckChange = false;
        const KorvoMasterData::MasterQuest* masterQuest = nullptr;
        KorvoFunctionApp::StageData questData;
        bool isMulti = false;
        std::function<void(const KorvoFunctionApp::ResDeckData&)> onDecideCallback;
        std::function<void()> popupCloseAction;
    };

    engine::ObjectRef<engine::Text> questNameText;
    engine::ObjectRef<engine::Text> deckNameText;
    engine::ObjectRef<engine::Text> powerText;
    engine::ObjectRef<engine::Text> apText;
    engine::ObjectRef<KorvoButton> leftArrowButton;
    engine::ObjectRef<KorvoButton> rightArrowButton;
    engine::ObjectRef<KorvoButton> decideButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void Close() override;

    // Steps through the decks, wrapping round.
    void OnClickArrow(int step);
    // Saves the choice, closes and runs the callback; nothing without a selectable deck.
    void OnClickDecide();
    int SelectedIndex() const { return selectedIndex_; }
    bool HasSelectableDeck() const { return !selectable_.empty(); }

  private:
    void ShowDeck();

    std::shared_ptr<DeckSelectPopupParam> param_;
    // The list indexes of the decks with a main member.
    std::vector<int> selectable_;
    int selectedIndex_ = -1;
};
