// EnemyObject: which reaction a hit causes.
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using EnemyType = DamageDefs::Enemy;

}  // namespace

bool EnemyObject::IsPossibleKnockbackByDamageType(EnemyType type) {
    return type != EnemyType::BlowUpByBomb && type != EnemyType::Flames;
}

void EnemyObject::SetDamageActionState(int playerId, int attackInstanceUid, EnemyType damageType,
                                       KnockbackType knockbackType, std::optional<engine::Vector3> damageCauserPosition,
                                       float damageAngle, float hitStopFrame) {
    (void)attackInstanceUid;
    (void)damageCauserPosition;
    (void)hitStopFrame;
    const EnemyManager* manager = EnemyManager::Instance();
    const KorvoMasterData::MasterEnemyDamageType* row = manager ? manager->GetEnemyDamageType(damageType) : nullptr;
    const EnemyType reference =
        row && row->ReferenceDamageType() != EnemyType::None ? row->ReferenceDamageType() : damageType;
    if (reference == EnemyType::Flames && enemyData && enemyData->EnableBurnByTorch() && !nowBurning) Burn(playerId);
    if (isDead) return;
    if (knockbackType != KnockbackType::None &&
        (reference == EnemyType::None || reference == EnemyType::Direct || reference == EnemyType::Shot ||
         reference == EnemyType::Flames))
        StartKnockback(knockbackType, damageAngle);
}
