/*
 * Starts and stops a looping scale tween on a transform; the caller keeps the returned handle and
 * hands it back to stop it.
 */
#include "ingame/player/selector/SelectorTweens.h"

#include "engine/object/Transform.h"
#include "engine/tween/TweenShortcuts.h"

namespace SelectorTweens {

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.25f;
}  // namespace

engine::Tween StartPulse(engine::Transform* target) {
    if (!target) return {};
    // Starting from 1 keeps a leftover scale from becoming the low end of the yoyo.
    target->SetLocalScale(engine::Vector3::one);
    engine::Tween pulse = engine::TweenShortcuts::DOScale(target, kPulseScale, kPulseSeconds);
    pulse.SetEase(engine::Ease::Linear).SetLoops(-1, engine::Tween::LoopType::Yoyo);
    return pulse;
}

void StopPulse(engine::Tween& pulse, engine::Transform* target) {
    pulse.Kill();
    pulse = {};
    if (target) target->SetLocalScale(engine::Vector3::one);
}

}  // namespace SelectorTweens
