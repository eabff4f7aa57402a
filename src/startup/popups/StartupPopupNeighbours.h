#pragma once
// What the start-up popups need of their neighbours: the back-end calls, the account-linking
// popup, the cache clearing (installed by the application) and the common popups they open with
// the title return (StartupPopupDialogs on the real popups unless another one is installed), each
// reached through Installed<I>; nullptr while none is installed. Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "core/singletons/Installed.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/WebViewType.h"

class ITermsOfServiceBackend {
  public:
    virtual ~ITermsOfServiceBackend() = default;
    // Records the player's agreement; true when the back end recorded it.
    virtual engine::Task<bool> SetTermsConfirmedAsync() = 0;
};

class IAccountDeletionBackend {
  public:
    virtual ~IAccountDeletionBackend() = default;
    // Asks the back end to delete the account; true when it answered that the account is deleted
    // (error code 820), after which the stored device id, the pending quest and the local
    // preferences are gone.
    virtual engine::Task<bool> AccountDeleteAsync() = 0;
};

// The title menu's data transfer and cache clearing.
class ITitleMenuNeighbours {
  public:
    virtual ~ITitleMenuNeighbours() = default;
    // Opens the account-linking popup and completes with the account id the player entered and
    // confirmed, or none when the player closed the popup. The popup stays open.
    virtual engine::Task<std::optional<std::string>> EnterTransferAccountIdAsync() = 0;
    virtual void CloseDataLinking() = 0;
    // The transfer request; true when it succeeded.
    virtual engine::Task<bool> AccountTransferAsync(const std::string& accountId) = 0;
    // Clears the asset cache and deletes the downloaded master-data file; false when either
    // failed.
    virtual bool ClearCaches() = 0;
};

// A message box with texts of the out-game string table, small frame, body font size 52 centred.
struct StartupMessage {
    std::string titleKey;
    std::string bodyKey;
    bool titleAutoSize = true;
    // The title's font size when it is not auto-sized.
    std::optional<float> titleFontSize;
    // Runs when the message's close begins.
    std::function<void()> closeAction;
};

// A yes/no question with texts of the out-game string table, small frame, body font size 52
// centred, title auto-sized, plain buttons, no close action.
struct StartupQuestion {
    std::string titleKey;
    std::string bodyKey;
    std::string yesKey;
    std::string noKey;
};

// The common popups the start-up popups open, and the title reload.
class IStartupDialogs {
  public:
    virtual ~IStartupDialogs() = default;
    virtual void OpenMessage(StartupMessage message) = 0;
    // Completes once the question has closed: true when the player chose yes.
    virtual engine::Task<bool> AskYesNo(StartupQuestion question) = 0;
    virtual void OpenWebView(WebViewType type) = 0;
    // The transfer result popup; completes once it has closed.
    virtual engine::Task<void> ShowTransferResultAsync(bool succeeded, engine::CancellationToken token) = 0;
    // The clear-cache confirmation; completes once it is gone, true when the player decided to
    // clear (its decide button also force-closes the title menu).
    virtual engine::Task<bool> ConfirmClearCacheAsync() = 0;
    // The cache-cleared notice, or the failure message; either returns to the title when closed.
    virtual void OpenClearCacheResult(bool cleared) = 0;
    // Loads the title scene again.
    virtual void ReloadTitleScene() = 0;
};

// The dialogs on the real popups unless others are installed.
template <>
struct engine::InstalledDefault<IStartupDialogs> {
    static IStartupDialogs* Get();
};
