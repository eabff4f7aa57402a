/*
 * Runs a cut through phases kept in one integer: 1 hits, 2 only shows the picture, 0 is idle.
 * Setup starts phase 1 with a zero timer and a new attack id, and Update moves the phases on by
 * enemy time. Contacts of the child colliders come in through OnChildTriggerStay2D, which deals
 * damage in phase 1 only.
 */
#include "ingame/enemies/attacks/slashes/EnemyAttackSteeltitanSlash.h"

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

void EnemyAttackSteeltitanSlash::Setup(EnemyObject* owner, int power,
                                       const KorvoMasterData::MasterEnemyAttack& master) {
    BeginUse();
    SetOwner(owner);
    attackPower = power;
    // Only the address is kept, so the row must outlive the use.
    masterEnemyAttack = &master;
    timer = 0.0f;
    phase = 1;
    EnemyManager* enemies = EnemyManager::Instance();
    // One id serves the whole use, so repeated contacts and different boxes report the same
    // attack; without a manager it is 0.
    enemyAttackId = enemies ? enemies->GetNewEnemyAttackId() : 0;
    SetCollidersEnabled(true);
    gameObject()->SetActive(true);
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGameEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::SteeltitanSlash);
}

void EnemyAttackSteeltitanSlash::SetCollidersEnabled(bool enabled) {
    for (engine::BoxCollider2D* collider : boxColliders)
        if (collider) collider->SetEnabled(enabled);
}

void EnemyAttackSteeltitanSlash::Update() {
    if (IsReleased() || IsPause() || phase == 0) return;
    timer += GetEnemyDT();
    // The limit itself still hits: in steps of 1 the colliders are on at 4 and go off at 5.
    if (phase == 1 && timer > HitFrames) {
        SetCollidersEnabled(false);
        phase = 2;
    }
    // Not an else branch, so one long step past both limits turns the colliders off and ends the
    // cut in the same update.
    if (phase == 2 && timer > LifeFrames) {
        // Idle comes before the request, so a later update returns early and does not ask again.
        phase = 0;
        OnRequestDestroyObject();
    }
}

void EnemyAttackSteeltitanSlash::OnChildTriggerStay2D(engine::Collider2D& other) {
    if (IsReleased() || phase != 1 || !masterEnemyAttack ||
        !other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag))
        return;
    const auto* collision = other.gameObject()->GetComponent<PlayerDamageCollisionObject>();
    Player* player = collision ? collision->GetPlayer() : nullptr;
    if (!player) return;
    player->Damage(Owner(), attackPower, masterEnemyAttack->NpcDamageAdjustRate(),
                   masterEnemyAttack->AutoPlayingNpcDamageAdjustRate(), DamageDefs::Player::Direct,
                   masterEnemyAttack->ElementType(), enemyAttackId, masterEnemyAttack->InGameBuffId(),
                   std::nullopt, Position(), false);
}
