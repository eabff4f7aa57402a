/*
 * Fills the start-up failure notice: the error code is put into a localized text, and the decide
 * button closes the popup.
 */
#include "outgame/common/ApplicationInitializeFailedPopup.h"

#include <typeinfo>

#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

void ApplicationInitializeFailedPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    // The exact type test also turns away types derived from the record, and it makes the
    // static_cast below valid. It runs before the base setup, so a wrong record changes nothing.
    if (!param || typeid(*param) != typeid(ApplicationInitializeFailedPopupParam)) return;
    PopupControllerBase::Setup(param);
    if (KorvoButton* decide = decideButton.Get()) decide->CustomOnClickCallBack = [this] { Close(); };
    const int code = static_cast<const ApplicationInitializeFailedPopupParam&>(*param).ErrorCode;
    engine::NamedArguments arguments;
    arguments.Add(ErrorCode, std::to_string(code));
    if (engine::Text* label = text.Get())
        label->SetText(GameTextStringExtensions::GetOutGameLocalizedString(textLocalizedString, {arguments}));
}
