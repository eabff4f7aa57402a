#pragma once
// The mowing-down beam attack (kind MowingDownBeam): a rectangle warns along a line from the boss
// for the row's sign frames (cut at the first wall), then a beam fires along it, holds its angle
// for versatile_value1 seconds and turns around the boss at the row's speed (degrees per enemy
// frame) until its life ends. As a main attack it aims at the hate player (0 degrees without one);
// as a sub-attack (the warp and beam) it starts at the caller's angle and may drive the boss's
// start, loop and end motions; its run completes when the beam has ended, also when the run is
// cancelled, so a caller never waits for ever.
//
// Row: versatile_value2 distance from the centre to the beam's root, versatile_value3 the beam's
// full length (above 0), scale its width; attack_asset_id the beam's kind (none: 402),
// attack_se_kind its sound (none: 220100).
#include <memory>
#include <optional>

#include "engine/object/ObjectRef.h"
#include "ingame/enemies/attacks/beams/EnemyAttackBeamSoldierBeam.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/enemies/bosses/framework/IEnemyAttackSubProcess.h"

class EnemyAttackProcessMowingDownBeam final : public EnemyAttackProcessSpineBossBase,
                                               public IEnemyAttackSubProcess {
  public:
    static constexpr const char* IdleMotionName = "idle";
    static constexpr const char* BeamStartMotionName = "attack_beam_start";
    static constexpr const char* BeamLoopMotionName = "attack_beam_loop";
    static constexpr const char* BeamEndMotionName = "attack_beam_end";
    static constexpr int DefaultBeamSound = 220100;

    EnemyAttackProcessMowingDownBeam() = default;
    // A sub-attack of the boss, bound at once, starting at fixedAngle.
    EnemyAttackProcessMowingDownBeam(EnemySpineMiddleBossObject& context, float fixedAngle,
                                     bool useStartLoopEndMotion);

    void Enter() override;
    void Exit() override;
    engine::Task<void> RunAsSubProcessAsync(const KorvoMasterData::MasterEnemyAttack& master,
                                            engine::CancellationToken outerCancellation) override;

    float Angle() const { return angle; }
    float Length() const { return length; }
    float UnrotationFrame() const { return unrotationFrame; }
    EnemyAttackBeamSoldierBeam* Beam() const { return beam.Get(); }

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessMowingDownBeam> self,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> AttackCoreAsync(EnemySpineMiddleBossObject& boss,
                                              std::shared_ptr<EnemyAttackProcessMowingDownBeam> self,
                                              engine::CancellationToken cancellation);
    static engine::Task<void> PlayMotion(EnemySpineMiddleBossObject& boss,
                                         engine::CancellationToken cancellation);
    void ReadRow(const KorvoMasterData::MasterEnemyAttack& row);

    const KorvoMasterData::MasterEnemyAttack* master = nullptr;
    std::optional<float> fixedAngle;
    float length = 1.0f;
    float unrotationFrame = 0.0f;
    float angle = 0.0f;
    engine::ObjectRef<EnemyAttackBeamSoldierBeam> beam;
    bool use3StateMotion = false;
};
