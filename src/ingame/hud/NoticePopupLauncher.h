#pragma once
// The notice balloon of one player: a message popup (catalogue kind InGameNoticePopup) over the
// player's HP gauge, then 10 s of game time before the next one; a message asked for meanwhile is
// dropped. Its task ends with the player.
#include <memory>
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

class Player;

class NoticePopupLauncher {
  public:
    static constexpr float CoolTimeSec = 10.0f;

    explicit NoticePopupLauncher(Player& player);

    // No popup is playing or cooling down.
    bool CanPlay() const { return !*busy_; }
    engine::Task<void> PlayAsync(std::string message);

  private:
    static engine::Task<void> PlayCoreAsync(engine::ObjectRef<Player> player, std::string message);

    engine::ObjectRef<Player> player;
    // Set while the main task runs (the popup and its cool time); shared with the task.
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};
