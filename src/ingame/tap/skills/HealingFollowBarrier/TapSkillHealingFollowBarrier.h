#pragma once
// The healing follow barrier: a field on its owner's centre, following it every unpaused fixed step
// while the owner exists, for its row's LifeTime less the cast's lateness in network play (so the
// copies end together). A player this device runs that touches it is healed by the owner's
// tap-skill heal rate x its maximum HP x EffectiveRate + the fixed heal, at once and again every
// RepeatHitFrame frames. It plays "end" at the end of its life and is gone 2 s later.
#include "ingame/tap/framework/TapSkillPlayerField.h"

class TapSkillHealingFollowBarrier final : public TapSkillPlayerField {
  public:
    static constexpr float FadeOutDuration = 2.0f;

    void Setup(int ownerPlayerId, const ::Skill::LevelParams* levelParams, engine::Vector3 initialPosition,
               float fixedHealValue, int startTimeStamp);
    void Reset() override;
    void Play() override;

    // One heal of the player (on the owner's heal rate).
    void OnTriggerHealPlayer(::Player& targetPlayer);
    float DelayedFrameByTimeStamp() const { return delayedFrameByTimeStamp; }

  protected:
    void Touch(::Player& hitPlayer) override { OnTriggerHealPlayer(hitPlayer); }
    bool AcceptsPlayer(const ::Player& hitPlayer) const override;
    float EndFrame() const override { return FadeOutDuration * 60.0f; }
    float LifeAdjustFrame() const override { return delayedFrameByTimeStamp; }

  private:
    engine::Task<void> FollowOwnerAsync(engine::CancellationToken cancel);

    float delayedFrameByTimeStamp = 0.0f;
};
