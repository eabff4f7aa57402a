/*
 * Takes a new deck name from a text field and passes it to the screen named in the popup's param.
 * Setup stores that screen and wires both callbacks: the end of an edit starts
 * CheckInputTextAsync, which rules the decide button, and the button runs ChangePlayerName.
 */
#include "outgame/party/PartyNameChangePopup.h"

#include "core/utility/PartyNameText.h"
#include "engine/task/Waits.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "outgame/party/PartyEditController.h"
#include "outgame/ui/buttons/KorvoButton.h"

void PartyNameChangePopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    auto record = std::dynamic_pointer_cast<PartyNameChangePopupParam>(param);
    // A null param or one of another type ends the setup here, before a callback is wired.
    if (!record) return;
    partyEditController = record->partyEditController;
    engine::InputField* field = inputField.Get();
    if (field) {
        const PartyEditController* screen = partyEditController.Get();
        const engine::InputField* shown = screen ? screen->PartyNameInputField() : nullptr;
        if (auto* placeholder = dynamic_cast<engine::Text*>(field->placeholder()))
            placeholder->SetText(shown ? shown->text() : std::string());
        field->onEndEdit.Add([this](const std::string&) { CheckInputTextAsync().Forget(); });
    }
    if (KorvoButton* decide = decideButton.Get()) {
        decide->CustomOnClickCallBack = [this] { ChangePlayerName(); };
        decide->SetButtonEnable(false);
    }
}

engine::Task<void> PartyNameChangePopup::CheckInputTextAsync() {
    co_await engine::Yield();
    if (isInputTextChecked) co_return;
    isInputTextChecked = true;
    if (engine::InputField* field = inputField.Get()) {
        // The button is judged on what the field holds after the cleaned text is written back, so
        // input that Clean reduces to nothing leaves it disabled.
        field->SetTextWithoutNotify(PartyNameText::Clean(field->text()));
        if (KorvoButton* decide = decideButton.Get()) decide->SetButtonEnable(!field->text().empty());
    }
    isInputTextChecked = false;
}

void PartyNameChangePopup::ChangePlayerName() {
    engine::InputField* field = inputField.Get();
    // If the screen or the field is gone, the text is dropped and the popup still closes.
    if (PartyEditController* screen = partyEditController.Get(); screen && field)
        screen->EndEditingPartyName(field->text()).Forget();
    Close();
}
