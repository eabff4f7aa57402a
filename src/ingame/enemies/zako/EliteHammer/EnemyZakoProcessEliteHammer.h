#pragma once
// Kind 40: the elite hammer throws and waits for its hammer (EnemyZakoBoomerangThrower: in range
// also within squared distance 0.1), setting "ToIdle" (forced) whenever it stops walking. Its
// wind-up is 0.5 enemy seconds, its hammer (211700; EnemyAttackEliteHammerBullet 602 unless its row
// names another) starts from the throwing hand (the mirrored emitter offset) plus shotOffset
// (VersatileRate2) along the aim and comes back to the same hand position however the monster
// turned; the monster stands until it is back ("ToStop"). The spin, braking and return pace are the row's
// string entries 0-2 (x 1/10000; all 0 without a string, when the hammer ends at its far point).
#include "engine/math/Vector3.h"
#include "ingame/enemies/zako/framework/EnemyZakoBoomerangThrower.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

class EnemyZakoProcessEliteHammer final : public EnemyZakoBoomerangThrower {
  public:
    enum class VersatileIndex : int { HammerRotationSpeed = 0, BrekingAccellSpeed = 1, ReturnSpeed = 2 };
    struct ExtraParam {
        float HammerRotationSpeed = 0.0f;
        float BrekingAccellSpeed = 0.0f;
        float ReturnSpeed = 0.0f;
    };
    static constexpr float AttackStartDelaySec = 0.5f;

    static EnemyZakoProcessRequirements Requirements();
    static ExtraParam CreateExtraParam(const KorvoMasterData::MasterEnemyAttack& master);

    void Enter() override;

    bool IsThrowingHammer() const { return isAttacking; }
    const ExtraParam& Extra() const { return extraParam; }

  protected:
    void OnStopWalking() override;
    Throw ThrowOf() const override;
    Flight FlightOf() const override;
    engine::Vector3 LaunchOffset(engine::Vector3 aim) const override;
    bool ReturnsToLaunchOffset() const override { return true; }
    void OnCaught() override;

  private:
    ExtraParam extraParam;
    engine::Vector3 emitterOffset;
};
