/*
 * Runs one timed shock wave: Setup arms the collider and the clock, Update moves the phase from
 * Hitting to Fading to None, and trigger entries deal damage only while Hitting. The phase is the
 * shared state that decides whether time passes and whether a contact counts.
 */
#include "ingame/enemies/attacks/areas/EnemyAttackBossSpecialShockWave.h"

#include "engine/object/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"

void EnemyAttackBossSpecialShockWave::Setup(EnemyObject* owner, int power, float npcRate,
                                            float autoPlayingRate) {
    BeginUse();
    SetOwner(owner);
    attackPower = power;
    npcDamageAdjustRate = npcRate;
    autoPlayingNpcDamageAdjustRate = autoPlayingRate;
    EnemyManager* enemies = EnemyManager::Instance();
    // One id is drawn per use, so all hits of this wave carry the same one.
    enemyAttackId = enemies ? enemies->GetNewEnemyAttackId() : 0;
    timer = 0.0f;
    phase = Phase::Hitting;
    if (myCollider) myCollider->SetEnabled(true);
    // An object from the attack pools comes inactive.
    gameObject()->SetActive(true);
}

void EnemyAttackBossSpecialShockWave::Update() {
    if (IsReleased() || IsPause() || phase == Phase::None) return;
    timer += GetActionDT();
    if (phase == Phase::Hitting && timer > HitFrames) {
        if (myCollider) myCollider->SetEnabled(false);
        phase = Phase::Fading;
    }
    // Not an else branch, so one long step can pass both limits: from 25 with a step of 70 the
    // timer reaches 95, the collider goes off and the wave ends in the same update.
    if (phase == Phase::Fading && timer > LifeFrames) {
        // Set before the request, so a later Update returns at its first line.
        phase = Phase::None;
        OnRequestDestroyObject();
    }
}

void EnemyAttackBossSpecialShockWave::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsReleased() || phase != Phase::Hitting ||
        !other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag))
        return;
    const auto* collision = other.gameObject()->GetComponent<PlayerDamageCollisionObject>();
    Player* player = collision ? collision->GetPlayer() : nullptr;
    EnemyObject* owner = Owner();
    // The owner is required because the hit takes its element from it.
    if (!player || !owner) return;
    player->Damage(owner, attackPower, npcDamageAdjustRate, autoPlayingNpcDamageAdjustRate,
                   DamageDefs::Player::Direct, owner->ElementType(), enemyAttackId,
                   InGameBuffDefs::Kind::None, std::nullopt, transform()->position(), false);
}
