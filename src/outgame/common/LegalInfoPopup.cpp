/*
 * Binds each legal button to a tap that opens the web view popup with its own page type.
 */
#include "outgame/common/LegalInfoPopup.h"

#include "outgame/common/WebViewPopup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"

namespace {

void OpenWebView(WebViewType type) {
    // Without a popup manager the tap does nothing.
    if (PopupManager* manager = PopupManager::Instance())
        manager->OpenPopup(PopupDefinition::PopupCategory::WebViewPopup,
                           std::make_shared<WebViewPopupParam>(type));
}

}  // namespace

void LegalInfoPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    // The callback captures nothing, so it does not depend on this popup still existing.
    if (KorvoButton* button = moneyLawBtn.Get())
        button->CustomOnClickCallBack = [] { OpenWebView(WebViewType::MoneyLaw); };
    if (KorvoButton* button = tradeLawBtn.Get())
        button->CustomOnClickCallBack = [] { OpenWebView(WebViewType::TradeLaw); };
}
