#pragma once
// AttackSkillObject::SkillTargetInfo: the locked target of a homing object or a summon, an enemy
// (a weak handle) or a breakable object (its 16-bit id), with its last known position. Equal
// records hash alike: the hash combines only what the equality compares.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillObject::SkillTargetInfo {
  public:
    enum class TargetKind : int { None = 0, Enemy = 1, BreakableObject = 2 };

    SkillTargetInfo() = default;
    SkillTargetInfo(const ManagerHolder& managerHolder, EnemyObject& enemy);
    SkillTargetInfo(const ManagerHolder& managerHolder, const IBreakableObject& breakable);

    // The last known position, also after the target is lost.
    engine::Vector3 GetTargetPosition() const { return targetPosition; }
    // A breakable target without id or registry entry; an enemy gone or dead, or targetable and
    // outside the walkable map; kind None. An enemy that is not targetable for now (appearing,
    // collider off, faking death) is not lost.
    bool IsLost() const;
    // Nothing when lost; a breakable target takes its position, an enemy target that is not
    // targetable becomes None, a targetable one takes its centre.
    void UpdateTargetPosition();
    bool IsEqualTarget(const SkillTargetInfo& other) const;
    std::optional<float> GetTargetScale() const;
    std::size_t Hash() const;
    bool operator==(const SkillTargetInfo& other) const { return IsEqualTarget(other); }

    TargetKind targetKind = TargetKind::None;
    engine::ObjectRef<EnemyObject> targetEnemy;
    std::uint16_t breakableObjectUUID = 0;
    ManagerHolder managerHolder;
    engine::Vector3 targetPosition;

  private:
    const IBreakableObject* Breakable() const;
    // The enemy's spawner and instance ids taken at construction (compared and hashed).
    int spawnerId_ = 0;
    std::uint16_t enemyId_ = 0;
};

template <>
struct std::hash<AttackSkillObject::SkillTargetInfo> {
    std::size_t operator()(const AttackSkillObject::SkillTargetInfo& info) const { return info.Hash(); }
};
