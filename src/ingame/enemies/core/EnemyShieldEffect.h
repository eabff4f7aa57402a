#pragma once
// The picture of an enemy's elemental shield (templates EnemyShieldFireEffect, ...WaterEffect,
// ...WoodEffect), made by the shield when it becomes active. It follows the enemy's centre (its body bone
// while a burst has it lying down) and answers the shield's status: "boot" at its start, "hit" at each
// damage, "end" at a break (with the shield-break notice, except on a map-boss kind), "delete" when the
// shield expires or the enemy dies or goes; it destroys itself when that last motion has run, or at once when
// the map is no longer the one it was made on.
#include <cstdint>
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/task/Subscription.h"
#include "ingame/core/ActionObject.h"

namespace engine {
class SpriteAnimator;
}
class EnemyObject;

class EnemyShieldEffect final : public ActionObject {
  public:
    static constexpr const char* kTypeName = "EnemyShieldEffect";
    static constexpr const char* EndStateName = "EF_MON_shield_end";
    static constexpr const char* DeleteStateName = "EF_MON_shield_delete";
    enum class Phase : int { None = 0, Active = 1, Broken = 2, Expire = 3, End = 4 };

    void Setup(int mapId, std::uint16_t enemyId, int spawnerId);
    Phase CurrentPhase() const { return currentPhase; }

    // The shield-break notice over the enemy, on the GameNotice canvas (not pooled).
    static void GenerateShieldBreakEffect(EnemyObject& enemy);

    // Template field.
    engine::ObjectRef<engine::SpriteAnimator> animator;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    EnemyObject* FindEnemy() const;
    void OnShieldStatusChanged(int status);
    void SetTrigger(const char* trigger);
    bool FinishAnimationEnded() const;

    int mapId = 0;
    std::uint16_t enemyId = 0;
    int spawnerId = 0;
    Phase currentPhase = Phase::None;
    std::string finishAnimationStateName;
    engine::Subscription shieldStatus;
};
