/*
 * Lobs a shot that comes to rest, waits out a fuse and leaves a swamp behind. The base step
 * advances the timer, IsLanded compares it with the arc, and ExplodeAsync watches for that before
 * it counts the fuse. Fuse and touch both go through Burst, whose destroy request leads to Explode
 * by way of the callback given in Setup.
 */
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingBullet.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingFloorBomb.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"
#include "ingame/player/PlayerDamageCollisionObject.h"

void EnemyAttackViciousPuddingBullet::Awake() {
    EnemyAttackSimpleBulletBaseObject::Awake();
    arc.Bind(imageObject);
}

void EnemyAttackViciousPuddingBullet::Setup(float shotAngle, EnemyObject* context,
                                            const KorvoMasterData::MasterEnemyAttack& master, float length,
                                            float explodeSec, float scaleOfSwamp) {
    // The swamp hangs on the destroy callback rather than on Burst, so another end that runs the
    // callback leaves one too. The false keeps the row's life from ending the shot before its fuse
    // does.
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, context, master, false,
                                             [this](engine::Vector3 at) { Explode(at); }, {});
    shotExplodeSec = explodeSec;
    swampScale = scaleOfSwamp;
    arc.Begin(length, IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed));
    // Comes after arc.Begin and the fuse length, both of which the wait reads.
    ExplodeAsync(UseToken()).Forget();
}

engine::Task<void> EnemyAttackViciousPuddingBullet::ExplodeAsync(engine::CancellationToken token) {
    // The fuse counts from the landing, not from the shot. With a 40-frame flight and a 2-second
    // fuse at 60 frames a second, the burst comes about 160 frames after set-up unless a touch is
    // earlier.
    while (!IsLanded())
        co_await engine::Yield(engine::PlayerLoopTiming::Update, token);
    co_await DelaySecondByActionDeltaTime(shotExplodeSec, token);
    Burst();
}

void EnemyAttackViciousPuddingBullet::CommonUpdate() {
    // Landed, it lies still until it bursts.
    if (IsLanded()) return;
    // Skipping this step after the landing also stops the timer it advances, so IsLanded stays
    // true through the fuse.
    EnemyAttackSimpleBulletBaseObject::CommonUpdate();
}

void EnemyAttackViciousPuddingBullet::MoveProgress(float dt) {
    const float step = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt;
    transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) * step);
    arc.Raise(timer);
}

void EnemyAttackViciousPuddingBullet::Burst() {
    // The first of fuse and touch sets the flag and the later one returns here, so they cannot
    // make two swamps.
    if (alreadyEraseEnemyBullet || IsReleased()) return;
    alreadyEraseEnemyBullet = true;
    OnRequestDestroyObject();
}

void EnemyAttackViciousPuddingBullet::Explode(engine::Vector3 position) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    auto* swamp = manager ? manager->InstantiateLoadedObject<EnemyAttackViciousPuddingFloorBomb>(
                                IngameManagerDefs::LoadedObjects::EnemyAttackViciousPuddingBulletFloorBomb,
                                position, engine::Quaternion::identity, nullptr)
                          : nullptr;
    // The swamp receives the power the shot already holds, including one set through
    // SetAttackPower.
    if (swamp && Master()) swamp->Setup(0.0f, Owner(), *Master(), attackPower, swampScale);
    // Plays even when no swamp could be made.
    EnemyZakoProcessBase::PlayEnemySound(
        KorvoAudioDefinition::InGameEnemySoundDefs::Kind::ViciousPuddingPoisonBulletExplosion);
}

void EnemyAttackViciousPuddingBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    // An entry never bursts the bomb, since it may happen in flight. The stay handler repeats, so
    // it also catches a player who was already in touch when the bomb landed.
    if (other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) return;
    EnemyAttackSimpleBulletBaseObject::OnTriggerEnter2D(other);
}

void EnemyAttackViciousPuddingBullet::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) {
        // In flight the contact is dropped and kept from the base, which would deal shot damage.
        if (IsLanded()) Burst();
        return;
    }
    EnemyAttackSimpleBulletBaseObject::OnTriggerStay2D(other);
}
