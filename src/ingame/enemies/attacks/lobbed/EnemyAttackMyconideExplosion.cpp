/*
 * Runs a short damage area from set-up to its own removal. Setup stores the hit values and
 * switches the object on, Ignite opens the collider and starts LifeAsync, and OnTriggerStay2D
 * deals damage until LifeAsync closes the collider again. The collider's enabled state is thus the
 * link between the timed life and the contacts.
 */
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideExplosion.h"

#include "engine/object/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"

void EnemyAttackMyconideExplosion::Setup(EnemyObject* owner, int power, float npcRate,
                                         float autoPlayingNpcRate, InGameBuffDefs::Kind buff,
                                         ElementDefs::Type element) {
    BeginUse();
    SetOwner(owner);
    attackPower = power;
    npcDamageAdjustRate = npcRate;
    autoPlayingNpcDamageAdjustRate = autoPlayingNpcRate;
    inGameBuffId = buff;
    elementType = element;
    // An object from the attack pools comes inactive; one lent again starts again here.
    gameObject()->SetActive(true);
    // Before Start has run, ignition is left to it; igniting here as well would start two lives
    // for one blast.
    if (HasStarted()) Ignite();
}

void EnemyAttackMyconideExplosion::Start() {
    EnemyAttackObject::Start();
    Ignite();
}

void EnemyAttackMyconideExplosion::Ignite() {
    EnemyManager* enemies = EnemyManager::Instance();
    // Taken once per ignition and sent with every hit, so the repeated contacts of one blast share
    // an id.
    enemyAttackId = enemies ? enemies->GetNewEnemyAttackId() : 0;
    if (effectCollider) effectCollider->SetEnabled(true);
    LifeAsync(UseToken()).Forget();
}

engine::Task<void> EnemyAttackMyconideExplosion::LifeAsync(engine::CancellationToken token) {
    co_await DelayFrameByActionDeltaTime(ColliderFrame, token);
    if (effectCollider) effectCollider->SetEnabled(false);
    // Without a particle system there is nothing to wait for, and the blast ends as soon as its
    // collider is off.
    while (particle && particle->IsAlive())
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    OnRequestDestroyObject();
}

void EnemyAttackMyconideExplosion::OnTriggerStay2D(engine::Collider2D& other) {
    if (IsReleased() || !other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) return;
    // Drops contacts reported once the damage time is over.
    if (effectCollider && !effectCollider->enabled()) return;
    const auto* collision = other.gameObject()->GetComponent<PlayerDamageCollisionObject>();
    Player* player = collision ? collision->GetPlayer() : nullptr;
    if (!player) return;
    player->Damage(Owner(), attackPower, npcDamageAdjustRate, autoPlayingNpcDamageAdjustRate, DamageType(),
                   elementType, enemyAttackId, inGameBuffId, std::nullopt, transform()->position(), false);
}
