/*
 * Supplies a screen's defaults: a present fader is set to alpha 0 on waking, and the optional
 * steps return completed tasks, so awaiting them adds no delay.
 */
#include "outgame/core/OutGameControllerBase.h"

void OutGameControllerBase::Awake() {
    if (CanvasGroupFader* screenFader = Fader()) screenFader->SetAlpha(0.0f);
}

engine::Task<void> OutGameControllerBase::AfterFadeIn(engine::CancellationToken) {
    return engine::CompletedTask();
}

engine::Task<void> OutGameControllerBase::BeforeFadeOut(MenuCategory, engine::CancellationToken) {
    return engine::CompletedTask();
}

engine::Task<void> OutGameControllerBase::UnloadAsync() {
    return engine::CompletedTask();
}
