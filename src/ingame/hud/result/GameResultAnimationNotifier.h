#pragma once
// A scene component of the result's icon animation: the template's listeners hang on `notifier`,
// which the animation's end states invoke through AnimatorSMBCallBack.
#include <functional>

#include "engine/object/Behaviour.h"

class GameResultAnimationNotifier : public engine::Behaviour {
  public:
    std::function<void()> notifier;

    void AnimatorSMBCallBack() {
        if (notifier) notifier();
    }
};
