/*
 * Breathes fire on a frame timer while chasing. Update moves the lizardman, adds enemy time and,
 * each time a period has filled, calls Breathe if it can attack; Breathe hangs the flame on the
 * lizardman's transform and remembers it in lastFire, and Exit erases that flame if it is still
 * this monster's own. The timer and the row's values are set on the first entry and kept through
 * later ones.
 */
#include "ingame/enemies/zako/Lizardman/EnemyZakoProcessLizardman.h"

#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/shots/EnemyLizardManFire.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessLizardman::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAsset = IngameManagerDefs::LoadedObjects::EnemyLizardManFire;
    needs.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kMax}};
    // Entries 0 and 1 become the x and y of fireOffsetBase, and either may be negative.
    needs.colonEntries = {{EnemyZakoColonEntry::Row::Attack, 0, kMin, kMax},
                          {EnemyZakoColonEntry::Row::Attack, 1, kMin, kMax}};
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyLizardManFire, 4}};
    return needs;
}

void EnemyZakoProcessLizardman::Enter() {
    if (!IsFirstEntry()) return;
    enemyAttackMaster = GetEnemyAttackMaster();
    if (!enemyAttackMaster) return;
    fireRepeatTime = enemyAttackMaster->VersatileRate1() * 60.0f;
    fireTimer = 0.0f;
    if (const auto& parser = enemyAttackMaster->VersatileParser())
        fireOffsetBase = engine::Vector3(parser->GetFloatRate(0), parser->GetFloatRate(1), 0.0f);
}

void EnemyZakoProcessLizardman::Update() {
    const PlayerAndDiff chased = ChaseTarget();
    // The chase above runs even without an attack row; without a target the timer stands still.
    if (!chased.player || !enemyAttackMaster) return;
    fireTimer += Context->GetEnemyDT();
    // Worked out on each Update, so a change of the buff rate also affects the period already
    // running.
    const float threshold = fireRepeatTime * Context->BuffProcesser().GetCalcParams().ReduceCTRate;
    if (fireTimer <= threshold) return;
    // The excess carries over: 121.5 against 120 leaves 1.5. The period is spent even if CanAttack
    // then refuses the breath.
    fireTimer -= threshold;
    if (Context->CanAttack()) Breathe(chased.diff);
}

void EnemyZakoProcessLizardman::Breathe(engine::Vector3 diff) {
    const float angle = MathMisc::CalcAngle(diff);
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 0.0f, angle);
    // The offset turns with the aim: (1, 0) becomes (0, 1) for a target straight above.
    auto* fire = LendAttack<EnemyLizardManFire>(
        AssetOr(*enemyAttackMaster, IngameManagerDefs::LoadedObjects::EnemyLizardManFire),
        Context->GetCenterPosition() + turn * fireOffsetBase);
    if (!fire) return;
    fire->transform()->SetRotation(turn);
    fire->transform()->SetParent(Context->transform(), true);
    lastFire = fire;
    fire->Setup(angle, Context, *enemyAttackMaster, true, {}, {});
}

EnemyLizardManFire* EnemyZakoProcessLizardman::LastFire() const {
    EnemyLizardManFire* fire = lastFire.Get();
    // A flame gone back to its pool may already breathe for another monster.
    return fire && !fire->IsReleased() && fire->Owner() == Context ? fire : nullptr;
}

void EnemyZakoProcessLizardman::Exit() {
    // LastFire gives null for a flame that is over or has another owner, so a flame now lent to
    // another monster is not erased.
    if (EnemyLizardManFire* fire = LastFire()) fire->EraseBullet();
    lastFire = nullptr;
    EnemyZakoProcessBase::Exit();
}
