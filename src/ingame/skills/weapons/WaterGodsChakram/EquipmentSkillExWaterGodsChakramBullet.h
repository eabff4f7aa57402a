#pragma once
// The chakram of the water gods chakram (ESExWaterGodsChakramBullet, ESEExWaterGodsChakramBullet).
// It flies LifeTime / 2 frames on a sideways arc to its target (homing on the target's current
// position while the target lasts, else on its last known one), turns, and flies LifeTime / 2
// frames back to its owner on an arc bent to the same side of its own flight; then it disappears.
// Walls do not stop it; it hits with staying hits through an elliptic collider. The evolved kind
// shows one of its puppets at random; with a water-road row it asks its process for a road piece
// every time it has flown more than the row's interval distance.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/task/Task.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class EllipseShapeColliderGenerator;
class EnemyObject;
class IBreakableObject;
class PlayerSkillProcessExWaterGodsChakram;

class EquipmentSkillExWaterGodsChakramBullet final : public AttackSkillCommonBase {
  public:
    static constexpr float RadiusX = 2.0f;
    static constexpr float RadiusY = 1.0f;

    // A flight target: an enemy, a breakable object or a player, with its last known position.
    class TargetInfo {
      public:
        enum class TargetKind : int { None = 0, Enemy = 1, BreakableObject = 2, Player = 3 };

        TargetInfo() = default;
        TargetInfo(const ManagerHolder& managerHolder, EnemyObject& enemy);
        TargetInfo(const ManagerHolder& managerHolder, const IBreakableObject& breakable);
        TargetInfo(const ManagerHolder& managerHolder, ::Player& player);

        engine::Vector3 GetTargetPosition() const { return targetPosition; }
        // None always; an enemy gone, dead or no longer a skill target; a breakable object without
        // id or registry entry; a player never.
        bool IsLost() const;
        // Nothing when lost; else the target's centre (a breakable object's world position).
        void UpdateTargetPosition();

        engine::ObjectRef<EnemyObject> targetEnemy;
        std::uint16_t breakableObjectUUID = 0;
        engine::ObjectRef<::Player> targetPlayer;
        TargetKind targetKind = TargetKind::None;
        ManagerHolder managerHolder;
        engine::Vector3 targetPosition;

      private:
        const IBreakableObject* Breakable() const;
    };

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, PlayerSkillProcessExWaterGodsChakram* skillProcesser,
               const TargetInfo& firstTargetInfo, float arcHeight, bool invertArcDirection,
               const ::Skill::LevelParams* waterRoadAttackParam, float puppetScaleRate);
    void Reset() override;
    void Play() override;
    // The picture unturned when isLeft, else half a turn about y.
    void FlipDirection(bool isLeft);

    const std::optional<TargetInfo>& CurrentTargetInfo() const { return currentTargetInfo; }
    float ArcHeight() const { return arcHeight; }
    bool InvertArcDirection() const { return invertArcDirection; }

    // Template fields.
    engine::ObjectRef<engine::Transform> directionOffsetTransform;
    engine::ObjectRef<EllipseShapeColliderGenerator> colliderGenerator;
    engine::ObjectRef<engine::Transform> puppetObjectRootTransform;
    std::vector<engine::ObjectRef<engine::GameObject>> puppetObjectList;

  private:
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);
    engine::Task<void> FlyToTargetAsync(engine::Vector3 startPosition, float duration,
                                        engine::CancellationToken cancel);
    engine::Task<void> SyneTargetPositionLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateWaterRoadLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> UpdateWaterRoadIntervalAsync(engine::CancellationToken cancel);
    void ShowPuppet();

    engine::ObjectRef<PlayerSkillProcessExWaterGodsChakram> skillProcesser;
    std::optional<TargetInfo> currentTargetInfo;
    float arcHeight = 0.0f;
    bool invertArcDirection = false;
    const ::Skill::LevelParams* waterRoadAttackParam = nullptr;
    float puppetScaleRate = 0.0f;
    float damageRoadTriggerCount = 0.0f;
    engine::Vector3 previousPosition;
};
