#pragma once
// The start-up popups' dialogs for tests: each writes down what it is asked; the waits end when
// the test completes their sources.
#include <string>
#include <vector>

#include "engine/task/CompletionSource.h"
#include "startup/popups/StartupPopupNeighbours.h"

namespace startuptest {

class RecordingDialogs : public IStartupDialogs {
  public:
    // "page <n>", "result succeeded|failed", "confirm", "cleared", "not cleared", "reload".
    std::vector<std::string> calls;
    std::vector<StartupMessage> messages;
    std::vector<StartupQuestion> questions;
    engine::CompletionSource<bool> answer;
    engine::CompletionSource<void> resultClosed;
    engine::CompletionSource<bool> confirmation;

    void OpenMessage(StartupMessage message) override { messages.push_back(std::move(message)); }
    engine::Task<bool> AskYesNo(StartupQuestion question) override {
        questions.push_back(std::move(question));
        answer = engine::CompletionSource<bool>();
        return answer.GetTask();
    }
    void Answer(bool yes) {
        engine::CompletionSource<bool> pending = answer;
        pending.TrySetResult(yes);
    }
    void OpenWebView(WebViewType type) override {
        calls.push_back("page " + std::to_string(static_cast<int>(type)));
    }
    engine::Task<void> ShowTransferResultAsync(bool succeeded, engine::CancellationToken) override {
        calls.push_back(std::string("result ") + (succeeded ? "succeeded" : "failed"));
        return resultClosed.GetTask();
    }
    engine::Task<bool> ConfirmClearCacheAsync() override {
        calls.push_back("confirm");
        return confirmation.GetTask();
    }
    void OpenClearCacheResult(bool cleared) override { calls.push_back(cleared ? "cleared" : "not cleared"); }
    void ReloadTitleScene() override { calls.push_back("reload"); }
};

}  // namespace startuptest
