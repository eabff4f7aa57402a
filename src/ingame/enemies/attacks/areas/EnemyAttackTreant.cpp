/*
 * Sends a root creeping to a goal and raises a hand there, which hurts players through trigger
 * contacts. The root gives the hand its owner, power and row, and from then on the two run apart:
 * the root waits for its particle to die out, the hand for its animation to finish. The hand's
 * contact time is counted separately from its animation, so it can stay visible after it has
 * stopped hurting.
 */
#include "ingame/enemies/attacks/areas/EnemyAttackTreant.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"

void EnemyAttackTreantHand::Setup(EnemyObject* owner, int power,
                                  const KorvoMasterData::MasterEnemyAttack& master) {
    BeginUse();
    SetOwner(owner);
    attackPower = power;
    masterEnemyAttack = &master;
    const float rowScale = master.Scale();
    transform()->SetLocalScale(engine::Vector3(rowScale, rowScale, rowScale));
    EnemyManager* enemies = EnemyManager::Instance();
    enemyAttackId = enemies ? enemies->GetNewEnemyAttackId() : 0;
    enableCollision = true;
    timer = 0.0f;
    if (myCollider) myCollider->SetEnabled(true);
    // Update ends the hand once this state has played through, so a hand used again has to start
    // its animation from 0.
    if (animator) animator->Play(animator->GetCurrentAnimatorStateInfo(0).name, 0, 0.0f);
    // An object from the attack pools comes inactive.
    gameObject()->SetActive(true);
}

void EnemyAttackTreantHand::Update() {
    if (IsReleased() || IsPause() || !masterEnemyAttack) return;
    if (enableCollision) {
        timer += GetEnemyDT();
        // The limit itself still counts: with steps of 1 the collider is on at 10 and goes off at
        // 11.
        if (timer > hitTime) {
            enableCollision = false;
            if (myCollider) myCollider->SetEnabled(false);
        }
    }
    // A hand without an animator has nothing to wait for and ends on its first unpaused update.
    if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f)
        OnRequestDestroyObject();
}

void EnemyAttackTreantHand::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsReleased() || !enableCollision || !masterEnemyAttack ||
        !other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag))
        return;
    const auto* collision = other.gameObject()->GetComponent<PlayerDamageCollisionObject>();
    Player* player = collision ? collision->GetPlayer() : nullptr;
    if (!player) return;
    player->Damage(Owner(), attackPower, masterEnemyAttack->NpcDamageAdjustRate(),
                   masterEnemyAttack->AutoPlayingNpcDamageAdjustRate(), DamageDefs::Player::Direct,
                   masterEnemyAttack->ElementType(), enemyAttackId, masterEnemyAttack->InGameBuffId(),
                   std::nullopt, transform()->position(), false);
}

// Puts the phase back to Creep, so a root that has already raised a hand can creep again.
void EnemyAttackTreantLocus::SetExtension(engine::Vector3 target, InGameBuffDefs::Kind buff) {
    targetPosition = target;
    inGameBuffId = buff;
    phase = LocusPhase::Creep;
    if (particle) particle->Play();
}

void EnemyAttackTreantLocus::MoveProgress(float dt) {
    if (phase == LocusPhase::Raised) {
        if (!particle || !particle->IsAlive()) OnRequestDestroyObject();
        return;
    }
    if (phase != LocusPhase::Creep) return;
    const float step = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt;
    const engine::Vector3 toTarget = targetPosition - transform()->position();
    const float distance = toTarget.magnitude();
    // Exactly one step away already counts as arrival: with a step of 0.1 and 0.05 left, the hand
    // rises at the goal and the root stays where it is.
    if (distance > step) {
        // With a step of zero even a tiny distance gets here, and dividing by it would be
        // unstable.
        if (distance > 1e-5f) transform()->SetPosition(transform()->position() + toTarget / distance * step);
        return;
    }
    if (IngameManagerBase* manager = IngameManagerBase::Instance())
        if (auto* hand = manager->LendOrInstantiate<EnemyAttackTreantHand>(
                IngameManagerDefs::LoadedObjects::EnemyAttackTreantHand, targetPosition,
                engine::Quaternion::identity, nullptr)) {
            hand->transform()->SetPosition(targetPosition);
            hand->Setup(Owner(), attackPower, *Master());
        }
    if (particle) particle->Stop();
    // The phase changes even when no hand could be lent, so the raise is tried once and the root
    // still ends.
    phase = LocusPhase::Raised;
}
