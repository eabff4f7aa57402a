#pragma once
// Binds a process component to its player: one cancellation that fires when the process ends
// (RequestDestroy), when the process is destroyed or when the player's object is destroyed. Every
// loop and wait of a process runs under CancelByDestroySelfOrPlayer.
#include <optional>

#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "ingame/core/ActionObject.h"

class Player;
class PlayerSkillProcesser;

class SkillProcessBase : public ActionObject {
  public:
    // The none token before the set-up.
    engine::CancellationToken CancelByDestroySelfOrPlayer() const;
    // Cancels the process's loops at once and destroys the component at the end of the frame.
    void RequestDestroy();

    Player* MyPlayer() const;
    PlayerSkillProcesser* SkillProcesser() const;

  protected:
    void Setup(Player& player);
    void OnDestroy() override;

    engine::ObjectRef<Player> myPlayer;
    engine::ObjectRef<PlayerSkillProcesser> skillProcesser;
    std::optional<engine::CancellationTokenSource> cancellationTokenSourceWithPlayer;
};
