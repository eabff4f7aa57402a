#pragma once
// The tap-item box a killed enemy flagged to drop one leaves on the field. From its set-up it
// waits while its map's wave battle goes on, unless a player with a free slot touches it; then it
// takes an owner (the toucher, or after the battle the nearest player with a free slot), flies to
// the owner's centre with growing speed (0.1 + 0.01 a frame, at most 0.5 units a frame) and, within
// 0.5 units or after 90 frames of flight, gives the owner a tap item by lottery with the roulette.
// It is destroyed then, when the owner leaves its map, or when nobody has a free slot. Every
// device runs its own box; the box is created and destroyed, not pooled. Fixed steps, standing
// still in the action pause.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/core/ActionObject.h"
#include "ingame/core/IDropItemObject.h"
#include "ingame/enemies/core/IEnemyDropObject.h"

class Player;

class TapItemMapObject : public ActionObject,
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

    // Setup(mapId, spawnerId, enemyId): the box's identity, then its start: Wait, the appear sound
    // and its entry in the drop-item registry (again after a previous set-up it leaves first).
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

    // A player's item picker with a free slot claims the box, also during the wave battle.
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

  private:
    void WaitProgress();
    void MoveProgress(float dt);
    void DestroyBox();
    IDropItemRegistry* Registry() const;

    Phase phase = Phase::None;
    float timer = 0.0f;
    float moveSpeed = StartMoveSpeed;
};
