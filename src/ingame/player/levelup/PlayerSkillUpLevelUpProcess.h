#pragma once
// One level-up run of one player: while the player's level is below the team level (and the
// level cap), the user chooses skills on successive selector panels, the first given the full
// time and each next one what was left of the one before, with the action held in solo play;
// an NPC partner takes one offered skill a second. The runs are bound to the player. Main thread.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

class Player;
class SkillSelectorV2401;

struct PlayerSkillUpLevelUpProcess {
    class Base;
    class UserLevelUpProcess;
    class NPCLevelUpProcess;
};

class PlayerSkillUpLevelUpProcess::Base : public std::enable_shared_from_this<Base> {
  public:
    virtual ~Base() = default;
    virtual void Setup(Player& owner);
    // Takes down what the run shows and holds; the run's own wait ends by its cancellation.
    virtual void Stop() {}
    // The run; the process must be held by a shared pointer.
    virtual engine::Task<void> ProgressAsync(float selectorStartWaitSecond,
                                             engine::CancellationToken cancellation) = 0;
    // The player's level is below the level cap and the team level.
    bool CanSkillSelect() const;

  protected:
    // The wait before a run (none for 0 seconds); false when it was cancelled.
    static engine::Task<bool> WaitSelectorStartAsync(float seconds, engine::CancellationToken cancellation);

    engine::ObjectRef<Player> player;
};

class PlayerSkillUpLevelUpProcess::UserLevelUpProcess final : public Base {
  public:
    ~UserLevelUpProcess() override;
    // Destroys a panel on screen, lifts the hold this run asked for and leaves the skill-select
    // state.
    void Stop() override;
    engine::Task<void> ProgressAsync(float selectorStartWaitSecond,
                                     engine::CancellationToken cancellation) override;
    SkillSelectorV2401* ShownSelector() const;

  private:
    static engine::Task<void> RunAsync(Player& owner, std::shared_ptr<UserLevelUpProcess> self,
                                       float selectorStartWaitSecond, engine::CancellationToken cancellation);
    void Enter(Player& owner);
    SkillSelectorV2401* LendSelector(Player& owner, float lastRemainingTime);
    void DestroySelector();

    engine::ObjectRef<SkillSelectorV2401> skillShopUIObject;
    bool selecting = false;
    bool pauseRequested = false;
};

class PlayerSkillUpLevelUpProcess::NPCLevelUpProcess final : public Base {
  public:
    static constexpr float NPCSkillSelectThinkingTimeSecond = 1.0f;
    static constexpr int numNpcSkillSelect = 3;

    engine::Task<void> ProgressAsync(float selectorStartWaitSecond,
                                     engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> RunAsync(Player& owner, std::shared_ptr<NPCLevelUpProcess> self,
                                       float selectorStartWaitSecond, engine::CancellationToken cancellation);
    static void TakeOneSkill(Player& owner);
};
