#pragma once
// The text toast: a short message over the out-game UI that goes by itself. Show plays it once;
// ShowAndPause also holds it half-way for pauseTime seconds of game time. A new toast replaces the
// one showing at once (the earlier Show ends cancelled). Show and ShowAndPause complete when the
// toast object is hidden or gone; at once when its template does not load. Each logs one line
// with its text.
#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "outgame/core/notifications/UINotificationBase.h"

class UINotificationTextOnly : public UINotificationBase {
  public:
    static engine::Task<void> Show(std::string text);
    static engine::Task<void> ShowAndPause(std::string text, float pauseTime);

    // None keeps the previous record and text.
    void SetParam(std::shared_ptr<UINotificationParamBase> param) override;
    bool IsPaused() const { return isPaused; }

  protected:
    void onAnimationPlaying(float progress, engine::CancellationToken cancellationToken) override;

  private:
    static engine::Task<void> ShowCore(std::shared_ptr<UINotificationTextOnlyParam> param);
    engine::Task<void> PauseAndResumeAnimatorAsync(engine::CancellationToken cancellationToken);

    std::shared_ptr<UINotificationTextOnlyParam> localParam;
    bool isPaused = false;
};
