/*
 * Runs an experience piece from Setup to release as a small state machine stepped in FixedUpdate.
 * A trigger contact only records an owner; the next waiting step turns that into flight, and
 * MoveProgress steers the body until Collect pays out and releases. Phase None marks a piece that
 * holds no registration, and ReleaseObject and OnDestroy test it so that the registry entry and
 * map count are given back once. The timer serves both waiting and flying, so each phase must
 * start it from zero.
 */
#include "ingame/field/ExpObject.h"

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerItemPicker.h"
#include "ingame/player/PlayerManager.h"

namespace {
// Used only when there is no player manager to supply the lifetime.
constexpr float kDefaultLifeTimeFrame = 1800.0f;
}

void ExpObject::Setup(MapObject* map, int exp, float scale,
                      IngameManagerDefs::LoadedObjects loadedObjectsKind) {
    mapObj = map;
    Exp = exp;
    myLoadedObjectsKind = loadedObjectsKind;
    onlyAvailableToHost = false;
    // Paired with the count down in Unregister; a piece set up without a map does neither.
    if (map) map->CountUpExpObject();
    extMagnetActivated = false;
    ownerPlayerId = 0;
    timer = 0.0f;
    speed = StartSpeed;
    elapsedFrame = 0.0f;
    phase = Phase::Wait;
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    IDropItemRegistry* registry = Registry();
    // An id of 0 stands for not registered, and Unregister then skips the removal.
    dropItemUUID = registry ? registry->AddDropItemObject(IDropItemRegistry::Kind::ExpItem, *this) : 0;
    magnetSubscription_.Dispose();
    if (PlayerManager* players = Players())
        magnetSubscription_ = players->ExpMagnetActivate().SubscribeWithCurrent([this](bool active) {
            // Latches: the magnet going off again does not clear the flag, only the next Setup
            // does. The callback captures this, which is why Unregister disposes the subscription.
            if (active && gameObject()->activeSelf()) extMagnetActivated = true;
        });
}

void ExpObject::GoToMove() {
    // Without this reset, a piece that had waited 1000 frame units would exceed MaxMoveFrame on
    // its first flight step and be collected at once.
    timer = 0.0f;
    phase = Phase::Move;
}

void ExpObject::ReleaseObject() {
    // Makes a second call do nothing, so a piece cannot enter its pool twice.
    if (phase == Phase::None) return;
    Unregister();
    // Stops the body so that a reused piece does not start out with its old flight velocity.
    if (engine::Rigidbody2D* body = rigidBody.Get()) body->SetVelocity(engine::Vector2(0.0f, 0.0f));
    if (IngameManagerBase* ingame = IngameManagerBase::Instance())
        ingame->ReleasePoolObject(myLoadedObjectsKind, gameObject());
    else
        engine::Destroy(gameObject());
}

void ExpObject::Unregister() {
    phase = Phase::None;
    magnetSubscription_.Dispose();
    if (dropItemUUID != 0) {
        if (IDropItemRegistry* registry = Registry())
            registry->RemoveDropItemObject(IDropItemRegistry::Kind::ExpItem, dropItemUUID);
        dropItemUUID = 0;
    }
    if (MapObject* map = mapObj.Get()) map->CountDonwExpObject();
    // Cleared after the count down, so a pooled piece keeps no link to its former map.
    mapObj = nullptr;
}

void ExpObject::PauseIn() {
    // Only the velocity needs stopping: FixedUpdate returns early while paused, and MoveProgress
    // sets a fresh velocity on its next step.
    if (engine::Rigidbody2D* body = rigidBody.Get()) body->SetVelocity(engine::Vector2(0.0f, 0.0f));
}

engine::Vector3 ExpObject::GetWorldPosition() const {
    return transform()->position();
}

engine::Vector2 ExpObject::GetLocalPosition() const {
    const engine::Vector3 local = transform()->localPosition();
    return engine::Vector2(local.x, local.y);
}

bool ExpObject::IsDestroyed() const {
    const engine::GameObject* object = gameObject();
    return !object || object->IsDestroyPending() || object->IsBeingDestroyed();
}

void ExpObject::OnTriggerStay2D(engine::Collider2D& other) {
    // The first owner stands; later contacts cannot take the piece over, nor can one during
    // flight.
    if (phase != Phase::Wait || IsPause() || ownerPlayerId != 0) return;
    if (const PlayerItemPicker* picker = other.GetComponent<PlayerItemPicker>())
        ownerPlayerId = picker->playerId;
}

void ExpObject::FixedUpdate() {
    if (IsPause()) return;
    elapsedFrame += GetActionDT();
    switch (phase) {
        case Phase::Wait:
            WaitProgress();
            break;
        case Phase::Move:
            MoveProgress(GetActionDT());
            break;
        case Phase::None:
            break;
    }
}

void ExpObject::WaitProgress() {
    const GameManager* game = GetManagerHolder() ? GetManagerHolder()->GameManager() : nullptr;
    // Waiting counts the game manager's action time, while flight counts the dt passed in by
    // FixedUpdate.
    timer += game ? game->GetActionDT() : 0.0f;
    PlayerManager* players = Players();
    // Tested before the owner, so a piece claimed just as its time runs out is released without
    // giving experience.
    if (timer >= (players ? players->ExpObjectLifeTimeFrame : kDefaultLifeTimeFrame)) {
        ReleaseObject();
        return;
    }
    if (ownerPlayerId != 0) {
        GoToMove();
        return;
    }
    MapObject* map = mapObj.Get();
    const bool lastWaveWon = map && map->IsLastWave() && map->IsCompleteConditionCurrentWave();
    if (!lastWaveWon && !extMagnetActivated) return;
    const Player* nearest = players ? players->GetNearPlayer(transform()->position(), 0.0f, 0) : nullptr;
    if (!nearest) {
        ReleaseObject();
        return;
    }
    // Marks an automatic pull, which Collect credits differently from a touch.
    onlyAvailableToHost = true;
    ownerPlayerId = nearest->PlayerId;
    GoToMove();
}

void ExpObject::MoveProgress(float dt) {
    PlayerManager* players = Players();
    Player* owner = players ? players->GetPlayerById(ownerPlayerId) : nullptr;
    const MapObject* map = mapObj.Get();
    // An owner who has left or changed map, or a map that is gone, ends the flight with no
    // experience given.
    if (!owner || !map || owner->CurrentMapId != map->GetMapId()) {
        ReleaseObject();
        return;
    }
    // Speeds up before moving: with dt 1 the first step flies at 0.1 + 0.6 = 0.7, the second at
    // 1.3.
    speed += dt * Acceleration;
    const engine::Vector3 d = owner->GetCenterPosition() - transform()->position();
    const float distance = d.magnitude();
    const engine::Vector2 velocity =
        distance > 0.00001f ? engine::Vector2(d.x, d.y) / distance * speed : engine::Vector2(0.0f, 0.0f);
    if (engine::Rigidbody2D* body = rigidBody.Get()) body->SetVelocity(velocity);
    timer += dt;
    // Both tests are strict: a distance of 0.4 collects (0.16 < 0.25), exactly 0.5 does not, and
    // at dt 1 the time limit acts on the 91st step.
    if (d.sqrMagnitude() < CollectSqrDistance || timer > MaxMoveFrame) Collect(*owner);
}

void ExpObject::Collect(Player& owner) {
    // The player flown to is only a visual target here: the host credits its own current player,
    // and other devices credit nobody, though sound and release still follow.
    if (onlyAvailableToHost) {
        PlayerManager* players = Players();
        if (Player* own = players && players->IsHost() ? players->CurrentPlayer() : nullptr) own->AddExp(Exp);
    } else {
        owner.AddExp(Exp);
    }
    const ManagerHolder* holder = GetManagerHolder();
    if (auto* audio = holder ? holder->AudioManager() : nullptr)
        audio->PlayInGameCommonSound(
            KorvoAudioDefinition::InGameCommonSound::Kind::AcquisitionExperienceChips);
    ReleaseObject();
}

void ExpObject::OnDestroy() {
    // Calls Unregister instead of ReleaseObject, because an object already being destroyed must
    // not go back to a pool.
    if (phase != Phase::None) Unregister();
    ActionObject::OnDestroy();
}

PlayerManager* ExpObject::Players() const {
    return GetManagerHolder() ? GetManagerHolder()->PlayerManager() : nullptr;
}

IDropItemRegistry* ExpObject::Registry() const {
    return GetManagerHolder()
               ? GetManagerHolder()->GetAs<IDropItemRegistry>(ManagerId::DropItemObjecctManager)
               : nullptr;
}
