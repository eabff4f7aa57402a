#pragma once
// The dash attack (kind DashAttack): a per-step phase machine. After 20 frames (from the guest's
// catch-up) a strip from the boss's centre along the aim at the hate player, half a boss scale
// longer than the predicted travel and a boss scale wide, shows for versatile_value1 frames; then
// the boss steps back, accelerates along the strip and brakes to a stop (it never drives
// backwards while braking), and goes back to AIMove. It hurts only by the boss's body. The dash
// effect (the row's attack_asset_id, else EnemySteeltitanDashEffect) follows the boss from the end
// of the back-step to the attack's exit; the rush sound is the row's, else SteeltitanRushAttack. A
// steel titan first turns its hate to the farthest player for 120 frames.
//
// versatile_string_value: back-step frames : back-step speed loss a frame (x 10000) :
// acceleration frames : speed gain a frame (x 10000) : braking frames : speed loss a frame
// (x 10000); all six are required.
#include "engine/object/ObjectRef.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

namespace engine {
class GameObject;
}

class EnemyAttackProcessDashAttack final : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr float WaitFrame = 20.0f;
    static constexpr float HateHoldFrame = 120.0f;
    static constexpr int DefaultRushSound = 220320;

    enum class VersatileIndex : int {
        StockAccTime = 0,
        StockAccSpeed = 1,
        AccTime = 2,
        AccSpeed = 3,
        DecTime = 4,
        DecSpeed = 5,
    };
    struct GenericParam {
        float AttackRate = 0.0f;
        int SearchTime = 0;
        int StockAccTime = 0;
        float StockAccSpeed = 0.0f;
        int AccTime = 0;
        float AccSpeed = 0.0f;
        int DecTime = 0;
        float DecSpeed = 0.0f;
    };

    static GenericParam CreateGenericParam(const KorvoMasterData::MasterEnemyAttack& row);
    // The travel of the profile: back-step, acceleration, then braking until the stop or its end.
    static float CalcDashDistance(const GenericParam& param);

    void Enter() override;
    void Update() override;
    void Exit() override;

    int Phase() const { return phase; }
    float Timer() const { return timer; }
    float RunSpeed() const { return runSpeed; }
    float AttackAngle() const { return attackAngle; }
    float DashDistance() const { return dashDistance; }
    const GenericParam& Params() const { return genericParam; }
    engine::GameObject* DashEffect() const { return dashEffect.Get(); }
    AttackingSignRect* Sign() const { return sign.Get(); }

  private:
    void SetDashLineTransform(AttackingSignRect& sign);
    void DashProgress(EnemySpineMiddleBossObject& boss, float angle, float speed);
    void GenerateDashEffect(EnemySpineMiddleBossObject& boss, float angle);
    static engine::Task<void> DashEffectUpdateLoopAsync(EnemySpineMiddleBossObject& boss,
                                                        engine::ObjectRef<engine::GameObject> effect,
                                                        engine::CancellationToken cancellation);

    float attackAngle = 0.0f;
    float timer = 0.0f;
    int phase = 0;
    float runSpeed = 0.0f;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackData = nullptr;
    float dashDistance = 0.0f;
    GenericParam genericParam;
    int numDash = 1;
    int dashCount = 0;
    engine::ObjectRef<AttackingSignRect> sign;
    engine::ObjectRef<engine::GameObject> dashEffect;
};
