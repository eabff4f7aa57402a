/*
 * Shows an outside page in a web view once the popup's in-animation is over. Awake builds the
 * fallback table of string keys, Setup starts a task that waits, prepares the view, looks up the
 * address, has it checked and loads it, and Close stores the do-not-show flag and hides the view.
 * The task and Close share localParam, which stays null until the wait has ended with a parameter
 * of the right type.
 */
#include "outgame/common/WebViewPopup.h"

#include <chrono>
#include <ctime>

#include "core/DeveloperBuild.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/StringTable.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AppTables.h"
#include "outgame/common/DesktopWebView.h"
#include "outgame/common/WebViewAddress.h"
#include "outgame/common/WebViewUtils.h"
#include "outgame/ui/text/OutGameText.gen.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"

namespace {

std::tm LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // The reentrant form writes into our own tm instead of the static buffer that std::localtime
    // shares.
    localtime_r(&now, &local);
    return local;
}

}  // namespace

void WebViewPopup::Awake() {
    PopupControllerBase::Awake();
    notMasterSupportURLs = {{WebViewType::TermsOfService, OutGameText::KEY_TERMS_OF_SERVICE_URL},
                            {WebViewType::PrivacyPolicy, OutGameText::KEY_PRIVACY_POLICY_URL},
                            {WebViewType::Info, OutGameText::KEY_NEWS_URL},
                            {WebViewType::Support, OutGameText::KEY_SUPPORT_URL}};
}

void WebViewPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    // param is copied here and moved only on the next line, because both calls need it.
    PopupControllerBase::Setup(param);
    WaitAnimationAndSetup(std::move(param)).Forget();
}

engine::Task<void> WebViewPopup::WaitAnimationAndSetup(std::shared_ptr<OutGamePopupParamBase> param) {
    auto own = std::dynamic_pointer_cast<const WebViewPopupParam>(param);
    // The toggle makes sense only with a key to store under, so it is hidden without one. This is
    // done ahead of the wait, not after the animation.
    if (KorvoToggleButton* toggle = toggleButton.Get(); toggle && own)
        toggle->gameObject()->SetActive(own->notShowSaveKey.has_value());
    // The wait is tied to the popup's destruction, since both the condition and the code after it
    // use this object.
    co_await engine::WaitUntil([this] { return IsInAnimationEnd(); }, GetCancellationTokenOnDestroy());
    if (!own) co_return;
    // Until this assignment Close finds no parameter and stores no flag.
    localParam = own;
    DesktopWebView* view = webViewObj.Get();
    if (!view) co_return;
    view->Init();
    view->ClearCache();
    // The margins are computed after the in-animation, when the rectangle is at its final place,
    // and set before the view becomes visible.
    view->SetMargins(WebViewUtils::ToMargins(dynamic_cast<engine::RectTransform*>(view->transform())));
    view->SetVisibility(true);
    const std::string address = AddressOf(own->webViewType);
    // No address for the type: the view stays visible but nothing is loaded, and nothing is
    // logged.
    if (address.empty()) co_return;
    // The address is checked and logged without its stamp, which is added only for the load.
    const WebViewAddress::Check check = WebViewAddress::Inspect(address, kDeveloperBuild);
    if (!check.allowed) {
        engine::Debug::LogError("[WebViewPopup] The page of type " +
                                std::to_string(static_cast<int>(own->webViewType)) + " is not shown (" +
                                check.reason + "): \"" + engine::text::Printable(address) + "\"");
        co_return;
    }
    // Openings a second or more apart request different addresses, because the stamp counts
    // seconds.
    view->LoadURL(WebViewAddress::WithTimeStamp(address, LocalNow()));
}

std::string WebViewPopup::AddressOf(WebViewType type) const {
    if (const MasterDataManager* master = MasterDataManager::Instance()) {
        if (const auto* rows = master->GetMasterWebViewURLList(true)) {
            // The first row of the type wins and ends the lookup; the string table is read only
            // when no row matches or there is no master data.
            for (const KorvoMasterData::MasterWebViewURL& row : *rows)
                if (row.type == static_cast<int>(type)) return row.url_string;
        }
    }
    // Types outside the four entered in Awake have no fallback and give an empty address.
    const auto key = notMasterSupportURLs.find(type);
    if (key == notMasterSupportURLs.end()) return {};
    const engine::StringTable* table =
        engine::LocalizationSettings::GetTable(ProjectDefinition::OutGameLocalizeTableName);
    if (!table) return {};
    return table->Find(key->second, engine::LocalizationSettings::SelectedLanguage()).value_or("");
}

void WebViewPopup::Close() {
    // Only a switched-on toggle writes, and it writes true; closing with it off leaves an earlier
    // stored flag as it was.
    KorvoToggleButton* toggle = toggleButton.Get();
    if (toggle && toggle->isOn() && localParam && localParam->notShowSaveKey)
        LocalSaveManagerExtension::Set(*localParam->notShowSaveKey, true);
    // Hidden before the base close because the view lies over the frame and is not drawn as part
    // of the popup.
    if (DesktopWebView* view = webViewObj.Get()) view->SetVisibility(false);
    PopupControllerBase::Close();
}
