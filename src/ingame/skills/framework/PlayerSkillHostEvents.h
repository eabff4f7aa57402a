#pragma once
// The events that switch a player's skill host's following on and off: the quest flow's change to
// Gaming, a switch of the controlled character to the player in a damage-ranking quest and the
// player's revival begin it; the flow's change to AreaClear or QuestClear ends it and removes the
// processes. The flow's state at the subscription triggers nothing, nor a change while the host's
// object is inactive. Everything is left at Dispose; the events live inside their host.
#include <functional>
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/task/Subscription.h"

class ManagerHolder;
class Player;

class PlayerSkillHostEvents {
  public:
    struct Handlers {
        std::function<void()> begin;
        std::function<void()> endAndRemove;
    };

    PlayerSkillHostEvents() = default;
    PlayerSkillHostEvents(const PlayerSkillHostEvents&) = delete;
    PlayerSkillHostEvents& operator=(const PlayerSkillHostEvents&) = delete;
    ~PlayerSkillHostEvents() { Dispose(); }

    // The host's object and its managers (the quest flow's state is the game manager's).
    void Subscribe(engine::Behaviour& host, const ManagerHolder* holder, Player& player, Handlers handlers);
    void Dispose();

  private:
    Handlers handlers_;
    engine::ObjectRef<Player> player_;
    std::optional<engine::CallbackId> revivedId_;
    engine::Subscription questStateSubscription_;
    engine::Subscription changedPlayerSubscription_;
};
