#pragma once
// The snow-mountain boss's snowball (kind SnowMtBossSnowBall): the boss plays the row's motion once
// while snowballs (attack_asset_id, EnemyAttackFreeFallBullet) drop one at a time at random points
// of a grid over the drop area, every SnowBallShotIntervalFrame frames, the first at once. Each
// falls for the sign frames, then rolls down; it breaks on a wall or after SnowBallLifeFrame. The
// snowfall lasts the row's life frames from the start whatever the attack does meanwhile (its end,
// the hand-back, Exit); the boss's release or destruction stops it. Its first interval and its
// stop timer count from the catch-up.
//
// Row: versatile_value1 and versatile_value2 the life and the interval in seconds (x 60), scale the
// snowball's size; the colon list: x and y ranges "min/max" in 1/10000 (y kept 1 inside the walkable
// range), the column and row counts, and optionally the break effect's catalogue kind (default
// EnemySnowBallBreakeEffect).
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMountainBossBase.h"

class EnemyAttackFreeFallBullet;

class EnemyAttackProcessSnowMtBossSnowBall final : public EnemyAttackProcessSnowMountainBossBase {
  public:
    enum class VersatileIndex : int {
        AppearanceXRange = 0,
        AppearanceYRange = 1,
        NumOfHorizontalDivision = 2,
        NumOfVerticalDivision = 3,
        BreakEffectAssetId = 4,
    };
    struct GenericParam {
        float SnowBallLifeFrame = 0.0f;
        float SnowBallShotIntervalFrame = 0.0f;
        float SnowBallScale = 0.0f;
        engine::Vector2 AppearanceXRange;
        engine::Vector2 AppearanceYRange;
        int NumOfHorizontalDivision = 0;
        int NumOfVerticalDivision = 0;
        IngameManagerDefs::LoadedObjects BreakEffectAssetId = IngameManagerDefs::LoadedObjects::None;
    };

    EnemyAttackProcessSnowMtBossSnowBall() = default;
    explicit EnemyAttackProcessSnowMtBossSnowBall(EnemySpineMiddleBossObject& context) {
        Associaate(context);
    }

    // One map-relative drop point of the grid.
    engine::Vector3 LotterySnowBallSpawnPosition(int requestSnowBallCount);
    // The snowball at startPosition with its rolling sound; none for an empty kind or none lent.
    EnemyAttackFreeFallBullet* GenerateSnowBallBulletObjefct(engine::Vector3 startPosition);

    const GenericParam& Param() const { return genericParam; }
    int DroppedSnowBalls() const { return droppedSnowBalls; }
    bool IsSnowing() const { return snowing; }

  protected:
    void OnInitializeParameter() override;
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss,
                                        std::shared_ptr<EnemyAttackProcessSnowMtBossSnowBall> self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> SpawnSnowBallLoopAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSnowBall> self,
        float timerAdjustFrame, engine::CancellationToken cancellation);
    static engine::Task<void> StopSnowFallAsync(EnemySpineMiddleBossObject& boss,
                                                std::shared_ptr<EnemyAttackProcessSnowMtBossSnowBall> self,
                                                float timerAdjustFrame,
                                                engine::CancellationToken cancellation);
    void OnDestroySnowBall(engine::Vector3 position) const;

    GenericParam genericParam;
    MyRandom randomGenerator;
    engine::CancellationTokenSource snowBallSpawnCancellation;
    std::optional<engine::CancellationTokenSource> snowBallSpawnLink;
    int droppedSnowBalls = 0;
    bool snowing = false;
};
