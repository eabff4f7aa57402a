#pragma once
// The experience piece a defeated enemy leaves on the map. It lies still (Wait) until a player's
// pick-up trigger touches it, or until it is pulled in (the party's experience magnet, or the
// map's last wave won); then it flies (Move) to its player with growing speed and, on arrival or
// after 90 frame units of flight, gives its experience and plays the pick-up sound. Uncollected,
// it goes after the player manager's ExpObjectLifeTimeFrame frame units of per-frame action time.
// A piece pulled in automatically credits only the host's own player.
//
// Pooled: the enemy manager takes it from its pool and calls Setup; the piece registers with the
// drop-item registry, is counted on its map object, and gives all three back when released (once).
// Destroyed while lying (the scene unloads), it still leaves the registry and its map's count.
#include <cstdint>

#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/task/Subscription.h"
#include "ingame/core/ActionObject.h"
#include "ingame/core/IDropItemObject.h"
#include "ingame/core/IExpObject.h"

class MapObject;
class Player;
class PlayerManager;

class ExpObject : public ActionObject,
                  public IDropItemObject,
                  public IExpObject,
                  public engine::ITriggerStay2DHandler {
  public:
    enum class Phase : int { None = 0, Wait = 1, Move = 2 };

    static constexpr float StartSpeed = 0.1f;
    // Speed gained per frame unit of flight.
    static constexpr float Acceleration = 0.6f;
    // Closer than 0.5 to the owner's centre, the piece is collected.
    static constexpr float CollectSqrDistance = 0.25f;
    // Frame units of flight after which the piece is collected wherever it is.
    static constexpr float MaxMoveFrame = 90.0f;

    // Set in the template.
    engine::ObjectRef<engine::Rigidbody2D> rigidBody;
    engine::ObjectRef<MapObject> mapObj;
    int Exp = 0;
    IngameManagerDefs::LoadedObjects myLoadedObjectsKind = IngameManagerDefs::LoadedObjects::None;
    // The player the piece flies to; 0 while none.
    int ownerPlayerId = 0;
    // Frame units waited (Wait) or flown (Move).
    float timer = 0.0f;
    float speed = 0.0f;
    std::uint16_t dropItemUUID = 0;
    float elapsedFrame = 0.0f;
    // None while the piece is in its pool.
    Phase phase = Phase::None;
    bool onlyAvailableToHost = false;
    bool extMagnetActivated = false;

    // IExpObject.
    void Setup(MapObject* map, int exp, float scale,
               IngameManagerDefs::LoadedObjects loadedObjectsKind) override;
    void GoToMove();
    // Leaves the registry and the map's count and goes back to the pool; once per Setup.
    void ReleaseObject();
    void PauseIn() override;

    // IDropItemObject.
    float GetElapsedFrame() const override { return elapsedFrame; }
    engine::Vector3 GetWorldPosition() const override;
    bool HasOwnerPlayer() const override { return ownerPlayerId != 0; }
    engine::Vector2 GetLocalPosition() const override;
    bool IsDestroyed() const override;
    int GetExp() const override { return Exp; }

    // Claiming: the first pick-up trigger seen while unpaused and unowned names the owner.
    void OnTriggerStay2D(engine::Collider2D& other) override;

  protected:
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    void WaitProgress();
    void MoveProgress(float dt);
    void Collect(Player& owner);
    // Leaves the registry and the map's count.
    void Unregister();
    PlayerManager* Players() const;
    IDropItemRegistry* Registry() const;

    engine::Subscription magnetSubscription_;
};
