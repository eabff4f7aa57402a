#pragma once
// Kind 29: the minotaur throws and waits for its axe (EnemyZakoBoomerangThrower): a wind-up of 0.93
// enemy seconds, the axe (210000; 579 unless its row names another) from VersatileRate2 units out
// along the aim. The axe holds VersatileRate3 seconds at its far point; its spin, braking and
// return speed are the row's string entries 0-2 (x 1/10000; all 0 without a string). Leaving the
// action phase takes the axe in flight away.
#include "engine/math/Vector3.h"
#include "ingame/enemies/zako/framework/EnemyZakoBoomerangThrower.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

class EnemyZakoProcessMinotaur final : public EnemyZakoBoomerangThrower {
  public:
    enum class VersatileIndex : int { AxeRotationSpeed = 0, BrekingAccellSpeed = 1, ReturnSpeed = 2 };
    struct ExtraParam {
        float AxeRotationSpeed = 0.0f;
        float BrekingAccellSpeed = 0.0f;
        float ReturnSpeed = 0.0f;
    };
    static constexpr float ThrowSecond = 0.93f;

    static EnemyZakoProcessRequirements Requirements();
    static ExtraParam CreateExtraParam(const KorvoMasterData::MasterEnemyAttack& row);

    void Enter() override;

    bool IsThrowingAxe() const { return isAttacking; }
    const ExtraParam& Extra() const { return extraParam; }

  protected:
    Throw ThrowOf() const override;
    Flight FlightOf() const override;

  private:
    ExtraParam extraParam;
};
