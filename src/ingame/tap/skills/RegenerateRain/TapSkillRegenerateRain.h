#pragma once
// The regenerate rain: a field at its centre for its row's LifeTime. Its trigger opens one second
// after it starts; a player in it then gets the row's in-game buff (a zero-damage hit, applied
// where that player is run) at once and again every RepeatHitFrame frames. It plays "end" at the
// end of its life and is gone a second later; its sound fades out half a second from 30 frames
// before the end. A late copy lives its full time.
#include "ingame/tap/framework/TapSkillPlayerField.h"

class TapSkillRegenerateRain final : public TapSkillPlayerField {
  public:
    // Frames from the start until the trigger opens, and from the end until the rain is gone.
    static constexpr float OpenFrame = 60.0f;
    static constexpr float FadeOutFrame = 60.0f;

    void Setup(int ownerPlayerId, float playerAttackPower, float fixedHealValue,
               engine::Vector3 initialPosition, const ::Skill::LevelParams* levelParams);
    void Play() override;

  protected:
    void Touch(::Player& hitPlayer) override;
    float EndFrame() const override { return FadeOutFrame; }

  private:
    engine::Task<void> OpenAsync(engine::CancellationToken cancel);
    engine::Task<void> RainSoundAsync(engine::CancellationToken cancel);
};
