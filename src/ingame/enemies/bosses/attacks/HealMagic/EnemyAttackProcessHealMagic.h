#pragma once
// The heal magic (kind HealMagic): on the host, every enemy of the boss's map whose race is one of
// the row's heal targets is healed num times, hit_repeat_sec apart: a map boss by versatile_value1
// / 10000 of its maximum HP, any other by versatile_value2 / 10000, with the common heal effect and
// the row's sound (none: 230555) at each tick, the green flash once at the boss. A crystal's first
// action waits its first-attack delay before the first tick. The target list is taken once; an
// enemy dead or fake-dead since is skipped. Guests, an empty list and a list of no race hand the
// boss back at once.
//
// Row: versatile_string_value the colon list of HealTargetKind numbers (others ignored).
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "masterdata/definitions/EnemyDefs.h"

class EnemyAttackProcessHealMagic final : public EnemyAttackProcessSpineBossBase {
  public:
    enum class HealTargetKind : int {
        None = 0,
        SnowMountainBoss = 1,
        RedCrystal = 2,
        GreenCrystal = 3,
        YellowCrystal = 4,
    };
    static constexpr int DefaultHealSound = 230555;

    EnemyAttackProcessHealMagic();
    void Enter() override;

    // The races of the colon list's numbers that are heal targets, in the order first named.
    std::set<EnemyDefs::EnemyRace> TargetRaces(const std::string& versatileString) const;
    // Ticks run so far.
    int Ticks() const { return ticks; }

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessHealMagic> self,
                                          engine::CancellationToken cancellation);
    void GenerateFlashEffect(EnemySpineMiddleBossObject& boss) const;

    std::map<HealTargetKind, EnemyDefs::EnemyRace> enemyRaceByHealTargetKind;
    const KorvoMasterData::MasterEnemyAttack* masterEnemyAttack = nullptr;
    int ticks = 0;
};
