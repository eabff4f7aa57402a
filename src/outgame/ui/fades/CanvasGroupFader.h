#pragma once
// Short fades of a canvas group (the screen shell's). Each fade is a tween of the group's alpha
// over FadeDurationSec, bound to this object (it dies with it); cancelling the token kills it.
// A new fade kills the one still running on this fader.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

class CanvasGroupFader : public engine::Behaviour {
  public:
    static constexpr float FadeDurationSec = 0.2f;

    engine::ObjectRef<engine::CanvasGroup> canvasGroup;

    void SetAlpha(float alpha);
    // fromZeroAlpha: alpha is set to 0 first; then it tweens to 1.
    engine::Task<void> FadeIn(engine::CancellationToken cancellationToken, bool fromZeroAlpha = true);
    // From the current alpha to 0.
    engine::Task<void> FadeOut(engine::CancellationToken cancellationToken);

  private:
    engine::Task<void> FadeTo(float target, engine::CancellationToken cancellationToken);
    engine::Tween running_;
};
