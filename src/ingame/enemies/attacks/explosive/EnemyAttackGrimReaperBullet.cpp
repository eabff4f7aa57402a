/*
 * Steers a bullet at one player and replaces it with a blast on contact or at the end of its life.
 * Setup stores the row, power, buff and blast scale, which the bullet only carries until
 * CreateExplosion hands them on. Update and OnTriggerStay2D both lead there, and the released
 * check lets only the first of them make a blast.
 */
#include "ingame/enemies/attacks/explosive/EnemyAttackGrimReaperBullet.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

void EnemyAttackGrimReaperExplosion::Setup(EnemyObject* owner, int power,
                                           const KorvoMasterData::MasterEnemyAttack& master,
                                           InGameBuffDefs::Kind buff) {
    // The power comes from the caller, while the damage rates and the element are read from the
    // row.
    EnemyAttackMyconideExplosion::Setup(owner, power, master.NpcDamageAdjustRate(),
                                        master.AutoPlayingNpcDamageAdjustRate(), buff, master.ElementType());
}

void EnemyAttackGrimReaperBullet::Setup(EnemyObject* owner, Player* target,
                                        const KorvoMasterData::MasterEnemyAttack& master, int power,
                                        float blastScale) {
    BeginUse();
    SetOwner(owner);
    // Held as a reference that is looked up at each update, since the player may go during the
    // flight.
    playerObject = target;
    enemyAttackMaster = &master;
    attackPower = power;
    explosionScale = blastScale;
    lifeTime = master.LifeFrame();
    bulletSpeed = master.Speed();
    inGameBuffId = master.InGameBuffId();
    timer = 0.0f;
    // Undoes any scale left from an earlier use.
    transform()->SetLocalScale(engine::Vector3::one);
    // An object from the attack pools comes inactive.
    gameObject()->SetActive(true);
}

void EnemyAttackGrimReaperBullet::Update() {
    // The row stays null until Setup has run, so an object not yet set up does nothing.
    if (IsReleased() || IsPause() || !enemyAttackMaster) return;
    const float dt = GetEnemyDT();
    timer += dt;
    const Player* target = playerObject.Get();
    // Without its player the bullet neither moves nor reaches the life check below, though the
    // timer has already advanced; a contact can still set it off.
    if (!target) return;
    const engine::Vector3 diff = target->GetCenterPosition() - transform()->position();
    const float length = diff.magnitude();
    // At the player's very centre there is no direction to take, and dividing by a length near
    // zero would spoil the position.
    const engine::Vector3 direction = length >= 1e-5f ? diff / length : engine::Vector3();
    transform()->SetPosition(transform()->position() +
                             direction * (IngameUtility::GetFrameTimeSpeedByUnitPerSec(bulletSpeed) * dt));
    if (timer >= lifeTime) CreateExplosion();
}

void EnemyAttackGrimReaperBullet::OnTriggerStay2D(engine::Collider2D& other) {
    // A staying contact is reported again and again, so a bullet already released must ignore it,
    // or the sound would repeat.
    if (IsReleased() || !enemyAttackMaster ||
        !other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag))
        return;
    EnemyZakoProcessBase::PlayEnemySound(
        KorvoAudioDefinition::InGameEnemySoundDefs::Kind::GrimReaperBulletExplosion);
    CreateExplosion();
}

void EnemyAttackGrimReaperBullet::CreateExplosion() {
    // Guards this public method itself, whoever calls it: one bullet, one blast.
    if (IsReleased()) return;
    if (IngameManagerBase* manager = IngameManagerBase::Instance())
        if (auto* blast = manager->InstantiateLoadedObject<EnemyAttackGrimReaperExplosion>(
                IngameManagerDefs::LoadedObjects::EnemyAttackGrimReaperExplosion, engine::Vector3::zero,
                engine::Quaternion::identity, nullptr)) {
            blast->transform()->SetPosition(transform()->position());
            // Multiplies the blast's own scale rather than replacing it: 2 with an explosionScale
            // of 1.5 gives 3.
            blast->transform()->SetLocalScale(blast->transform()->localScale() * explosionScale);
            blast->Setup(Owner(), attackPower, *enemyAttackMaster, inGameBuffId);
        }
    // Outside the checks above, so the bullet ends even when no blast could be made.
    OnRequestDestroyObject();
}
