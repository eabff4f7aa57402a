/*
 * Fills the two message popups and wires their buttons; both setups end in SetButtons, which adds
 * the closing step to the caller's actions.
 */
#include "outgame/common/ButtonRowPopups.h"

#include <typeinfo>

#include "engine/ui/Text.h"

void ButtonRowPopupBase::SetButtons(const PopupButtonParamPtr& right, const PopupButtonParamPtr& left) {
    PopupButtonGroup* group = buttonGroup.Get();
    if (group) group->Reset();
    for (const PopupButtonParamPtr& button : {right, left}) {
        if (!button) continue;
        // Copied out before OnClick is replaced; otherwise the new callback would call itself. An
        // empty action is allowed, and the button then just closes.
        std::function<void()> callerAction = button->OnClick;
        button->OnClick = [this, callerAction] {
            if (callerAction) callerAction();
            Close();
        };
    }
    // Checked only here, so the records are wrapped even when there is no button group.
    if (!group) return;
    group->SetRightButton(right);
    group->SetLeftButton(left);
}

void CheckPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    // A wrong record stops here, before SetButtons, so the button group is not reset.
    if (!param || typeid(*param) != typeid(CheckPopupParam)) return;
    const auto& own = static_cast<const CheckPopupParam&>(*param);
    if (engine::Text* label = mainText.Get()) label->SetText(own.MainText);
    SetButtons(own.RightButtonParam, own.LeftButtonParam);
}

void WarningPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    // Unlike CheckPopup, this tests the record before the base setup.
    if (!param || typeid(*param) != typeid(WarningPopupParam)) return;
    PopupControllerBase::Setup(param);
    const auto& own = static_cast<const WarningPopupParam&>(*param);
    if (engine::Text* label = titleText.Get()) label->SetText(own.TitleString);
    if (engine::Text* label = descriptionText.Get()) label->SetText(own.DescriptionString);
    SetButtons(own.RightButtonParam, own.LeftButtonParam);
}
