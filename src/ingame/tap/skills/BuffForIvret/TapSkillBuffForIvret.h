#pragma once
// The Ivret self-buff's aura: it follows the caster's centre for its life and, BuffDelaySteps
// engine fixed steps after it starts to play, hits the caster for 0 with the row's in-game buff
// (Player::Damage applies it only on the device that acts for the caster), then plays the
// activation sound and restarts the caster's buff presentation. Released or without its caster
// before then, it gives nothing. Its contacts do nothing.
#include "engine/task/Task.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"

class TapSkillBuffForIvret final : public TapSkillAttackObject {
  public:
    static constexpr int BuffDelaySteps = 10;

    void Play() override;

    void OnTriggerEnter2D(engine::Collider2D&) override {}
    void OnTriggerStay2D(engine::Collider2D&) override {}

  private:
    engine::Task<void> BuffAsync(engine::CancellationToken cancel);
};
