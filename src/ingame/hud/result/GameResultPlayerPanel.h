#pragma once
// The panel of one participant of the result: name, rank, class name and profile icon.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

struct GameResultPlayerPanelPalam;
class KorvoButton;
class ProfileIcon;

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class GameResultPlayerPanel : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> playerName;
    engine::ObjectRef<engine::Text> playerRankValue;
    engine::ObjectRef<engine::Text> playerClassName;
    // May be absent.
    engine::ObjectRef<KorvoButton> friendRequestButton;
    engine::ObjectRef<ProfileIcon> profileIcon;
    engine::ObjectRef<engine::CanvasGroup> canvasGroup;

    // The class name is the out-game text of ClassNameKey (empty for an empty key); the profile
    // icon shows the first item whose icon_character_id is the character (kept as the template has
    // it without one, or for character 0).
    void SetUp(const GameResultPlayerPanelPalam& param);
};
