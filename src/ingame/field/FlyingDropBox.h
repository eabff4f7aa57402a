#pragma once
// A box a killed enemy leaves on the field that flies to the player who claims it. From its set-up
// it waits while its map's wave battle goes on, unless a player touches it; then it takes an owner
// (the toucher, or after the battle the nearest player the kind accepts), flies to the owner's
// centre with growing speed (0.1 + 0.01 a frame, at most 0.5 units a frame) and, within 0.5 units or
// after 90 frames of flight, delivers to the owner. It is destroyed then, when the owner leaves its
// map, or when nobody can claim it. Every device runs its own box; the box is created and
// destroyed, not pooled. Fixed steps, standing still in the action pause. The kinds say what a
// claim needs and what the delivery gives.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/core/ActionObject.h"
#include "ingame/core/IDropItemObject.h"
#include "ingame/enemies/core/IEnemyDropObject.h"

class Player;

class FlyingDropBox : public ActionObject,
                      public IDropItemObject,
                      public IEnemyDropObject,
                      public engine::ITriggerStay2DHandler {
  public:
    enum class Phase : int { None = 0, Wait = 1, Move = 2 };

    static constexpr float StartMoveSpeed = 0.1f;
    static constexpr float MoveAcceleration = 0.01f;
    static constexpr float MaxMoveSpeed = 0.5f;
    static constexpr float ArrivalSqrDistance = 0.25f;
    static constexpr float MaxMoveFrame = 90.0f;

    // The box's identity (map, spawner, enemy instance), then its start: Wait, the appear sound and
    // its entry in the drop-item registry (again after a previous set-up it leaves first).
    void SetupByEnemy(int mapId, int spawnerId, std::uint16_t enemyId, int count) override;
    // Leaves the registry; once per set-up.
    void Unregister();

    // IDropItemObject.
    float GetElapsedFrame() const override { return elapsedFrame; }
    engine::Vector3 GetWorldPosition() const override;
    bool HasOwnerPlayer() const override { return ownerPlayerId != 0; }
    engine::Vector2 GetLocalPosition() const override;
    bool IsDestroyed() const override;

    Phase GetPhase() const { return phase; }
    float MoveSpeed() const { return moveSpeed; }
    float Timer() const { return timer; }

    // A player's item picker claims the box, also during the wave battle, when the kind accepts it.
    void OnTriggerStay2D(engine::Collider2D& other) override;

    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    // mapId in bits 24-31, the spawner in 16-23, the enemy's instance id in 0-15.
    std::uint32_t myUniqId = 0;
    std::uint16_t dropItemUUID = 0;
    int ownerPlayerId = 0;
    float elapsedFrame = 0.0f;

  protected:
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual IDropItemRegistry::Kind RegistryKind() const = 0;
    // Whether the player may claim the box by touching it, or by being nearest after the battle.
    virtual bool CanClaimByContact(const Player& player) const = 0;
    virtual bool CanClaimByNearness(const Player& player) const = 0;
    // The box's copy was already delivered on another device: it goes without a delivery.
    virtual bool IsDeliveredElsewhere() const { return false; }
    // In the wait, a claim by contact is seen.
    virtual void OnClaimedByContact() {}
    virtual void Deliver(Player& owner) = 0;
    virtual void OnSetup(int count) = 0;

  private:
    void WaitProgress();
    void MoveProgress(float dt);
    void DestroyBox();
    IDropItemRegistry* Registry() const;

    Phase phase = Phase::None;
    float timer = 0.0f;
    float moveSpeed = StartMoveSpeed;
};
