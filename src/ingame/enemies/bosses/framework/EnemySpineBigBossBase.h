#pragma once
// The base of every big (map) boss class: what their special attacks share. The charge effect
// around the boss while it charges (by element, scaled like the boss's shield), the countdown over
// the boss (the boss presentations' countdown, IBossPresentations) and the special-attack start
// cut-in, which the host plays at once and, in network play, queues for the other devices
// (RPCBossEnemySpecialAttackCutIn); a receiving device replays it (EnemyManager's reflection checks
// the boss). It overrides nothing of the skeletal boss.
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

class EnemySpineBigBossBase : public EnemySpineMiddleBossObject {
  public:
    static constexpr const char* kTypeName = "EnemySpineBigBossBase";

    // Replaces any charge effect: "EnemyAttackSpecialChargeF" for Fire, "...W" for Water, "...T"
    // for any other, at the boss's centre, scaled by its shield's display scale rate.
    void SetupChargeEffect(Element::Type element);
    void ClearChargeEffect();
    engine::GameObject* GetChargeEffectObject() const { return chargeEffect.Get(); }
    // The countdown for chargeFrame frames of action time; ends early with the boss or a cancel.
    engine::Task<void> PlaySpecialAttackCountDownTelop(float chargeFrame);
    void CancelSpecialAttackCountDownTelop();
    bool IsCountDownTelopShown() const { return countDownTelop != nullptr; }
    void ClearShieldEffectAndCountdownTelop();
    // Host only; a kind of None is the boss's own.
    void PlaySpecialAttackStartCutInByHost(EnemyDefs::Kind targetEnemyKind);
    static engine::Task<void> PlaySpecialAttackStartCutInAsync(ActionObject& boss,
                                                               EnemyDefs::Kind targetEnemyKind,
                                                               engine::CancellationToken cancellation);
    void ReflectPlaySpecialAttackStartCutIn(EnemyDefs::Kind targetEnemyKind);
    int PlayedStartCutIns() const { return playedStartCutIns; }

  protected:
    void Release() override;

  private:
    engine::ObjectRef<engine::GameObject> chargeEffect;
    // The running countdown's own cancellation; none when no countdown shows.
    std::unique_ptr<engine::CancellationTokenSource> countDownTelop;
    int playedStartCutIns = 0;
};
