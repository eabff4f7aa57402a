/*
 * Connects the OK button and the close callback when the popup opens, then lets the opener replace
 * its texts one at a time.
 */
#include "outgame/common/CommonPopup.h"

#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

void CommonPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param, std::function<void()> firstAction,
                        std::function<void()> secondAction) {
    PopupControllerBase::Setup(std::move(param));
    if (KorvoButton* ok = okButton.Get()) {
        // Nothing here closes the popup after a given action; the action has to do that itself.
        if (firstAction) {
            ok->CustomOnClickCallBack = std::move(firstAction);
        } else {
            ok->CustomOnClickCallBack = [this] { OnClickProcess(); };
        }
    }
    OnCloseCallBack = std::move(secondAction);
}

void CommonPopup::OnClickProcess() {
    // Cleared before Close, so that closing by OK finds no second action to run.
    OnCloseCallBack = nullptr;
    Close();
}

namespace {
void SetIfGiven(engine::Text* label, const std::optional<std::string>& str) {
    if (label && str) label->SetText(*str);
}
}  // namespace

void CommonPopup::TitleText(const std::optional<std::string>& str) {
    SetIfGiven(titleText.Get(), str);
}
void CommonPopup::DescriptionText(const std::optional<std::string>& str) {
    SetIfGiven(descriptionText.Get(), str);
}
void CommonPopup::ButonText(const std::optional<std::string>& str) {
    SetIfGiven(okButtonText.Get(), str);
}
