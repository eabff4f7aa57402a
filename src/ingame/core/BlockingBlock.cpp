/*
 * Runs a one-shot timer: Close and Open set a phase and a delay, and Update counts down, swaps the
 * sprite and goes idle, so a new request replaces a pending one.
 */
#include "ingame/core/BlockingBlock.h"

#include "engine/object/GameObject.h"
#include "ingame/core/ActionClock.h"

void BlockingBlock::Start() {
    sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    // A request made before Start is dropped here.
    phase = Phase::None;
}

void BlockingBlock::Close(float delay) {
    phase = Phase::Close;
    timer = delay;
}

void BlockingBlock::Open(float delay) {
    phase = Phase::Open;
    timer = delay;
}

void BlockingBlock::Update() {
    if (phase == Phase::None) return;
    timer -= CurrentActionDT();
    if (timer > 0.0f) return;
    const SpriteKind shown = phase == Phase::Close ? SpriteKind::Close : SpriteKind::Open;
    if (engine::SpriteRenderer* renderer = sprite.Get())
        renderer->SetSprite(sprites[static_cast<int>(shown)]);
    phase = Phase::None;
}
