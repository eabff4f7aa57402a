/*
 * Drives a black image's alpha as a small state machine. FadeIn and FadeOut only choose the mode;
 * Update then moves alpha each frame, paints it and returns the mode to None at the end. The async
 * versions add nothing to the fade itself: they wait for that None.
 */
#include "outgame/ui/fades/FadePanel.h"

#include "engine/loop/Time.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"

void FadePanel::Awake() {
    SingletonScenode<FadePanel>::Awake();
    mode = FadeMode::None;
    // Starts opaque and stable, so a first FadeIn runs from full black.
    alpha = 1.0f;
    image = GetComponent<engine::Image>();
}

void FadePanel::Paint() {
    if (engine::Image* target = image.Get()) target->SetColor(engine::Color(0, 0, 0, alpha));
}

void FadePanel::CatchTaps(bool catchTaps) {
    if (engine::Image* target = image.Get()) target->SetRaycastTarget(catchTaps);
}

void FadePanel::Update() {
    // Frame length in 60 Hz units: at 30 fps, (1/30) / (1/60) = 2, so alpha moves 0.05 that frame.
    const float f = engine::Time::deltaTime() / kFrameUnit;
    switch (mode) {
        case FadeMode::FadeOut:
            alpha += kAlphaPerFrame * f;
            // Within float rounding of 1 counts as there: 40 steps of 0.025 are a full fade.
            if (alpha >= 1.0f - 1e-5f) {
                alpha = 1.0f;
                mode = FadeMode::None;
            }
            Paint();
            CatchTaps(true);
            break;
        case FadeMode::FadeIn:
            alpha -= kAlphaPerFrame * f;
            if (alpha <= 1e-5f) {
                alpha = 0.0f;
                mode = FadeMode::None;
                // Taps are released only here, so they stay blocked while a fade-in that follows a
                // fade-out is still running.
                CatchTaps(false);
            }
            Paint();
            break;
        case FadeMode::None:
            break;
    }
}

engine::Task<void> FadePanel::WaitStable(engine::CancellationToken cancellationToken) {
    // Checked after the frame's Update callbacks, so the wait ends on the frame the fade ends.
    engine::ObjectRef<FadePanel> self(this);
    // Only the mode is tested, so if another fade replaces this one, the wait lasts until that one
    // ends. A destroyed panel also ends it.
    co_await engine::WaitUntil(
        [self] {
            FadePanel* panel = self.Get();
            return !panel || panel->IsStable();
        },
        engine::PlayerLoopTiming::PostLateUpdate, std::move(cancellationToken));
}

engine::Task<void> FadePanel::FadeInAsync(engine::CancellationToken cancellationToken) {
    // The mode must be set before waiting; a panel still at None would count as finished at once.
    FadeIn();
    return WaitStable(std::move(cancellationToken));
}

engine::Task<void> FadePanel::FadeOutAsync(engine::CancellationToken cancellationToken) {
    FadeOut();
    return WaitStable(std::move(cancellationToken));
}
