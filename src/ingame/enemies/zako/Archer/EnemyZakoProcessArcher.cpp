/*
 * Shoots an arrow at the chased target whenever a count-up timer reaches the row's repeat time.
 * Enter reads the row and presets the timer once; Update finds the target, advances the timer,
 * fires and turns the sprite. Without a target or a row Update returns first, so the timer stands
 * still meanwhile.
 */
#include "ingame/enemies/zako/Archer/EnemyZakoProcessArcher.h"

#include <limits>

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/shots/EnemyArrow.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessArcher::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAsset = IngameManagerDefs::LoadedObjects::EnemyArrow;
    needs.attackFields = {
        {"versatile_value1", &Attack::versatile_value1, 0, std::numeric_limits<int>::max()}};
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyArrow, 16}};
    return needs;
}

void EnemyZakoProcessArcher::Enter() {
    if (!IsFirstEntry()) return;
    enemyAttackMaster = GetEnemyAttackMaster();
    if (enemyAttackMaster) repeatTime = enemyAttackMaster->VersatileRate1() * 60.0f;
    arrowTimer = FirstArrowTimer;
}

void EnemyZakoProcessArcher::Update() {
    const PlayerAndDiff chased = ChaseTarget();
    if (!chased.player || !enemyAttackMaster) return;
    arrowTimer += Context->GetEnemyDT();
    // The rate is read on each pass, so a buff acts on a wait already running: a repeatTime of 120
    // with a rate of 0.5 fires at 60.
    if (arrowTimer >= repeatTime * Context->BuffProcesser().GetCalcParams().ReduceCTRate) {
        // Reset before CanAttack is asked, so a shot that is not allowed is skipped and the full
        // wait starts over.
        arrowTimer = 0.0f;
        if (Context->CanAttack())
            if (auto* arrow = LendAttack<EnemyArrow>(
                    AssetOr(*enemyAttackMaster, IngameManagerDefs::LoadedObjects::EnemyArrow),
                    Context->GetCenterPosition()))
                arrow->Setup(MathMisc::CalcAngle(chased.diff), Context, *enemyAttackMaster, true, {}, {});
    }
    Context->UpdateFlipByDirection(chased.diff);
}
