/*
 * Drives the rod's attacks with independent coroutines. One loop shoots bolts from the player; the
 * evolved form adds a loop that places lightning balls, and each ball, once playing, calls back to
 * start its own bolt loop here. lifeQueue holds the current balls, oldest first: it limits their
 * number and keeps new ones away from them. The rows for balls, their bolts and their sparks are
 * chosen through Row, which depends on a buff of the player.
 */
#include "ingame/skills/weapons/WoodThunderRod/PlayerSkillProcessWoodThunderRod.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/MathMisc.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillEvolvedWoodThunderRodLightningBall.h"
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillWoodThunderRod.h"

namespace {

using RodLoaded = IngameManagerDefs::LoadedObjects;
using RodBall = EquipmentSkillEvolvedWoodThunderRodLightningBall;
using RodBolt = EquipmentSkillWoodThunderRod;

template <class Index>
constexpr int RodIndex(Index index) {
    return static_cast<int>(index);
}

}  // namespace

SkillProcessTable::Entry PlayerSkillProcessWoodThunderRod::TableEntry() {
    using Sub = SubEffectIndex;
    using Reader = SkillProcessTable::Reader;
    // Both ball rows read position 0 as the ball limit and both spark rows read it as the spark
    // limit. CreateExtraParam and the ball's VersatileIndex use the same position, so a change
    // here must be made there too.
    const std::vector<SkillProcessTable::VersatilePosition> ball = {{0, "maxLightningBallNum", Reader::Int}};
    const std::vector<SkillProcessTable::VersatilePosition> spark = {{0, "SparkMaxNum", Reader::Int}};
    return {"PlayerSkillProcessWoodThunderRod",
            {{SkillDefs::Kind::WoodThunderRod, {}},
             {SkillDefs::Kind::EvolvedWoodThunderRod,
              {{RodIndex(Sub::LightningBall), "LightningBall", ball},
               {RodIndex(Sub::BallAttack), "BallAttack"},
               {RodIndex(Sub::BallSpark), "BallSpark"},
               {RodIndex(Sub::GodsRareLightningBall), "GodsRareLightningBall", ball},
               {RodIndex(Sub::GodsRareBallAttack), "GodsRareBallAttack"},
               {RodIndex(Sub::GodsRareBallSpark), "GodsRareBallSpark"}}}},
            &SkillProcessTable::New<PlayerSkillProcessWoodThunderRod>,
            {}};
}

PlayerSkillProcessWoodThunderRod::ExtraParam PlayerSkillProcessWoodThunderRod::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const auto* versatile = levelParams.VersatileParams();
    // Without versatile values the limit is 0, and PlaceLightningBall then tells each ball to
    // disappear right after queueing it.
    return {versatile ? versatile->IntOrZero(0) : 0};
}

float PlayerSkillProcessWoodThunderRod::BallReach(const Skill::LevelParams& ballAttackParams) {
    const auto* versatile = ballAttackParams.VersatileParams();
    // The reach is value 0, but it counts only in a row with at least two versatile values; a row
    // with one value gets the default as well.
    if (!versatile || versatile->Count < 2) return DefaultBallReach;
    return versatile->RateOrZero(0);
}

void PlayerSkillProcessWoodThunderRod::GetRandomLightningBallPosition(const LightningBallPositionParam& data,
                                                                      std::vector<engine::Vector3>& points) {
    // The fixed points first, each drawn one pushed off those before it; then only the drawn ones.
    points.assign(data.originalFixedPositions.begin(), data.originalFixedPositions.end());
    IngameUtility::Coordinate::AppendRandomCirclePositionsInCircle(
        points, data.requireNum, data.rangeCenter, data.rangeRadius, data.unitRadius, nullptr, 0.0f);
    // The seeds served only to keep the drawn points away from them. With two current balls the
    // first two entries are removed, so callers see new places alone.
    points.erase(points.begin(),
                 points.begin() + static_cast<std::ptrdiff_t>(data.originalFixedPositions.size()));
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    const MapAnalyzer* analyzer = map ? map->GetMapAnalyzer() : nullptr;
    // Without a map no place can be checked. The empty list reads as no room: the ball loop tries
    // again, while a ball's spark loop ends.
    if (!analyzer) {
        points.clear();
        return;
    }
    // This filter runs after the draw, so the result can be much shorter than requireNum; callers
    // must check the size before they index into it.
    std::erase_if(points, [analyzer](engine::Vector3 point) {
        return !analyzer->IsWalkablePosition(point, MapAnalyzer::WallKind::WallAndDitch);
    });
}

// This buff only turns on the sparks of newly placed balls; the rows stay the normal ones.
bool PlayerSkillProcessWoodThunderRod::IsEffectiveRarityBuff_LegendRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::SparkWithElectricBallForTwinSparks);
}

// This buff turns on the sparks as well and also switches the ball, bolt and spark rows together
// through Row.
bool PlayerSkillProcessWoodThunderRod::IsEffectiveRarityBuff_GodsRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::GodsRareForEvolvedThunderRod);
}

const Skill::LevelParams* PlayerSkillProcessWoodThunderRod::Row(SubEffectIndex normal,
                                                                SubEffectIndex godsRare) const {
    if (!levelParams) return nullptr;
    // The buff is checked at each call, so a change shows at the next lookup. A ball already
    // placed keeps the ball and spark rows it was set up with.
    return SubEffect(*levelParams, RodIndex(IsEffectiveRarityBuff_GodsRare() ? godsRare : normal));
}

const Skill::LevelParams* PlayerSkillProcessWoodThunderRod::GetLightningBallLevelParams() const {
    return Row(SubEffectIndex::LightningBall, SubEffectIndex::GodsRareLightningBall);
}

const Skill::LevelParams* PlayerSkillProcessWoodThunderRod::GetBallAttackLevelParams() const {
    return Row(SubEffectIndex::BallAttack, SubEffectIndex::GodsRareBallAttack);
}

const Skill::LevelParams* PlayerSkillProcessWoodThunderRod::GetBallSparkLevelParams() const {
    return Row(SubEffectIndex::BallSpark, SubEffectIndex::GodsRareBallSpark);
}

AttackSkillObject* PlayerSkillProcessWoodThunderRod::LightningBallAt(int index) const {
    // An index outside the queue throws, and a ball that is gone gives null.
    return lifeQueue.at(static_cast<std::size_t>(index)).Get();
}

void PlayerSkillProcessWoodThunderRod::Start() {
    PlayerSkillProcessBase::Start();
    GeneraterThunderLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
    // The ball loop runs beside the player's bolt loop and does not wait for it; both end with
    // this process or its player.
    if (IsNormalEvolved()) GeneraterLightningBallLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

engine::Task<void> PlayerSkillProcessWoodThunderRod::GeneraterThunderLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        // A null row ends the loop for good, not just this cycle.
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        for (int i = 0; i < params->SkillNum(); ++i) {
            PlayerSkillProcesser* host = SkillProcesser();
            if (!host) co_return;
            const engine::Vector3 target = co_await host->GetSkillTargetPositionAsync(cancel);
            // The owner is read after the wait for a target, because the player may have gone or
            // moved in the meantime. Each bolt of the volley gets its own target this way.
            const Player* owner = MyPlayer();
            if (!owner) co_return;
            PlaySound(IsNormalEvolved() ? SoundKind::EquipmentSkill_EvolvedThunderRod_ShootThunder
                                        : SoundKind::EquipmentSkill_ThunderRod_ShootThunder);
            CreateThunderForPlayer(*params, owner->GetCenterPosition(), target,
                                   params->ForwardPositionOffset());
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

RodBolt* PlayerSkillProcessWoodThunderRod::CreateThunderForPlayer(const Skill::LevelParams& param,
                                                                  engine::Vector3 sourcePos,
                                                                  engine::Vector3 targetPosition,
                                                                  float shotOffset) {
    const float angle = MathMisc::CalcAngle(sourcePos, targetPosition);
    const RodLoaded kind = param.SkillKind() == SkillDefs::Kind::WoodThunderRod
                               ? RodLoaded::ESWoodThunderRod
                               : RodLoaded::ESEWoodThunderRod;
    auto* bolt = LendAttackObject<RodBolt>(kind, engine::Vector3::zero);
    if (!bolt) return nullptr;
    // This is the same place Follow computes, so the bolt already stands at its offset before its
    // first fixed step.
    bolt->transform()->SetPosition(sourcePos + MathMisc::AngleToDirection(angle) * shotOffset);
    bolt->Setup(playerId, &param, AttackPower(), ShieldDamageRate(), angle, true, shotOffset, nullptr);
    CountHits(*bolt);
    return bolt;
}

RodBolt* PlayerSkillProcessWoodThunderRod::CreateThunderForBall(const Skill::LevelParams& param,
                                                                RodBall& parentBall,
                                                                engine::Vector3 sourcePos,
                                                                engine::Vector3 targetPosition,
                                                                float shotOffset) {
    const float angle = MathMisc::CalcAngle(sourcePos, targetPosition);
    auto* bolt =
        LendAttackObject<RodBolt>(RodLoaded::ESEWoodThunderRodLightningBallAttack, engine::Vector3::zero);
    if (!bolt) return nullptr;
    // Registering comes before Setup: it moves the bolt to the ball at once and lets the ball take
    // the bolt along when it disappears. Setup then passes false for the player, which keeps the
    // ball as the anchor.
    parentBall.RegisterBallAttack(*bolt, MathMisc::AngleToDirection(angle) * shotOffset);
    bolt->Setup(playerId, &param, AttackPower(), ShieldDamageRate(), angle, false, shotOffset, nullptr);
    CountHits(*bolt);
    return bolt;
}

engine::Task<void> PlayerSkillProcessWoodThunderRod::GeneraterLightningBallLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        // Row, owner and limit are read anew each cycle, so a changed buff takes effect with the
        // next volley.
        const Skill::LevelParams* row = GetLightningBallLevelParams();
        const Player* owner = MyPlayer();
        if (!row || !owner) co_return;
        const int maxNum = CreateExtraParam(*row).maxLightningBallNum;
        const int m = row->SkillNum();
        LightningBallPositionParam& data = ballPosition_;
        // For a volley of 2 balls 20 candidates are requested, and at least 2 must pass the
        // walkable check.
        data.requireNum = m * 10;
        data.rangeCenter = owner->GetCenterPosition();
        data.rangeRadius = row->RangeRate();
        data.originalFixedPositions.clear();
        // Current balls become fixed points, so new ones are not put on top of them. Handles whose
        // ball is gone are skipped.
        for (const auto& ref : lifeQueue)
            if (const AttackSkillObject* ball = ref.Get())
                data.originalFixedPositions.push_back(ball->transform()->position());
        data.unitRadius = row->ScaleRate();
        GetRandomLightningBallPosition(data, ballCandidates_);
        // Too few free places: again as soon as an attack is possible, no cool time.
        if (static_cast<int>(ballCandidates_.size()) < m) continue;
        // The places were chosen for the whole volley before the first wait, so later balls do not
        // shift when the player moves in between.
        for (int k = 0; k < m; ++k) {
            PlaceLightningBall(*row, ballCandidates_[static_cast<std::size_t>(k)], maxNum);
            co_await DelayFrameByActionDeltaTime(row->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(row->CoolTime(), cancel);
    }
}

void PlayerSkillProcessWoodThunderRod::PlaceLightningBall(const Skill::LevelParams& row,
                                                          engine::Vector3 position, int maxNum) {
    auto* ball = LendAttackObject<RodBall>(RodLoaded::ESEWoodThunderRodLightningBall, position);
    if (!ball) return;
    PlaySound(SoundKind::EquipmentSkill_EvolvedThunderRod_AppearThunderBall);
    // The callbacks capture the handle alone, so that they fit their functions (the process's
    // token is the one it was set up with while it is there).
    engine::ObjectRef<PlayerSkillProcessWoodThunderRod> self(this);
    ball->Setup(
        playerId, &row, levelParams, AttackPower(), ShieldDamageRate(),
        IsEffectiveRarityBuff_LegendRare() || IsEffectiveRarityBuff_GodsRare(), GetBallSparkLevelParams(),
        [self](RodBall& started) {
            // Runs from the ball's Play, not from here. The process may be gone by then, so the
            // handle is checked first.
            if (PlayerSkillProcessWoodThunderRod* process = self.Get())
                process
                    ->GeneraterLightningBallThunderAsync(engine::ObjectRef<RodBall>(&started),
                                                         started.CancelByReleaseSelfOrDestroyPlayerToken(),
                                                         process->CancelByDestroySelfOrPlayer())
                    .Forget();
        },
        [self](AttackSkillObject& gone) {
            if (PlayerSkillProcessWoodThunderRod* process = self.Get()) process->RemoveLightningBall(gone);
        });
    CountHits(*ball);
    lifeQueue.emplace_back(ball);
    // With a limit of 2, a third ball makes the size 3 and the oldest goes. It is taken out before
    // Disappear because its callback, RemoveLightningBall, erases from the same queue.
    if (static_cast<int>(lifeQueue.size()) > maxNum) {
        AttackSkillObject* oldest = lifeQueue.front().Get();
        lifeQueue.erase(lifeQueue.begin());
        if (oldest && !oldest->IsReleased()) oldest->Disappear();
    }
}

void PlayerSkillProcessWoodThunderRod::RemoveLightningBall(const AttackSkillObject& ball) {
    // A ball pushed out by the limit is no longer in the queue when it reports its end, so finding
    // no match is normal. Empty handles are cleared as well.
    std::erase_if(lifeQueue, [&ball](const engine::ObjectRef<AttackSkillObject>& ref) {
        const AttackSkillObject* held = ref.Get();
        return !held || held == &ball;
    });
}

engine::Task<void> PlayerSkillProcessWoodThunderRod::GeneraterLightningBallThunderAsync(
    engine::ObjectRef<RodBall> parentBall, engine::CancellationToken ballCancel,
    engine::CancellationToken processCancel) {
    // Ends with the ball or with this process, whichever goes first.
    const engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinkedTokenSource({ballCancel, processCancel});
    const engine::CancellationToken cancel = linked.Token();
    // Read once when the ball starts, so a buff gained or lost later does not change the bolts of
    // this ball.
    const Skill::LevelParams* row = GetBallAttackLevelParams();
    if (!row) co_return;
    const float reach = BallReach(*row);
    for (;;) {
        for (int j = 0; j < row->SkillNum(); ++j) {
            const RodBall* waiting = parentBall.Get();
            if (!waiting) co_return;
            const engine::Vector3 target =
                co_await CalcTunderBallTargetPositionAsync(waiting->transform()->position(), reach, cancel);
            // The search may have lasted many frames, so the ball is fetched again through its
            // handle; the pointer from before the wait must not be used.
            RodBall* ball = parentBall.Get();
            if (!ball || ball->IsReleased()) co_return;
            PlaySound(SoundKind::EquipmentSkill_EvolvedThunderRod_ShootThunderBall);
            const engine::Vector3 from = ball->transform()->position();
            CreateThunderForBall(*row, *ball, from, target, row->ForwardPositionOffset());
            co_await DelayFrameByActionDeltaTime(row->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(row->CoolTime(), cancel);
    }
}

bool PlayerSkillProcessWoodThunderRod::CalcTunderBallTargetPosition(engine::Vector3 centerPosition,
                                                                    float limitRadius,
                                                                    engine::Vector3& target) const {
    // One list for every search (asked each frame by each waiting ball).
    std::vector<engine::Vector3>& candidates = targetCandidates_;
    // Needed because the breakable branch may be skipped, which would leave the positions of the
    // previous search in the list.
    candidates.clear();
    // The breakables replace the whole list and the enemies are then appended, so this order must
    // stay: the other way round the enemies would be lost.
    if (const BreakableObjectManager* breakables = BreakableObjectManager::Instance();
        breakables && breakables->GetBreakableObjectCount() > 0)
        candidates = breakables->GetObjectPositionInRange(centerPosition, limitRadius);
    const MapManager* maps = MapManager::Instance();
    if (const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr)
        map->AppendOnScreenEnemyPositions(centerPosition, limitRadius, candidates);
    if (candidates.empty()) return false;
    // Breakables and enemies compete by distance alone. Squared lengths give the same order
    // without a root: offsets (3, 4) and (6, 0) compare as 25 and 36, so the first wins. On a tie
    // the earlier entry, a breakable before an enemy, is taken.
    const auto nearest = std::min_element(
        candidates.begin(), candidates.end(), [centerPosition](engine::Vector3 a, engine::Vector3 b) {
            return (a - centerPosition).sqrMagnitude() < (b - centerPosition).sqrMagnitude();
        });
    target = *nearest;
    return true;
}

engine::Task<engine::Vector3> PlayerSkillProcessWoodThunderRod::CalcTunderBallTargetPositionAsync(
    engine::Vector3 centerPosition, float limitRadius, engine::CancellationToken cancel) {
    // The search data lives in this coroutine's frame, so the reference held by the condition
    // stays valid while it waits. The centre is fixed when the wait begins.
    struct Search {
        engine::Vector3 center;
        float radius;
        engine::Vector3 target;
    } search{centerPosition, limitRadius, {}};
    // The condition also does the work: the call that returns true has just written search.target,
    // and without a target the wait goes on until it is cancelled.
    co_await engine::WaitUntil(
        [this, &search] { return CalcTunderBallTargetPosition(search.center, search.radius, search.target); },
        cancel);
    co_return search.target;
}
