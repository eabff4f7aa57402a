#pragma once
// The snow-mountain boss's special attack (kind SnowMtBossSpecialAttack, main mode only): the boss
// jumps to the map's special position (34 frames, then 60 in an arc 100 high; both from the
// catch-up), raises its shield and charges for ChageFrame frames with its countdown. A shield broken
// in the charge (host and solo) ends the attack there without a hand-back. Otherwise the shield
// expires, the cut-in and "07HISSATU01" play, a circle of the row's scale warns for the sign frames,
// the shock wave goes out, and the boss runs its summon crystal, snowball and crystal bomb as
// sub-attacks (the special row's sub-attacks 0, 1, 2, each created by class name) one after
// another, then hands itself back.
//
// Row: versatile_value1 the charge in seconds (x 60); element, scale, sign frames, attack rate and
// the NPC rates of the shock wave.
#include <map>
#include <memory>
#include <string>

#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMountainBossBase.h"

class EnemyAttackProcessSnowMtBossSpecialAttack final : public EnemyAttackProcessSnowMountainBossBase {
  public:
    static constexpr float JumpWaitFrame = 34.0f;
    static constexpr float JumpFrame = 60.0f;
    static constexpr float JumpHeight = 100.0f;
    static constexpr float ShockwaveWaitFrame = 60.0f;

    enum class SubProcessIndex : int { SummonCrystals = 0, SnowBall = 1, CrystalBomb = 2 };
    struct GenericParam {
        float ChageFrame = 0.0f;
    };
    // The class of each sub-attack.
    static const std::map<SubProcessIndex, std::string>& subAttackProcessClassNameDict();

    EnemyAttackProcessSnowMtBossSpecialAttack() { isSpecialAttackProcess = true; }
    explicit EnemyAttackProcessSnowMtBossSpecialAttack(EnemySpineMiddleBossObject& context) {
        isSpecialAttackProcess = true;
        Associaate(context);
    }

    void Exit() override;

    const GenericParam& Param() const { return genericParam; }
    // The sub-attacks run so far, in order.
    const std::vector<SubProcessIndex>& StartedSubAttacks() const { return startedSubAttacks; }
    bool ShockwaveReleased() const { return shockwaveReleased; }

  protected:
    void OnInitializeParameter() override;
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss,
                                        std::shared_ptr<EnemyAttackProcessSnowMtBossSpecialAttack> self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> JumpToSpecialAttackStartPosition(EnemySpineMiddleBossObject& boss,
                                                               float timerAdjustFrame,
                                                               engine::CancellationToken cancellation);
    static engine::Task<void> ChargeAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessSnowMtBossSpecialAttack> self,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> ShockwaveAttackAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSpecialAttack> self,
        engine::CancellationToken cancellation);
    static engine::Task<void> StartSubAttackProcessAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSpecialAttack> self,
        SubProcessIndex subProcessIndex, engine::CancellationToken cancellation);
    bool IsShieldBroken(const EnemySpineMiddleBossObject& boss) const;

    GenericParam genericParam;
    std::vector<SubProcessIndex> startedSubAttacks;
    bool shockwaveReleased = false;
};
