/*
 * Drives the consent popup from its two buttons, from closes by other routes and from taps on the
 * terms text. Both buttons end in Close, which reads isAgree and isForceClosed to tell an
 * agreement or a forced close from a refusal. The agree path therefore sets isAgree and the result
 * before it calls Close, and only after the awaited back-end call returned true. A link tap leaves
 * that state alone and only opens a web view.
 */
#include "startup/popups/TermsOfServicePopup.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/sound/UiSound.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "startup/popups/StartupPopupNeighbours.h"

namespace {

// The page a link id names exactly, or none.
std::optional<WebViewType> PageNamed(std::string_view name) {
    // The comparison is exact and case-sensitive: "Help" finds WebViewType::Help, while "help"
    // finds nothing and leaves the fallback to the caller.
    static constexpr std::array<std::pair<std::string_view, WebViewType>, 11> kPages = {{
        {"MoneyLaw", WebViewType::MoneyLaw},
        {"TradeLaw", WebViewType::TradeLaw},
        {"Info", WebViewType::Info},
        {"Help", WebViewType::Help},
        {"TermsOfService", WebViewType::TermsOfService},
        {"PrivacyPolicy", WebViewType::PrivacyPolicy},
        {"CopyRight", WebViewType::CopyRight},
        {"Support", WebViewType::Support},
        {"NftAssist", WebViewType::NftAssist},
        {"EndSupport", WebViewType::EndSupport},
        {"ClosureInformation", WebViewType::ClosureInformation},
    }};
    for (const auto& [pageName, page] : kPages)
        if (pageName == name) return page;
    return std::nullopt;
}

}  // namespace

void TermsOfServicePopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    if (KorvoButton* disagree = disAgreeButton.Get()) disagree->CustomOnClickCallBack = [this] { Close(); };
    if (KorvoButton* agree = agreeButton.Get()) agree->CustomOnClickCallBack = [this] { OnClickAgree(); };
}

void TermsOfServicePopup::OnClickAgree() {
    UiSound::Play(UiSound::BuiltInSound::TAP);
    ConfirmAgreementAsync().Forget();
}

engine::Task<void> TermsOfServicePopup::ConfirmAgreementAsync() {
    // Without a back end the method logs and returns before touching any state, so the player can
    // still disagree or press agree again.
    ITermsOfServiceBackend* backend = Installed<ITermsOfServiceBackend>::Get();
    if (!backend) {
        engine::Debug::LogError(
            "[TermsOfService] No back end is installed; the agreement cannot be recorded.");
        co_return;
    }
    const bool recorded = co_await backend->SetTermsConfirmedAsync();
    // A failed request has been reported by the critical-exception hub; the popup stays open,
    // still without an answer.
    if (!recorded || IsClose()) co_return;
    // Must be set before Close, which would otherwise overwrite the result with false and open the
    // refusal message.
    isAgree = true;
    SetPopupResult(std::make_shared<Result>(true));
    Close();
}

void TermsOfServicePopup::Close() {
    // A repeated call stops here, so the refusal message is opened and the result set at most once
    // per closed popup.
    if (IsClose()) return;
    if (!isAgree && !isForceClosed) {
        UiSound::Play(UiSound::BuiltInSound::TAP);
        SetPopupResult(std::make_shared<Result>(false));
        IStartupDialogs& dialogs = *Installed<IStartupDialogs>::Get();
        StartupMessage message;
        message.titleKey = "KEY_TERMS_OF_SERVICE_POPUP_TITLE_TEXT";
        message.bodyKey = "KEY_TERMS_OF_SERVICE_POPUP_DISAGREE_BODY_TEXT";
        message.titleAutoSize = false;
        // When the title reference is empty, titleFontSize stays unset although auto-sizing is
        // off.
        if (const engine::Text* title = titleText.Get()) message.titleFontSize = title->fontSize();
        // Captures nothing of this popup, because the message is closed later, when this popup may
        // already be gone.
        message.closeAction = [] { Installed<IStartupDialogs>::Get()->ReloadTitleScene(); };
        dialogs.OpenMessage(std::move(message));
    }
    PopupControllerBase::Close();
}

void TermsOfServicePopup::OnPointerClick(engine::PointerEventData& eventData) {
    const engine::Text* terms = descriptionText.Get();
    if (!terms) return;
    const std::string link = terms->FindLinkAt(eventData.position);
    if (link.empty()) return;
    // A link id such as "Support" opens that page; an unlisted one opens TermsOfService through
    // value_or.
    Installed<IStartupDialogs>::Get()->OpenWebView(PageNamed(link).value_or(WebViewType::TermsOfService));
}
