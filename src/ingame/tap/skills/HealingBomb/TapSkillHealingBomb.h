#pragma once
// The healing bomb's heal field: a player this device runs that enters it is healed by the owner's
// tap-skill heal rate x its maximum HP x EffectiveRate + the fixed heal, once per entry and at most
// once per RepeatHitFrame frames (the owner only with CanSelfHit). It lasts its row's LifeTime less
// the cast's lateness in network play and ends without an end animation.
#include "ingame/tap/framework/TapSkillPlayerField.h"

class TapSkillHealingBomb final : public TapSkillPlayerField {
  public:
    void Setup(int ownerPlayerId, const ::Skill::LevelParams* levelParams, engine::Vector3 initialPosition,
               float fixedHealValue, int startTimeStamp);
    void Reset() override;

    // One heal of the player (on the owner's heal rate).
    void OnTriggerHealPlayer(::Player& targetPlayer) { HealFromMaxHp(targetPlayer); }
    float DelayedFrameByTimeStamp() const { return delayedFrameByTimeStamp; }

  protected:
    void Touch(::Player& hitPlayer) override { OnTriggerHealPlayer(hitPlayer); }
    bool AcceptsPlayer(const ::Player& hitPlayer) const override;
    float EndFrame() const override { return 0.0f; }
    float LifeAdjustFrame() const override { return delayedFrameByTimeStamp; }

  private:
    float delayedFrameByTimeStamp = 0.0f;
};
