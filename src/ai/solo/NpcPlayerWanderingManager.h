#pragma once
// The partners' walk with the user in a solo quest: each partner repeatedly picks a random
// walkable point 3-3.5 units from the user's player, walks the map route to it for 1-6 s of
// action time, and picks again when the user has moved 5 units away. The quest flow starts it
// (IPartnerWandering) when its playing state begins and disposes it when that ends.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "ingame/quest/IPartnerWandering.h"

class Player;

class NpcPlayerWanderingManager final : public IPartnerWandering {
  public:
    static constexpr float MinimumDistanceToGoal = 0.5f;
    static constexpr float SqrtMinimumDistanceToGoal = 0.25f;

    struct PlayerInfo {
        engine::ObjectRef<Player> NpcPlayer;
        engine::ObjectRef<Player> CurrentPlayer;
        float MaxOffsetDistance = 0, MinOffsetDistance = 0;
        float MaxMoveSecondToTargetPosition = 0, MinMoveSecondToTargetPosition = 0;
        float MaxWaitSecondFarAwayFromPlayer = 0, MinWaitSecondFarAwayFromPlayer = 0;
        float MaxDelaySecondStartup = 0, MinDelaySecondStartup = 0;
        float ResetTargetPlayerMoveSqrDistance = 0;
        std::vector<engine::Vector3> WayPointList;
        // Goals picked (the walk's progress, for the log and the tests).
        int goals = 0;
    };

    NpcPlayerWanderingManager() = default;
    ~NpcPlayerWanderingManager() override { Dispose(); }

    void Setup(engine::CancellationToken cancellation, float minOffsetDistance, float maxOffsetDistance,
               float minMoveToWayPointSecond, float maxMoveToWayPointSecond,
               float minWaitSecondFarAwayFromPlayer, float maxWaitSecondFarAwayFromPlayer,
               float minDelaySecondStartup, float maxDelaySecondStartup,
               float resetTaregetPlayerMoveDistance);
    void Dispose() override;

    // The goal around a base point: a random point of the distance range, moved to a walkable
    // point within 1 of it, or the base itself.
    static engine::Vector3 LotGoalPosition(engine::Vector3 basePosition, const PlayerInfo& playerInfo);
    const std::map<int, std::shared_ptr<PlayerInfo>>& Partners() const { return playerInfoDict; }

    // Installs the quest flow's factory: the wandering with the solo quest's values.
    static void Install();

  private:
    std::map<int, std::shared_ptr<PlayerInfo>> playerInfoDict;
    std::optional<engine::CancellationTokenSource> cancellationByDispose;
};
