#pragma once
// The poison bog bullet: it charges where it was lent (its damage collider off, under the charge
// effect) for ChargeSec less the copy's lateness, shows the charge-finish effect for 0.25 s, then
// flies along its angle for its full life (its damage collider on). Its disappearance (wall, life,
// penetration) destroys the charge effects and, while the quest is in play, spawns the explosion
// and the bog where it stands.
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogBulletProcess.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class TapSkillPoisonBogBullet final : public TapSkillAttackObject {
  public:
    static constexpr float ChargeFinishSec = 0.25f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue, float angle, int startTimeStamp,
               const TapSkillPoisonBogBulletProcess::ExtraParam& extraParam);
    void Reset() override;
    void Play() override;
    void Disappear() override;

    float ChargeAdjustSec() const { return chargeAdjustSec; }
    bool IsFlying() const { return flying_; }

    // Template fields.
    engine::ObjectRef<engine::ParticleSystem> bulletParticle;

  protected:
    void FixedUpdate() override;

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    engine::GameObject* GenerateEffect(IngameManagerDefs::LoadedObjects kind);
    void SetDamageColliderActive(bool active);
    void GeneratePoisonBogExplosion();

    TapSkillPoisonBogBulletProcess::ExtraParam extraParam;
    float chargeAdjustSec = 0.0f;
    float movePerFrame = 0.0f;
    float chargeEffectScale = 0.0f;
    engine::ObjectRef<engine::GameObject> chargeEffectObject;
    engine::ObjectRef<engine::GameObject> chargeFinishEffectObject;
    bool flying_ = false;
};
