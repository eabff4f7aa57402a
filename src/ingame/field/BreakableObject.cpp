/*
 * Carries a breakable from registration through activation and rolling to a single break. Setup
 * and SetupDropItem only store the spawner's values, and Activate has to follow Setup because it
 * reads the move type, target and scale. FixedUpdate, a wall collision and BreakObject all lead to
 * Break, which isBroken_ lets through once. The map is looked up afresh when needed, so an object
 * whose map is no longer current is destroyed without drop or record.
 */
#include "ingame/field/BreakableObject.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/MathMisc.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/BreakableObjectSpawnProcesser.h"
#include "ingame/field/DropItemObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"

namespace {

void PlayBreakableSound(KorvoAudioDefinition::InGameCommonSound::Kind kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->PlayInGameCommonSound(kind);
}

}  // namespace

void BreakableObject::Awake() {
    EnemyActionObject::Awake();
    // Looked up only when the template left the reference unset, so an assigned one wins.
    if (!myCollider) myCollider = gameObject()->GetComponent<engine::Collider2D>();
    if (!myRigidbody) myRigidbody = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!modelObject) modelObject = gameObject();
    if (BreakableObjectManager* manager = BreakableObjectManager::Instance())
        objectUUID_ = manager->AddBreakableObject(*this);
}

void BreakableObject::OnDestroy() {
    // Break has already taken a broken object out of the registry, and id 0 means it never got a
    // place there.
    if (!isBroken_ && objectUUID_ != 0)
        if (BreakableObjectManager* manager = BreakableObjectManager::Instance())
            manager->RemoveBreakableObject(objectUUID_);
    EnemyActionObject::OnDestroy();
}

void BreakableObject::Setup(MoveType type, engine::Vector3 targetPoint, int map, int spawner, int breakableId,
                            float objectScale, BreakableObjectKind kind,
                            BreakableObjectSpawnProcesser* processer) {
    moveType = type;
    target = targetPoint;
    // A nonzero map id is what IsSetUp tests, so this value turns on the fixed-step work and the
    // full break.
    mapId = map;
    spawnerId = spawner;
    breakableObjectId = breakableId;
    scale = objectScale;
    breakableObjectKind = kind;
    breakableObjectSpawnProcesser = processer;
}

void BreakableObject::SetupDropItem(int lotteryRowId, int mapDropItemId) {
    // A lottery row id of 0 means no drop; Break tests for it.
    hitDropItemLotteryId = lotteryRowId;
    dropItemId = mapDropItemId;
}

void BreakableObject::Activate() {
    gameObject()->SetActive(true);
    engine::Transform* own = transform();
    if (moveType == MoveType::Fixed) {
        own->SetLocalEulerAngles(engine::Vector3(kFixedTilt, 0.0f, 0.0f));
    } else if (moveType == MoveType::Movable) {
        // The target is map-local, so the object's local position is the one to measure from; a
        // world position would skew the heading by the map's offset.
        angle = MathMisc::CalcAngle(own->localPosition(), target);
        own->SetLocalEulerAngles(engine::Vector3(kMovableTilt, 0.0f, angle));
    }
    own->SetLocalScale(engine::Vector3(scale, scale, scale));
    isBroken_ = false;
    // A standing one must not be pushed or turned by contacts. A movable one keeps the constraints
    // it came with.
    if (engine::Rigidbody2D* body = myRigidbody.Get(); body && moveType != MoveType::Movable)
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    PlayBreakableSound(KorvoAudioDefinition::InGameCommonSound::Kind::BreakableObject_Appear);
}

// Null when there is no manager, no current map, or a different map is current. Callers treat all
// three as having left the map.
MapObject* BreakableObject::OwnMap() const {
    const MapManager* manager = MapManager::Instance();
    MapObject* current = manager ? manager->GetCurrentMapObject() : nullptr;
    return current && current->GetMapId() == mapId ? current : nullptr;
}

void BreakableObject::FixedUpdate() {
    if (!IsSetUp() || isBroken_) return;
    MapObject* map = OwnMap();
    if (!map) {
        engine::Destroy(gameObject());
        return;
    }
    // A break on another device is polled from the map's status, so it takes effect at the next
    // fixed step, before any rolling.
    if (map->GetBreakableObjectStatusOtherPlayer(spawnerId, breakableObjectId) ==
        MapObject::BreakableObjectStatus::Broken) {
        Break(BreakCause::OtherDevice, 0);
        return;
    }
    if (moveType != MoveType::Movable) return;
    // The flag is set before the kind is looked up, so a kind without a rolling sound is not
    // looked up again at every step.
    if (!isAlreadyPlayRollingSE) {
        isAlreadyPlayRollingSE = true;
        if (const auto sound = BreakableObjectParts::BreakableObjectKindOf(breakableObjectKind).rollingSound)
            PlayBreakableSound(*sound);
    }
    const float dt = GetEnemyDT();
    engine::Transform* own = transform();
    // The rotation turns a step along x into the heading: at 90 degrees with dt 2 the object moves
    // 0.05 along y.
    own->SetPosition(own->position() + engine::Quaternion::Euler(0.0f, 0.0f, angle) *
                                           engine::Vector3(dt * kRollingSpeed, 0.0f, 0.0f));
    // Only a separate model spins, by -4 degrees for dt 2. Spinning the object itself would
    // disturb the tilt and heading set in Activate.
    if (engine::GameObject* model = modelObject.Get(); model && model != gameObject())
        model->transform()->SetLocalRotation(model->transform()->localRotation() *
                                             engine::Quaternion::Euler(0.0f, dt * kModelSpin, 0.0f));
}

void BreakableObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // This also works for an object without Setup, since Break tests for that itself.
    if (collision.collider && collision.collider->CompareTag("Wall")) Break(BreakCause::Wall, 0);
}

void BreakableObject::BreakObject(int playerId) {
    Break(BreakCause::Attack, playerId);
}

void BreakableObject::Break(BreakCause cause, int playerId) {
    if (isBroken_) return;
    // Switched off first, so that an object without Setup, which is not destroyed here, stops
    // colliding as well.
    if (engine::Collider2D* collider = myCollider.Get()) collider->SetEnabled(false);
    const BreakableObjectParts::KindRow kind =
        BreakableObjectParts::BreakableObjectKindOf(breakableObjectKind);
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    // The effect comes before the map check, so it still shows when the map has been left and the
    // rest is skipped.
    if (IsSetUp() && catalogue) {
        engine::GameObject* effect = catalogue->LendOrInstantiate(kind.breakEffect, transform()->position(),
                                                                  engine::Quaternion::identity, nullptr);
        effect->transform()->SetLocalScale(transform()->localScale());
    }
    // Set before the calls that follow, so a Break reached from one of them returns at once and
    // OnDestroy does not remove the id again.
    isBroken_ = true;
    BreakableObjectManager* manager = BreakableObjectManager::Instance();
    if (manager) manager->RemoveBreakableObject(objectUUID_);
    if (!IsSetUp()) return;
    MapObject* map = OwnMap();
    if (!map) {
        engine::Destroy(gameObject());
        return;
    }
    // Both drop fields stay 0 until an item has really been made, so observers are not told of a
    // drop that does not exist.
    BrokenRecord record{mapId, spawnerId, breakableObjectId, breakableObjectKind, moveType, cause, playerId,
                        0,     0};
    if (hitDropItemLotteryId != 0 && catalogue) {
        auto* item = catalogue->LendOrInstantiate<DropItemObject>(
            IngameManagerDefs::LoadedObjects::DropItemObject, map->GetPosition(),
            engine::Quaternion::identity, map->transform());
        if (item) {
            // The item is a child of the map, so the breakable's local x and y place it there,
            // with z flattened to 0.
            const engine::Vector3 local = transform()->localPosition();
            item->transform()->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
            item->Setup(mapId, hitDropItemLotteryId, dropItemId);
            if (BreakableObjectSpawnProcesser* spawner = breakableObjectSpawnProcesser.Get())
                spawner->AddPendindDropItemObject(item->gameObject());
            record.dropItemId = dropItemId;
            record.dropItemLotteryRowId = hitDropItemLotteryId;
        }
    }
    if (kind.breakSound) PlayBreakableSound(*kind.breakSound);
    // The map's status is written before observers are told, so one that asks the map already
    // finds it broken. The map's destroy call stays last because the steps before it still read
    // this object.
    map->RegisterBreakableObjectStatus(spawnerId, breakableObjectId,
                                       MapObject::BreakableObjectStatus::Broken);
    if (manager) manager->NotifyBroken(record);
    map->DestoryBreakableObject(spawnerId, breakableObjectId);
}

engine::Vector3 BreakableObject::GetWorldPosition() const {
    return transform()->position();
}

engine::Vector3 BreakableObject::GetLocalPosition() const {
    return transform()->localPosition();
}

// The sign is dropped, so an object mirrored with x scale -1.5 reports 1.5.
float BreakableObject::GetObjectScale() const {
    const float x = transform()->localScale().x;
    return x < 0.0f ? -x : x;
}

void BreakableObject::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}
