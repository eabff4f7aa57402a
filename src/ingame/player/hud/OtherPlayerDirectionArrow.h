#pragma once
// The arrow at the screen edge that points to a player out of view, with the character's small
// icon kept upright, its HP fill and (in a multi quest) its name. On the MapObjectUI canvas; while
// the player is in view it is parked out of view. It goes when its player goes.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Camera;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class InGameColors;
class Player;

class OtherPlayerDirectionArrow : public engine::Behaviour {
  public:
    // Canvas units from the centre to the arrow.
    static constexpr float ArrowDistance = 450.0f;

    engine::ObjectRef<engine::RectTransform> myRectTransform;
    engine::ObjectRef<engine::Image> charaIconImage;
    engine::ObjectRef<engine::Image> gaugeImage;
    engine::ObjectRef<engine::Image> gaugeBaseImage;
    engine::ObjectRef<engine::Text> playerNameText;
    engine::ObjectRef<engine::ParticleSystem> tapSkillEffect;
    // The child kept upright.
    engine::ObjectRef<engine::Transform> antirotation;
    engine::ObjectRef<engine::Transform> stampPoint;

    // The name in a multi quest (hidden otherwise) and the palette.
    void Setup(Player& target);
    void PlayTapSkillEffect();
    // The frame's placement, rotation and gauge; destroys the arrow once the player is gone.
    void UpdateArrow();
    bool IsInScreenOtherPlayer() const { return isInScreenOtherPlayer; }
    Player* GetPlayer() const { return player.Get(); }

  protected:
    // The main camera, the GameControll canvas and the character's small icon.
    void Start() override;
    void LateUpdate() override { UpdateArrow(); }

  private:
    engine::ObjectRef<Player> player;
    engine::ObjectRef<engine::Camera> cam;
    engine::ObjectRef<engine::RectTransform> canvasRect;
    bool isInScreenOtherPlayer = false;
    std::shared_ptr<const InGameColors> inGameColors;
};
