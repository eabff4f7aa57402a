/*
 * Moves a boss step by step before or after its attack and starts the attack when the boss is
 * ready. Create picks the processer for an AI type, Setup binds it to the boss and reads the row's
 * move parameters, and Progress then runs once per step. A step usually moves the boss, updates
 * isInRangeOfAttack and ends in ReadyCheck, which acts on that flag. Setup has to come before
 * Progress, because the steps work through the context pointer it stores.
 */
#include "ingame/enemies/bosses/framework/EnemyAIMoveProcessers.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

using Base = EnemySpineMiddleBossObject::EnemyAIMoveProcesserBase;

std::unique_ptr<Base> Base::Create(MoveAIType aiType) {
    switch (aiType) {
        case MoveAIType::A:
        case MoveAIType::B:
            return std::make_unique<EnemyChasePlayerAIProcesser>();
        case MoveAIType::C:
            return std::make_unique<TypeDontMoveAndIntercepByRange>();
        case MoveAIType::D:
            return std::make_unique<TypeChasePlayerAndAfterAttackStepBack>();
        case MoveAIType::E:
            return std::make_unique<TypeChasePlayerAndAfterAttackSlideMove>();
        case MoveAIType::F:
            return std::make_unique<TypeRandomMoveInRange>();
        default:
            return nullptr;
    }
}

// These counts mirror the indexes the OnParseParameter overrides read: 0 and 1 for D and E, 0 to 3
// for F. Change both together.
int Base::RequiredMoveParams(MoveAIType aiType) {
    switch (aiType) {
        case MoveAIType::D:
        case MoveAIType::E:
            return 2;
        case MoveAIType::F:
            return 4;
        default:
            return 0;
    }
}

void Base::Setup(EnemySpineMiddleBossObject& boss, MoveAIType aiType, std::int16_t actionId, float distance,
                 MoveAIProcessTiming processTiming) {
    // The context is stored before the parameters are parsed because the parser of F reads the map
    // through it.
    context = &boss;
    CurrentAIType = aiType;
    CurrentProcessTiming = processTiming;
    attackStateActionId = actionId;
    attackDistance = distance;
    // Zero means no hold is running, so the first step can pick its animation at once.
    lastMoveTime = 0.0f;
    const KorvoMasterData::MasterEnemyAttack* row = boss.GetEnemyAttackDataByActionId(actionId);
    // Without a row or parameters the parser is not called, and the processer keeps the values it
    // already has.
    if (row && !row->ai_move_params.empty())
        OnParseParameter(MasterDataParamReaders::ColonParamsParser(row->ai_move_params));
}

bool Base::IsRaycastWallHitByDiff(engine::Vector3 myPosition, engine::Vector3 diff, int layerMask) {
    const float length = diff.magnitude();
    // A zero offset has no direction, and dividing by its length would give NaN. Such a ray counts
    // as no hit.
    if (length <= 0.00001f) return false;
    const engine::Vector3 direction = diff / length;
    return engine::Physics2D::Raycast(engine::Vector2(myPosition.x, myPosition.y),
                                      engine::Vector2(direction.x, direction.y), length, layerMask)
               .collider != nullptr;
}

bool Base::IsRaycastWallHit(engine::Vector3 myPosition, engine::Vector3 targetPosition, int layerMask) {
    return IsRaycastWallHitByDiff(myPosition, targetPosition - myPosition, layerMask);
}

// Call this after the step has updated isInRangeOfAttack, so that the attack is decided on the
// current distance rather than on that of the step before.
void Base::ReadyCheck() {
    if (isInRangeOfAttack && context->coolTime <= 0.0f && context->CanAttack())
        context->ChangeAttackState(attackStateActionId);
}

void Base::StandOrWalk(bool inRange) {
    // While a hold runs, neither animation is triggered again.
    if (lastMoveTime > 0.0f) return;
    if (inRange) {
        // Only standing starts a hold; walking sets none, so a walking boss can stop at any step.
        // A draw of 4.2 gives a hold of 14.2, which at a delta of 1 per step runs out on the 15th
        // step.
        lastMoveTime = engine::Random::Range(0.0f, 10.0f) + 10.0f;
        context->SetSpineAnimTrigger(EnemySpineMiddleBossObject::IdleMotionName, 1.0f, true, false);
    } else {
        context->SetSpineAnimTrigger(EnemySpineMiddleBossObject::WalkMotionName,
                                     context->GetBossWalkAnimSpeed(), true, false);
    }
}

void Base::AfterMoveProgress() {
    context->SyncPosition();
    context->routeTimer = std::max(0.0f, context->routeTimer - context->GetEnemyDT());
}

// Picks the point to chase, then decides between standing in range and walking on. Without a hate
// player only the position sync and the route timer run.
void Base::MoveTargetProgress() {
    EnemySpineMiddleBossObject& boss = *context;
    const float dt = boss.GetEnemyDT();
    const engine::Vector3 my = boss.GetCenterPosition();
    if (boss.HatePlayerId() > 0) {
        engine::Vector3 target = boss.GetMoveTarget(attackDistance);
        // A straight line through a wall or ditch is replaced by a point of the A* route. Air
        // bosses and bosses with MoveAreaBounds keep the straight target.
        if (boss.GetMovementKind() != EnemyDefs::MovementKind::Air && !boss.MoveAreaBounds() &&
            IsRaycastWallHit(my, target, RouteLayerMask))
            target = boss.GetAStarRoutePosition(my, target);
        boss.chasingPosition = target;
        // The hold is counted down before it is tested, so a boss whose hold ends in this step can
        // start walking in the same step.
        lastMoveTime = std::max(0.0f, lastMoveTime - dt);
        const engine::Vector3 hated = boss.GetPositionForHatePlayer();
        // Squares are compared to save the root: with a distance of 3 the limit is 9, so an offset
        // of (2, 2) with 8 is in range and (3, 1) with 10 is not. The sight ray is skipped for
        // bosses that may attack over walls.
        const bool inRange = (hated - my).sqrMagnitude() <= attackDistance * attackDistance &&
                             (boss.possibleAttackOverWall || !IsRaycastWallHit(my, hated, SightLayerMask));
        if (inRange) {
            isInRangeOfAttack = true;
            boss.SetChasingPlayer(nullptr);
            StandOrWalk(true);
        } else {
            // The flag falls at once even while a hold still runs. Until the hold ends the boss
            // neither attacks nor starts chasing.
            isInRangeOfAttack = false;
            if (lastMoveTime <= 0.0f) {
                StandOrWalk(false);
                boss.ChasingPlayer();
                boss.SetChasingPlayer(boss.HatePlayer());
            }
        }
    }
    AfterMoveProgress();
}

void EnemySpineMiddleBossObject::EnemyChasePlayerAIProcesser::Progress() {
    MoveTargetProgress();
    ReadyCheck();
}

void EnemySpineMiddleBossObject::TypeDontMoveAndIntercepByRange::Progress() {
    EnemySpineMiddleBossObject& boss = *context;
    const engine::Vector3 my = boss.GetCenterPosition();
    const engine::Vector3 hated = boss.GetPositionForHatePlayer();
    // This step sets the flag but does not clear it, so one approach of the target is enough for
    // the attack to start when the cool time ends.
    if ((hated - my).sqrMagnitude() <= attackDistance * attackDistance &&
        (boss.possibleAttackOverWall || !IsRaycastWallHit(my, hated, SightLayerMask)))
        isInRangeOfAttack = true;
    ReadyCheck();
    boss.SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
}

void EnemySpineMiddleBossObject::TypeChasePlayerAndAfterAttackStepBack::Setup(
    EnemySpineMiddleBossObject& boss, MoveAIType aiType, std::int16_t actionId, float distance,
    MoveAIProcessTiming processTiming) {
    EnemyAIMoveProcesserBase::Setup(boss, aiType, actionId, distance, processTiming);
    // Any timing other than BeforeAttack starts with the move after the attack. The slide of E
    // inherits this Setup.
    phase = processTiming == MoveAIProcessTiming::BeforeAttack ? Phase::MoveBeforeAttack
                                                               : Phase::MoveAfterAttackInitialize;
    ExistMoveAfterAttack = true;
}

void EnemySpineMiddleBossObject::TypeChasePlayerAndAfterAttackStepBack::OnParseParameter(
    const MasterDataParamReaders::ColonParamsParser& parser) {
    if (parser.Count <= 1) return;
    // Both values are stored times 10000, and the time is turned from seconds into frames at 60
    // per second. The entries 15000:5000 give a speed rate of 1.5 and a time of 0.5 * 60 = 30.
    aiMoveSpeedRate = static_cast<float>(parser.GetInt(0)) / 10000.0f;
    aiMoveTime = static_cast<float>(parser.GetInt(1)) / 10000.0f * 60.0f;
}

float EnemySpineMiddleBossObject::TypeChasePlayerAndAfterAttackStepBack::AfterAttackAngle() const {
    return context->LastAttackAngle() + 180.0f;
}

float EnemySpineMiddleBossObject::TypeChasePlayerAndAfterAttackSlideMove::AfterAttackAngle() const {
    // Devices that hold the same state stamp pick the same side, where a local draw could send the
    // boss different ways on each. A stamp of 1001 is odd and adds 270 degrees, 1000 adds 90. The
    // upper bound 2 of the draw is exclusive.
    const int side =
        context->IsNetworkPlay() ? (context->StateChangeTimeStamp() & 1) : engine::Random::Range(0, 2);
    return context->LastAttackAngle() + (side == 1 ? 270.0f : 90.0f);
}

void EnemySpineMiddleBossObject::TypeChasePlayerAndAfterAttackStepBack::Progress() {
    switch (phase) {
        case Phase::MoveBeforeAttack:
            MoveTargetProgress();
            ReadyCheck();
            return;
        case Phase::MoveAfterAttackInitialize:
            phaseTimer = 0.0f;
            // The angle is taken once per move, since E may draw it at random and a new draw each
            // step would make the boss jitter. Control then leaves the switch and the first move
            // happens in this same step.
            phaseAngle = AfterAttackAngle();
            phase = Phase::MoveAfterAttack;
            break;
        case Phase::MoveAfterAttack:
            break;
    }
    EnemySpineMiddleBossObject& boss = *context;
    boss.MoveToDirection(phaseAngle, boss.GetBossMoveSpeed() * aiMoveSpeedRate, KeepFacing());
    AfterMoveProgress();
    phaseTimer += boss.GetEnemyDT();
    // With a time of 30 and a delta of 1 the state changes after the 31st step, as the comparison
    // is strict. Keep this the last statement, because the state change may drop this processer.
    if (phaseTimer > aiMoveTime) boss.ChangeToAIMoveState();
}

void EnemySpineMiddleBossObject::TypeRandomMoveInRange::OnParseParameter(
    const MasterDataParamReaders::ColonParamsParser& parser) {
    if (parser.Count < 4) return;
    const IEnemyMapHost* map = context->MapHost();
    const MapAnalyzer* analyzer = map ? map->GetMapAnalyzer() : nullptr;
    if (!analyzer) return;
    const engine::Vector3 m = map->GetPosition();
    const engine::BoundsInt cells = analyzer->GetPlayerWalkableCellBounds();
    const auto rate = [&parser](int index) { return static_cast<float>(parser.GetInt(index)) / 10000.0f; };
    // The entries are offsets from the map position, clamped to the walkable cells less one at
    // each side. With the map at x 100, cells from -10 to 10 and entries -50000 and 200000, the
    // offsets -5 and 20 become -5 and 9, so x runs from 95 to 109.
    xAxisMinMax = engine::Vector2(m.x + std::max(rate(0), static_cast<float>(cells.xMin() + 1)),
                                  m.x + std::min(rate(1), static_cast<float>(cells.xMax() - 1)));
    yAxisMinMax = engine::Vector2(m.y + std::max(rate(2), static_cast<float>(cells.yMin() + 1)),
                                  m.y + std::min(rate(3), static_cast<float>(cells.yMax() - 1)));
}

void EnemySpineMiddleBossObject::TypeRandomMoveInRange::MoveToRandomPositionProgress() {
    EnemySpineMiddleBossObject& boss = *context;
    const engine::Vector3 my = boss.GetCenterPosition();
    // The goal is kept over the steps until it is cleared; drawing one each step would leave the
    // boss trembling on the spot.
    if (!GoalPosition)
        GoalPosition = engine::Vector3(engine::Random::Range(xAxisMinMax.x, xAxisMinMax.y),
                                       engine::Random::Range(yAxisMinMax.x, yAxisMinMax.y), 0.0f);
    engine::Vector3 target = *GoalPosition;
    if (IsRaycastWallHit(my, target, RouteLayerMask)) target = boss.GetAStarRoutePosition(my, *GoalPosition);
    boss.MoveToPosition(target);
    // Within 0.1 of the target (0.01 squared) the goal is cleared, and the next step draws a new
    // one.
    if ((target - my).sqrMagnitude() < 0.01f) GoalPosition.reset();
    lastMoveTime = std::max(0.0f, lastMoveTime - boss.GetEnemyDT());
    const engine::Vector3 hated = boss.GetPositionForHatePlayer();
    // Unlike in type C, the flag is worked out anew each step and falls again when the player
    // leaves or a wall comes between.
    isInRangeOfAttack = (hated - my).sqrMagnitude() <= attackDistance * attackDistance &&
                        !IsRaycastWallHit(my, hated, SightLayerMask);
    StandOrWalk(isInRangeOfAttack);
    AfterMoveProgress();
}

void EnemySpineMiddleBossObject::TypeRandomMoveInRange::Progress() {
    MoveToRandomPositionProgress();
    // The event id is read before ReadyCheck so that a change afterwards shows that a state change
    // was issued. The goal is then dropped, and wandering resumes toward a fresh point.
    const std::int16_t before = context->LastEventId();
    ReadyCheck();
    if (context->LastEventId() != before) GoalPosition.reset();
}
