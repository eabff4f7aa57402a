/*
 * Moves the effect through two steps, driven by phase in LateUpdate: 1 hovers, 2 flies and 0 does
 * nothing. Setup supplies the world position and the target and has to run before the first Hover;
 * Start looks up the camera and rectangles and sets phase 1. One timer serves both steps, as a
 * frame count in Hover and as progress from 0 to 1 in Fly.
 */
#include "ingame/hud/roulette/DropSkillPointEffect.h"

#include <algorithm>

#include "core/extensions/RectTransformExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/hud/HudPieces.h"

void DropSkillPointEffect::Setup(int map, int dropWave, engine::Vector3 dropPosition,
                                 engine::GameObject* targetObject) {
    mapId = map;
    wave = dropWave;
    position = dropPosition;
    targetRectTransform =
        targetObject ? dynamic_cast<engine::RectTransform*>(targetObject->transform()) : nullptr;
}

void DropSkillPointEffect::Start() {
    cam = engine::Camera::main();
    myRectTransform = dynamic_cast<engine::RectTransform*>(transform());
    engine::Canvas* canvas = HudPieces::Canvas(CanvasManagerDefs::Kind::GameControll);
    canvasRect = canvas ? canvas->rectTransform() : nullptr;
    phase = 1;
    timer = 0.0f;
}

void DropSkillPointEffect::LateUpdate() {
    const float dt = HudPieces::ActionDT();
    if (phase == 1)
        Hover(dt);
    else if (phase == 2)
        Fly(dt);
}

void DropSkillPointEffect::Hover(float dt) {
    const engine::Camera* camera = cam.Get();
    const engine::RectTransform* canvas = canvasRect.Get();
    engine::RectTransform* self = myRectTransform.Get();
    if (camera && canvas && self) {
        const engine::Vector3 viewport = camera->WorldToViewportPoint(position);
        const float width = canvas->rect().width;
        const float height = canvas->rect().height;
        // Viewport coordinates run from 0 to 1 and are shifted to count from the canvas centre: at
        // width 1000, x 0.75 gives 750 - 500 = 250.
        self->SetAnchoredPosition(
            engine::Vector2(viewport.x * width - width / 2.0f, viewport.y * height - height / 2.0f));
    }
    // Counts even when the placement above was skipped, so a missing camera cannot hold the effect
    // in this phase.
    timer += dt;
    if (timer <= kHoverFrames) return;
    moveStartPosition = transform()->localPosition();
    timer = 0.0f;
    phase = 2;
}

void DropSkillPointEffect::Fly(float dt) {
    // The clamp makes the last step land exactly on the target. Halfway in time, at 0.5, t is
    // 0.25.
    timer = std::min(timer + dt * kFlyRate, 1.0f);
    const float t = timer * timer;
    const engine::RectTransform* target = targetRectTransform.Get();
    // Read anew each frame, so a moving target is followed. If it is gone, the effect stays at its
    // start until the time is up.
    const engine::Vector3 to = target ? target->localPosition() : moveStartPosition;
    RectTransformExtensions::SetLocalPosition(*transform(), moveStartPosition + (to - moveStartPosition) * t);
    if (timer >= 1.0f) {
        phase = 0;
        engine::Destroy(gameObject());
    }
}
