/*
 * Lifts the boss away, sends it across the map along a vertical or horizontal line with an attack
 * area, then drops it on the hate player's position with a shockwave. BodyAsync awaits these three
 * stages in order, and they pass the direction, rush ends and landing point through the process
 * object. OnInitializeParameter has to run first, since it supplies the map ranges, the rush
 * centres and the layer to restore. The stages switch colliders, damage and layer as they go, and
 * Exit puts back the layer and colliders if the attack is cut short.
 */
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossFlyingRush.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/areas/EnemyAttackSnowMtFlyingRushAttack.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using RushSound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
using Loaded = IngameManagerDefs::LoadedObjects;
// The climb adds to this speed on every step, including the first.
constexpr float kFlightStartSpeed = 30.0f;
// The warning begins this far outside the walkable range, and the extra length below is twice this
// value, so it sticks out equally at both ends.
constexpr float kWarningSpare = 5.0f;
constexpr float kWarningExtraLength = 10.0f;
}  // namespace

void EnemyAttackProcessSnowMtBossFlyingRush::OnInitializeParameter() {
    EnemySpineMiddleBossObject* boss = Context();
    // Remembered before the rush changes the layer; BodyAsync and Exit both restore this value.
    originaLayer = boss ? boss->gameObject()->layer() : 0;
    ReadMap();
    // Back to the defaults, so nothing carries over from an earlier attack and a missing row
    // leaves the centres at their default values.
    genericParam = {};
    // Two seconds' worth of frames at the target rate: 60 gives 120.
    genericParam.TravelFrameToSkey = static_cast<float>(engine::Time::targetFrameRate()) * 2.0f;
    if (!masterEnemyAttack) return;
    genericParam.VerticalRushCenterX = masterEnemyAttack->VersatileRate1();
    genericParam.HorizontalRushCenterY = masterEnemyAttack->VersatileRate2();
}

// Can interrupt any stage and can run more than once. The area is removed before the boss check,
// so it goes even when the boss is missing.
void EnemyAttackProcessSnowMtBossFlyingRush::Exit() {
    EnemyAttackProcessSnowMountainBossBase::Exit();
    RemoveFlyingRushAttack();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    if (boss->gameObject()->layer() != originaLayer) boss->gameObject()->SetLayer(originaLayer);
    boss->SetColliderStatus(true, true);
}

// Needs the boss already moved to the rush start, since the area is lent at the body bone's
// current position. The area is kept in flyingRushAttack so that the end of the rush or Exit can
// remove it.
void EnemyAttackProcessSnowMtBossFlyingRush::GenerateFlyingRushAttack(float rushAngle,
                                                                      RushDirection rushDirection) {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss || !masterEnemyAttack) return;
    const Loaded kind = masterEnemyAttack->AttackAssetId() == Loaded::None
                            ? Loaded::EnemyAttackSnowMtFlyingRushAttack
                            : masterEnemyAttack->AttackAssetId();
    auto* area = LendBossAttackObject<EnemyAttackSnowMtFlyingRushAttack>(
        kind, boss->BodyBoneWorldPosition(), engine::Quaternion::identity,
        "[EnemyAttackProcessSnowMtBossFlyingRush] ", masterEnemyAttack->id);
    if (!area) return;
    area->Setup(boss, *masterEnemyAttack, rushAngle, static_cast<int>(rushDirection));
    flyingRushAttack = area;
}

void EnemyAttackProcessSnowMtBossFlyingRush::RemoveFlyingRushAttack() {
    // The reference yields null once the area is gone, and clearing it afterwards makes a second
    // call do nothing.
    if (EnemyAttackSnowMtFlyingRushAttack* area = flyingRushAttack.Get()) area->RequestDestroyObject();
    flyingRushAttack = nullptr;
}

engine::Task<void> EnemyAttackProcessSnowMtBossFlyingRush::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return BodyAsync(boss, SharedThis<EnemyAttackProcessSnowMtBossFlyingRush>(), cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossFlyingRush::BodyAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossFlyingRush> self,
    engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    const KorvoMasterData::MasterEnemyAttack* row = self->masterEnemyAttack;
    if (!row) co_return;
    self->masterShockwaveAttack = row->GetSubAttackMaster(0);
    if (!self->masterShockwaveAttack) co_return;
    self->randomGenerator = CreateAttackRandom(boss);
    co_await FlyToTheSkyAsync(boss, self, timerAdjustFrame, cancellation);
    self->direction = static_cast<RushDirection>(self->randomGenerator.Range(0, 2));
    // Held for the rush only. If the rush is cancelled, the restoring line below is not reached
    // and Exit does that work.
    boss.gameObject()->SetLayer(RushLayer);
    co_await RushAttackAsync(boss, self, cancellation);
    boss.gameObject()->SetLayer(self->originaLayer);
    co_await LandingAttackAsync(boss, self, cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossFlyingRush::FlyToTheSkyAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossFlyingRush> self,
    float timerAdjustFrame, engine::CancellationToken cancellation) {
    // The collider setting comes back when the rush starts, but damage stays off until
    // ImpactAsync, after the landing.
    boss.SetColliderStatus(false, true);
    boss.SetEnableDamage(false);
    co_await PlayMotionAsync(boss, "04TOSSIN01", 1.0f, timerAdjustFrame, cancellation);
    self->PlayInGameEnemySound(static_cast<int>(RushSound::SnowMtBossFlyingRush));
    float timer = 0.0f;
    float speed = kFlightStartSpeed;
    for (;;) {
        const float dt = boss.GetEnemyDT();
        timer += dt;
        // Raised before the move, so with a step of 1 and a FlyingSpeed of 2 the speeds run 32,
        // 34, 36.
        speed += dt * self->genericParam.FlyingSpeed;
        boss.Move(speed, engine::Vector3(0.0f, 1.0f, 0.0f), true);
        // Tested after the move, so the boss climbs at least one step.
        if (timer >= self->genericParam.TravelFrameToSkey) break;
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
    }
}

engine::Task<void> EnemyAttackProcessSnowMtBossFlyingRush::RushAttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossFlyingRush> self,
    engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterEnemyAttack;
    // The ranges and rush centres are relative to the map, so its position is added to each
    // coordinate below.
    const engine::Vector3 m = self->mapPosition;
    const engine::Vector2 x = self->xAixsAvailableRange;
    const engine::Vector2 y = self->yAixsAvailableRange;
    const bool vertical = self->direction == RushDirection::Vertical;
    const float centreX = self->genericParam.VerticalRushCenterX;
    const float centreY = self->genericParam.HorizontalRushCenterY;
    // A vertical rush enters below the lower edge and leaves above the upper one; a horizontal
    // rush goes from right to left. In the ranges x is the minimum and y the maximum, so with the
    // map at 0, a y range of (-10, 10) and a margin of 4, the boss travels from -14 to 14.
    self->rushStart = vertical ? engine::Vector3(m.x + centreX, m.y + y.x - RushStartEndMargin, 0.0f)
                               : engine::Vector3(m.x + x.y + RushStartEndMargin, m.y + centreY, 0.0f);
    self->rushEnd = vertical ? engine::Vector3(self->rushStart.x, m.y + y.y + RushStartEndMargin, 0.0f)
                             : engine::Vector3(m.x + x.x - RushStartEndMargin, self->rushStart.y, 0.0f);
    const char* motion = vertical ? "04TOSSIN03" : "04TOSSIN04";
    const float rushAngle = MathMisc::CalcAngle(self->rushStart, self->rushEnd);
    const engine::Vector3 travel = self->rushEnd - self->rushStart;
    boss.UpdateFlipByDirection(travel);
    boss.SetSpineAnimTrigger(motion, 1.0f, true, false);
    const float rushDistance = travel.magnitude();
    // For a range from -12 to 12 this is 24 + 10 = 34, which from a start at -17 reaches 17, five
    // units past each edge.
    const float length = (vertical ? y.y - y.x : x.y - x.x) + kWarningExtraLength;
    const engine::Vector3 signAt = vertical
                                       ? engine::Vector3(self->rushStart.x, m.y + y.x - kWarningSpare, 0.0f)
                                       : engine::Vector3(m.x + x.y + kWarningSpare, self->rushStart.y, 0.0f);
    // The whole warning runs before the boss is moved to the start, and its width is the boss's
    // scale.
    co_await AttackingSignRectAsync(boss, self, signAt, engine::Vector2(length, boss.GetEnemyScale()),
                                    rushAngle, row.SignFrame(), AttackingSignRect::GaugeType::ProgressBar,
                                    0.0f, cancellation);
    engine::Vector3 start = self->rushStart;
    // Shifts the start down by the distance from the pivot to the body bone, so that the body
    // follows the warned line. With the bone 2 units above the pivot, the pivot travels 2 units
    // below the line.
    if (!vertical) start.y -= (boss.BodyBoneWorldPosition() - boss.transform()->position()).magnitude();
    boss.MovePosition(start);
    self->GenerateFlyingRushAttack(rushAngle, self->direction);
    const engine::Vector3 centre = boss.GetCenterPosition();
    boss.SetColliderStatus(true, true);
    const engine::Vector3 heading =
        vertical ? engine::Vector3(0.0f, 1.0f, 0.0f) : engine::Vector3(-1.0f, 0.0f, 0.0f);
    for (;;) {
        boss.Move(boss.GetEnemyDT() * row.Speed(), heading, true);
        const engine::Vector3 gone = boss.transform()->position() - centre;
        // Compares squares to save a root: a rush of 40 units ends at 1600. Being a plain
        // distance, the test serves both directions.
        if (gone.sqrMagnitude() >= rushDistance * rushDistance) break;
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
    }
    // The normal end of the area; a cancelled rush leaves this to Exit.
    self->RemoveFlyingRushAttack();
}

engine::Task<void> EnemyAttackProcessSnowMtBossFlyingRush::LandingAttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossFlyingRush> self,
    engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack& shock = *self->masterShockwaveAttack;
    // Read once: the warning, the fall and the shockwave all use this point, so a player who moves
    // away is not followed.
    const engine::Vector3 landing = boss.GetPositionForHatePlayer();
    self->landingPoint = landing;
    boss.SetColliderStatus(false, true);
    boss.MovePosition(landing + engine::Vector3(0.0f, FallStartHeight, 0.0f));
    boss.SetSpineAnimTrigger("04TOSSIN05", 1.0f, true, false);
    EnemyAttackAreaCircle* circle = self->TakeSignCircle();
    if (circle) {
        circle->transform()->SetPosition(landing);
        circle->Setup(shock.Scale() * 0.5f, 0.0f, false, 360.0f, shock.SignFrame(), std::nullopt,
                      std::nullopt, std::nullopt);
    }
    // Read after the jump to the fall height, because the fall is interpolated from here.
    const engine::Vector3 from = boss.GetCenterPosition();
    float timer = 0.0f;
    for (;;) {
        timer += boss.GetEnemyDT();
        // The share of the fall completed: 10 of 40 sign frames gives 0.25. The cap at 1 makes the
        // last step end exactly on the landing point, and a row without sign frames lands at once
        // instead of dividing by zero.
        const float r = shock.SignFrame() > 0.0f ? std::min(1.0f, timer / shock.SignFrame()) : 1.0f;
        boss.MovePosition(from + (landing - from) * r);
        if (r >= 1.0f) break;
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
    }
    if (circle) self->ReturnSignCircle(circle);
    self->landed = true;
    self->PlayInGameEnemySound(static_cast<int>(RushSound::SnowMtBossFlyingRushShockwave));
    EnemyLending::ShakeMainCamera(LandingShakePower);
    // Not awaited, so the delayed shockwave runs while the landing motion plays.
    ImpactAsync(boss, self, cancellation).Forget();
    co_await boss.PlayOneShotMotionToIdleAsync("04TOSSIN02", cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossFlyingRush::ImpactAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossFlyingRush> self,
    engine::CancellationToken cancellation) {
    co_await boss.DelayFrameByEnemyDeltaTime(ShockWaveImpactDelayFrame, 0.0f, cancellation);
    // Ends the state set for the climb and the fall: the boss collides and takes damage again from
    // the moment the shockwave appears.
    boss.SetColliderStatus(true, true);
    boss.SetEnableDamage(true);
    // Uses the stored landing point, so the shockwave matches the warned circle wherever the boss
    // is by then.
    GenerateAttackObject(boss, *self->masterShockwaveAttack, self->landingPoint, 0.0f);
}
