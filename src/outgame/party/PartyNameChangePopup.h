#pragma once
// The deck name popup (PartyNameChangePopup): the field shows the shown deck's name as its
// placeholder; each end of editing cleans the text (PartyNameText) a frame later and enables the
// decide button only for a non-empty result; deciding hands the text to the party edit screen and
// closes. Whether a word is forbidden is the back end's answer to the save.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class InputField;
}
class KorvoButton;
class PartyEditController;

class PartyNameChangePopupParam : public OutGamePopupParamBase {
  public:
    explicit PartyNameChangePopupParam(PartyEditController* controller) : partyEditController(controller) {}

    engine::ObjectRef<PartyEditController> partyEditController;
};

class PartyNameChangePopup : public PopupControllerBase {
  public:
    // --- template ---
    engine::ObjectRef<engine::InputField> inputField;
    engine::ObjectRef<KorvoButton> decideButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    engine::Task<void> CheckInputTextAsync();
    void ChangePlayerName();

  private:
    engine::ObjectRef<PartyEditController> partyEditController;
    bool isInputTextChecked = false;
};
