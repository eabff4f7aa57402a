#pragma once
// The base of every toast object. A show activates the object, plays the animator's state "show"
// on layer 0 from its start and, once per frame while it plays, hands its progress (0..1) to
// onAnimationPlaying; when it ends the object deactivates. The state counts as playing while its
// length in seconds is greater than its normalized time (so a "show" of one second ends with its
// clip). The timeline, when set, is the look of "show": it stands at the state's time every frame.
//
// A hidden toast object destroys itself destroyTime milliseconds after it became inactive, unless
// a show activates it first. Each show runs under the object's present source (CurrentToken);
// the manager replaces it at every show, which ends the previous show's waits.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "outgame/core/notifications/UINotificationParams.h"

namespace engine {
class PlayableDirector;
class SpriteAnimator;
class Text;
}  // namespace engine

class UINotificationBase : public engine::Behaviour {
  public:
    static constexpr const char* kShowState = "show";

    engine::ObjectRef<engine::Text> text;
    engine::ObjectRef<engine::SpriteAnimator> animator;
    engine::ObjectRef<engine::PlayableDirector> timeline;
    // Milliseconds a hidden toast object lives.
    int destroyTime = 10000;

    virtual void SetParam(std::shared_ptr<UINotificationParamBase> param) = 0;
    // The whole show (activation, the state played to its end, deactivation); a cancelled token
    // ends it where it stands.
    virtual engine::Task<void> InAnimationTasklet(engine::CancellationToken cancellationToken);
    bool IsPlayingAnimation() const;

    // Ends the present show's waits and starts a new source for the next one.
    void RenewShowSource();
    engine::CancellationToken CurrentToken() const { return currentCts.Token(); }

  protected:
    // Each frame of the show with its progress (the state's normalized time clamped to 0..1).
    virtual void onAnimationPlaying(float progress, engine::CancellationToken cancellationToken);
    void SetAnimatorSpeed(float speed);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ResetAnimation();
    void ShowTimelineAtStateTime();
    engine::Task<void> DestroyAfterDelayAsync(engine::CancellationToken token);

    // The pending self-destruction; none when none is pending.
    std::unique_ptr<engine::CancellationTokenSource> cts;
    engine::CancellationTokenSource currentCts;
};
