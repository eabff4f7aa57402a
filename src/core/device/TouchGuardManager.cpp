/*
 * Counts the guard's users and mirrors the result to the raycaster, and each raise or lower to the
 * back key's flag when that manager exists.
 */
#include "core/device/TouchGuardManager.h"

#include "core/device/AndroidBackKeyManager.h"

void TouchGuardManager::Awake() {
    SingletonScenode<TouchGuardManager>::Awake();
    // Brings the raycaster in line with the count, whatever state the scene gave it.
    Apply();
}

void TouchGuardManager::SetTouchGuardEnabled(bool enabled) {
    guard_.Set(enabled);
    Apply();
    if (AndroidBackKeyManager* backKey = AndroidBackKeyManager::Instance())
        backKey->isTouchGuardEnable.Set(enabled);
}

void TouchGuardManager::Apply() {
    if (engine::GraphicRaycaster* raycaster = graphicRaycaster.Get()) raycaster->SetEnabled(guard_.IsSet());
}
