/*
 * Adds the curve's height to the position stored in Start, so heights do not pile up from frame to
 * frame.
 */
#include "ingame/catalogue/effects/EffectCoin.h"

#include "engine/object/GameObject.h"
#include "ingame/core/ActionClock.h"

void EffectCoin::Start() {
    timer = 0.0f;
    originalPosition = transform()->position();
}

void EffectCoin::Update() {
    timer += CurrentActionDT();
    // At 22.5 frame units the curve is read at 0.5.
    const float height = jumpCurve.Evaluate(timer / kJumpFrames);
    transform()->SetPosition(
        engine::Vector3(originalPosition.x, originalPosition.y + height, originalPosition.z));
    if (timer > kJumpFrames) engine::Destroy(gameObject());
}
