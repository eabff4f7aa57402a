/*
 * Start caches the rect and resets the rate and timer; Update then counts the delay, lowers the
 * rate and passes its cube to SetLerpPosition.
 */
#include "ingame/hud/InGameGoalTargetiNoticeText.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/GameManager.h"

void InGameGoalTargetiNoticeText::Setup(engine::Vector3 setOffset, float setDelayTime) {
    offset = setOffset;
    delayTime = setDelayTime;
}

void InGameGoalTargetiNoticeText::SetLerpPosition(float rate) {
    engine::RectTransform* rect = rt.Get();
    if (!rect) return;
    const float r = std::clamp(rate, 0.0f, 1.0f);
    rect->SetAnchoredPosition(engine::Vector2(r * 650.0f - 250.0f + offset.x, offset.y - 300.0f));
}

void InGameGoalTargetiNoticeText::Start() {
    rt = gameObject()->GetComponent<engine::RectTransform>();
    moveRate = 1.0f;
    SetLerpPosition(1.0f);
    timer = 0.0f;
}

void InGameGoalTargetiNoticeText::Update() {
    const GameManager* game = GameManager::Instance();
    // Without a game manager the step is 0, so both timer and rate hold.
    const float dt = game ? game->GetActionDT() : 0.0f;
    timer += dt;
    if (timer > delayTime) moveRate = std::max(0.0f, moveRate - 0.04f * dt);
    // A rate of 0.5 gives 0.125, which is x = -168.75 before the offset.
    SetLerpPosition(moveRate * moveRate * moveRate);
}
