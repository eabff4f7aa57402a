/*
 * Setup stores what the trigger handler reads (row, power, attack id, owner) before it activates
 * the object, then starts LifeAsync, which requests the object's removal once its delay is over.
 * Contacts in between reach OnTriggerEnter2D, which looks up the player behind the collider and
 * passes the stored values on as damage. Awake has to run before Setup, which scales from the size
 * Awake recorded.
 */
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingExplosion.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

void EnemyAttackViciousPuddingExplosion::Awake() {
    EnemyAttackObject::Awake();
    // Setup multiplies this kept scale, not the current one, so reuse does not compound: with a
    // row scale of 2, a second use is again twice the template, not four times.
    templateScale = transform()->localScale();
}

void EnemyAttackViciousPuddingExplosion::Setup(EnemyObject* owner, int power,
                                               const KorvoMasterData::MasterEnemyAttack& masterEnemyAttack,
                                               float acitveTime) {
    BeginUse();
    SetOwner(owner);
    // Only the address is kept and it is read again at contact time, so the row must outlive the
    // use.
    master = &masterEnemyAttack;
    attackPower = power;
    EnemyManager* enemies = EnemyManager::Instance();
    // One id is drawn per use and shared by all hits of that use; without a manager it is 0.
    enemyAttackId = enemies ? enemies->GetNewEnemyAttackId() : 0;
    transform()->SetLocalScale(templateScale * masterEnemyAttack.Scale());
    gameObject()->SetActive(true);
    LifeAsync(acitveTime, UseToken()).Forget();
}

engine::Task<void> EnemyAttackViciousPuddingExplosion::LifeAsync(float seconds,
                                                                 engine::CancellationToken token) {
    co_await DelaySecondByActionDeltaTime(seconds, token);
    OnRequestDestroyObject();
}

void EnemyAttackViciousPuddingExplosion::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsReleased() || !master || !other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) return;
    const auto* collision = other.gameObject()->GetComponent<PlayerDamageCollisionObject>();
    Player* player = collision ? collision->GetPlayer() : nullptr;
    if (!player) return;
    player->Damage(Owner(), attackPower, master->NpcDamageAdjustRate(),
                   master->AutoPlayingNpcDamageAdjustRate(), DamageDefs::Player::Direct,
                   master->ElementType(), enemyAttackId, master->InGameBuffId(), std::nullopt,
                   transform()->position(), false);
}
