#pragma once
// Kind 31: the venom cobra, a poison cobra whose attack winds up for 120 enemy frames and fires a
// fan of Num poison shots (Versatile1 degrees wide, wrapped into 0..360, centred on the player),
// each started VersatileRate2 units ahead of its centre along its own direction and flying
// VersatileRate3 units; then it waits for its attack motion (motion_name, "attack" by default) to
// play through, at most the motion's length plus one second. Num below 1 skips the attack.
#include <string>
#include <vector>

#include "ingame/enemies/zako/PoisonCobra/EnemyZakoProcessPoisonCobra.h"

class EnemyZakoProcessVenomCobra final : public EnemyZakoProcessPoisonCobra {
  public:
    static constexpr float WindUpFrame = 120.0f;

    static EnemyZakoProcessRequirements Requirements();
    // The directions of n shots spread over degree (wrapped into 0..360) centred on aim.
    static std::vector<float> ShotAngles(float aim, int n, float degree);

    const std::string& AttackMotionName() const { return attackMotionName; }
    float AttackDegree() const { return attackDegree; }
    float ShotOffset() const { return shotOffset; }

  protected:
    void ReadParameters(const KorvoMasterData::MasterEnemyAttack& row) override;
    engine::Task<void> AttackAsync(engine::CancellationToken token) override;

  private:
    engine::Task<void> WaitForAttackMotionAsync(engine::CancellationToken token);

    std::string attackMotionName;
    float attackDegree = 0.0f;
    float shotOffset = 0.0f;
};
