#include "ingame/enemies/zako/FrostPiranha/EnemyZakoProcessFrostPiranha.h"

#include "ingame/enemies/core/EnemySpriteSmallObject.h"

void EnemyZakoProcessFrostPiranha::Enter() {
    if (!IsFirstEntry()) return;
    arrival.Begin(*Context, false);
    // The circle first: a fall of height 0 lands, and returns it, in the loop's first pass.
    arrival.GenerateAttackSign(*Context);
    StartLoop(&EnemyZakoProcessFrostPiranha::FallingAppearanceAsync);
}

engine::Task<void> EnemyZakoProcessFrostPiranha::FallingAppearanceAsync(engine::CancellationToken token) {
    EnemyZakoFallingArrival::ShowBody(*Context);
    while (!arrival.TryLand(*Context)) {
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
        arrival.UpdatePositionAndShadow(*Context, Context->GetEnemyDT());
    }
}
