/*
 * Drops a monster through the shared falling arrival and leaves poison at its centre when it dies.
 * Enter begins the arrival once and starts the fall loop on an entry that finds it still falling,
 * so an entry after the landing does nothing. The attack row fetched at the first entry is kept
 * for OnDead.
 */
#include "ingame/enemies/zako/Anemone/EnemyZakoProcessAnemone.h"

#include "engine/math/Quaternion.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/attacks/shots/EnemyPoison.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

EnemyZakoProcessRequirements EnemyZakoProcessAnemone::Requirements() {
    EnemyZakoProcessRequirements needs = EnemyZakoFallingArrival::Requirements();
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = Loaded::EnemyAttackAnemonePoisonBlood;
    needs.lentKinds = {{Loaded::EnemyAttackAnemonePoisonBlood, 4}};
    return needs;
}

void EnemyZakoProcessAnemone::Enter() {
    if (IsFirstEntry()) {
        arrival.Begin(*Context, false);
        masterEnemyAtttack = GetEnemyAttackMaster();
    }
    if (!arrival.Falling()) return;
    // The circle first: a fall that starts within the landing distance gives it back at once.
    arrival.GenerateAttackSign(*Context);
    StartLoop(&EnemyZakoProcessAnemone::FallingAppearanceAsync);
}

engine::Task<void> EnemyZakoProcessAnemone::FallingAppearanceAsync(engine::CancellationToken token) {
    EnemyZakoFallingArrival::ShowBody(*Context);
    // Landing is tested before the first wait, so a fall that is already close enough ends without
    // a pass.
    while (!arrival.TryLand(*Context)) {
        co_await Context->NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, token);
        arrival.UpdatePositionAndShadow(*Context, Context->GetEnemyDT());
    }
}

void EnemyZakoProcessAnemone::OnDead() {
    // The row is null until the first entry, so a monster that dies before it leaves no pool.
    if (!masterEnemyAtttack) return;
    auto* blood = LendAttack<EnemyPoison>(AssetOr(*masterEnemyAtttack, Loaded::EnemyAttackAnemonePoisonBlood),
                                          Context->GetCenterPosition());
    if (blood) blood->Setup(0.0f, Context, *masterEnemyAtttack);
}
