#pragma once
// The start-up popups' dialogs on the real common popups: the message (52), the yes/no question
// (81), the web view (9), the transfer result (59), the clear-cache confirmation (91) and notice
// (37), the failure message of a cache that could not be cleared, and the title return the scene
// loader installs (TitleReturn). Without a popup manager nothing opens: a question answers no, a
// confirmation answers "not decided".
#include "startup/popups/StartupPopupNeighbours.h"

class StartupPopupDialogs : public IStartupDialogs {
  public:
    void OpenMessage(StartupMessage message) override;
    engine::Task<bool> AskYesNo(StartupQuestion question) override;
    void OpenWebView(WebViewType type) override;
    engine::Task<void> ShowTransferResultAsync(bool succeeded, engine::CancellationToken token) override;
    engine::Task<bool> ConfirmClearCacheAsync() override;
    void OpenClearCacheResult(bool cleared) override;
    void ReloadTitleScene() override;
};
