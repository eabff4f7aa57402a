/*
 * Fits a second collider around a boss from the boss's master scale, then switches it on at once
 * or grows it from nothing. RegisterOwner comes first, as it fills both references and the target
 * scale the growth works towards. Without them the other calls do nothing.
 */
#include "ingame/enemies/core/WallSpacerController.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "masterdata/tables/EnemyTables.h"

void WallSpacerController::RegisterOwner(EnemyObject& enemy, engine::Collider2D& wall) {
    owner = &enemy;
    collider = &wall;
    const float scale = enemy.EnemyData() ? enemy.EnemyData()->Scale() : 1.0f;
    wall.SetOffset(engine::Vector2(0.0f, 0.0f));
    engine::Transform* t = wall.transform();
    t->SetLocalPosition((enemy.GetCenterPosition() - enemy.transform()->localPosition()) / scale);
    // With a master scale of 2 this gives 3 / 2 + 1 = 2.5, which the boss's own scaling turns into
    // 5, that is 2 + 3.
    const float local = SpaceTickness / scale + 1.0f;
    targetScale = engine::Vector3(local, local, local);
    t->SetLocalScale(targetScale);
}

void WallSpacerController::SetActive(bool actived) {
    if (engine::Collider2D* wall = collider.Get()) wall->SetEnabled(actived);
}

bool WallSpacerController::IsActive() const {
    const engine::Collider2D* wall = collider.Get();
    return wall && wall->enabled();
}

engine::Task<void> WallSpacerController::ActiveWithAnimationAsync(float durationSec,
                                                                  engine::CancellationToken cancellation) {
    EnemyObject* boss = owner.Get();
    engine::Collider2D* wall = collider.Get();
    if (!boss || !wall) co_return;
    engine::Transform* t = wall->transform();
    t->SetLocalScale(engine::Vector3::zero);
    wall->SetEnabled(true);
    const float duration = durationSec * 60.0f;
    float timer = 0.0f;
    while (timer < duration) {
        t->SetLocalScale(targetScale * std::clamp(timer / duration, 0.0f, 1.0f));
        co_await boss->YieldPausable(cancellation);
        // Either object may be destroyed during the wait, so both references are read again before
        // the clock and the wall's transform are used.
        boss = owner.Get();
        if (!boss || !collider.Get()) co_return;
        timer += boss->GetEnemyDT();
    }
}
