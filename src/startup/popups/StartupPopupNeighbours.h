#pragma once
// What the start-up popups need of their neighbours that are built elsewhere: the back-end calls,
// the common popups they open (message, yes/no question, web view) and the title reload. The application
// installs them (StartupPopupNeighbours::Set...); each must outlive its installation. Main thread only.
#include <functional>
#include <optional>
#include <string>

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

class StartupPopupNeighbours {
  public:
    // nullptr while none is installed.
    static ITermsOfServiceBackend* TermsBackend() { return terms_; }
    static IAccountDeletionBackend* DeletionBackend() { return deletion_; }
    static IStartupDialogs* Dialogs() { return dialogs_; }

    // nullptr removes one.
    static void SetTermsBackend(ITermsOfServiceBackend* backend) { terms_ = backend; }
    static void SetDeletionBackend(IAccountDeletionBackend* backend) { deletion_ = backend; }
    static void SetDialogs(IStartupDialogs* dialogs) { dialogs_ = dialogs; }

  private:
    static inline ITermsOfServiceBackend* terms_ = nullptr;
    static inline IAccountDeletionBackend* deletion_ = nullptr;
    static inline IStartupDialogs* dialogs_ = nullptr;
};
