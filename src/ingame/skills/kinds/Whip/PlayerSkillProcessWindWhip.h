#pragma once
// The wind whip's process (WindWhip): each cycle counts SkillNum once, waits until an attack is
// possible, plays its swing sound (for this device's player only), then for each step waits until
// an attack is possible again and lends two swings at the owner's centre, Right then Left, whose
// sequence ends each lend the finishing blast (the row's sub-effect 0) at the swing's end point; the
// explosion sound follows 60 action frames later. Steps are RepeatTime apart; the cycle waits for
// every swing to disappear, then CoolTime.
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/Whip/AttackSkillWindWhip.h"

class PlayerSkillProcessWindWhip final : public PlayerSkillProcessBase {
  public:
    enum class SubEffectIndex : int { Finish = 0 };
    static constexpr float ExplosionSoundDelayFrame = 60.0f;

    static SkillProcessTable::Entry TableEntry();

    // Lends the finishing blast at the position; nothing once the area is cleared.
    void GenerateFinish(engine::Vector3 position);

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> PlayExplosionSoundAsync(engine::CancellationToken cancel);
    // The swing's disappearance, or nothing when none is lent.
    std::optional<engine::Task<void>> GenerateSwing(AttackSkillWindWhip::Direction direction,
                                                    engine::CancellationToken cancel);

    // The disappearances of the running volley's swings (one list for every volley).
    std::vector<engine::Task<void>> disappearances_;
};
