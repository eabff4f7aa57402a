#pragma once
// The out-game scene's stand-in until the out-game screens exist: its text shows the logged-in
// player's id, the log records the arrival; then, as the out-game start-up, it fetches the player's
// state with Home (once per process: IsCalledHomeApi), shows the figures of the cached state and
// closes the loading overlay half a second later. When Home fails the start-up stops there: no
// figures, the overlay stays (a critical failure has already gone to the critical-exception hub).
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

namespace engine {
class Text;
}

class OutgamePlaceholder : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> userIdText;
    // Level, stamina, wallet and counts, one per line.
    engine::ObjectRef<engine::Text> figuresText;

    // True once Home has succeeded in this process; the out-game start-up does not call it again.
    // The title's login clears it (ITitleNeighbours::ClearCalledHomeApi), so a new login fetches
    // its own player's state.
    static bool IsCalledHomeApi;

  protected:
    void Start() override;

  private:
    engine::Task<void> StartOutgameAsync();
};
