/*
 * Runs up to two loops per entry: one counts the life down in enemy time, the other picks an
 * action, sets its animation trigger and awaits the coroutine that carries it out. They meet in
 * isAlreadyStartWithdrawl, which the countdown sets and CalcPhaseAndTargetPlayer reads. Walking
 * decides anew on each step, while a pass runs to its own end, so a life that runs out during a
 * pass takes effect only after it. The remaining life and the flag are members, so a later entry
 * goes on from where the last one stopped.
 */
#include "ingame/enemies/zako/LuckyMonster/EnemyZakoProcessLuckyMonster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/SpriteAnimator.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/core/EnemySpriteLuckyMonsterObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyTables.h"

const int EnemyZakoProcessLuckyMonster::hashToWithdrawl = engine::SpriteAnimator::StringToHash("ToWithdrawl");

EnemyZakoProcessRequirements EnemyZakoProcessLuckyMonster::Requirements() {
    using Row = KorvoMasterData::MasterEnemy;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    // versatile_value2 may be any int because Enter replaces a rate of 0 or less with the default
    // distance. The other two are used as they are, hence their floor of 0.
    needs.monsterFields = {
        {"life_time", &Row::life_time, 0, kMax},
        {"versatile_value1", &Row::versatile_value1, 0, kMax},
        {"versatile_value2", &Row::versatile_value2, std::numeric_limits<int>::min(), kMax}};
    needs.templateComponent = {EnemySpriteLuckyMonsterObject::kTypeName,
                               [](const engine::GameObject& monster) {
                                   return monster.GetComponent<EnemySpriteLuckyMonsterObject>() != nullptr;
                               }};
    return needs;
}

void EnemyZakoProcessLuckyMonster::Enter() {
    if (IsFirstEntry()) {
        const KorvoMasterData::MasterEnemy& row = GetEnemyMaster();
        // Taken as it stands, with no conversion from seconds: the countdown subtracts GetEnemyDT
        // from it directly.
        withdrawlStartDelayFrame = static_cast<float>(row.life_time);
        withdrawlMoveSpeedRate = row.VersatileRate1();
        const float pass = row.VersatileRate2();
        passingLimitDistance = pass > 0.0f ? pass : DefaultPassingDistance;
        isAlreadyStartWithdrawl = false;
        StartLoop(&EnemyZakoProcessLuckyMonster::UpdateWithdrawlTimerLoopAsync);
    } else if (!isAlreadyStartWithdrawl) {
        // Resumes with the frames left over from the earlier entry. Once the flag is set no
        // countdown is started, and ActionAsync goes to the escape as soon as it has a target,
        // with a newly drawn angle.
        StartLoop(&EnemyZakoProcessLuckyMonster::UpdateWithdrawlTimerLoopAsync);
    }
    StartLoop(&EnemyZakoProcessLuckyMonster::ActionAsync);
}

engine::Task<void> EnemyZakoProcessLuckyMonster::UpdateWithdrawlTimerLoopAsync(
    engine::CancellationToken token) {
    while (!isAlreadyStartWithdrawl) {
        // Subtracts before the first wait, so a life_time of 0 sets the flag on the first pass.
        withdrawlStartDelayFrame -= Context->GetEnemyDT();
        if (withdrawlStartDelayFrame <= 0.0f) isAlreadyStartWithdrawl = true;
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

// Turns the sprite towards the target as well as deciding, so a call is not a pure query. The
// escape is tested before the distance: a monster whose life is over leaves even when it stands
// right on its target.
EnemyZakoProcessLuckyMonster::Decision EnemyZakoProcessLuckyMonster::CalcPhaseAndTargetPlayer() {
    const Player* player = Context->GetTargetPlayer();
    if (!player) return {};
    const engine::Vector3 toPlayer = player->GetCenterPosition() - Context->GetCenterPosition();
    Context->UpdateFlipByDirection(toPlayer);
    if (isAlreadyStartWithdrawl) return {ActionID::Withdrawl, toPlayer};
    // Despite its name the constant is compared with a squared length, so the reach is about 0.316
    // units. An offset of (0.3, 0, 0) gives 0.09 and starts a pass; (0.32, 0, 0) gives 0.1024 and
    // keeps walking.
    if (toPlayer.sqrMagnitude() < SqrtMinimumDistance) return {ActionID::PassingPlayer, toPlayer};
    return {ActionID::Walk, toPlayer};
}

// Walking and passing share the walk trigger; only the escape has its own.
void EnemyZakoProcessLuckyMonster::SetNextAction(ActionID nextActionId) {
    if (nextActionId == ActionID::Withdrawl)
        Context->SetSpriteAnimTrigger(hashToWithdrawl, 1.0f, true);
    else
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
}

engine::Task<void> EnemyZakoProcessLuckyMonster::ActionAsync(engine::CancellationToken token) {
    for (;;) {
        Decision decision = CalcPhaseAndTargetPlayer();
        // Looks again on each fixed step until there is a target. SetNextAction is not reached
        // meanwhile, so no trigger is set while waiting.
        while (decision.action == ActionID::NonTarget) {
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
            decision = CalcPhaseAndTargetPlayer();
        }
        SetNextAction(decision.action);
        switch (decision.action) {
            case ActionID::Walk:
                co_await WalkActionAsync(token);
                break;
            case ActionID::PassingPlayer:
                co_await PassingPlayerActionAsync(token);
                break;
            // Only Withdrawl can arrive here, as the loop above has already held back NonTarget.
            default:
                co_await WithdrawlActionAsync(token);
                break;
        }
    }
}

void EnemyZakoProcessLuckyMonster::MoveAlong(engine::Vector3 diff, float rate) {
    // The length test avoids dividing by almost nothing when the monster is already at its goal. A
    // diff of (3, 4, 0) at rate 2 has length 5 and moves along (0.6, 0.8, 0) at twice MoveSpeed.
    const float length = diff.magnitude();
    Context->Move(Context->MoveSpeed * rate, length > 1e-5f ? diff / length : engine::Vector3(), true);
}

engine::Task<void> EnemyZakoProcessLuckyMonster::WalkActionAsync(engine::CancellationToken token) {
    for (;;) {
        const Decision decision = CalcPhaseAndTargetPlayer();
        // Any other decision, including a lost target, hands control back to ActionAsync, which
        // decides again and sets the matching trigger.
        if (decision.action != ActionID::Walk) co_return;
        Context->SetChasingPlayer(Context->GetTargetPlayer());
        MoveAlong(decision.toPlayer, 1.0f);
        Context->UpdateFlipByDirection(decision.toPlayer);
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessLuckyMonster::PassingPlayerActionAsync(engine::CancellationToken token) {
    const Player* player = Context->GetTargetPlayer();
    if (!player) co_return;
    const engine::Vector3 start = Context->GetCenterPosition();
    const float aim = MathMisc::CalcAngle(player->GetCenterPosition() - start);
    // The goal is fixed once, measured from the monster's start and not from the player, so later
    // player movement does not bend the pass. From (0, 0) with the player at (0.2, 0) and a
    // distance of 3 the goal is (3, 0).
    const engine::Vector3 goal = start + MathMisc::AngleToDirection(aim) * passingLimitDistance;
    float elapsed = 0.0f;
    for (;;) {
        const engine::Vector3 offset = goal - Context->GetCenterPosition();
        if (offset.sqrMagnitude() <= SqrtMinimumDistance) co_return;
        elapsed += Context->GetEnemyDT();
        // Ends a pass whose goal cannot be reached, such as one held up on its way. The time is
        // added before the move, so at a delta of 1 per step the 60th step returns without moving
        // and 59 moves are made.
        if (elapsed >= PasssingLimitFrame) co_return;
        MoveAlong(offset, 1.0f);
        // The enemy clock stands while paused, so a paused step neither moves nor counts.
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessLuckyMonster::WithdrawlActionAsync(engine::CancellationToken token) {
    // Drawn once per escape and kept in a member, so the whole flight follows one straight line.
    escapeDirection = EscapeDirection(LotteryRandomEscapeAngle());
    Context->UpdateFlipByDirection(escapeDirection);
    Context->SetInGameLayer(InGameLayer::Value::FlyingEnemy, true);
    IEnemyMapHost* map = Context->MapHost();
    // Map position and bounds are read once for the whole escape; a change to them during the
    // flight would not be noticed.
    const MapAnalyzer* analyzer = map ? map->GetMapAnalyzer() : nullptr;
    const engine::Vector3 mapPosition = map ? map->GetPosition() : engine::Vector3();
    const engine::BoundsInt bounds = analyzer ? analyzer->GetMapCellBounds() : engine::BoundsInt();
    for (;;) {
        MoveAlong(escapeDirection, withdrawlMoveSpeedRate);
        // Tested after the move, so the step that crosses the edge is also the last. With no
        // analyzer there is no edge to test, and the monster disappears after its first move.
        if (!analyzer || !IsInsideMap(Context->GetCenterPosition(), mapPosition, bounds)) {
            Context->Disappear();
            co_return;
        }
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

bool EnemyZakoProcessLuckyMonster::IsInsideMap(engine::Vector3 p, engine::Vector3 m, engine::BoundsInt b) {
    // Taking min and max keeps the edges in order even when a size is negative. With position.x
    // -10, size.x 20 and the map at x 0, the edges are -10 and 10, so x counts as inside from -11
    // up to but not including 11.
    const float xMin = static_cast<float>(std::min(b.position.x, b.position.x + b.size.x));
    const float xMax = static_cast<float>(std::max(b.position.x, b.position.x + b.size.x));
    const float yMin = static_cast<float>(std::min(b.position.y, b.position.y + b.size.y));
    const float yMax = static_cast<float>(std::max(b.position.y, b.position.y + b.size.y));
    return m.x + xMin - 1.0f <= p.x && p.x < m.x + xMax + 1.0f && m.y + yMin - 1.0f <= p.y &&
           p.y < m.y + yMax + 1.0f;
}

float EnemyZakoProcessLuckyMonster::LotteryRandomEscapeAngle() {
    const PlayerManager* players = PlayerManager::Instance();
    // Built anew on each call, so the seeded generator gives its first draw each time. Without a
    // player manager the unseeded one is used.
    MyRandom random =
        players && players->IsNetworkPlay() ? MyRandom(static_cast<std::uint32_t>(RandomSeed)) : MyRandom();
    return random.Rangef1000(0.0f, 360.0f);
}

engine::Vector3 EnemyZakoProcessLuckyMonster::EscapeDirection(float angle) {
    const engine::Vector3 direction = MathMisc::AngleToDirection(angle);
    const float length = direction.magnitude();
    // The finite test catches an angle that yields NaN or infinity, which would otherwise spread
    // into the monster's position.
    return std::isfinite(length) && length > 1e-5f ? direction / length : engine::Vector3();
}
