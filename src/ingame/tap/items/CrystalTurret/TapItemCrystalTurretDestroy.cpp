/*
 * Shows a picture for a fixed time, with a counter that lets just the latest Show hide it.
 */
#include "ingame/tap/items/CrystalTurret/TapItemCrystalTurretDestroy.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

void TapItemCrystalTurretDestroy::Show(engine::Vector3 position, float turretScale) {
    // Taken once, before the first scaling; reading it at each Show would multiply the turret
    // scales together.
    if (!templateScale) templateScale = transform()->localScale();
    gameObject()->SetActive(true);
    transform()->SetPosition(position);
    transform()->SetRotation(engine::Quaternion::identity);
    transform()->SetLocalScale(*templateScale * turretScale);
    HideAfterLife(++showCount).Forget();
}

engine::Task<void> TapItemCrystalTurretDestroy::HideAfterLife(int show) {
    co_await DelayFrameByActionDeltaTime(LifeFrames, gameObject()->GetCancellationTokenOnDestroy());
    // With Shows at frames 0 and 20, the first timer wakes at 30 holding 1 against a count of 2
    // and leaves the picture up until 50.
    if (show == showCount) gameObject()->SetActive(false);
}
