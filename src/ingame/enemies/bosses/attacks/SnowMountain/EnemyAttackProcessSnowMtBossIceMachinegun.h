#pragma once
// The snow-mountain boss's ice machine-gun (kind SnowMtBossIceMachinegun): two guns placed once
// beside the boss's centre pick a target each (both the forced hate player when there is one),
// warn a line toward it that follows that player for the sign frames, sound once and then fire an
// ice bullet (attack_asset_id) at their target every interval until the process exits; a target no
// longer targetable is redrawn (kept when none is). The boss holds "06MASINGAN02" for the row's
// life, plays "06MASINGAN03" and hands back; the guns go at the exit.
//
// Row: versatile_value1 the guns' distance from the centre, versatile_value2 and versatile_value3
// the interval and the bullets' life in seconds (x 60), speed and scale the line's length (the
// bullets' reach) and width; the colon list: the middle direction and the half angle between the
// guns, in degrees.
#include <array>
#include <memory>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMountainBossBase.h"
#include "ingame/player/Player.h"

namespace engine {
class GameObject;
}

class EnemyAttackProcessSnowMtBossIceMachinegun final : public EnemyAttackProcessSnowMountainBossBase {
  public:
    static constexpr int FiringPositionCount = 2;
    static constexpr const char* StartMotionName = "06MASINGAN01";
    static constexpr const char* LoopMotionName = "06MASINGAN02";
    static constexpr const char* EndMotionName = "06MASINGAN03";

    enum class VersatileIndex : int { OffsetAngle = 0, FiringPositionAngle = 1 };
    struct GenericParam {
        float FiringPositionOffset = 0.0f;
        float ShotIntervalFrame = 0.0f;
        float BulletLifeFrame = 0.0f;
        float OffsetAngle = 0.0f;
        float FiringPositionAngle = 0.0f;
    };

    EnemyAttackProcessSnowMtBossIceMachinegun() = default;
    explicit EnemyAttackProcessSnowMtBossIceMachinegun(EnemySpineMiddleBossObject& context) {
        Associaate(context);
    }

    void Exit() override;

    // defaultPlayer when no player is targetable, else one drawn from the targetable ones.
    Player* LotteryTargetPlayer(Player* defaultPlayer);
    // requireShotCount draws, player 1 the default.
    std::vector<Player*> LotteryTargetPlayers(int requireShotCount);

    const GenericParam& Param() const { return genericParam; }
    engine::GameObject* FiringPositionObject(int gun) const {
        return firingPositionObjects[static_cast<std::size_t>(gun)].Get();
    }
    AttackingSignRect* ActiveAttackSign(int gun) const {
        return activeAttackSigns[static_cast<std::size_t>(gun)];
    }
    // The shots fired by each gun (the lent ones and the skipped ones).
    int Shots(int gun) const { return shots[static_cast<std::size_t>(gun)]; }
    Player* Target(int gun) const { return targets[static_cast<std::size_t>(gun)].Get(); }

  protected:
    void OnInitializeParameter() override;
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss,
                                        std::shared_ptr<EnemyAttackProcessSnowMtBossIceMachinegun> self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> ShotIceBulletLoopAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossIceMachinegun> self,
        int gun, engine::CancellationToken cancellation);
    static engine::Task<void> IceMachinegunAttackingSignAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossIceMachinegun> self,
        int gun, engine::Vector3 gunPosition, engine::CancellationToken cancellation);
    static engine::Task<void> AttackSignFollowTargetPlayerAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossIceMachinegun> self,
        int gun, engine::ObjectRef<Player> target, engine::CancellationToken cancellation);
    void CreateFiringPositionObjects(EnemySpineMiddleBossObject& boss);
    void DestroyFiringPositionObjects();

    GenericParam genericParam;
    MyRandom randomGenerator;
    std::array<engine::ObjectRef<engine::GameObject>, FiringPositionCount> firingPositionObjects;
    std::array<AttackingSignRect*, FiringPositionCount> activeAttackSigns = {nullptr, nullptr};
    std::array<engine::ObjectRef<Player>, FiringPositionCount> targets;
    std::array<int, FiringPositionCount> shots = {0, 0};
};
