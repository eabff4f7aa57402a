/*
 * Flies a chakram along an arc to its target and along a second arc back to its owner, laying
 * water roads by distance travelled. Setup stores the flight's data and Play starts the tasks,
 * which work together through members. The target loop refreshes currentTargetInfo and the flight
 * reads it; one road loop adds up the distance in damageRoadTriggerCount and the other spends it.
 * The tasks take the same kind of cancellation, so release of the chakram or loss of the player
 * ends them together.
 */
#include "ingame/skills/weapons/WaterGodsChakram/EquipmentSkillExWaterGodsChakramBullet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/IBreakableObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/weapons/WaterGodsChakram/PlayerSkillProcessExWaterGodsChakram.h"

using ChakramTargetInfo = EquipmentSkillExWaterGodsChakramBullet::TargetInfo;

// The position is copied at once, so the target can be aimed at before the first update.
ChakramTargetInfo::TargetInfo(const ManagerHolder& holder, EnemyObject& enemy)
    : targetEnemy(&enemy),
      targetKind(TargetKind::Enemy),
      managerHolder(holder),
      targetPosition(enemy.GetCenterPosition()) {}

// A breakable is remembered by its UUID and looked up again at each use, so no pointer to it can
// go stale.
ChakramTargetInfo::TargetInfo(const ManagerHolder& holder, const IBreakableObject& breakable)
    : breakableObjectUUID(breakable.GetObjectUUID()),
      targetKind(TargetKind::BreakableObject),
      managerHolder(holder),
      targetPosition(breakable.GetWorldPosition()) {}

ChakramTargetInfo::TargetInfo(const ManagerHolder& holder, ::Player& player)
    : targetPlayer(&player),
      targetKind(TargetKind::Player),
      managerHolder(holder),
      targetPosition(player.GetCenterPosition()) {}

const IBreakableObject* ChakramTargetInfo::Breakable() const {
    // A UUID of 0 means that no breakable was set. That, a missing manager and an object no longer
    // found all give null, which IsLost reads as lost.
    const BreakableObjectManager* manager = managerHolder.BreakableObjectManager();
    return breakableObjectUUID != 0 && manager ? manager->GetBreakableObject(breakableObjectUUID) : nullptr;
}

bool ChakramTargetInfo::IsLost() const {
    switch (targetKind) {
        case TargetKind::Enemy: {
            // An enemy that still exists is also lost once it is dead or may no longer be
            // targeted.
            const EnemyObject* enemy = targetEnemy.Get();
            return !enemy || enemy->isDead || !enemy->IsSkillTarget();
        }
        case TargetKind::BreakableObject:
            return Breakable() == nullptr;
        case TargetKind::Player:
            // The owner never counts as lost, even when its reference is empty, so code handling
            // this kind must test the pointer itself.
            return false;
        case TargetKind::None:
        default:
            return true;
    }
}

void ChakramTargetInfo::UpdateTargetPosition() {
    // This test lets the breakable and enemy cases below dereference without a check of their own.
    // A lost target keeps the last position it had.
    if (IsLost()) return;
    switch (targetKind) {
        case TargetKind::Player:
            if (const ::Player* player = targetPlayer.Get()) targetPosition = player->GetCenterPosition();
            return;
        case TargetKind::BreakableObject:
            targetPosition = Breakable()->GetWorldPosition();
            return;
        case TargetKind::Enemy:
            targetPosition = targetEnemy.Get()->GetCenterPosition();
            return;
        case TargetKind::None:
        default:
            return;
    }
}

void EquipmentSkillExWaterGodsChakramBullet::Setup(int playerId, const ::Skill::LevelParams* param,
                                                   float attackPower, float shieldDamageRate,
                                                   PlayerSkillProcessExWaterGodsChakram* process,
                                                   const TargetInfo& firstTargetInfo, float height,
                                                   bool invert, const ::Skill::LevelParams* roadParam,
                                                   float puppetScale) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false,
                                 false, nullptr, nullptr, false);
    // The process is held by a reference that can be tested later, but the road row is kept as a
    // bare pointer and has to stay valid for the whole flight. A null road row means that no roads
    // are laid.
    skillProcesser = engine::ObjectRef<PlayerSkillProcessExWaterGodsChakram>(process);
    currentTargetInfo = firstTargetInfo;
    arcHeight = height;
    invertArcDirection = invert;
    waterRoadAttackParam = roadParam;
    puppetScaleRate = puppetScale;
    if (EllipseShapeColliderGenerator* generator = colliderGenerator.Get())
        generator->GenerateEllipseShapeCollider(RadiusX, RadiusY);
}

// Clears what Setup and the road loops wrote, so a later use does not start with an old target,
// road row or distance.
void EquipmentSkillExWaterGodsChakramBullet::Reset() {
    skillProcesser = {};
    currentTargetInfo.reset();
    arcHeight = 0.0f;
    invertArcDirection = false;
    waterRoadAttackParam = nullptr;
    puppetScaleRate = 0.0f;
    damageRoadTriggerCount = 0.0f;
    previousPosition = engine::Vector3::zero;
    AttackSkillCommonBase::Reset();
}

void EquipmentSkillExWaterGodsChakramBullet::Play() {
    AttackSkillCommonBase::Play();
    // The base's Play can end in a release, after which no puppet or task may be started.
    if (IsReleased()) return;
    if (IsNormalEvolved()) ShowPuppet();
    AttackMainAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    SyneTargetPositionLoopAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    if (!waterRoadAttackParam) return;
    const ::Player* owner = Player();
    // Distance is counted from the owner's centre, so the gap between the owner and the chakram's
    // starting place is part of the first road interval.
    previousPosition = owner ? owner->GetCenterPosition() : transform()->position();
    damageRoadTriggerCount = 0.0f;
    GenerateWaterRoadLoopAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    UpdateWaterRoadIntervalAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

void EquipmentSkillExWaterGodsChakramBullet::ShowPuppet() {
    if (puppetObjectList.empty()) return;
    const int shown = engine::Random::Range(0, static_cast<int>(puppetObjectList.size()));
    // The puppets not picked are switched off as well, so one shown by an earlier Play does not
    // stay visible.
    for (int i = 0; i < static_cast<int>(puppetObjectList.size()); ++i)
        if (engine::GameObject* puppet = puppetObjectList[static_cast<std::size_t>(i)].Get())
            puppet->SetActive(i == shown);
    if (engine::Transform* root = puppetObjectRootTransform.Get())
        root->SetLocalScale(engine::Vector3(puppetScaleRate, puppetScaleRate, puppetScaleRate));
}

void EquipmentSkillExWaterGodsChakramBullet::FlipDirection(bool isLeft) {
    // Unturned, the picture faces left; half a turn about the y axis mirrors it to the right.
    if (engine::Transform* picture = directionOffsetTransform.Get())
        picture->SetLocalRotation(isLeft ? engine::Quaternion::identity
                                         : engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

engine::Task<void> EquipmentSkillExWaterGodsChakramBullet::AttackMainAsync(engine::CancellationToken cancel) {
    // Each leg gets half the lifetime, so a LifeTime of 120 gives 60 out and 60 back. Without
    // level parameters both legs last 0 and jump straight to their ends.
    const float half = levelParams ? levelParams->LifeTime() * 0.5f : 0.0f;
    FlipDirection(!invertArcDirection);
    co_await FlyToTargetAsync(transform()->position(), half, cancel);
    // The picture is turned the other way for the flight home, while invertArcDirection itself
    // stays unchanged for both legs.
    FlipDirection(invertArcDirection);
    if (::Player* owner = Player()) {
        if (const ManagerHolder* holder = GetManagerHolder()) currentTargetInfo = TargetInfo(*holder, *owner);
    }
    // Starts from where the first leg ended, so there is no jump between the two.
    co_await FlyToTargetAsync(transform()->position(), half, cancel);
    Disappear();
}

engine::Task<void> EquipmentSkillExWaterGodsChakramBullet::FlyToTargetAsync(
    engine::Vector3 startPosition, float duration, engine::CancellationToken cancel) {
    // The leg's target lasts while the target loop keeps it; once dropped, its last position.
    engine::Vector3 target = currentTargetInfo ? currentTargetInfo->GetTargetPosition() : startPosition;
    const engine::Vector3 d = target - startPosition;
    const float length = d.magnitude();
    // When start and target coincide there is no direction; the zero vector avoids a division by
    // zero and leaves the leg without an arc.
    const engine::Vector3 n = length > 0.00001f ? d / length : engine::Vector3::zero;
    // The side is the direction turned a quarter. For d = (3, 4), n is (0.6, 0.8) and the side
    // (-0.8, 0.6), or (0.8, -0.6) when inverted. It is worked out once, so a target that moves
    // later shifts the end of the path but not the way it bulges.
    const engine::Vector3 side =
        invertArcDirection ? engine::Vector3(n.y, -n.x, 0.0f) : engine::Vector3(-n.y, n.x, 0.0f);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        elapsed += GetActionDT();
        // The last step may overrun, as with 61 of 60, and is held at 1. The division is sound
        // because the loop is entered only with a duration above 0.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        if (currentTargetInfo) target = currentTargetInfo->GetTargetPosition();
        // A straight line plus a sine bulge that is 0 at both ends and full at the middle. From
        // (0, 0) to (10, 0) with arcHeight 2, t = 0.5 gives (5, 2), or (5, -2) when inverted.
        transform()->SetPosition(startPosition + (target - startPosition) * t +
                                 side * (std::sin(std::numbers::pi_v<float> * t) * arcHeight));
    }
    // Puts the chakram exactly on the target, which also covers a duration of 0, where the loop
    // never ran.
    if (currentTargetInfo) target = currentTargetInfo->GetTargetPosition();
    transform()->SetPosition(target);
}

engine::Task<void> EquipmentSkillExWaterGodsChakramBullet::SyneTargetPositionLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (!currentTargetInfo) continue;
        // Tested before the update, so a target that has gone is dropped instead of being asked
        // for its position.
        if (currentTargetInfo->IsLost()) {
            currentTargetInfo.reset();
            co_return;
        }
        currentTargetInfo->UpdateTargetPosition();
    }
}

engine::Task<void> EquipmentSkillExWaterGodsChakramBullet::UpdateWaterRoadIntervalAsync(
    engine::CancellationToken cancel) {
    // One pass is let go by before measuring. previousPosition is untouched meanwhile, so the
    // movement of that pass is included in the first sum.
    co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    for (;;) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        const engine::Vector3 position = transform()->position();
        // Adds the length of the path really flown, bulge included, so the spacing of the roads
        // does not depend on speed.
        damageRoadTriggerCount += (position - previousPosition).magnitude();
        previousPosition = position;
    }
}

engine::Task<void> EquipmentSkillExWaterGodsChakramBullet::GenerateWaterRoadLoopAsync(
    engine::CancellationToken cancel) {
    const ::Skill::LevelParams* road = waterRoadAttackParam;
    if (!road) co_return;
    const float interval = PlayerSkillProcessExWaterGodsChakram::CreateWaterRoadExtraParam(*road);
    for (;;) {
        // The distance grows in FixedUpdate but is tested in Update, so several fixed steps may be
        // added before a test, and the sum must be above the interval, not equal to it.
        co_await engine::WaitUntil([this, interval] { return damageRoadTriggerCount > interval; },
                                   engine::PlayerLoopTiming::Update, cancel);
        // Starts again from 0 and drops the excess: with an interval of 3 and steps of 0.8 a road
        // comes at 3.2, and the extra 0.2 is not carried over.
        damageRoadTriggerCount = 0.0f;
        // Looked up anew for each road, as the process can go away during the flight; then only
        // the roads stop and the chakram flies on.
        PlayerSkillProcessExWaterGodsChakram* process = skillProcesser.Get();
        if (!process) co_return;
        process->GenerateWaterRoad(*road, transform()->position());
    }
}
