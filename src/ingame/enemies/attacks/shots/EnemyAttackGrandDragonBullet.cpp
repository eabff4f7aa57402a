/*
 * Runs a fireball that keeps its own timer, movement and hit handling. Setup copies the values it
 * needs from the row and keeps a pointer to the row for the rest; Update moves and ages the shot,
 * and OnTriggerEnter2D deals the damage. Both handlers stay idle until a row is set and after
 * release, and both end the shot through OnRequestDestroyObject.
 */
#include "ingame/enemies/attacks/shots/EnemyAttackGrandDragonBullet.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

void EnemyAttackGrandDragonBullet::Setup(EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master,
                                         int power, float angle) {
    BeginUse();
    SetOwner(owner);
    // Only the address is kept and the hit reads the row through it, so the row must outlive the
    // shot.
    enemyAttackMaster = &master;
    attackPower = power;
    shotAngle = angle;
    speed = master.Speed();
    activeTime = master.LifeFrame();
    inGameBuffId = master.InGameBuffId();
    timer = 0.0f;
    EnemyManager* enemies = EnemyManager::Instance();
    // Each shot takes an id of its own, so the balls of one volley reach the player's damage call
    // under different ids. Without a manager the id is 0.
    enemyAttackId = enemies ? enemies->GetNewEnemyAttackId() : 0;
    transform()->SetLocalScale(engine::Vector3::one);
    // An object from the attack pools comes inactive.
    gameObject()->SetActive(true);
}

void EnemyAttackGrandDragonBullet::Update() {
    if (IsReleased() || !enemyAttackMaster) return;
    // With dt 0 neither the timer nor the position changes.
    const float dt = GetEnemyDT();
    timer += dt;
    transform()->SetPosition(transform()->position() +
                             MathMisc::AngleToDirection(shotAngle) *
                                 (IngameUtility::GetFrameTimeSpeedByUnitPerSec(speed) * dt));
    // Strict and after the move: with a life of 60 and dt 1 the shot still travels on update 61
    // and then ends.
    if (timer > activeTime) OnRequestDestroyObject();
}

void EnemyAttackGrandDragonBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    // Once the first contact has released the shot, further contacts are ignored and cannot hurt a
    // second time.
    if (IsReleased() || !enemyAttackMaster) return;
    // The other enemy shots (the balls of its own volley among them) share its layer and pass.
    if (other.gameObject()->layer() == gameObject()->layer()) return;
    if (other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) {
        const auto* collision = other.gameObject()->GetComponent<PlayerDamageCollisionObject>();
        // A tagged object without the component, or one that gives no player, takes no damage, but
        // the shot still ends below.
        if (Player* player = collision ? collision->GetPlayer() : nullptr)
            player->Damage(Owner(), attackPower, enemyAttackMaster->NpcDamageAdjustRate(),
                           enemyAttackMaster->AutoPlayingNpcDamageAdjustRate(), DamageDefs::Player::Shot,
                           enemyAttackMaster->ElementType(), enemyAttackId, inGameBuffId, std::nullopt,
                           transform()->position(), false);
    }
    // Outside the tag check, so a contact that hurts nobody, such as scenery on another layer,
    // ends the shot too.
    OnRequestDestroyObject();
}
