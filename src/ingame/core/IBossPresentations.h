#pragma once
// What a boss asks of the HUD's boss presentations: the map boss's entrance cut-in, the big
// bosses' special-attack countdown and start cut-in. The HUD installs its presentations
// (Installed<IBossPresentations>); until it does, the stand-in below serves.
//
// The entrance cut-in and the map boss's entrance wait on each other through the map's boss
// cut-in status (IMapBossCutInHost): the cut-in sets Danger, shows its warning for 1 s of action
// time, sets BossAppear, waits for the boss to set FinishedBossAppear, sets CutIn, shows the
// cut-in and sets FinishedCutIn. Each presentation ends with its boss: `boss` is the actor the
// waits are bound to.
#include "core/singletons/Installed.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/EnemyDefs.h"

class ActionObject;

enum class MapBossCutInStatus : int {
    None = 0,
    Danger = 1,
    BossAppear = 2,
    FinishedBossAppear = 3,
    CutIn = 4,
    FinishedCutIn = 5,
};

// The map's stage of the map boss's entrance; the map only stores it.
class IMapBossCutInHost {
  public:
    virtual ~IMapBossCutInHost() = default;
    virtual MapBossCutInStatus BossCutinStatus() const = 0;
    virtual void SetBossCutInStatus(MapBossCutInStatus status) = 0;
};

class IBossPresentations {
  public:
    virtual ~IBossPresentations() = default;
    // The entrance cut-in of a map boss of `kind` on `map`; completes once FinishedCutIn is set.
    virtual engine::Task<void> PlayMapBossAppearCutInAsync(ActionObject& boss, IMapBossCutInHost& map,
                                                           EnemyDefs::Kind kind,
                                                           engine::CancellationToken token) = 0;
    // The countdown over a charging big boss: completes after chargeFrame frames of action time.
    virtual engine::Task<void> PlaySpecialAttackCountDownAsync(ActionObject& boss, float chargeFrame,
                                                               engine::CancellationToken token) = 0;
    // The cut-in at the start of a special attack of a boss of `kind`.
    virtual engine::Task<void> PlaySpecialAttackStartCutInAsync(ActionObject& boss, EnemyDefs::Kind kind,
                                                                engine::CancellationToken token) = 0;
};

// The stand-in until the HUD's cut-ins exist: it walks the statuses with the 1 s warning and a
// 1 s cut-in, showing nothing; the countdown waits its frames; the start cut-in completes at once.
class BossPresentationsStandIn final : public IBossPresentations {
  public:
    static constexpr float kWarningFrames = 60.0f;
    static constexpr float kCutInFrames = 60.0f;

    engine::Task<void> PlayMapBossAppearCutInAsync(ActionObject& boss, IMapBossCutInHost& map,
                                                   EnemyDefs::Kind kind,
                                                   engine::CancellationToken token) override;
    engine::Task<void> PlaySpecialAttackCountDownAsync(ActionObject& boss, float chargeFrame,
                                                       engine::CancellationToken token) override;
    engine::Task<void> PlaySpecialAttackStartCutInAsync(ActionObject& boss, EnemyDefs::Kind kind,
                                                        engine::CancellationToken token) override;
};

template <>
struct engine::InstalledDefault<IBossPresentations> {
    static IBossPresentations* Get();
};
