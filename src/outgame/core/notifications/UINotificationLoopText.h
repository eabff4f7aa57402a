#pragma once
// The banner toast: Show plays it once to its end; ShowAndPause starts it and returns, the banner
// holding half-way until it is hidden or replaced; Loop shows the text getText gives, refreshed
// every 0.15 s of game time until the token fires, then hides it. Each first hides the banner
// showing. Hide hides it when the toast manager exists.
#include <functional>
#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "outgame/core/notifications/UINotificationBase.h"

class UINotificationLoopText : public UINotificationBase {
  public:
    static constexpr float kLoopRefreshSeconds = 0.15f;

    static engine::Task<void> Show(std::string text);
    static engine::Task<void> ShowAndPause(std::string text);
    static engine::Task<void> Loop(std::function<std::string()> getText,
                                   engine::CancellationToken cancellationToken);
    static void Hide();

    void SetParam(std::shared_ptr<UINotificationParamBase> param) override;
    void SetText(const std::string& shown);
    bool IsPaused() const { return isPaused; }

  protected:
    void onAnimationPlaying(float progress, engine::CancellationToken cancellationToken) override;

  private:
    // Hide, then the banner with the text; nullptr when its template did not load.
    static engine::Task<UINotificationLoopText*> Start(std::string text);
    engine::Task<void> HoldAsync(engine::CancellationToken cancellationToken);

    std::shared_ptr<UINotificationLoopTextParam> localParam;
    bool isPaused = false;
};
