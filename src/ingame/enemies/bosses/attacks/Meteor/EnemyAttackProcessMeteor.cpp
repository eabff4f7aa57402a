/*
 * Runs a meteor attack as a chain of coroutines, either as the boss's main attack or as a
 * sub-attack. Both entries fix the master row and go through AttackCoreAsync, which waits for the
 * optional motion and then launches the series without awaiting it. The series picks a player per
 * meteor and launches one independent chain each: flight, core explosion, inner ring, outer ring.
 * The coroutines that need the process hold it by shared_ptr, because the series can outlast the
 * state or sub-attack that began it.
 */
#include "ingame/enemies/bosses/attacks/Meteor/EnemyAttackProcessMeteor.h"

#include <cmath>
#include <optional>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/catalogue/signs/SignPool.h"
#include "ingame/core/MathMisc.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/attacks/areas/EnemyAttackMeteorShock.h"
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerRandomizer.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kMeteorTag = "[EnemyAttackProcessMeteor] ";
// Warnings here cover the whole circle; the core and the rings differ in their radii, not in their
// arc.
constexpr float kFullCircle = 360.0f;
using Loaded = IngameManagerDefs::LoadedObjects;
}  // namespace

EnemyAttackProcessMeteor::EnemyAttackProcessMeteor(EnemySpineMiddleBossObject& context, bool useMotion)
    : useMotion(useMotion) {
    Associaate(context);
}

void EnemyAttackProcessMeteor::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    master = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    // Without a row nothing is launched, since the coroutines below dereference master unchecked.
    if (!master) return;
    AttackAsync(*boss, SharedThis<EnemyAttackProcessMeteor>(), EnemyAttackProcessCancellationToken())
        .Forget();
}

// The returned task covers the motion only, because AttackCoreAsync ends once the series is
// launched. The row is kept by address and read again for each later meteor, so it must outlive
// the whole series and not merely this task.
engine::Task<void> EnemyAttackProcessMeteor::RunAsSubProcessAsync(
    const Row& row, engine::CancellationToken outerCancellation) {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return {};
    master = &row;
    // This token can stop the motion, and with it the launch. A series already launched runs on
    // the boss's own token, so cancelling the caller no longer reaches it.
    const engine::CancellationToken token = LinkSubProcessToken(outerCancellation);
    auto self = SharedThis<EnemyAttackProcessMeteor>();
    ExitOnCancelAsync(self, token).Forget();
    return ExitAfterAsync(self, AttackCoreAsync(*boss, self, token));
}

engine::Task<void> EnemyAttackProcessMeteor::AttackAsync(EnemySpineMiddleBossObject& boss,
                                                         std::shared_ptr<EnemyAttackProcessMeteor> self,
                                                         engine::CancellationToken cancellation) {
    // The boss is handed back as soon as the core returns, which is after the motion and not after
    // the last impact.
    co_await AttackCoreAsync(boss, self, cancellation);
    boss.ChangeToAIMoveState();
    boss.SyncPosition();
}

engine::Task<void> EnemyAttackProcessMeteor::AttackCoreAsync(EnemySpineMiddleBossObject& boss,
                                                             std::shared_ptr<EnemyAttackProcessMeteor> self,
                                                             engine::CancellationToken cancellation) {
    // Both values are read before the motion and passed by value, so every meteor of the series
    // shares one direction and one interval.
    const float angle = static_cast<float>(self->master->Versatile1());
    const float repeatSec = self->master->VersatileRate2();
    if (self->useMotion) co_await boss.PlayOneShotMotionToIdleAsync(self->master->motion_name, cancellation);
    // The series hears only the boss's life: the boss's next state leaves it running.
    MeteorAndShocksMultiTimeAsync(boss, self, angle, repeatSec, boss.CancelByReleaseOrDestroy()).Forget();
}

engine::Task<void> EnemyAttackProcessMeteor::MeteorAndShocksMultiTimeAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessMeteor> self, float angle,
    float repeatSec, engine::CancellationToken cancellation) {
    // One randomizer serves the whole series, so what it remembers of the latest target carries
    // over from one meteor to the next.
    PlayerRandomizer randomizer(CreateAttackRandom(boss));
    for (int i = 0; i < self->master->Num(); ++i) {
        Player* target = nullptr;
        // At least one fixed update passes before each draw. While no player can be drawn the loop
        // keeps polling without using up a meteor, so i only advances once a target exists; the
        // token is what ends an endless wait.
        while (!target) {
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
            target = randomizer.GetRandomPlayer();
        }
        // Registered before the next draw, which is the one that has to know this target.
        randomizer.ResisterLatestTargettedPlayer(target);
        self->targetIds.push_back(target->PlayerId);
        // The centre is taken by value now, so a player who moves afterwards doesn't drag the
        // impact along. The chain isn't awaited: with an interval of 1 second and a flight of 3,
        // the second and third meteors are called while the first is still falling.
        MeteorAndShocksOneShotAsync(boss, self, target->GetCenterPosition(), angle, cancellation).Forget();
        co_await boss.DelaySecondByEnemyDeltaTime(repeatSec, boss.StateAdjustSec(), cancellation);
    }
}

engine::Task<void> EnemyAttackProcessMeteor::MeteorAndShocksOneShotAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessMeteor> self,
    engine::Vector3 position, float angle, engine::CancellationToken cancellation) {
    // All three sub rows are resolved before anything is shown, so a missing one drops the
    // complete meteor rather than leaving a partial chain. Its target id stays recorded and the
    // series still waits its interval.
    const Row* core = self->SubRow(SubAttackIndex::CoreExplotion);
    const Row* inner = self->SubRow(SubAttackIndex::RingShockInner);
    const Row* outer = self->SubRow(SubAttackIndex::RingShockOuter);
    if (!core || !inner || !outer) co_return;
    // Started beside the flight, not before it, so the core warning runs while the meteor falls.
    // The explosion below waits for the meteor's release and not for this warning, so the two
    // coincide only when the sub row's sign frames suit the main row's life.
    ShockCoreSignAsync(boss, position, *core, cancellation).Forget();
    co_await MeteorAsync(boss, self, position, angle, cancellation);
    self->PlayInGameEnemySound(Meteo1stShotSound);
    co_await ShockCoreAsync(boss, position, *core, cancellation);
    // Each stage is awaited, so the inner ring's warning starts only after the core object is
    // released, and the outer one's only after the inner ring is.
    co_await ShockAroundAsync(boss, self, false, position, *inner, cancellation);
    co_await ShockAroundAsync(boss, self, true, position, *outer, cancellation);
}

engine::Task<void> EnemyAttackProcessMeteor::MeteorAsync(EnemySpineMiddleBossObject& boss,
                                                         std::shared_ptr<EnemyAttackProcessMeteor> self,
                                                         engine::Vector3 position, float angle,
                                                         engine::CancellationToken cancellation) {
    const Row& row = *self->master;
    const float radians = angle * engine::Mathf::Deg2Rad;
    // The start point lies back along the angle by the distance flown in one life, so the meteor
    // reaches the position as its life ends. With 90 degrees, speed 10 and life 2 the offset is
    // (0, 20), and the heading from the negated offset below is -90 degrees, straight back down.
    const engine::Vector3 offset =
        engine::Vector3(std::cos(radians), std::sin(radians), 0.0f) * (row.Speed() * row.LifeSec());
    self->PlayInGameEnemySound(MeteoAppearSound);
    auto* meteor = LendBossAttackObject<EnemyAttackStraightBullet>(
        Loaded::EnemyAttackMeteor, position + offset, engine::Quaternion::identity, kMeteorTag, row.id);
    // With no object lent the flight ends at once, and the caller goes on to the explosion without
    // it.
    if (!meteor) co_return;
    meteor->Setup(EnemyAttackStraightBullet::Progress::UnitPerSec,
                  std::atan2(-offset.y, -offset.x) * engine::Mathf::Rad2Deg, &boss, row, {}, 0.0f);
    co_await WaitReleasedAsync(boss, meteor, cancellation);
}

engine::Task<void> EnemyAttackProcessMeteor::ShockCoreSignAsync(EnemySpineMiddleBossObject& boss,
                                                                engine::Vector3 position, const Row& core,
                                                                engine::CancellationToken cancellation) {
    // The minimum radius of 0 makes this a full disc. The size comes from the same rate that
    // ShockCoreAsync hands to the explosion, so a change to one has to be made in both.
    co_await SignAsync(boss, position, core.VersatileRate1() * EnemyAttackMeteorShockCore::AssetRadius, 0.0f,
                       core.SignFrame(), cancellation);
}

engine::Task<void> EnemyAttackProcessMeteor::ShockCoreAsync(EnemySpineMiddleBossObject& boss,
                                                            engine::Vector3 position, const Row& core,
                                                            engine::CancellationToken cancellation) {
    auto* shock = LendBossAttackObject<EnemyAttackMeteorShockCore>(
        Loaded::EnemyAttackMeteorShockCore, position, engine::Quaternion::identity, kMeteorTag, core.id);
    // The camera shakes only when an explosion was really lent; otherwise the chain moves straight
    // on to the rings.
    if (!shock) co_return;
    shock->Setup(core.VersatileRate1(), 0.0f, &boss, core);
    EnemyLending::ShakeMainCamera(static_cast<int>(PlayerCamera::ShakePower::Medium));
    co_await WaitReleasedAsync(boss, shock, cancellation);
}

engine::Task<void> EnemyAttackProcessMeteor::ShockAroundAsync(EnemySpineMiddleBossObject& boss,
                                                              std::shared_ptr<EnemyAttackProcessMeteor> self,
                                                              bool isOuter, engine::Vector3 position,
                                                              const Row& ring,
                                                              engine::CancellationToken cancellation) {
    const float diameter = ring.VersatileRate1();
    // The warning's two radii are derived from the same ring kind, diameter and row that set up
    // the shock below, which keeps the marked band and the hit area tied to the same data.
    const EnemyAttackMeteorShockAround::Radiuses radiuses =
        EnemyAttackMeteorShockAround::GetRadiusesForSign(isOuter, diameter, ring.Scale());
    // Unlike the core's warning this one is awaited, so the sound and the strike come after its
    // full time.
    co_await SignAsync(boss, position, radiuses.outer, radiuses.inner, ring.SignFrame(), cancellation);
    self->PlayInGameEnemySound(isOuter ? Meteo3rdShotSound : Meteo2ndShotSound);
    auto* shock = LendBossAttackObject<EnemyAttackMeteorShockAround>(
        isOuter ? Loaded::EnemyAttackMeteorShockOuter : Loaded::EnemyAttackMeteorShockInner, position,
        engine::Quaternion::identity, kMeteorTag, ring.id);
    if (!shock) co_return;
    shock->Setup(isOuter, diameter, &boss, ring);
    co_await WaitReleasedAsync(boss, shock, cancellation);
}

// The wait doesn't depend on the circle: with no pool, or none to take, the same frames pass
// unseen and the attack keeps its rhythm.
engine::Task<void> EnemyAttackProcessMeteor::SignAsync(EnemySpineMiddleBossObject& boss,
                                                       engine::Vector3 position, float maxRadius,
                                                       float minRadius, float timeLimit,
                                                       engine::CancellationToken cancellation) {
    SignPool* pool = boss.GetSignPool();
    EnemyAttackAreaCircle* circle = pool ? pool->TakeSignCircle() : nullptr;
    if (circle) {
        // The third argument is true just for rings, whose inner radius is above 0, and false for
        // the core's disc.
        circle->Setup(maxRadius, minRadius, minRadius > 0.0f, kFullCircle, timeLimit, std::nullopt,
                      std::nullopt, std::nullopt);
        circle->transform()->SetPosition(position);
    }
    co_await boss.DelayFrameByEnemyDeltaTime(timeLimit, boss.StateAdjustTime, cancellation);
    // A circle can only be set if the pool was there, so the pool needs no second check.
    if (circle) pool->ReturnSignCircle(circle);
}

engine::Task<void> EnemyAttackProcessMeteor::WaitReleasedAsync(
    EnemySpineMiddleBossObject&, engine::ObjectRef<EnemyAttackSimpleBulletBaseObject> object,
    engine::CancellationToken cancellation) {
    // The reference is captured by value and looked up again on each poll, so an object destroyed
    // during the wait ends it just as a release does. Taking the base type lets the meteor, the
    // core and both rings share this wait.
    co_await engine::WaitUntil([object] { return !object.Get() || object.Get()->IsReleased(); },
                               engine::PlayerLoopTiming::FixedUpdate, cancellation);
}

// The enum's value is the index of the sub row; null comes back when no main row has been set.
const KorvoMasterData::MasterEnemyAttack* EnemyAttackProcessMeteor::SubRow(SubAttackIndex index) const {
    return master ? master->GetSubAttackMaster(static_cast<int>(index)) : nullptr;
}
