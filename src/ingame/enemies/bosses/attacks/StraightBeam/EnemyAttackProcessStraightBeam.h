#pragma once
// The straight beam attack (kind StraightBeam): two opposite beams from the boss's centre, left and
// right or up and down (drawn from a generator seeded with the host's state-change stamp in a
// network play, so every peer picks alike), each running to the nearest wall or player barrier.
// Dashed warning lines first show both beams for the row's sign frames; a flash marks the start;
// 30 frames later the beams appear for the row's life, following the boss, their lengths cut by
// the walls every frame. The beams go with the holder when the process exits.
//
// Row: versatile_value1 dash-line length factor, versatile_value2 dash-line width factor,
// versatile_value3 distance from the centre to where a beam starts; attack_asset_id the beam's
// kind (none: no beam); attack_se_kind the firing sound (none: 230550).
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/attacks/beams/EnemyAttackBeamBullet.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

class EnemyAttackProcessStraightBeam final : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr const char* IdleMotionName = "idle";
    static constexpr float BeamVisualLength = 15.0f;
    static constexpr float BeamVisualWidth = 2.0f;
    static constexpr int DefaultFiringSound = 230550;
    // Frames from the flash to the beams.
    static constexpr float kFlashFrames = 30.0f;

    void Enter() override;
    void Exit() override;

    // The distance from startPosition to the first wall or player barrier at beamAngle (50 at most),
    // over BeamVisualLength.
    static float CalcBeamLengthRatio(engine::Vector3 startPosition, float beamAngle);
    // 0 horizontal (0 and 180 degrees), 1 vertical (90 and -90); -1 before the draw.
    int BeamDirection() const { return beamDirection_; }
    engine::Vector2 BeamLengthRatio() const { return beamLengthRatio_; }
    // The beams shown; none outside the beam time.
    std::vector<EnemyAttackBeamBullet*> CurrentBeamBullets() const;
    engine::GameObject* BeamParentObject() const { return beamParentObject.Get(); }

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessStraightBeam> self,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> StraightBeamAttackAsync(EnemySpineMiddleBossObject& boss,
                                                      std::shared_ptr<EnemyAttackProcessStraightBeam> self,
                                                      engine::Vector3 basePosition,
                                                      engine::CancellationToken cancellation);
    static engine::Task<void> BeamPositionLoopAsync(EnemySpineMiddleBossObject& boss,
                                                    std::shared_ptr<EnemyAttackProcessStraightBeam> self,
                                                    engine::CancellationToken cancellation);
    static engine::Task<void> ObserveWallHitAsync(EnemySpineMiddleBossObject& boss,
                                                  std::shared_ptr<EnemyAttackProcessStraightBeam> self,
                                                  engine::CancellationToken cancellation);
    // The two angles of a direction.
    static std::pair<float, float> AnglesOf(int beamDirection);
    void GenerateBeamDashLine(EnemySpineMiddleBossObject& boss, engine::Vector3 basePosition, float beamAngle,
                              engine::Vector2 dashLineScale);
    EnemyAttackBeamBullet* GenerateBeamObject(EnemySpineMiddleBossObject& boss, engine::Transform* parent,
                                              float beamAngle, engine::Vector2 beamScale);
    void GenerateFlashEffect(EnemySpineMiddleBossObject& boss);
    // Every beam still lent goes back, then the holder goes.
    void DestroyBeams();

    const KorvoMasterData::MasterEnemyAttack* masterEnemyAttack = nullptr;
    engine::ObjectRef<engine::GameObject> beamParentObject;
    MyRandom randomGenerator;
    std::vector<engine::ObjectRef<EnemyAttackBeamBullet>> currentBeamBullets;
    // Every beam lent, to give back at the end.
    std::vector<engine::ObjectRef<EnemyAttackBeamBullet>> lentBeams_;
    int beamDirection_ = -1;
    engine::Vector2 beamLengthRatio_;
};
