#pragma once
// Base of the field objects a tap item puts down (tornado, bomb, barrier, crystal turret, drink):
// a pooled attack object with the item's master row and its fixed damage, the owner type (does
// this device simulate the item or replay another device's cast) and the cast's server time stamp
// that replays catch up from. Its level-1 row is the one the skill manager keeps.
//
// Setup finds the player; when it is gone on this device the object goes straight back to its
// pool. Play places it at the set-up spot and angle and scales it by the row. Contacts (entry, and
// every physics step while staying) reach OnTriggerCommon2D, which runs the common hit handling.
//
// AdjustInitialPositionAndAngleByWallHit is the wall-aware search for the spot spawnOffset ahead of
// the cast centre: the direction a, then a + 10, a - 10, ... to a +- 180, the first spot not too
// close to a wall and walkable for ThickWallAndDitch; the unadjusted spot when none is.
#include <functional>
#include <memory>
#include <utility>

#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/tap/framework/TapItemOwnerType.h"

namespace KorvoMasterData {
class MasterTapItem;
}
class MapAnalyzer;
class MapObject;

class TapItemObject : public AttackSkillObject,
                      public engine::ITriggerEnter2DHandler,
                      public engine::ITriggerStay2DHandler {
  public:
    using OwnerType = TapItemObjectDefs::OwnerType;
    using Placement = std::pair<engine::Vector3, float>;

    TapItemObject();
    ~TapItemObject() override;

    // Sets up for the player of the id with its attack power and tap-item shield rate; returns the
    // object to its pool when that player is gone.
    virtual void Setup(Skill::Kind tapItemKind, int playerId, OwnerType ownerType, engine::Vector3 position,
                       float angle, int startTimeStamp);
    void Setup(Skill::Kind tapItemKind, int playerId, OwnerType ownerType, float playerAttackPower,
               float playerShieldDamageRate, engine::Vector3 position, float angle, bool canDestroyByWall,
               bool useStayingHit, int startTimeStamp, OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;
    virtual void MoveProgress(float dt);
    virtual void OnTriggerCommon2D(engine::Collider2D& other);

    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerCommon2D(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override {
        if (useStayingHit) OnTriggerCommon2D(other);
    }

    OwnerType GetOwnerType() const { return ownerType; }
    bool IsReplay() const { return ownerType == OwnerType::RPCPlayer; }
    const KorvoMasterData::MasterTapItem* MasterTapItem() const { return masterTapItem; }
    engine::Vector3 InitialPosition() const { return initialPosition; }
    float InitialAngle() const { return initialAngle; }
    // 60 Hz frames since the cast's stamp on the server clock (0 outside a room, 0 for a stamp
    // ahead of this device's clock).
    float FramesSinceCast() const;

    // --- Placement in front of the player.
    static Placement AdjustInitialPositionAndAngleByWallHit(const ::Player& player,
                                                            engine::Vector3 initialPosition,
                                                            float spawnOffset, float angle, float radius);
    static std::optional<Placement> TryFindValidPosition(const MapAnalyzer* mapAnalyzer,
                                                         engine::Vector3 position, float baseAngle,
                                                         float startOffset, float maxOffset, float step,
                                                         float distance, float radius);
    static engine::Vector3 CalculatePosition(engine::Vector3 position, float angle, float distance);
    static bool IsValidPosition(const MapAnalyzer* mapAnalyzer, engine::Vector3 position, float angle,
                                float radius);
    static bool CheckWallHit(engine::Vector3 position, float angle, float radius);
    static const MapAnalyzer* GetMapAnalyzer(const ::Player& player);
    // The object of the player's current map; null when this device has none.
    static MapObject* GetPlayerMapObject(const ::Player& player);

  protected:
    void FixedUpdate() override;
    // The item's sound through the audio manager (no fade-in, no callbacks).
    static void PlaySound(KorvoAudioDefinition::InGamePlayerSound::Kind kind);
    // The set-up spot and angle moved spawnOffset ahead by the wall-aware placement (radius half the
    // row's scale); nothing when the set-up found no player.
    void PlaceAhead(float spawnOffset);
    // The level-1 row of this use, kept by the skill manager (null before the set-up).
    const ::Skill::LevelParams* OwnRow() const { return ownRow_; }

    const KorvoMasterData::MasterTapItem* masterTapItem = nullptr;
    int startTimeStamp = 0;
    engine::Vector3 initialPosition;
    float initialAngle = 0.0f;
    OwnerType ownerType = OwnerType::None;

  private:
    const ::Skill::LevelParams* ownRow_ = nullptr;
};
