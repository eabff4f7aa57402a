#pragma once
// What the partner AI hands a player and what a player reports back: one input (Command), the
// enemy a partner fights (Focus), the player's events (ActorEvent), the partner's side relative
// to an enemy (Azimuth) and the AI's constants (ActorAISetting).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "ingame/player/PlayerSeams.h"

class EnemyObject;

// One input of the partner AI to its player; the sequences keep one per action kind.
class Command {
  public:
    enum class ActionID : int {
        None = 0,
        Move = 1,
        CancelMove = 2,
        TapSkill = 3,
        UseTapItem1 = 4,
        UseTapItem2 = 5,
        Burst = 6,
        LookAtTarget = 7,
    };

    Command() = default;
    explicit Command(ActionID action) : Action(action) {}

    void SetIsInterruptAction(bool value) { IsInterruptAction = value; }
    void SetTargetTapItemSlotNo(int slot) { UseTargetTapItemSlotNo = slot; }
    void SetTapSkillTargetAngle(float angle) { TapSkillTargetAngle = angle; }
    void SetTapSkillTargetPlayerID(int id) { TapSkillTargetPlayerID = id; }
    void SetGoalPosition(std::optional<engine::Vector3> goal) {
        if (goal) GoalPosition = *goal;
    }
    // The route's points, then the goal when it is set.
    void SetWaypointList(const std::vector<engine::Vector3>& wayPointList);
    void SetLookAtDirection(engine::Vector3 direction) { LookAtDirection = direction; }
    // Everything but the action and the waypoint list back to its unset value.
    void Reset();

    ActionID Action = ActionID::None;
    bool IsInterruptAction = false;
    int UseTargetTapItemSlotNo = -1;
    std::optional<engine::Vector3> GoalPosition;
    std::vector<engine::Vector3> WaypointList;
    float TapSkillTargetAngle = 0.0f;
    int TapSkillTargetPlayerID = 0;
    std::optional<engine::Vector3> LookAtDirection;
};

// The enemy a partner targets: map id (-1: none), spawner id and the map's enemy instance id.
class Focus {
  public:
    static constexpr int MapObjectSpawn = 0;

    void SetFocus(const Focus& other) { *this = other; }
    void SetFocus(const EnemyObject* enemy);
    void Lost() { Clear(); }
    void Clear() {
        MapID = -1;
        SpawnerID = MapObjectSpawn;
        EnemyID = 0;
    }
    bool IsLost() const { return MapID == -1; }
    bool IsSameFocus(const EnemyObject* enemy) const;
    bool IsSameFocus(const Focus& other) const {
        return MapID == other.MapID && SpawnerID == other.SpawnerID && EnemyID == other.EnemyID;
    }

    int MapID = -1;
    int SpawnerID = MapObjectSpawn;
    std::uint16_t EnemyID = 0;
};

// The partner's side relative to an enemy's facing.
enum class Azimuth : int {
    None = 0,
    FowradLeft = 1,
    FowradRight = 2,
    LeftFowrad = 3,
    LeftBack = 4,
    RightFowrad = 5,
    RightBack = 6,
    BackLeft = 7,
    BackRight = 8,
    Max = 9,
};

struct AzimuthExtensions {
    static bool IsLeft(Azimuth azimuth) {
        return azimuth == Azimuth::FowradLeft || azimuth == Azimuth::LeftFowrad ||
               azimuth == Azimuth::LeftBack || azimuth == Azimuth::BackLeft;
    }
};

// The constants of the partner AI.
struct ActorAISetting {
    static constexpr float HealItemCollectThresholdDistance = 15.0f;
    static constexpr float ExpItemCollectThresholdDistance = 10.0f;
    static constexpr int BurstActivateThreshold = 70;
    static constexpr int TapSkillActivateHPRemainRate_Tank = 70;
    static constexpr int TapSkillActivateHPRemainRate_Support = 70;
    static constexpr int UseTapItemRecastTime = 5;
    static constexpr float BurstActivateCheckIntervalSecond = 5.0f;
    static constexpr float TapItemUseLimitDistance = 15.0f;
    static constexpr float ReviveRemainSecondThresholdTime = 30.0f;
    static constexpr int RequireHealThresholdRemainHpRate = 90;
    static constexpr int DamagedReactionThresholdRemainHpRate = 15;
    static constexpr int DamagedReactionThresholdDamagedRate = 25;
};
