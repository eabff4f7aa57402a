#pragma once
// The HUD's boss presentations (IBossPresentations, installed by the HUD root while it lives):
// the map boss's entrance (InGameBossAppearEffect), the special-attack countdown
// (InGameBossSpAttackCountDownTelop) and start cut-in (InGameBossSpAttackStartCutIn), each from
// its catalogue template with the boss kind's cut-in picture. A template that cannot be made
// leaves the presentation to the stand-in, so the boss's entrance still goes on. Main thread.
#include "ingame/core/IBossPresentations.h"

class InGameBossPresentations final : public IBossPresentations {
  public:
    engine::Task<void> PlayMapBossAppearCutInAsync(ActionObject& boss, IMapBossCutInHost& map,
                                                   EnemyDefs::Kind kind,
                                                   engine::CancellationToken token) override;
    engine::Task<void> PlaySpecialAttackCountDownAsync(ActionObject& boss, float chargeFrame,
                                                       engine::CancellationToken token) override;
    engine::Task<void> PlaySpecialAttackStartCutInAsync(ActionObject& boss, EnemyDefs::Kind kind,
                                                        engine::CancellationToken token) override;

  private:
    BossPresentationsStandIn standIn;
};
