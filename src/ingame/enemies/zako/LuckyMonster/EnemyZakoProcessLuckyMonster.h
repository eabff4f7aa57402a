#pragma once
// Kind 42: the lucky monster never attacks. It runs at its target, on past it (VersatileRate2 map
// units, 3 when that is 0 or less; 60 enemy frames at most) and back, until its row's life_time
// (raw enemy frames, counted only while the behaviour is entered) has run out; then it escapes: on
// the flying layer, at MoveSpeed x VersatileRate1 along the unit vector of a drawn angle, until its
// centre leaves the map's cell bounds grown by one unit, where it disappears undefeated (nothing
// dropped, no kill counted). The angle comes from a generator seeded 1234 in network play (every
// device and every escape draws the same), from the engine's random numbers in a solo quest.
// Without a target it stands and its countdown runs on; the escape waits for a target.
#include "engine/math/BoundsInt.h"
#include "engine/math/Vector3.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessLuckyMonster final : public EnemyZakoProcessBase {
  public:
    enum class ActionID : int { NonTarget = 0, Walk = 1, PassingPlayer = 2, Withdrawl = 3 };
    static const int hashToWithdrawl;
    static constexpr int RandomSeed = 1234;
    static constexpr float DefaultPassingDistance = 3.0f;
    static constexpr float PasssingLimitFrame = 60.0f;
    static constexpr float SqrtMinimumDistance = 0.1f;

    // life_time and versatile_value1 (the escape rate) 0 or more; versatile_value2 any; the body an
    // EnemySpriteLuckyMonsterObject.
    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;

    // Inside the cell bounds b placed at m, grown by one cell on every side (lower edges in, upper
    // edges out; z ignored).
    static bool IsInsideMap(engine::Vector3 enemyPosition, engine::Vector3 mapPosition,
                            engine::BoundsInt mapCellBounds);
    // Degrees, a multiple of 0.001 in [0, 360].
    static float LotteryRandomEscapeAngle();
    // The escape's direction for an angle: its unit vector, zero when degenerate.
    static engine::Vector3 EscapeDirection(float angle);

    float WithdrawlStartDelayFrame() const { return withdrawlStartDelayFrame; }
    float WithdrawlMoveSpeedRate() const { return withdrawlMoveSpeedRate; }
    float PassingLimitDistance() const { return passingLimitDistance; }
    bool IsAlreadyStartWithdrawl() const { return isAlreadyStartWithdrawl; }
    // The direction of the last escape started (zero before one).
    engine::Vector3 EscapeDirectionOfLastWithdrawl() const { return escapeDirection; }

  private:
    struct Decision {
        ActionID action = ActionID::NonTarget;
        engine::Vector3 toPlayer;
    };

    engine::Task<void> UpdateWithdrawlTimerLoopAsync(engine::CancellationToken token);
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    Decision CalcPhaseAndTargetPlayer();
    void SetNextAction(ActionID nextActionId);
    engine::Task<void> WalkActionAsync(engine::CancellationToken token);
    engine::Task<void> PassingPlayerActionAsync(engine::CancellationToken token);
    engine::Task<void> WithdrawlActionAsync(engine::CancellationToken token);
    // Moves at MoveSpeed x rate along diff normalised (zero at a length of 1e-5 or less), facing it.
    void MoveAlong(engine::Vector3 diff, float rate);

    float withdrawlStartDelayFrame = 0.0f;
    float withdrawlMoveSpeedRate = 0.0f;
    float passingLimitDistance = DefaultPassingDistance;
    bool isAlreadyStartWithdrawl = false;
    engine::Vector3 escapeDirection;
};
