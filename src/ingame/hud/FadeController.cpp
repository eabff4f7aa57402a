/*
 * Fades a coloured image by rewriting its alpha once a frame. FadeIn and FadeOut store the
 * duration and start a loop that runs unawaited; the Async forms start the same loop and then wait
 * until the mode is back to None. The mode, the duration and the image are shared by all loops of
 * the object, so the loops do not run independently of each other.
 */
#include "ingame/hud/FadeController.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ingame/core/CanvasManager.h"

void FadeController::Setup(CanvasManagerDefs::Kind parentCanvasKind) {
    const CanvasManager* canvases = CanvasManager::Instance();
    if (engine::Canvas* canvas = canvases ? canvases->GetCanvas(parentCanvasKind) : nullptr)
        transform()->SetParent(canvas->transform(), false);
}

void FadeController::Start() {
    if (!fadeImage) fadeImage = gameObject()->GetComponent<engine::Image>();
    if (fadeImage) ShowColor(fadeColor.a);
}

void FadeController::ShowColor(std::uint8_t alpha) {
    engine::Image* image = fadeImage.Get();
    if (!image) return;
    image->SetColor(engine::Color(engine::Color32(fadeColor.r, fadeColor.g, fadeColor.b, alpha)));
}

float FadeController::GetDeltaTime() {
    return engine::Time::deltaTime() / (1.0f / 60.0f);
}

std::uint8_t FadeController::FloatToByte(float value) {
    // Clamped while still a float, because converting an out-of-range float to a byte is
    // undefined. 0.5 gives 127.5, which rounds to 128.
    const float scaled = std::nearbyint(value * 255.0f);
    return static_cast<std::uint8_t>(std::clamp(scaled, 0.0f, 255.0f));
}

void FadeController::FadeIn(float second) {
    fadeSecond = second;
    FadeInLoop().Forget();
}

void FadeController::FadeOut(float second) {
    fadeSecond = second;
    FadeOutLoop().Forget();
}

engine::Task<void> FadeController::FadeInAsync(float second, engine::CancellationToken token) {
    FadeIn(second);
    co_await WaitStableAsync(std::move(token));
}

engine::Task<void> FadeController::FadeOutAsync(float second, engine::CancellationToken token) {
    FadeOut(second);
    co_await WaitStableAsync(std::move(token));
}

engine::Task<void> FadeController::WaitStableAsync(engine::CancellationToken token) {
    // The token ends this wait alone; the fade loop never receives it and carries on to its end.
    // The wait relies on the loop having set the mode before its own first yield.
    co_await engine::WaitUntil([this] { return IsStable(); }, engine::PlayerLoopTiming::Update,
                               std::move(token));
}

engine::Task<void> FadeController::FadeInLoop() {
    currentFadeMode = FadeMode::FadeIn;
    ShowColor(fadeColor.a);
    float rate = 1.0f;
    for (;;) {
        // The duration is read anew each frame, so a later fade call also changes the speed of a
        // running loop. At 0.5 seconds and 60 frames a second the rate falls by 1/30 a frame; 0
        // seconds ends the loop on its first step with a positive frame time.
        rate -= engine::Time::deltaTime() / fadeSecond;
        if (rate <= 0.0f) break;
        ShowColor(FloatToByte(rate));
        co_await engine::Yield(engine::PlayerLoopTiming::Update);
    }
    currentFadeMode = FadeMode::None;
    ShowColor(0);
    if (engine::Canvas* canvas = fadeCanvas.Get()) canvas->SetEnabled(false);
}

engine::Task<void> FadeController::FadeOutLoop() {
    currentFadeMode = FadeMode::FadeOut;
    // Cleared before the canvas goes on, so that the colour left from earlier is not shown for a
    // frame.
    if (engine::Image* image = fadeImage.Get()) image->SetColor(engine::Color::clear);
    if (engine::Canvas* canvas = fadeCanvas.Get()) canvas->SetEnabled(true);
    float rate = 0.0f;
    for (;;) {
        rate += engine::Time::deltaTime() / fadeSecond;
        if (rate >= 1.0f) break;
        ShowColor(FloatToByte(rate));
        co_await engine::Yield(engine::PlayerLoopTiming::Update);
    }
    currentFadeMode = FadeMode::None;
    // Ends fully opaque whatever alpha fadeColor has; Start and the beginning of a fade-in use
    // that alpha instead.
    ShowColor(255);
}
