#pragma once
// The move AIs of a boss's AIMove state, one per ai_type of the drawn row, made by type and
// dropped when AIMove exits or the boss's type or timing changes. Each decides how the boss
// approaches its hate player (and, for D and E, moves away after the attack) and starts the
// attack once the target is in range, the cool time is over and the boss can attack (the ready
// check). Ranges are tested from the boss's centre; walls (layer Wall) block the line of sight,
// walls and ditches (Wall, Ditch) send a walker along its A* route.
//
//   A, B  chase the hate player                      EnemyChasePlayerAIProcesser
//   C     stand and attack once the target is near   TypeDontMoveAndIntercepByRange
//   D     chase, then step back after the attack     TypeChasePlayerAndAfterAttackStepBack
//   E     chase, then slide aside after the attack   TypeChasePlayerAndAfterAttackSlideMove
//   F     wander to random points of a rectangle     TypeRandomMoveInRange
//
// ai_move_params: D and E speed rate : move seconds (x 10000); F x min : x max : y min : y max
// (x 10000, relative to the map, kept one cell inside its player-walkable bounds).
#include <memory>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "masterdata/MasterDataParamReaders.h"

class EnemySpineMiddleBossObject::EnemyAIMoveProcesserBase {
  public:
    static constexpr int RouteLayerMask = (1 << 8) | (1 << 9);
    static constexpr int SightLayerMask = 1 << 8;

    virtual ~EnemyAIMoveProcesserBase() = default;
    // The processer of a type (none outside A to F).
    static std::unique_ptr<EnemyAIMoveProcesserBase> Create(MoveAIType aiType);
    // The ai_move_params entries a type reads (its row must hold at least as many).
    static int RequiredMoveParams(MoveAIType aiType);

    virtual void Setup(EnemySpineMiddleBossObject& boss, MoveAIType aiType, std::int16_t actionId,
                       float attackDistance, MoveAIProcessTiming processTiming);
    // One step (each fixed step of AIMove).
    virtual void Progress() {}

    MoveAIProcessTiming CurrentProcessTiming = MoveAIProcessTiming::None;
    MoveAIType CurrentAIType = MoveAIType::None;
    bool ExistMoveAfterAttack = false;
    std::int16_t AttackStateActionID() const { return attackStateActionId; }
    float AttackDistance() const { return attackDistance; }
    bool IsInRangeOfAttack() const { return isInRangeOfAttack; }
    float LastMoveTime() const { return lastMoveTime; }

    // A 2D ray from myPosition along diff over its length hits a collider of the mask.
    static bool IsRaycastWallHitByDiff(engine::Vector3 myPosition, engine::Vector3 diff, int layerMask);
    static bool IsRaycastWallHit(engine::Vector3 myPosition, engine::Vector3 targetPosition, int layerMask);

  protected:
    virtual void OnParseParameter(const MasterDataParamReaders::ColonParamsParser& parser) {}
    // The shared chase step.
    void MoveTargetProgress();
    // Starts the attack when in range, cooled down and able to attack.
    void ReadyCheck();
    // The boss stands (idle) or walks (walk) for 10 to 20 frames before it may change again.
    void StandOrWalk(bool inRange);
    void AfterMoveProgress();

    EnemySpineMiddleBossObject* context = nullptr;
    std::int16_t attackStateActionId = 0;
    float attackDistance = 0.0f;
    float lastMoveTime = 0.0f;
    bool isInRangeOfAttack = false;
};

class EnemySpineMiddleBossObject::EnemyChasePlayerAIProcesser final : public EnemyAIMoveProcesserBase {
  public:
    void Progress() override;
};

class EnemySpineMiddleBossObject::TypeDontMoveAndIntercepByRange final : public EnemyAIMoveProcesserBase {
  public:
    void Progress() override;
};

// D and E: the chase, then after the attack a move along phaseAngle at the speed rate for the
// move time, then AIMove draws again.
class EnemySpineMiddleBossObject::TypeChasePlayerAndAfterAttackStepBack : public EnemyAIMoveProcesserBase {
  public:
    enum class Phase : int { MoveBeforeAttack = 1, MoveAfterAttackInitialize = 2, MoveAfterAttack = 3 };

    void Setup(EnemySpineMiddleBossObject& boss, MoveAIType aiType, std::int16_t actionId,
               float attackDistance, MoveAIProcessTiming processTiming) override;
    void Progress() override;

    Phase phase = Phase::MoveBeforeAttack;
    float aiMoveSpeedRate = 0.0f;
    float aiMoveTime = 0.0f;
    float phaseTimer = 0.0f;
    float phaseAngle = 0.0f;

  protected:
    void OnParseParameter(const MasterDataParamReaders::ColonParamsParser& parser) override;
    // The direction of the move after the attack.
    virtual float AfterAttackAngle() const;
    // The slide turns the boss toward its move; the step back keeps its facing.
    virtual bool KeepFacing() const { return true; }
};

class EnemySpineMiddleBossObject::TypeChasePlayerAndAfterAttackSlideMove final
    : public TypeChasePlayerAndAfterAttackStepBack {
  protected:
    // 270 or 90 degrees from the last attack: the parity of the state stamp in network play, else
    // an engine draw of [0, 2).
    float AfterAttackAngle() const override;
    bool KeepFacing() const override { return false; }
};

class EnemySpineMiddleBossObject::TypeRandomMoveInRange final : public EnemyAIMoveProcesserBase {
  public:
    void Progress() override;

    engine::Vector2 xAxisMinMax;
    engine::Vector2 yAxisMinMax;
    std::optional<engine::Vector3> GoalPosition;

  protected:
    void OnParseParameter(const MasterDataParamReaders::ColonParamsParser& parser) override;

  private:
    void MoveToRandomPositionProgress();
};
