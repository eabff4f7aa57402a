/*
 * Builds on the message box by adding a check box, up to two buttons and a result record. The
 * callers' button actions are wrapped so that they still run first, followed by the popup's own
 * work and the close.
 */
#include "outgame/ui/popups/MessageWithCheckBoxPopup.h"

#include "core/save/LocalSaveManager.h"
#include "core/utility/EnumExtensions.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"

void MessageWithCheckBoxPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    auto own = std::dynamic_pointer_cast<MessageWithCheckBoxPopupParam>(param);
    if (!own) return;
    // The message box casts its record to MessagePopupParam, so it gets the inner record; the
    // outer one would fail that cast.
    MessagePopup::Setup(own->BaseParam);
    // Handed over at once with IsDecide false. Only the right button sets it to true, so closing
    // any other way reads as not decided.
    auto result = std::make_shared<MessageWithCheckBoxPopupResult>();
    SetPopupResult(result);
    if (KorvoToggleButton* box = radioButton.Get()) {
        box->SetUp(KorvoToggleButtonParam(
            GameTextStringExtensions::GetOutGameLocalizedString(radioButtonLocalizeString),
            [this](bool isCheck) { isCheckRadioButton = isCheck; }));
    }
    PopupButtonGroup* group = buttonGroup.Get();
    if (group) group->Reset();
    if (own->RightButtonParam) {
        // Copied out before OnClick is replaced, so that the new handler can call the original.
        std::function<void()> callerAction = own->RightButtonParam->OnClick;
        const KorvoLocalSaveKey key = own->SaveKey;
        own->RightButtonParam->OnClick = [this, callerAction, key, result] {
            if (callerAction) callerAction();
            if (isCheckRadioButton) {
                // The value stored is just the key's own name; what hides the popup later is that
                // a value exists.
                if (LocalSaveManager* save = LocalSaveManager::Instance())
                    save->SetString(key, std::string(EnumExtensions::GetName(key)), true);
            }
            // Set before Close, so the result is complete by the time the closing starts.
            result->IsDecide = true;
            Close();
        };
    }
    if (own->LeftButtonParam) {
        std::function<void()> callerAction = own->LeftButtonParam->OnClick;
        own->LeftButtonParam->OnClick = [this, callerAction] {
            if (callerAction) callerAction();
            Close();
        };
    }
    // The buttons are handed over last, after their OnClick has been wrapped. A missing parameter
    // is passed on as null.
    if (group) {
        group->SetRightButton(own->RightButtonParam);
        group->SetLeftButton(own->LeftButtonParam);
    }
}
