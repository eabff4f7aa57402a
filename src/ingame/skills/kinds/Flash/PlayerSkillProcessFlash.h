#pragma once
// The flash's process (Flash, EvolvedFlash). Each volley waits until an attack is possible, reads
// ChargeEffectScale and the blow-up sub-effect (position 0), then SkillNum times: a charge-up glow
// on the owner for 0.5 s (evolved 0.9 s), a flash ForwardPositionOffset in front of the owner
// that follows its position and last move, its blow-up lent when it disappears; between flashes
// both LifeTimes and RepeatTime pass; CoolTime ends the volley. A glow still charging goes back
// with the process.
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/Flash/AttackSkillFlash.h"

class PlayerSkillProcessFlash final : public PlayerSkillProcessBase {
  public:
    static constexpr float FlashEffectLength = 0.5f;
    static constexpr float EvolvedFlashEffectLength = 0.9f;
    enum class VersatileIndex : int { ChargeEffectScale = 0 };
    struct ExtraParam {
        float ChargeEffectScale = 0.0f;
    };
    enum class SubEffectIndex : int { Blowup = 0 };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The flash or blow-up set up in front of the owner, following it.
    static void SetupFollowing(AttackSkillFlash& flash, const Player& owner, int playerId,
                               const Skill::LevelParams& params, float forwardOffset, float attackPower,
                               float shieldDamageRate, AttackSkillObject::OnDisappeared onDestroy);

    // The glow of the charge running now, or null.
    AttackSkillFlashEffect* ChargeEffect() const { return chargeEffect.Get(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateFlashEffectAsync(float chargeEffectScale, engine::CancellationToken cancel);
    engine::Task<void> FlashStartEffectSyncPositionAsync(engine::CancellationToken cancel);
    AttackSkillFlashEffect* GenerateFlashStartEffect(float scaleRate);
    void OnGenerateFinishAttack();

    const Skill::LevelParams* blowupAttackParam = nullptr;
    engine::ObjectRef<AttackSkillFlashEffect> chargeEffect;
};
