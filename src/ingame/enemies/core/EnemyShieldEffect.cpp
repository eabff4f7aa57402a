/*
 * Drives an enemy's shield picture through its phases. Setup only stores ids, and the enemy is
 * looked up through the current map whenever it is needed, so no pointer to it is kept between
 * frames. Start subscribes to the shield's status, whose changes play the hit motion or mark the
 * break; LateUpdate moves the picture, notices expiry or death, fires the closing trigger and
 * destroys the object once that motion is over. Setup has to come before Start, which needs the
 * ids to find the enemy.
 */
#include "ingame/enemies/core/EnemyShieldEffect.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/ICanvasLookup.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/enemies/core/marks/EnemyShieldBreakUI.h"

namespace {

using ShieldStatus = EnemyObject::ShieldState::ShieldStatus;

// The current map when it is the one of `mapId`, else null.
IEnemySpawnerMapHost* MapOf(const ManagerHolder* holder, int mapId) {
    const IEnemyMapDirectory* maps =
        holder ? holder->GetAs<IEnemyMapDirectory>(ManagerId::MapManager) : nullptr;
    // A null host stays null through the cast, and a host without the spawner interface counts as
    // no map.
    auto* map = maps ? dynamic_cast<IEnemySpawnerMapHost*>(maps->GetCurrentEnemyMapHost()) : nullptr;
    return map && map->GetMapId() == mapId ? map : nullptr;
}

}  // namespace

void EnemyShieldEffect::Setup(int map, std::uint16_t enemy, int spawner) {
    mapId = map;
    enemyId = enemy;
    spawnerId = spawner;
    currentPhase = Phase::None;
}

EnemyObject* EnemyShieldEffect::FindEnemy() const {
    IEnemySpawnerMapHost* map = MapOf(GetManagerHolder(), mapId);
    return map ? map->GetEnemyObjectById(spawnerId, enemyId) : nullptr;
}

void EnemyShieldEffect::Start() {
    ActionObject::Start();
    EnemyObject* enemy = FindEnemy();
    EnemyObject::ShieldState* shield = enemy ? enemy->GetShieldState() : nullptr;
    // Without an enemy or shield the phase stays None, and LateUpdate then only watches for a
    // change of map.
    if (!shield) return;
    shieldStatus = shield->Status().Subscribe(
        [this](ShieldStatus status) { OnShieldStatusChanged(static_cast<int>(status)); });
    currentPhase = Phase::Active;
    SetTrigger("boot");
    transform()->SetPosition(enemy->GetCenterPosition());
}

void EnemyShieldEffect::OnShieldStatusChanged(int status) {
    // A break is only marked here; the next LateUpdate shows the notice and starts the motion.
    // Expiry is not handled here because the Active phase polls for it.
    if (status == static_cast<int>(ShieldStatus::Broken)) {
        currentPhase = Phase::Broken;
    } else if (status == static_cast<int>(ShieldStatus::Damage)) {
        SetTrigger("hit");
    }
}

void EnemyShieldEffect::SetTrigger(const char* trigger) {
    if (engine::SpriteAnimator* animation = animator.Get()) animation->SetTrigger(trigger);
}

bool EnemyShieldEffect::FinishAnimationEnded() const {
    const engine::SpriteAnimator* animation = animator.Get();
    // With no animator there is no motion to wait for, so the object can go at once.
    if (!animation) return true;
    const engine::AnimatorStateInfo state = animation->GetCurrentAnimatorStateInfo(0);
    // The name is compared as well because, just after the trigger, the animator can still be in
    // its previous state, which may itself have run past 1.
    return state.IsName(finishAnimationStateName) && state.normalizedTime >= 1.0f;
}

void EnemyShieldEffect::LateUpdate() {
    // Tested before the enemy, since a null enemy alone would not tell a changed map, which ends
    // the picture at once, from a lost enemy, which still gets the delete motion.
    if (!MapOf(GetManagerHolder(), mapId)) {
        engine::Destroy(gameObject());
        return;
    }
    EnemyObject* enemy = FindEnemy();
    // A dead enemy is treated as gone: the Active phase then finds no shield and expires, and a
    // break shows no notice.
    if (enemy && enemy->isDead) enemy = nullptr;
    if (enemy && currentPhase != Phase::None && currentPhase != Phase::End)
        transform()->SetPosition(enemy->IsDownedVisualByBurst ? enemy->BodyBoneWorldPosition()
                                                              : enemy->GetCenterPosition());
    switch (currentPhase) {
        case Phase::Active: {
            const EnemyObject::ShieldState* shield = enemy ? enemy->GetShieldState() : nullptr;
            // The delete motion starts on the next LateUpdate, when the Expire case runs.
            if (!shield || shield->CurrentStatus() == ShieldStatus::Expire) currentPhase = Phase::Expire;
            break;
        }
        case Phase::Broken:
            if (enemy && !enemy->IsMapBossKind()) GenerateShieldBreakEffect(*enemy);
            SetTrigger("end");
            finishAnimationStateName = EndStateName;
            // Leaving Broken in the same step makes the notice and the trigger happen once.
            currentPhase = Phase::End;
            break;
        case Phase::Expire:
            SetTrigger("delete");
            finishAnimationStateName = DeleteStateName;
            currentPhase = Phase::End;
            break;
        case Phase::End:
            if (finishAnimationStateName.empty()) finishAnimationStateName = DeleteStateName;
            if (FinishAnimationEnded()) engine::Destroy(gameObject());
            break;
        case Phase::None:
            break;
    }
}

void EnemyShieldEffect::GenerateShieldBreakEffect(EnemyObject& enemy) {
    using Loaded = IngameManagerDefs::LoadedObjects;
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!catalogue || !catalogue->IsLoaded(Loaded::EnemyShieldBreakUI)) return;
    // Without this canvas the notice is still made, only with no parent.
    engine::Canvas* notice = FindCanvas(::ManagerHolder(), CanvasManagerDefs::Kind::GameNotice);
    auto* ui = catalogue->InstantiateLoadedObject<EnemyShieldBreakUI>(
        Loaded::EnemyShieldBreakUI, enemy.GetCenterPosition(), engine::Quaternion::identity,
        notice ? notice->transform() : nullptr);
    if (ui) ui->Setup(enemy);
}
