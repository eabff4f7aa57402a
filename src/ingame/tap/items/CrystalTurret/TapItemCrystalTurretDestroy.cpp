#include "ingame/tap/items/CrystalTurret/TapItemCrystalTurretDestroy.h"

#include "engine/object/Transform.h"

void TapItemCrystalTurretDestroy::Show(float turretScale) {
    transform()->SetLocalScale(transform()->localScale() * turretScale);
    DestroyByFrameTime(LifeFrames, gameObject()->GetCancellationTokenOnDestroy()).Forget();
}
