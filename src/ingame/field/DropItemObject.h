#pragma once
// A drop item lying where a breakable broke (LoadedObjects::DropItemObject): a battle item (a
// healing food or drink, or the experience magnet), a tap item, or an item skill (the power-up
// drink), the row of a drop lottery. Every device shows it under the same map drop item id.
//
// In its first frame it takes its icon from the player manager (IconOf) and registers in the
// drop-item registry by its row (healing items and the drink as HealItem, the magnet as
// ExpMagnetItem, tap items and other item skills as TapItem; other kinds not at all). A local
// player's item picker touching it asks the map for it once (RequestPickupDropItem); the host
// decides the owner, and on every device the item then flies to the owner (0.1 to 0.5 units a
// frame) and is applied to the owner's copy when within 0.5 of its centre or after 90 frames of
// flight, then destroyed. An owner gone or on another map, or its own map no longer current,
// destroys it unapplied. Not pooled.
#include <cstdint>
#include <memory>

#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/core/ActionObject.h"
#include "ingame/core/IDropItemObject.h"
#include "masterdata/definitions/DropItemObjectDefs.h"

namespace KorvoMasterData {
class MasterDropItemLottery;
}
class MapObject;
class Player;

class DropItemObject : public ActionObject, public IDropItemObject, public engine::ITriggerStay2DHandler {
  public:
    using Kind = DropItemObjectDefs::Kind;
    enum class Phase : int { None = 0, WaitHitCollision = 1, WaitForWinner = 2, MoveToOwner = 3 };

    static constexpr float kStartSpeed = 0.1f;
    static constexpr float kAcceleration = 0.01f;
    static constexpr float kMaxSpeed = 0.5f;
    static constexpr float kApplySqrDistance = 0.25f;
    static constexpr float kMaxMoveFrame = 90.0f;

    engine::ObjectRef<engine::SpriteRenderer> sprite;

    // Right after it is made, before its first frame.
    void Setup(int map, int dropItemLotteryId, int dropItemId);
    // Leaves the registry and destroys the object.
    void DestroyObject();

    // The registry kind of a lottery row (None for a kind it does not keep).
    static IDropItemRegistry::Kind RegistryKindOf(const KorvoMasterData::MasterDropItemLottery& row);
    // The row's icon from the player manager: a battle item's, a tap item's or an item skill's by
    // its item id; none for another kind.
    static std::shared_ptr<const engine::Sprite> IconOf(const KorvoMasterData::MasterDropItemLottery& row);

    float GetElapsedFrame() const override { return elapsedFrame; }
    engine::Vector3 GetWorldPosition() const override;
    bool HasOwnerPlayer() const override { return ownerPlayerId != 0; }
    engine::Vector2 GetLocalPosition() const override;
    bool IsDestroyed() const override;

    void OnTriggerStay2D(engine::Collider2D& other) override;

    Phase GetPhase() const { return phase; }
    int MapDropItemId() const { return mapDropItemId; }
    int OwnerPlayerId() const { return ownerPlayerId; }
    int RequestPlayerId() const { return requestPlayerId; }
    float MoveSpeed() const { return moveSpeed; }
    std::uint16_t DropItemUUID() const { return dropItemUUID; }
    IDropItemRegistry::Kind RegistryKind() const { return registryKind; }
    const KorvoMasterData::MasterDropItemLottery* Master() const { return master; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Appear();
    void MoveToOwnerProgress(float dt);
    void Apply(Player& owner);
    void Unregister();
    IDropItemRegistry* Registry() const;

    const KorvoMasterData::MasterDropItemLottery* master = nullptr;
    int mapId = 0;
    int mapDropItemId = 0;
    std::uint16_t dropItemUUID = 0;
    IDropItemRegistry::Kind registryKind = IDropItemRegistry::Kind::None;
    float elapsedFrame = 0.0f;
    Phase phase = Phase::None;
    int ownerPlayerId = 0;
    int requestPlayerId = 0;
    float timer = 0.0f;
    float moveSpeed = 0.0f;
};
