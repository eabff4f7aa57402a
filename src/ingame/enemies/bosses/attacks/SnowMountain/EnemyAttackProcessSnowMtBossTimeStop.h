#pragma once
// The snow-mountain boss's time stop (kind SnowMtBossTimeStop): the boss walks to the middle of the
// walkable map, plays "05JIKAN01" (its only wait from the catch-up), then holds "05JIKAN02" while two
// opposite 60-degree fans of radius scale warn around it for the sign frames, turning by
// -versatile_value2 / 10000 degrees per enemy frame from a shared random angle and following the
// boss; 26 frames after "05JIKAN03" starts, num pairs of time-stop fans (attack_asset_id; none
// lent for an empty one) are laid at that spot, hit_repeat_sec apart, the attack ending one interval
// after the last pair.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMountainBossBase.h"

namespace engine {
class GameObject;
}
class EnemyAttackAreaCircle;

class EnemyAttackProcessSnowMtBossTimeStop final : public EnemyAttackProcessSnowMountainBossBase {
  public:
    static constexpr float AttackFanAngle = 60.0f;
    static constexpr float AttackStartDelayFrame = 26.0f;
    static constexpr const char* StartMotionName = "05JIKAN01";
    static constexpr const char* LoopMotionName = "05JIKAN02";
    static constexpr const char* EndMotionName = "05JIKAN03";

    EnemyAttackProcessSnowMtBossTimeStop() = default;
    explicit EnemyAttackProcessSnowMtBossTimeStop(EnemySpineMiddleBossObject& context) {
        Associaate(context);
    }

    void Exit() override;

    engine::GameObject* AttackAreaParentObject() const { return attackAreaParentObject.Get(); }
    EnemyAttackAreaCircle* RightSideAttackingSign() const { return rightSideAttackingSign; }
    EnemyAttackAreaCircle* LeftSideAttackingSign() const { return leftSideAttackingSign; }
    // The time-stop fans laid so far.
    int LaidFans() const { return laidFans; }

  protected:
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss,
                                        std::shared_ptr<EnemyAttackProcessSnowMtBossTimeStop> self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> MoveToStartLocationAsync(EnemySpineMiddleBossObject& boss,
                                                       engine::CancellationToken cancellation);
    static engine::Task<void> RotateAttackingSignAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossTimeStop> self,
        float timeLimit, engine::CancellationToken cancellation);
    static engine::Task<void> AttackAreaPositionLoopAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossTimeStop> self,
        engine::CancellationToken cancellation);
    static engine::Task<void> TimeStopAttackAsync(EnemySpineMiddleBossObject& boss,
                                                  std::shared_ptr<EnemyAttackProcessSnowMtBossTimeStop> self,
                                                  engine::CancellationToken cancellation);
    static engine::Task<void> PlayTimeStopSoundAsync(EnemySpineMiddleBossObject& boss, float timeLimit,
                                                     engine::CancellationToken cancellation);
    EnemyAttackAreaCircle* CreateAttackingSignFan(float attackAngle, float funRadius, float timeLimit);
    void CreateTimeStopAttackObject(EnemySpineMiddleBossObject& boss, engine::Vector3 centerPosition,
                                    float attackAngle);
    float ParentAngle() const;

    engine::ObjectRef<engine::GameObject> attackAreaParentObject;
    EnemyAttackAreaCircle* rightSideAttackingSign = nullptr;
    EnemyAttackAreaCircle* leftSideAttackingSign = nullptr;
    int laidFans = 0;
};
