#pragma once
// What the start-up popups need of their neighbours that are built elsewhere: the back-end calls,
// the common popups they open (message, yes/no question, web view) and the title reload. The application
// installs them (StartupPopupNeighbours::Set...); each must outlive its installation. Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "startup/popups/WebViewType.h"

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

// A message box with texts of the out-game string table, small frame, body font size 52 centred.
struct StartupMessage {
    std::string titleKey;
    std::string bodyKey;
    bool titleAutoSize = true;
    // The title's font size when it is not auto-sized.
    std::optional<float> titleFontSize;
    // Runs once the message has closed.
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

class IStartupDialogs {
  public:
    virtual ~IStartupDialogs() = default;
    virtual void OpenMessage(StartupMessage message) = 0;
    // Completes once the question has closed: true when the player chose yes.
    virtual engine::Task<bool> AskYesNo(StartupQuestion question) = 0;
    virtual void OpenWebView(WebViewType type) = 0;
    // Loads the title scene again.
    virtual void ReloadTitleScene() = 0;
};

// The title menu's neighbours: the account-linking popup, the transfer request and its result
// popup, the cache confirmation, the clearing and its result popup.
class ITitleMenuNeighbours {
  public:
    virtual ~ITitleMenuNeighbours() = default;
    // Opens the account-linking popup and completes with the account id the player entered and
    // confirmed, or none when the player closed the popup. The popup stays open.
    virtual engine::Task<std::optional<std::string>> EnterTransferAccountIdAsync() = 0;
    virtual void CloseDataLinking() = 0;
    // The transfer request; true when it succeeded.
    virtual engine::Task<bool> AccountTransferAsync(const std::string& accountId) = 0;
    // The transfer result popup; completes once it has closed.
    virtual engine::Task<void> ShowTransferResultAsync(bool succeeded, engine::CancellationToken token) = 0;
    // The clear-cache confirmation; completes once it is gone, true when the player decided to
    // clear (its decide button also force-closes the title menu).
    virtual engine::Task<bool> ConfirmClearCacheAsync() = 0;
    // Clears the asset cache and deletes the downloaded master-data file; false when either
    // failed.
    virtual bool ClearCaches() = 0;
    // The cache-cleared popup (whose close reloads the title), or the failure text.
    virtual void OpenClearCacheResult(bool cleared) = 0;
};

class StartupPopupNeighbours {
  public:
    // nullptr while none is installed.
    static ITermsOfServiceBackend* TermsBackend() { return terms_; }
    static IAccountDeletionBackend* DeletionBackend() { return deletion_; }
    static IStartupDialogs* Dialogs() { return dialogs_; }
    static ITitleMenuNeighbours* TitleMenu() { return titleMenu_; }

    // nullptr removes one.
    static void SetTermsBackend(ITermsOfServiceBackend* backend) { terms_ = backend; }
    static void SetDeletionBackend(IAccountDeletionBackend* backend) { deletion_ = backend; }
    static void SetDialogs(IStartupDialogs* dialogs) { dialogs_ = dialogs; }
    static void SetTitleMenu(ITitleMenuNeighbours* neighbours) { titleMenu_ = neighbours; }

  private:
    static inline ITermsOfServiceBackend* terms_ = nullptr;
    static inline IAccountDeletionBackend* deletion_ = nullptr;
    static inline IStartupDialogs* dialogs_ = nullptr;
    static inline ITitleMenuNeighbours* titleMenu_ = nullptr;
};
