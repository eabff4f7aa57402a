/*
 * Wires the four menu buttons to two kinds of work. The page buttons and the data transfer belong
 * to this menu and use its members, while the cache clearing is a chain of static coroutines that
 * touches no member. The transfer runs strictly in sequence: account id, request, closing of the
 * linking popup, result popup, closing of the menu, then the login callback. Both flows reach
 * their outside work through the installed neighbours and log an error when none is installed.
 */
#include "startup/popups/TitleMenuPopup.h"

#include <optional>
#include <string>

#include "core/loading/LoadingManager.h"
#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "startup/popups/StartupPopupNeighbours.h"

namespace {

// A button reference that is empty is skipped, so a menu lacking one button still works with the
// others.
void Bind(const engine::ObjectRef<KorvoButton>& button, std::function<void()> action) {
    if (KorvoButton* alive = button.Get()) alive->CustomOnClickCallBack = std::move(action);
}

void SetClearCacheIndicator(bool active) {
    if (LoadingManager* loading = LoadingManager::Instance())
        loading->SetActive(LoadingManager::LoadingType::ClearCache, active);
}

}  // namespace

void TitleMenuPopup::Setup(std::shared_ptr<OutGamePopupParamBase> setupParam) {
    PopupControllerBase::Setup(setupParam);
    // The cast gives null for a record of another type; the transfer checks for that before using
    // the callback.
    param = std::dynamic_pointer_cast<TitleMenuPopupParam>(setupParam);
    auto openPage = [this](WebViewType page) {
        Close();
        Installed<IStartupDialogs>::Get()->OpenWebView(page);
    };
    Bind(InformationButton, [openPage] { openPage(WebViewType::Info); });
    Bind(SupportButton, [openPage] { openPage(WebViewType::Support); });
    Bind(DataTransferButton, [this] { OnClickDataTransfer(GetCancellationTokenOnDestroy()).Forget(); });
    Bind(ClearCacheButton, [] { OnClickClearCache().Forget(); });
}

engine::Task<void> TitleMenuPopup::OnClickDataTransfer(engine::CancellationToken token) {
    ITitleMenuNeighbours* neighbours = Installed<ITitleMenuNeighbours>::Get();
    if (!neighbours) {
        engine::Debug::LogError("[TitleMenu] No data transfer is installed.");
        co_return;
    }
    // The linking popup stays open after this returns an id, so it remains up during the request
    // and is closed explicitly below, whether the transfer succeeded or not.
    const std::optional<std::string> accountId = co_await neighbours->EnterTransferAccountIdAsync();
    // The player closed the linking popup: the menu stays.
    if (!accountId) co_return;
    const bool succeeded = co_await neighbours->AccountTransferAsync(*accountId);
    neighbours->CloseDataLinking();
    co_await Installed<IStartupDialogs>::Get()->ShowTransferResultAsync(succeeded, token);
    // A local copy keeps the record and its callback alive across Close, so the last step needs no
    // member of the menu.
    const std::shared_ptr<TitleMenuPopupParam> opened = param;
    Close();
    if (succeeded && opened && opened->LoginSuccessCallBack) opened->LoginSuccessCallBack();
}

engine::Task<void> TitleMenuPopup::OnClickClearCache() {
    const bool decided = co_await Installed<IStartupDialogs>::Get()->ConfirmClearCacheAsync();
    if (decided) ClearCache().Forget();
}

// Expects the player's confirmation to have been given already, as it clears without asking.
engine::Task<void> TitleMenuPopup::ClearCache() {
    SetClearCacheIndicator(true);
    co_await engine::NextFrame();  // the indicator is drawn first
    // Stays false when ClearCaches throws or no neighbour is installed, so both cases end in the
    // failure message just like a returned false.
    bool cleared = false;
    if (ITitleMenuNeighbours* neighbours = Installed<ITitleMenuNeighbours>::Get()) {
        try {
            cleared = neighbours->ClearCaches();
        } catch (...) {
            engine::Debug::LogWarning("[TitleMenu] The cache could not be cleared: " +
                                      engine::DescribeException(std::current_exception()));
        }
    } else {
        engine::Debug::LogError("[TitleMenu] No cache clearing is installed.");
    }
    // The result popup is opened before the indicator goes, and both lines are reached after an
    // exception too, since the catch swallows it.
    Installed<IStartupDialogs>::Get()->OpenClearCacheResult(cleared);
    SetClearCacheIndicator(false);
}
