/*
 * Runs the attack as one sequence in BodyAsync, with helper tasks beside it for following the boss
 * and for the turning sound. An invisible parent object carries the shared state: the follower
 * writes its position, the rotation loop writes its angle, and the final fans read both. The two
 * warning signs are not children of that object; they are moved to match it on each rotation step.
 * Exit destroys the parent, which is also what tells the follower to stop.
 */
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossTimeStop.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/attacks/areas/EnemyAttackSnowMtTimeStopAttack.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/map/MapAnalyzer.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using TimeStopSound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
// Compared with a squared distance, so the boss counts as arrived when less than 1 unit from the
// goal.
constexpr float kTimeStopArrivedSqr = 1.0f;
// The signs are turned this far to either side of the parent's angle, which puts them 180 degrees
// apart: a parent at 30 gives 120 and -60.
constexpr float kTimeStopSideAngle = 90.0f;

float TimeStopDegrees(float degrees) {
    // fmod keeps the sign of its input, so a negative remainder needs one more turn: -30 becomes
    // 330, while 725 becomes 5.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
}  // namespace

void EnemyAttackProcessSnowMtBossTimeStop::Exit() {
    EnemyAttackProcessSnowMountainBossBase::Exit();
    // Cleared so that the accessors do not hand out signs after the attack is over.
    rightSideAttackingSign = leftSideAttackingSign = nullptr;
    if (engine::GameObject* parent = attackAreaParentObject.Get()) engine::Destroy(parent);
    attackAreaParentObject = nullptr;
}

engine::Task<void> EnemyAttackProcessSnowMtBossTimeStop::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return BodyAsync(boss, SharedThis<EnemyAttackProcessSnowMtBossTimeStop>(), cancellation);
}

float EnemyAttackProcessSnowMtBossTimeStop::ParentAngle() const {
    // The reference yields null once the parent is destroyed, and the angle then falls back to 0.
    const engine::GameObject* parent = attackAreaParentObject.Get();
    return parent ? parent->transform()->eulerAngles().z : 0.0f;
}

engine::Task<void> EnemyAttackProcessSnowMtBossTimeStop::BodyAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossTimeStop> self,
    engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    MyRandom random = CreateAttackRandom(boss);
    const KorvoMasterData::MasterEnemyAttack* row = self->masterEnemyAttack;
    if (!row) co_return;
    // The walk comes before the parent object is created, so the warning is first placed where the
    // walk ended.
    co_await MoveToStartLocationAsync(boss, cancellation);
    co_await PlayMotionAsync(boss, StartMotionName, 1.0f, timerAdjustFrame, cancellation);
    boss.SetSpineAnimTrigger(LoopMotionName, 1.0f, true, false);
    const float attackAngle = static_cast<float>(random.Range(0, 360));
    engine::GameObject* parent = engine::GameObject::Create("TimeStopAttackParent");
    parent->transform()->SetPosition(boss.GetCenterPosition());
    parent->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, attackAngle));
    // Stored before the follower and the rotation start, because both look the parent up through
    // this reference and the follower ends for good when it finds null.
    self->attackAreaParentObject = parent;
    AttackAreaPositionLoopAsync(boss, self, cancellation).Forget();
    // The angle 0 is only a placeholder: the first pass of RotateAttackingSignAsync sets the
    // position and angle of both signs before it yields.
    self->rightSideAttackingSign = self->CreateAttackingSignFan(0.0f, row->Scale(), row->SignFrame());
    self->leftSideAttackingSign = self->CreateAttackingSignFan(0.0f, row->Scale(), row->SignFrame());
    PlayTimeStopSoundAsync(boss, row->SignFrame(), cancellation).Forget();
    // Awaiting the rotation is what times the warning; the follower and the sound run beside it
    // and do not hold the sequence up.
    co_await RotateAttackingSignAsync(boss, self, row->SignFrame(), cancellation);
    if (self->rightSideAttackingSign) self->ReturnSignCircle(self->rightSideAttackingSign);
    if (self->leftSideAttackingSign) self->ReturnSignCircle(self->leftSideAttackingSign);
    // The signs have been handed back, so the pointers must not be used again.
    self->rightSideAttackingSign = self->leftSideAttackingSign = nullptr;
    // Not awaited, so the delay below counts from the start of the end motion and not from its
    // finish.
    boss.PlayOneShotMotionToIdleAsync(EndMotionName, cancellation).Forget();
    co_await boss.DelayFrameByEnemyDeltaTime(AttackStartDelayFrame, 0.0f, cancellation);
    self->PlayInGameEnemySound(static_cast<int>(TimeStopSound::SnowMtBossTimeStopAttackTimeStop));
    co_await TimeStopAttackAsync(boss, self, cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossTimeStop::MoveToStartLocationAsync(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    const IEnemyMapHost* map = boss.MapHost();
    const MapAnalyzer* analyzer = map ? map->GetMapAnalyzer() : nullptr;
    // Without a map analyzer there is no goal, and the attack goes on from where the boss stands.
    if (!analyzer) co_return;
    const engine::BoundsInt bounds = analyzer->GetPlayerWalkableCellBounds();
    // The middle of the cell bounds is taken as an offset from the map's position. Multiplying by
    // 0.5 as a float keeps half cells: xMin -10 and xMax 13 give 1.5.
    const engine::Vector3 goal =
        map->GetPosition() + engine::Vector3(static_cast<float>(bounds.xMin() + bounds.xMax()) * 0.5f,
                                             static_cast<float>(bounds.yMin() + bounds.yMax()) * 0.5f, 0.0f);
    boss.SetSpineAnimTrigger(EnemySpineMiddleBossObject::WalkMotionName, 1.0f, true, false);
    const engine::Vector3 toGoal = goal - boss.GetCenterPosition();
    boss.UpdateFlipByDirection(toGoal);
    const float speedPerFrame = boss.GetBossMoveSpeed() / FramesPerSecond;
    for (;;) {
        engine::Vector3 position = boss.transform()->position();
        position.z = 0.0f;
        const engine::Vector3 gap = goal - position;
        // The boss is not snapped to the goal here, so it may stop just under 1 unit short of it.
        if (gap.sqrMagnitude() < kTimeStopArrivedSqr) break;
        // The per-second speed was divided down to frames because GetEnemyDT counts in enemy
        // frames; slowed enemy time shortens the step accordingly.
        const float step = speedPerFrame * boss.GetEnemyDT();
        // A step that would reach or pass the goal lands exactly on it, so the boss cannot
        // overshoot and swing back. Normalizing is well defined because the check above leaves a
        // gap of at least 1.
        boss.transform()->SetPosition(gap.magnitude() <= step ? goal : position + gap.normalized() * step);
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
    }
    boss.SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
}

EnemyAttackAreaCircle* EnemyAttackProcessSnowMtBossTimeStop::CreateAttackingSignFan(float attackAngle,
                                                                                    float funRadius,
                                                                                    float timeLimit) {
    EnemyAttackAreaCircle* sign = TakeSignCircle();
    // Callers have to accept null; the attack then carries on without that warning sign.
    if (!sign) return nullptr;
    sign->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, attackAngle));
    sign->Setup(funRadius, 0.0f, false, AttackFanAngle, timeLimit, std::nullopt, std::nullopt, std::nullopt);
    return sign;
}

engine::Task<void> EnemyAttackProcessSnowMtBossTimeStop::RotateAttackingSignAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossTimeStop> self,
    float timeLimit, engine::CancellationToken cancellation) {
    // The minus sign makes a positive rate lower the angle: a rate of 0.5 over 90 enemy frames
    // turns the parent by -45 degrees.
    const float turningSpeed = -(self->masterEnemyAttack ? self->masterEnemyAttack->VersatileRate2() : 0.0f);
    float timer = 0.0f;
    while (timer < timeLimit) {
        const float dt = boss.GetEnemyDT();
        // Time is added before the turn, so the last pass may carry the total slightly past
        // timeLimit.
        timer += dt;
        if (engine::GameObject* parent = self->attackAreaParentObject.Get()) {
            // The running angle is kept in the parent itself and read back on each pass, so the
            // final attack finds the last warned angle there.
            const float angle = parent->transform()->eulerAngles().z + dt * turningSpeed;
            parent->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
            const engine::Vector3 at = parent->transform()->position();
            // The signs follow the parent by copying its position and angle, and a sign that could
            // not be taken is skipped.
            for (auto [sign, side] : {std::pair{self->rightSideAttackingSign, kTimeStopSideAngle},
                                      std::pair{self->leftSideAttackingSign, -kTimeStopSideAngle}})
                if (sign) {
                    sign->transform()->SetPosition(at);
                    sign->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle + side));
                }
        }
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
    }
}

engine::Task<void> EnemyAttackProcessSnowMtBossTimeStop::AttackAreaPositionLoopAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossTimeStop> self,
    engine::CancellationToken cancellation) {
    for (;;) {
        // OrCanceled turns cancellation into a result, which lets this unawaited task end with a
        // plain return. Waiting for PostLateUpdate samples the boss late in the frame.
        const engine::WaitResult late =
            co_await engine::Yield(engine::PlayerLoopTiming::PostLateUpdate, cancellation).OrCanceled();
        if (late == engine::WaitResult::Canceled) co_return;
        const engine::WaitResult unpaused =
            co_await engine::WaitWhile([&boss] { return boss.IsPause(); }, engine::PlayerLoopTiming::Update,
                                       cancellation)
                .OrCanceled();
        if (unpaused == engine::WaitResult::Canceled) co_return;
        engine::GameObject* parent = self->attackAreaParentObject.Get();
        // A destroyed parent means the attack has exited, so there is nothing left to follow.
        if (!parent) co_return;
        parent->transform()->SetPosition(boss.GetCenterPosition());
    }
}

engine::Task<void> EnemyAttackProcessSnowMtBossTimeStop::PlayTimeStopSoundAsync(
    EnemySpineMiddleBossObject& boss, float timeLimit, engine::CancellationToken cancellation) {
    auto* audio = KorvoAudioDefinition::AudioManager::Instance();
    // Stays -1 when there is no audio manager, and the stop below is then skipped.
    int index = -1;
    if (audio)
        index = co_await audio->PlayInGameEnemySoundAsync(TimeStopSound::SnowMtBossTimeStopAttackRotating);
    // Uses the same frame count and enemy time as the rotation, so the sound slows down together
    // with the signs.
    co_await boss.DelayFrameByEnemyDeltaTime(timeLimit, 0.0f, cancellation);
    // The index picks out the playback started above; checking that it is not negative also keeps
    // the cast to an unsigned type meaningful.
    if (audio && index >= 0)
        audio
            ->StopInGameEnemySoundAsync(TimeStopSound::SnowMtBossTimeStopAttackRotating,
                                        static_cast<std::uint16_t>(index), 0.0f)
            .Forget();
}

engine::Task<void> EnemyAttackProcessSnowMtBossTimeStop::TimeStopAttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossTimeStop> self,
    engine::CancellationToken cancellation) {
    // Dereferenced unchecked: BodyAsync has already returned if the row is null.
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterEnemyAttack;
    const engine::GameObject* parent = self->attackAreaParentObject.Get();
    // Centre and angle are fixed before the loop, so later pairs land on the same spot even if the
    // boss moves in between.
    const engine::Vector3 centre = parent ? parent->transform()->position() : boss.GetCenterPosition();
    const float interval = row.HitRepeatSec() * FramesPerSecond;
    const float right = TimeStopDegrees(self->ParentAngle());
    for (int i = 0; i < row.Num(); ++i) {
        self->CreateTimeStopAttackObject(boss, centre, right);
        // The opposite fan is not wrapped again: a parent at 350 gives 350 and 530, which point
        // 180 degrees apart.
        self->CreateTimeStopAttackObject(boss, centre, right + 180.0f);
        co_await boss.DelayFrameByEnemyDeltaTime(interval, 0.0f, cancellation);
    }
}

void EnemyAttackProcessSnowMtBossTimeStop::CreateTimeStopAttackObject(EnemySpineMiddleBossObject& boss,
                                                                      engine::Vector3 centerPosition,
                                                                      float attackAngle) {
    // Counted before the asset check, so a row with Num 3 counts 6 even when its asset id is None.
    ++laidFans;
    const KorvoMasterData::MasterEnemyAttack& row = *masterEnemyAttack;
    if (row.AttackAssetId() == IngameManagerDefs::LoadedObjects::None) return;
    // Lent unrotated; the direction reaches the fan through attackAngle in Setup.
    auto* fan = LendBossAttackObject<EnemyAttackSnowMtTimeStopAttack>(
        row.AttackAssetId(), centerPosition, engine::Quaternion::identity,
        "[EnemyAttackProcessSnowMtBossTimeStop] ", row.id);
    if (fan) fan->Setup(attackAngle, &boss, row);
}
