#pragma once
// A breakable object of a breakable spawner (a barrel, drum or pot), lent from its template
// inactive and hidden until its appear sign activates it. Active, it is in the scene's breakable
// registry (its id from there); a fixed one stands tilted, a movable one rolls toward its target
// on the enemy clock until it hits a "Wall". It breaks once: by a local player's attack object, by
// the wall, or when another device's "bros" reports it broken; then its effect appears, its drop
// item (when it holds one) is spawned where it stood, its sound plays, the map records it broken
// ("bros") and the breakable is destroyed. Leaving its map destroys it unbroken.
//
// An object made without Setup (a plain crate a test puts down) registers when it is first active
// and breaks by switching its collider off and leaving the registry; nothing else.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/enemies/core/EnemyActionObject.h"
#include "ingame/field/BreakableObjectKinds.h"
#include "ingame/field/IBreakableObject.h"

class BreakableObjectSpawnProcesser;
class MapObject;

class BreakableObject : public EnemyActionObject,
                        public IBreakableObject,
                        public engine::ICollisionEnter2DHandler {
  public:
    enum class MoveType : int { None = 0, Fixed = 1, Movable = 2 };
    using BreakableObjectKind = BreakableObjectParts::BreakableObjectKind;
    // What broke it.
    enum class BreakCause : int { Attack = 0, Wall = 1, OtherDevice = 2 };
    // One break, as the registry tells its observers.
    struct BrokenRecord {
        int mapId = 0;
        int spawnerId = 0;
        int breakableObjectId = 0;
        BreakableObjectKind kind = BreakableObjectKind::Barrel;
        MoveType moveType = MoveType::None;
        BreakCause cause = BreakCause::Attack;
        // The player whose attack broke it; 0 for the other causes.
        int playerId = 0;
        int dropItemId = 0;
        int dropItemLotteryRowId = 0;
    };

    // Rolling speed in units per enemy frame, and the model's spin in degrees per enemy frame.
    static constexpr float kRollingSpeed = 0.025f;
    static constexpr float kModelSpin = -2.0f;
    // The tilts of a standing and of a rolling breakable, in degrees about x.
    static constexpr float kFixedTilt = -20.0f;
    static constexpr float kMovableTilt = 45.0f;

    // The body collider; the first 2D collider of its object when none is named.
    engine::ObjectRef<engine::Collider2D> myCollider;
    // The model that spins while rolling (the object itself when none is named).
    engine::ObjectRef<engine::GameObject> modelObject;
    engine::ObjectRef<engine::Rigidbody2D> myRigidbody;

    // Kind -> break effect.
    static BreakableObjectParts::LoadedObjects BreakEffectOf(BreakableObjectKind kind) {
        return BreakableObjectParts::BreakableObjectKindOf(kind).breakEffect;
    }

    // Called by the spawner right after lending it; only stored. target is map-local.
    void Setup(MoveType type, engine::Vector3 targetPoint, int map, int spawner, int breakableId,
               float objectScale, BreakableObjectKind kind, BreakableObjectSpawnProcesser* processer);
    void SetupDropItem(int lotteryRowId, int mapDropItemId);
    // Its appear sign has run out: the object becomes active, tilted and scaled, a standing one
    // frozen in place, with the appear sound.
    void Activate();

    engine::Vector3 GetWorldPosition() const override;
    engine::Vector3 GetLocalPosition() const override;
    std::uint16_t GetObjectUUID() const override { return objectUUID_; }
    float GetObjectScale() const override;
    // Activates or deactivates its object.
    void SetVisible(bool visible) override;
    bool IsBroken() const { return isBroken_; }

    // Breaks it once (later calls do nothing). playerId: the local player whose attack broke it.
    void BreakObject(int playerId = 0);
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    MoveType GetMoveType() const { return moveType; }
    BreakableObjectKind Kind() const { return breakableObjectKind; }
    int SpawnerId() const { return spawnerId; }
    int BreakableObjectId() const { return breakableObjectId; }
    int HitDropItemLotteryId() const { return hitDropItemLotteryId; }
    int DropItemId() const { return dropItemId; }
    // The rolling heading in degrees.
    float Angle() const { return angle; }

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    bool IsSetUp() const { return mapId != 0; }
    MapObject* OwnMap() const;
    void Break(BreakCause cause, int playerId);

    MoveType moveType = MoveType::None;
    engine::Vector3 target;
    int mapId = 0;
    int spawnerId = 0;
    int breakableObjectId = 0;
    int hitDropItemLotteryId = 0;
    int dropItemId = 0;
    float angle = 0.0f;
    float scale = 1.0f;
    BreakableObjectKind breakableObjectKind = BreakableObjectKind::Barrel;
    engine::ObjectRef<BreakableObjectSpawnProcesser> breakableObjectSpawnProcesser;
    bool isAlreadyPlayRollingSE = false;
    std::uint16_t objectUUID_ = 0;
    bool isBroken_ = false;
};
