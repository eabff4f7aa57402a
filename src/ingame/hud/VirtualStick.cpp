/*
 * Turns one finger or the mouse into a stick vector and draws the stick from the same points. A
 * pointer press picks the finger and the reference; StickProgress then follows it each frame,
 * releases it and writes h and v; VirtualStick's Update runs that step before it places the base
 * and head. currentFingerId and isPush carry the state between these calls: with isPush set, an id
 * of 0 or more means touch and -1 means the mouse. Points stay in screen pixels until
 * ScreennToCanvasPosition converts them.
 */
#include "ingame/hud/VirtualStick.h"

#include <cmath>
#include <limits>

#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalSaveManager.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/hud/HudTemplateFields.h"

using engine::Vector2;
using engine::Vector3;

namespace {

float ResolutionRate() {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetResolutionRate() : 1.0f;
}

Vector3 Flat(Vector2 point) {
    return Vector3(point.x, point.y, 0.0f);
}

}  // namespace

void StickButtonObject::Start() {
    touchPosition = Vector3::zero;
    imageSize = 256.0f;
    ResetPushStatus();
    mainCamera = engine::Camera::main();
    if (!rectTransform) rectTransform = gameObject()->GetComponent<engine::RectTransform>();
}

void StickButtonObject::ResetPushStatus() {
    currentFingerId = -1;
    isFirstTouchFrame = false;
    isPush = false;
}

void StickButtonObject::MyPointerDownUI() {
    // While a finger is tracked, further presses must not replace its id or its reference.
    if (currentFingerId >= 0) return;
    const int count = engine::Input::touchCount();
    // Without touches the id stays -1, which makes CurrentPoint and ReferencePoint use the mouse.
    if (count > 0) {
        Vector2 area;
        if (engine::RectTransform* rect = rectTransform.Get()) {
            const engine::Canvas* canvas = rect->gameObject()->GetComponentInParent<engine::Canvas>();
            // Touches are in screen pixels, so the area's position has to be brought into the same
            // space before distances are compared.
            const Vector3 screen = canvas ? canvas->WorldToScreenPoint(rect->position()) : rect->position();
            area = Vector2(screen.x, screen.y);
        }
        float nearest = std::numeric_limits<float>::max();
        engine::Touch chosen;
        for (int i = 0; i < count; ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            // Squared distances rank the touches just as real ones do, without a square root.
            const float distance = (touch.position - area).sqrMagnitude();
            if (distance < nearest) {
                nearest = distance;
                chosen = touch;
            }
        }
        currentFingerId = chosen.fingerId;
        // The finger's first point is the reference, also when this runs after the frame's step.
        if (chosen.phase == engine::TouchPhase::Began)
            touchReferencePosition = touchPosition = Flat(chosen.position);
    }
    isFirstTouchFrame = true;
    isPush = true;
    // Recorded for touch presses too, but ReferencePoint reads it only while the id is negative.
    mouseReferrecnePosition = Flat(engine::Input::mousePosition());
}

void StickButtonObject::MyPointerUpUI() {
    // Releases the mouse only. A tracked finger is released by its Ended phase in StickProgress,
    // so the pointer-up of another finger can't let go of the stick.
    if (currentFingerId < 0) isPush = false;
}

void StickButtonObject::OnApplicationPause(bool paused) {
    // Acts on resume: a finger lifted while the application was paused may never report its end,
    // which would leave the stick pushed.
    if (paused) return;
    ResetPushStatus();
    ResetStickParam();
}

Vector3 StickButtonObject::CurrentPoint() const {
    return currentFingerId < 0 ? Flat(engine::Input::mousePosition()) : touchPosition;
}

Vector3 StickButtonObject::ReferencePoint() const {
    return currentFingerId < 0 ? mouseReferrecnePosition : touchReferencePosition;
}

void StickButtonObject::Update() {
    StickProgress();
}

void StickButtonObject::StickProgress() {
    currentFrameMove = Vector3::zero;
    if (currentFingerId >= 0)
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            if (touch.fingerId != currentFingerId) continue;
            switch (touch.phase) {
                case engine::TouchPhase::Began:
                    touchReferencePosition = touchPosition = Flat(touch.position);
                    break;
                case engine::TouchPhase::Moved:
                case engine::TouchPhase::Stationary:
                    touchPosition = Flat(touch.position);
                    break;
                case engine::TouchPhase::Ended:
                    // Clearing isPush here sends the same step into the release branch below, so h
                    // and v return to 0 in the frame the finger ends.
                    currentFingerId = -1;
                    isPush = false;
                    break;
                default:
                    break;
            }
        }
    if (isPush) {
        const Vector3 current = CurrentPoint();
        Vector3 reference = ReferencePoint();
        if (stickMode == StickMode::Movable) {
            const float limit = kMovableDistance * ResolutionRate();
            const Vector3 trail = reference - current;
            // Pulls the reference along behind the finger. At rate 1 the limit is 160: with the
            // finger 200 pixels right of the reference, the reference moves 40 pixels right and
            // trails by exactly 160.
            if (trail.magnitude() > limit) reference = current + trail.normalized() * limit;
            // Stored back so that the next frame continues from the moved reference instead of the
            // press point.
            if (currentFingerId < 0)
                mouseReferrecnePosition = reference;
            else
                touchReferencePosition = reference;
            // Skipped in a press's first step, where lastPosition still belongs to an earlier
            // press and would give a jump. The difference is last minus current, so a move to the
            // right is negative in x.
            if (!isFirstTouchFrame) currentFrameMove = lastPosition - current;
            lastPosition = current;
        }
        SetStickParam(reference, current);
    } else {
        ResetStickParam();
    }
    isFirstTouchFrame = false;
}

// Scales the offset so that its length is at most 1 with its direction kept. With imageSize 256
// and rate 1, r is 128: an offset of (64, 0) gives (0.5, 0), while (192, 256), of length 320, is
// cut to (76.8, 102.4) and gives (0.6, 0.8).
void StickButtonObject::SetStickParam(Vector3 reference, Vector3 current) {
    Vector3 d = current - reference;
    const float r = imageSize / 2.0f * ResolutionRate();
    const float length = d.magnitude();
    if (length > r) d = length > 0.00001f ? d * (r / length) : Vector3::zero;
    h = d.x / r;
    v = d.y / r;
}

void VirtualStick::Start() {
    StickButtonObject::Start();
    CheckHudTemplateFields("VirtualStick", "VirtualStick",
                           {{"stickHeadObject", static_cast<bool>(stickHeadObject)},
                            {"stickBaseObject", static_cast<bool>(stickBaseObject)}});
    if (engine::RectTransform* base = stickBaseObject.Get()) {
        // The authored place of the base is the rest position to which Update returns both base
        // and head on release.
        const Vector2 authored = base->anchoredPosition();
        stickObjectOriginalPosition = Vector3(authored.x, authored.y, 0.0f);
    }
    UpdateCanvasRates();
    // Replaces any mode set before the start; the reference now stays where the press began.
    stickMode = StickMode::Fixed;
    const LocalSaveManager* save = LocalSaveManager::Instance();
    SetStickVisibility(save ? save->GetBool(KorvoLocalSaveKey::VirtualStickEnable, true) : true);
}

void VirtualStick::UpdateCanvasRates() {
    const CanvasManager* canvases = CanvasManager::Instance();
    const engine::RectTransform* control =
        canvases ? canvases->GetCanvasRectTransform(CanvasManager::Kind::GameControll) : nullptr;
    // Keeps the last rates and offset when the canvas or a usable screen size is absent, which
    // also avoids dividing by zero.
    if (!control || engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return;
    const engine::Rect rect = control->rect();
    // Moves the origin from the canvas's corner to its centre. For a 1280x720 canvas on a
    // 1920x1080 screen the rates are 2/3 and the offset is (-640, -360), so the screen point (960,
    // 540) lands on (0, 0).
    displayOffset = Vector3(-rect.width / 2.0f, -rect.height / 2.0f, 0.0f);
    screenToCanvasWidthRate = rect.width / static_cast<float>(engine::Screen::width());
    screenToCanvasHeightRate = rect.height / static_cast<float>(engine::Screen::height());
}

void VirtualStick::Update() {
    // Must come before the drawing, so that a release in this frame already sends the stick back
    // to rest.
    StickProgress();
    if (isPush) {
        UpdateCanvasRates();
        SetStickPosition(CurrentPoint(), ReferencePoint());
        return;
    }
    const Vector2 original(stickObjectOriginalPosition.x, stickObjectOriginalPosition.y);
    if (engine::RectTransform* head = stickHeadObject.Get()) head->SetAnchoredPosition(original);
    if (engine::RectTransform* base = stickBaseObject.Get()) base->SetAnchoredPosition(original);
}

void VirtualStick::SetStickVisibility(bool visible) {
    if (engine::RectTransform* head = stickHeadObject.Get()) head->gameObject()->SetActive(visible);
    if (engine::RectTransform* base = stickBaseObject.Get()) base->gameObject()->SetActive(visible);
}

Vector3 VirtualStick::ScreennToCanvasPosition(Vector3 input) const {
    return Vector3(input.x * screenToCanvasWidthRate, input.y * screenToCanvasHeightRate, 0.0f);
}

void VirtualStick::SetStickPosition(Vector3 headPositiona, Vector3 referencePositiona) {
    const Vector3 b = ScreennToCanvasPosition(referencePositiona);
    Vector3 c = ScreennToCanvasPosition(headPositiona);
    const Vector3 d = c - b;
    // Limits only the drawn head, in canvas units: a finger 100 units away shows the head at 70.
    // The output has its own limit in SetStickParam.
    if (d.magnitude() > kHeadRadius) c = b + d.normalized() * kHeadRadius;
    const Vector3 head = c + displayOffset;
    const Vector3 base = b + displayOffset;
    if (engine::RectTransform* object = stickHeadObject.Get())
        object->SetAnchoredPosition(Vector2(head.x, head.y));
    if (engine::RectTransform* object = stickBaseObject.Get())
        object->SetAnchoredPosition(Vector2(base.x, base.y));
}
