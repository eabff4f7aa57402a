#pragma once
// The arrow at the screen edge that points to a player out of view, with the character's small
// icon kept upright, its HP fill and (in a multi quest) its name. On the MapObjectUI canvas; while
// the player is in view it is parked out of view. It goes when its player goes.
#include "engine/object/ObjectRef.h"
#include "ingame/player/hud/PlayerHudPiece.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class Player;

class OtherPlayerDirectionArrow : public PlayerHudPiece {
  public:
    // Canvas units from the centre to the arrow.
    static constexpr float ArrowDistance = 450.0f;

    engine::ObjectRef<engine::Image> charaIconImage;
    engine::ObjectRef<engine::Text> playerNameText;
    engine::ObjectRef<engine::ParticleSystem> tapSkillEffect;
    // The child kept upright.
    engine::ObjectRef<engine::Transform> antirotation;

    // Follows the player on the GameControll canvas; its name in a multi quest (hidden otherwise).
    void Setup(Player& target);
    void PlayTapSkillEffect();
    // The frame's placement, rotation and gauge; destroys the arrow once the player is gone.
    void UpdateArrow();
    bool IsInScreenOtherPlayer() const { return isInScreenOtherPlayer; }

  protected:
    // The character's small icon.
    void Start() override;
    void LateUpdate() override { UpdateArrow(); }

  private:
    bool isInScreenOtherPlayer = false;
};
