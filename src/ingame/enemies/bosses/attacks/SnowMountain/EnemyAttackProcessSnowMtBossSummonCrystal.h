#pragma once
// The snow-mountain boss's crystal summon (kind SnowMtBossSummonCrystal): up to num crystals of
// the colours that stay below their maxima (counted with the living ones; a colour of uid below 1
// never comes), drawn by the row's weights with a fall-back to the colours left, placed by the grid
// lottery away from the standing crystals and summoned 90 frames later through the boss's crystal
// spawners; the boss plays the row's motion meanwhile. With every maximum reached it ends at once.
//
// Row: versatile_value1 and versatile_value2 the red and green maxima, versatile_value3 / 10000
// the crystal's size; the colon list: the grid (SummonBase), red and green weights (5, 6), the
// yellow maximum (7) and weight (8).
#include <vector>

#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSummonBase.h"

class EnemyAttackProcessSnowMtBossSummonCrystal final : public EnemyAttackProcessSnowMtBossSummonBase {
  public:
    enum class CrystalKind : int { Red = 0, Green = 1, Yellow = 2, Max = 3 };
    enum class VersatileIndex : int {
        AppearanceXRange = 0,
        AppearanceYRange = 1,
        NumOfHorizontalDivision = 2,
        NumOfVerticalDivision = 3,
        MinimumDistance = 4,
        RedCrystalAppearWeigth = 5,
        GreenCrystalAppearWeigth = 6,
        MaxYellowCrystalCount = 7,
        YellowCrystalAppearWeigth = 8,
    };
    struct GenericParam {
        int MaxRedCrystalCount = 0;
        int MaxGreenCrystalCount = 0;
        int MaxYellowCrystalCount = 0;
        float CrystalScale = 0.0f;
        SpawnGrid Grid;
        int RedCrystalAppearWeigth = 0;
        int GreenCrystalAppearWeigth = 0;
        int YellowCrystalAppearWeigth = 0;
    };

    EnemyAttackProcessSnowMtBossSummonCrystal() = default;
    explicit EnemyAttackProcessSnowMtBossSummonCrystal(EnemySpineMiddleBossObject& context) {
        Associaate(context);
    }

    // Up to num colours by the weights, each at most its remaining count.
    std::vector<CrystalKind> LotteryCrystalKind(int remainRedCrystalCount, int remainGreenCrystalCount,
                                                int remainYellowCrystalCount);
    const GenericParam& Param() const { return genericParam; }

  protected:
    void OnInitializeParameter() override;
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss,
                                        std::shared_ptr<EnemyAttackProcessSnowMtBossSummonCrystal> self,
                                        engine::CancellationToken cancellation);

    GenericParam genericParam;
};
