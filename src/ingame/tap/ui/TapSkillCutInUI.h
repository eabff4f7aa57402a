#pragma once
// The cut-in shown when a player fires a tap skill: the character's icon and, in a co-op quest,
// the player's name. Setup starts it; it deactivates itself and reports IsFinished once its
// animation has played once (layer 0 at normalised time 1); a later Setup shows it again from the
// animation's first state. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class SpriteAnimator;
class Text;
}  // namespace engine
class Player;

class TapSkillCutInUI : public engine::Behaviour {
  public:
    // A null icon leaves the template's image.
    void Setup(const Player& player, std::shared_ptr<const engine::Sprite> icon);
    bool IsFinished() const { return isFinished; }

    // Template fields.
    engine::ObjectRef<engine::Image> image;
    engine::ObjectRef<engine::SpriteAnimator> anim;
    engine::ObjectRef<engine::Text> playerNameText;
    engine::ObjectRef<engine::RectTransform> cutinLocatorTransform;

  private:
    engine::Task<void> PlayAsync();

    bool isFinished = false;
    // The animation's first state, read at the first Setup.
    std::optional<std::string> startState;
};
