/*
 * Moves and scales a stand's parent from touches, and plays the moves into and out of that mode.
 * Setup has to run first, because both ways of leaving return to the pose it records. The enabled
 * flag doubles as the mode flag, so Update handles touches just while the mode is on. Each Update
 * passes through the touch lock and the hit check before one finger goes to Drag or two go to
 * Pinch.
 */
#include "outgame/characters/CharacterDetailSpineExpansionController.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"

namespace {

// Does not limit t, so callers clamp it to 0..1 first. From 0 to -150 with t = 0.5 gives -75.
engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float t) {
    return from + (to - from) * t;
}

}  // namespace

// Call this while the parent is at rest: a call after a drag or pinch would record the moved pose
// as the default.
void CharacterDetailSpineExpansionController::Setup() {
    SetEnabled(false);
    if (engine::Transform* parent = spineParent.Get()) {
        defaultSpinePos = parent->position();
        defaultSpineScale = parent->localScale();
    }
}

void CharacterDetailSpineExpansionController::SetHidden(bool hidden) {
    if (engine::GameObject* parts = hideObject.Get()) parts->SetActive(!hidden);
}

void CharacterDetailSpineExpansionController::StartExpansion() {
    SetEnabled(true);
    SetHidden(true);
}

void CharacterDetailSpineExpansionController::FinishExpansion() {
    SetEnabled(false);
    SetHidden(false);
    ResetTransform();
}

void CharacterDetailSpineExpansionController::ResetTransform() {
    if (engine::Transform* parent = spineParent.Get()) {
        parent->SetPosition(defaultSpinePos);
        parent->SetLocalScale(defaultSpineScale);
    }
}

// Starts from wherever the gestures left the parent. Time is added before the first step, so with
// frames of 0.05 s t runs 0.25, 0.5, 0.75, 1 over the 0.2 s.
engine::Task<void> CharacterDetailSpineExpansionController::ResetTransformAsync() {
    engine::Transform* parent = spineParent.Get();
    if (!parent) co_return;
    const engine::Vector3 startPos = parent->position();
    const engine::Vector3 startScale = parent->localScale();
    for (float elapsed = 0; elapsed < ResetSeconds;) {
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / ResetSeconds, 0.0f, 1.0f);
        parent->SetPosition(Lerp(startPos, defaultSpinePos, t));
        parent->SetLocalScale(Lerp(startScale, defaultSpineScale, t));
        co_await engine::NextFrame();
    }
    // Sets the exact recorded pose, free of any rounding left by the interpolation.
    parent->SetPosition(defaultSpinePos);
    parent->SetLocalScale(defaultSpineScale);
}

engine::Task<void> CharacterDetailSpineExpansionController::StartExpansionMoveAsync() {
    StartExpansion();
    co_await moveAsync({-150, 0, 0}, ResetSeconds);
}

// Repeats the first two steps of FinishExpansion instead of calling it, since that would snap the
// parent back at once and leave nothing to animate.
engine::Task<void> CharacterDetailSpineExpansionController::FinishExpansionMoveAsync() {
    SetEnabled(false);
    SetHidden(false);
    co_await ResetTransformAsync();
}

engine::Task<void> CharacterDetailSpineExpansionController::moveAsync(engine::Vector3 offset,
                                                                      float duration) {
    engine::Transform* parent = spineParent.Get();
    if (!parent) co_return;
    const engine::Vector3 start = parent->localPosition();
    const engine::Vector3 end = start + offset;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::Time::deltaTime();
        parent->SetLocalPosition(Lerp(start, end, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    parent->SetLocalPosition(end);
}

// The lock is released on a frame without touches and nowhere else, so lifting one of two fingers
// does not end it.
void CharacterDetailSpineExpansionController::Update() {
    const std::vector<engine::Touch> touches = engine::Input::touches();
    if (touches.empty()) {
        lockUpdate = false;
        return;
    }
    if (lockUpdate || !spineParent.Get() || !IsAllowDrag()) return;
    if (touches.size() == 1)
        Drag(touches[0]);
    else
        Pinch(touches[0], touches[1]);
}

// Looks at the first hit under each of the first two touches. A name such as "spine_stand_01"
// passes, and so does a touch that hits nothing. This runs on every unlocked frame with touches,
// so a finger that slides onto another object also sets the lock.
bool CharacterDetailSpineExpansionController::IsAllowDrag() {
    const std::vector<engine::Touch> touches = engine::Input::touches();
    const std::size_t looked = std::min<std::size_t>(touches.size(), 2);
    for (std::size_t i = 0; i < looked; ++i) {
        const std::vector<engine::RaycastResult> hits =
            engine::GraphicRaycaster::RaycastAll(touches[i].position);
        if (!hits.empty() && hits.front().gameObject &&
            !std::string_view(hits.front().gameObject->name()).starts_with("spine_stand")) {
            lockUpdate = true;
            return false;
        }
    }
    return true;
}

// Works from the pose and finger position saved at the start, so errors do not add up over frames:
// 100 pixels from the start is always 1 unit. z is set to 0.
void CharacterDetailSpineExpansionController::Drag(const engine::Touch& touch) {
    engine::Transform& parent = *spineParent;
    if (touch.phase == engine::TouchPhase::Began) {
        const engine::Vector3 at = parent.position();
        objectStartPos = {at.x, at.y};
        tapStartPos = touch.position;
    } else if (touch.phase == engine::TouchPhase::Moved) {
        const engine::Vector2 moved = objectStartPos + (touch.position - tapStartPos) * DragRate;
        parent.SetPosition({moved.x, moved.y, 0});
    }
}

// Adds the change since the last step: fingers going from 300 to 400 pixels apart add 0.5 to the
// scale. The base distance moves on even at a limit, so reversing the pinch takes effect at once.
void CharacterDetailSpineExpansionController::Pinch(const engine::Touch& first, const engine::Touch& second) {
    engine::Transform& parent = *spineParent;
    if (second.phase == engine::TouchPhase::Began) {
        baseDistance = (first.position - second.position).magnitude();
    } else if (first.phase == engine::TouchPhase::Moved && second.phase == engine::TouchPhase::Moved) {
        const float distance = (first.position - second.position).magnitude();
        const float scale =
            std::clamp(parent.localScale().x + (distance - baseDistance) / PinchPixelsPerScale, ZoomMinRate,
                       ZoomMaxRate);
        objectScale = scale;
        baseDistance = distance;
        parent.SetLocalScale({scale, scale, scale});
    }
}
