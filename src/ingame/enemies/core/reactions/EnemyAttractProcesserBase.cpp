/*
 * Runs a pull loop that derived reactions start beside their own wait. A detached task alternates
 * one step of movement with a wait for the next fixed step, until a step reports arrival. The
 * derived class must set the centre, power and stop distance before starting it.
 */
#include "ingame/enemies/core/reactions/EnemyAttractProcesserBase.h"

#include <algorithm>

#include "ingame/enemies/core/EnemyObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

std::optional<std::string> EnemyAttractProcesserBase::MissingColonEntry(
    const KorvoMasterData::MasterEnemyDamageType& row, std::initializer_list<const char*> entries) {
    int index = 0;
    for (const char* entry : entries) {
        if (!row.VersatileParser() || !row.VersatileParser()->CanUseIndex(index))
            return "versatile_string_value '" + row.versatile_string_value + "' has no entry " +
                   std::to_string(index) + " (" + entry + ")";
        ++index;
    }
    return std::nullopt;
}

// Nobody awaits the task, so it holds a shared_ptr to this processer to keep the fields valid
// between steps.
void EnemyAttractProcesserBase::StartAttract(engine::CancellationToken cancellation) {
    if (EnemyObject* enemy = Enemy())
        AttractEnemyAsync(*enemy, std::static_pointer_cast<EnemyAttractProcesserBase>(shared_from_this()),
                          std::move(cancellation))
            .Forget();
}

bool EnemyAttractProcesserBase::AttractStep() {
    const EnemyObject* enemy = Enemy();
    if (!enemy) return false;
    const float dt = GetActionDT();
    attractSpeed = std::min(attractSpeed + attractPower * dt, MaxAttractSpeed);
    const engine::Vector3 toCentre = attractCenterPosition - enemy->GetCenterPosition();
    // Tested before the move: a step that lands inside the limit is noticed on the next pass.
    if (toCentre.sqrMagnitude() < limitDistance * limitDistance) return false;
    // With power 0.01 and dt 1 the first pass already moves 0.01.
    PutEnemyAt(EnemyPosition() + toCentre.normalized() * (attractSpeed * dt));
    return true;
}

engine::Task<void> EnemyAttractProcesserBase::AttractEnemyAsync(
    EnemyObject&, std::shared_ptr<EnemyAttractProcesserBase> self, engine::CancellationToken cancellation) {
    while (self->AttractStep())
        co_await self->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, cancellation);
}

void EnemyAttractProcesserBase::ResetProcess() {
    attractCenterPosition = {};
    attractPower = limitDistance = attractSpeed = 0.0f;
    EnemyDamageActionProcesserBase::ResetProcess();
}
