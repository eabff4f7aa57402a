#pragma once
// The firework's process (Firework, EvolvedFirework). Each cycle waits until an attack is
// possible, reads MaxSkillNum and SkillNum once and sets SkillNum fireworks at the owner's centre,
// RepeatTime apart; a firework beyond MaxSkillNum standing makes the oldest disappear (a normal
// one launches its rocket then). CoolTime ends the cycle. The fireworks play their own sounds.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class PlayerSkillProcessFirework final : public PlayerSkillProcessBase {
  public:
    // MaxSkillNum: on the skill's row; LaunchTime (integer / 10000 s): on the links' sub-effects.
    enum class VersatileIndex : int { MaxSkillNum = 0, LaunchTime = 1 };
    // The normal chain reads Bullet and Bomb, the evolved one Bullet and the three fires.
    enum class SubEffectIndex : int { Bullet = 0, Bomb = 1, FireLarge = 1, FireMiddle = 2, FireSmall = 3 };

    static SkillProcessTable::Entry TableEntry();
    // The launch time of a link's parameters in frames.
    static float LaunchFrames(const Skill::LevelParams& params);

    // The fireworks standing, oldest first.
    int Standing() const { return static_cast<int>(lifeQueue.size()); }

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateFireworkLoopAsync(engine::CancellationToken cancel);
    AttackSkillObject::OnDisappeared LeaveQueue();

    std::vector<engine::ObjectRef<AttackSkillObject>> lifeQueue;
};
