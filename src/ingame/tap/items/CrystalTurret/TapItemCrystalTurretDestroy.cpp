#include "ingame/tap/items/CrystalTurret/TapItemCrystalTurretDestroy.h"

#include "engine/object/Transform.h"

void TapItemCrystalTurretDestroy::Show(float turretScale) {
    transform()->SetLocalScale(transform()->localScale() * turretScale);
    ShowAsync().Forget();
}

engine::Task<void> TapItemCrystalTurretDestroy::ShowAsync() {
    co_await DelayFrameByActionDeltaTime(LifeFrames, gameObject()->GetCancellationTokenOnDestroy());
    Disappear();
}
