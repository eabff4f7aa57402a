#pragma once
// The out-game scene's stand-in until the out-game screens exist: its text shows the logged-in
// player's id, the log records the arrival and the loading overlay closes half a second later.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

namespace engine {
class Text;
}

class OutgamePlaceholder : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> userIdText;

  protected:
    void Start() override;

  private:
    engine::Task<void> CloseOverlayAsync();
};
