/*
 * Adds two things to the straight bullet's row set-up: the arrow's facing, and a lent launch
 * effect placed at its start. The effect is not kept, so nothing here moves it along with the
 * arrow.
 */
#include "ingame/enemies/attacks/straight/EnemyAttackMArcherArrow.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/core/EnemyLending.h"

void EnemyAttackMArcherArrow::Setup(float shotAngle, EnemyObject* owner,
                                    const KorvoMasterData::MasterEnemyAttack& master, bool lifeTimeAutoUpdate,
                                    PositionCallback onDestroyCallback, PositionCallback onHitWallCallback) {
    EnemyAttackStraightBullet::Setup(shotAngle, owner, master, lifeTimeAutoUpdate,
                                     std::move(onDestroyCallback), std::move(onHitWallCallback));
    // MoveProgress sets this same rotation, but only once the arrow moves; the effect below copies
    // it now. A shot angle of 30 gives 210.
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, shotAngle + FacingOffset()));
    engine::GameObject* effect =
        EnemyLending::Lend(IngameManagerDefs::LoadedObjects::EnemyAttackMArcherArrowEffect);
    if (!effect) return;
    effect->transform()->SetPosition(transform()->position());
    effect->transform()->SetRotation(transform()->rotation());
}
