#pragma once
// The target heal magic (kind TargetHealMagic): the boss looks for damaged bosses of its map within
// VersatileRate1 of its centre (itself included). With none it goes back to AIMove in the same
// step. Otherwise it casts (sound, cast effect, the row's motion once) and 1.9 s later heals the
// first num of them, most damaged first and the nearer on a tie, each still alive, by
// versatile_value2 % of their maximum HP (the host's heal, sent to the peers), with the row's heal
// effect and sound.
#include <memory>
#include <vector>

#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

class EnemyObject;

class EnemyAttackProcessTargetHealMagic final : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr float HealDelaySec = 1.9f;
    static constexpr int CastSound = 220830;
    static constexpr int DefaultHealSound = 220820;

    struct HealTargetParam {
        EnemyObject* enemyObject = nullptr;
        float sqrtDistanceToCenter = 0.0f;
        float damagedRate = 0.0f;
    };
    // The higher damagedRate first; on equal rates the nearer.
    struct HealTargetComparer {
        bool operator()(const HealTargetParam& a, const HealTargetParam& b) const;
    };

    void Enter() override;

    // The living damaged bosses of the current map within limitRadius of centerPosition (plane
    // distance), sorted by HealTargetComparer.
    static std::vector<HealTargetParam> FindHealTargetEnemy(int mapId, engine::Vector3 centerPosition,
                                                            float limitRadius);
    // The enemies healed by this cast.
    int HealedCount() const { return healedCount_; }

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessTargetHealMagic> self,
                                          const KorvoMasterData::MasterEnemyAttack& row,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> HealMainAsync(EnemySpineMiddleBossObject& boss,
                                            std::shared_ptr<EnemyAttackProcessTargetHealMagic> self,
                                            std::vector<HealTargetParam> healTargetParamList,
                                            int maxHealTargetCount, float healHpRate,
                                            const KorvoMasterData::MasterEnemyAttack& row,
                                            engine::CancellationToken cancellation);
    void GenerateCastEffect(EnemySpineMiddleBossObject& boss, int rowId);
    void GenerateHealEffect(EnemyObject& target, const KorvoMasterData::MasterEnemyAttack& row);

    int healedCount_ = 0;
};
