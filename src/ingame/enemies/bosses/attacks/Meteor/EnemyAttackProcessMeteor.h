#pragma once
// The meteors (kind Meteor): the boss plays the row's motion once and is handed back to AIMove; a
// series of num meteors then runs on its own, bound to the boss alone, versatile_value2 seconds
// apart. Each meteor falls on where a living player stood when it was called (drawn by the
// attack's generator, seeded by the boss's stamp in network play; never the previous target while
// another lives), coming from the direction of versatile_value1 degrees (0 from +x, 90 from +y) at
// the row's speed for its life; where it lands a core explosion, then an inner and an outer shock
// ring strike one after another, each under a circle warning of the boss's sign pool. Also a
// sub-attack of a special attack, then without the motion when asked; its run ends when the motion
// has (at once without it), the series still to come.
//
// Rows: the main row the meteor's flight and hits; sub row 0 the core (versatile_value1 x 2.5 its
// radius, sign_sec its warning from the meteor's appearance), 1 and 2 the inner and outer rings
// (versatile_value1 their diameter, scale their width, sign_sec their warning).
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/enemies/bosses/framework/IEnemyAttackSubProcess.h"

class EnemyAttackProcessMeteor final : public EnemyAttackProcessSpineBossBase, public IEnemyAttackSubProcess {
  public:
    enum class SubAttackIndex : int { CoreExplotion = 0, RingShockInner = 1, RingShockOuter = 2 };
    static constexpr int MeteoAppearSound = 230430;
    static constexpr int Meteo1stShotSound = 230435;
    static constexpr int Meteo2ndShotSound = 230440;
    static constexpr int Meteo3rdShotSound = 230445;

    EnemyAttackProcessMeteor() = default;
    // A sub-attack of the boss, bound at once.
    EnemyAttackProcessMeteor(EnemySpineMiddleBossObject& context, bool useMotion);

    void Enter() override;
    engine::Task<void> RunAsSubProcessAsync(const KorvoMasterData::MasterEnemyAttack& master,
                                            engine::CancellationToken outerCancellation) override;

    // The player id each meteor was called on, in order.
    const std::vector<int>& TargetIds() const { return targetIds; }

  private:
    using Row = KorvoMasterData::MasterEnemyAttack;

    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessMeteor> self,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> AttackCoreAsync(EnemySpineMiddleBossObject& boss,
                                              std::shared_ptr<EnemyAttackProcessMeteor> self,
                                              engine::CancellationToken cancellation);
    static engine::Task<void> MeteorAndShocksMultiTimeAsync(EnemySpineMiddleBossObject& boss,
                                                            std::shared_ptr<EnemyAttackProcessMeteor> self,
                                                            float angle, float repeatSec,
                                                            engine::CancellationToken cancellation);
    static engine::Task<void> MeteorAndShocksOneShotAsync(EnemySpineMiddleBossObject& boss,
                                                          std::shared_ptr<EnemyAttackProcessMeteor> self,
                                                          engine::Vector3 position, float angle,
                                                          engine::CancellationToken cancellation);
    static engine::Task<void> MeteorAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessMeteor> self,
                                          engine::Vector3 position, float angle,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> ShockCoreSignAsync(EnemySpineMiddleBossObject& boss, engine::Vector3 position,
                                                 const Row& core, engine::CancellationToken cancellation);
    static engine::Task<void> ShockCoreAsync(EnemySpineMiddleBossObject& boss, engine::Vector3 position,
                                             const Row& core, engine::CancellationToken cancellation);
    static engine::Task<void> ShockAroundAsync(EnemySpineMiddleBossObject& boss,
                                               std::shared_ptr<EnemyAttackProcessMeteor> self, bool isOuter,
                                               engine::Vector3 position, const Row& ring,
                                               engine::CancellationToken cancellation);
    // A circle warning of the boss's sign pool at the position for timeLimit frames from the
    // catch-up, then given back.
    static engine::Task<void> SignAsync(EnemySpineMiddleBossObject& boss, engine::Vector3 position,
                                        float maxRadius, float minRadius, float timeLimit,
                                        engine::CancellationToken cancellation);
    // Until the lent object has gone back (none: at once); bound to the boss.
    static engine::Task<void> WaitReleasedAsync(EnemySpineMiddleBossObject& boss,
                                                engine::ObjectRef<EnemyAttackSimpleBulletBaseObject> object,
                                                engine::CancellationToken cancellation);
    const Row* SubRow(SubAttackIndex index) const;

    const Row* master = nullptr;
    bool useMotion = true;
    std::vector<int> targetIds;
};
