#pragma once
// The name label of a player's HP gauge: two labels, the plain one and the one of the player this
// device plays, one shown at a time (or none).
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Text;
}
class Player;

class PlayerNameUI : public engine::Behaviour {
  public:
    enum class PlayerNameMode : int { None = 0, Normal = 1, Focused = 2 };

    engine::ObjectRef<engine::Text> playerName;
    engine::ObjectRef<engine::Text> focusedPlayerName;

    // Multi quest: every player's name, Focused for the current player, Normal for the others.
    // Solo: the current player's name Focused, no name for the others.
    void Setup(const Player& player);
    // Sets both labels.
    void SetPlayerName(const std::string& text);
    // Shows playerName only in Normal, focusedPlayerName only in Focused.
    void SwitchPlayerNameMode(PlayerNameMode mode);
    PlayerNameMode NameMode() const { return nameMode; }
    bool IsVisible() const { return nameMode != PlayerNameMode::None; }

  private:
    PlayerNameMode nameMode = PlayerNameMode::Normal;
};
