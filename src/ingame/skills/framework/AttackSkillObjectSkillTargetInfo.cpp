/*
 * Keeps one target as a kind plus the means to find it again: a weak reference for an enemy, an id
 * looked up in the manager's registry for a breakable object. A position update tests for loss
 * first and then leaves the stored position alone, so the last one stays readable. Equality and
 * hash work on ids copied at construction and need no live target, but both change when an update
 * turns the record into kind None.
 */
#include "ingame/skills/framework/AttackSkillObjectSkillTargetInfo.h"

#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/IBreakableObject.h"

using SkillTargetInfo = AttackSkillObject::SkillTargetInfo;

SkillTargetInfo::SkillTargetInfo(const ManagerHolder& holder, EnemyObject& enemy)
    : targetKind(TargetKind::Enemy),
      targetEnemy(&enemy),
      managerHolder(holder),
      targetPosition(enemy.GetCenterPosition()),
      spawnerId_(enemy.GetSpawnerId()),
      enemyId_(enemy.GetEnemyId()) {}

SkillTargetInfo::SkillTargetInfo(const ManagerHolder& holder, const IBreakableObject& breakable)
    : targetKind(TargetKind::BreakableObject),
      breakableObjectUUID(breakable.GetObjectUUID()),
      managerHolder(holder),
      targetPosition(breakable.GetWorldPosition()) {}

// Looks the object up afresh at each call instead of keeping a pointer, so a removed object shows
// as null. Id 0, the default of a record without a breakable target, is never looked up.
const IBreakableObject* SkillTargetInfo::Breakable() const {
    const BreakableObjectManager* manager = managerHolder.BreakableObjectManager();
    return breakableObjectUUID != 0 && manager ? manager->GetBreakableObject(breakableObjectUUID) : nullptr;
}

bool SkillTargetInfo::IsLost() const {
    switch (targetKind) {
        case TargetKind::BreakableObject:
            return Breakable() == nullptr;
        case TargetKind::Enemy: {
            const EnemyObject* enemy = targetEnemy.Get();
            if (!enemy || enemy->isDead) return true;
            return enemy->IsSkillTarget() && enemy->CheckOutsideOfMap();
        }
        case TargetKind::None:
        default:
            return true;
    }
}

void SkillTargetInfo::UpdateTargetPosition() {
    if (IsLost()) return;
    if (targetKind == TargetKind::BreakableObject) {
        // Needs no null test of its own, because IsLost has just found the same object.
        targetPosition = Breakable()->GetWorldPosition();
        return;
    }
    const EnemyObject* enemy = targetEnemy.Get();
    if (!enemy->IsSkillTarget()) {
        // After this IsLost returns true and later updates stop at their first line, so the enemy
        // is not taken up again even if it becomes targetable.
        targetKind = TargetKind::None;
        targetEnemy = nullptr;
        return;
    }
    targetPosition = enemy->GetCenterPosition();
}

// An untargetable enemy gives no scale although IsLost does not count it as lost, so an empty
// result does not prove a loss.
std::optional<float> SkillTargetInfo::GetTargetScale() const {
    if (targetKind == TargetKind::BreakableObject) {
        if (const IBreakableObject* breakable = Breakable()) return breakable->GetObjectScale();
        return std::nullopt;
    }
    if (targetKind == TargetKind::Enemy)
        if (const EnemyObject* enemy = targetEnemy.Get(); enemy && enemy->IsSkillTarget())
            return enemy->GetEnemyScale();
    return std::nullopt;
}

bool SkillTargetInfo::IsEqualTarget(const SkillTargetInfo& other) const {
    if (targetKind != other.targetKind) return false;
    switch (targetKind) {
        case TargetKind::BreakableObject:
            return breakableObjectUUID == other.breakableObjectUUID;
        case TargetKind::Enemy:
            return spawnerId_ == other.spawnerId_ && enemyId_ == other.enemyId_;
        case TargetKind::None:
        default:
            return true;
    }
}

std::size_t SkillTargetInfo::Hash() const {
    const auto kind = static_cast<std::size_t>(targetKind);
    switch (targetKind) {
        case TargetKind::BreakableObject:
            return kind ^ (static_cast<std::size_t>(breakableObjectUUID) << 2);
        case TargetKind::Enemy:
            // The shifts keep the parts apart: the kind in bits 0 and 1, the 16-bit enemy id in
            // bits 2 to 17, the spawner id above. Spawner 2 with enemy 3 gives 1 ^ 524288 ^ 12 =
            // 524301.
            return kind ^ (static_cast<std::size_t>(spawnerId_) << 18) ^
                   (static_cast<std::size_t>(enemyId_) << 2);
        case TargetKind::None:
        default:
            return 0;
    }
}
