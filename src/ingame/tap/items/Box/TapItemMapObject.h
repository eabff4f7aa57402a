#pragma once
// The tap-item box a killed enemy leaves on the field: set up with the enemy's identity, entered
// in the drop-item registry as a tap-item box and waiting there, its age counted in unpaused frame
// units. Partial: opening the box and its lottery come with the tap items.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ingame/core/ActionObject.h"
#include "ingame/core/IDropItemObject.h"
#include "ingame/enemies/core/IEnemyDropObject.h"

class TapItemMapObject : public ActionObject, public IDropItemObject, public IEnemyDropObject {
  public:
    // IEnemyDropObject: registers the box (again after a previous set-up it leaves first).
    void SetupByEnemy(int mapId, int spawnerId, std::uint16_t enemyId, int count) override;
    // Leaves the registry; once per set-up.
    void Unregister();

    // IDropItemObject.
    float GetElapsedFrame() const override { return elapsedFrame; }
    engine::Vector3 GetWorldPosition() const override;
    bool HasOwnerPlayer() const override { return ownerPlayerId != 0; }
    engine::Vector2 GetLocalPosition() const override;
    bool IsDestroyed() const override { return false; }

    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    std::uint16_t dropItemUUID = 0;
    int ownerPlayerId = 0;
    float elapsedFrame = 0.0f;

  protected:
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    IDropItemRegistry* Registry() const;
};
