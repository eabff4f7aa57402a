#include "startup/popups/TermsOfServicePopup.h"

#include "core/sound/UiSound.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "startup/popups/StartupPopupNeighbours.h"

void TermsOfServicePopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    if (KorvoButton* disagree = disAgreeButton.Get()) disagree->CustomOnClickCallBack = [this] { Close(); };
    if (KorvoButton* agree = agreeButton.Get()) agree->CustomOnClickCallBack = [this] { OnClickAgree(); };
}

void TermsOfServicePopup::OnClickAgree() {
    UiSound::Play(UiSound::BuiltInSound::TAP);
    SetPopupResult(std::make_shared<Result>(true));
    ConfirmAgreementAsync().Forget();
}

engine::Task<void> TermsOfServicePopup::ConfirmAgreementAsync() {
    ITermsOfServiceBackend* backend = StartupPopupNeighbours::TermsBackend();
    if (!backend) {
        engine::Debug::LogError(
            "[TermsOfService] No back end is installed; the agreement cannot be recorded.");
        co_return;
    }
    const bool recorded = co_await backend->SetTermsConfirmedAsync();
    // A failed request has been reported by the critical-exception hub; the popup stays open.
    if (!recorded || IsClose()) co_return;
    isAgree = true;
    Close();
}

void TermsOfServicePopup::Close() {
    if (IsClose()) return;
    if (!isAgree) {
        UiSound::Play(UiSound::BuiltInSound::TAP);
        SetPopupResult(std::make_shared<Result>(false));
        if (IStartupDialogs* dialogs = StartupPopupNeighbours::Dialogs()) {
            StartupMessage message;
            message.titleKey = "KEY_TERMS_OF_SERVICE_POPUP_TITLE_TEXT";
            message.bodyKey = "KEY_TERMS_OF_SERVICE_POPUP_DISAGREE_BODY_TEXT";
            message.titleAutoSize = false;
            if (const engine::Text* title = titleText.Get()) message.titleFontSize = title->fontSize();
            message.closeAction = [dialogs] { dialogs->ReloadTitleScene(); };
            dialogs->OpenMessage(std::move(message));
        }
    }
    PopupControllerBase::Close();
}

void TermsOfServicePopup::OnPointerClick(engine::PointerEventData& eventData) {
    const engine::Text* terms = descriptionText.Get();
    if (!terms) return;
    const std::string link = terms->FindLinkAt(eventData.position);
    if (link.empty()) return;
    IStartupDialogs* dialogs = StartupPopupNeighbours::Dialogs();
    if (!dialogs) return;
    dialogs->OpenWebView(WebViewTypeFromName(link).value_or(WebViewType::TermsOfService));
}
