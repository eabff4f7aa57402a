/*
 * Chases the target in every step and, on death, borrows a poison object and sets it up with the
 * attack row that Initialize cached.
 */
#include "ingame/enemies/zako/Boomer/EnemyZakoProcessBoomer.h"

#include "ingame/enemies/attacks/shots/EnemyPoison.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"

EnemyZakoProcessRequirements EnemyZakoProcessBoomer::Requirements() {
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAsset = IngameManagerDefs::LoadedObjects::Enemy003Poison;
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::Enemy003Poison, 8}};
    return needs;
}

void EnemyZakoProcessBoomer::Initialize() {
    EnemyZakoProcessBase::Initialize();
    enemyAttackMaster = GetEnemyAttackMaster();
    // Cleared after the base initialisation, so a value set there cannot win.
    Context->WaitDeadAnim = false;
}

void EnemyZakoProcessBoomer::Update() {
    ChaseTarget();
}

void EnemyZakoProcessBoomer::OnDead() {
    // CanAttack is asked at the moment of death, not when the row was read.
    if (!enemyAttackMaster || !Context->CanAttack()) return;
    auto* poison =
        LendAttack<EnemyPoison>(AssetOr(*enemyAttackMaster, IngameManagerDefs::LoadedObjects::Enemy003Poison),
                                Context->GetCenterPosition() + engine::Vector3(0.0f, 0.5f, 0.0f));
    // When no pool could be lent, the rupture sound stays out too.
    if (!poison) return;
    poison->Setup(0.0f, Context, *enemyAttackMaster);
    PlayCommonSound(KorvoAudioDefinition::InGameCommonSoundDefs::Kind::GenericRupture);
}
