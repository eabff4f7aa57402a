#pragma once
// The straight bullet attack (kind StraightBullet): the boss aims at its hate player, shows a long
// rectangle from its muzzle along the aim for the row's sign frames, plays its attack motion, fires
// one straight bullet of the row's object kind along the aim after the shot delay and, once that
// bullet is gone, goes back to AIMove. A guest's catch-up shortens both waits.
//
// versatile_string_value: object kind : motion : motion speed (x 10000) : muzzle distance
// (x 10000) : shot delay (frames).
#include <memory>
#include <string>

#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class EnemyAttackProcessStraightBullet final : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr const char* IdleMotionName = "idle";
    static constexpr int ShotSound = 220620;

    enum class VersatileIndex : int {
        AttackObjectID = 0,
        AttackMotinName = 1,
        MotionSpeedRatio = 2,
        ShotFrontOffset = 3,
        ShotDelayFrame = 4,
    };
    struct GenericParam {
        IngameManagerDefs::LoadedObjects AttackObjectID = IngameManagerDefs::LoadedObjects::None;
        std::string AttackMotinName;
        float MotionSpeedRatio = 0.0f;
        float ShotFrontOffset = 0.0f;
        float ShotDelayFrame = 0.0f;
    };

    // The row's versatile string; what does not parse reads as 0 (no kind, an empty motion).
    static GenericParam CreateGenericParam(const KorvoMasterData::MasterEnemyAttack& enemyAttackData);

    void Enter() override;
    const GenericParam& Params() const { return genericParam; }
    // The bullet fired; none before the shot or once it is gone.
    EnemyAttackStraightBullet* Bullet() const { return bullet_.Get(); }

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessStraightBullet> self,
                                          const KorvoMasterData::MasterEnemyAttack& row,
                                          engine::CancellationToken cancellation);
    // The bullet lent and set up at the boss's centre plus the muzzle offset; none when the kind
    // has no template (one error).
    EnemyAttackStraightBullet* Fire(EnemySpineMiddleBossObject& boss,
                                    const KorvoMasterData::MasterEnemyAttack& row, float aimedAngle,
                                    engine::Vector3 offsetPosition);

    GenericParam genericParam;
    engine::ObjectRef<EnemyAttackStraightBullet> bullet_;
};
