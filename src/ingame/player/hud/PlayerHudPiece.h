#pragma once
// What the HUD pieces that follow a player share (its HP gauge and its direction arrow): the
// rectangle placed each frame, the HP fill with its bar and the stamp point, configured on the
// template; the followed player, the main camera, the canvas they are placed on and the palette.
// A piece destroys itself once its player is gone. A stamp on a piece replaces the one it still
// shows: a balloon on the piece's canvas that follows the stamp point.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/core/ICanvasLookup.h"
#include "masterdata/definitions/InGameStampDefs.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Transform;
}  // namespace engine
class InGameColors;
class InGameStampController;
class Player;

class PlayerHudPiece : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::RectTransform> myRectTransform;
    engine::ObjectRef<engine::Image> gaugeImage;
    engine::ObjectRef<engine::Image> gaugeBaseImage;
    engine::ObjectRef<engine::Transform> stampPoint;

    Player* GetPlayer() const;
    engine::Task<void> PlayStampAsync(InGameStampDefs::Id id);
    // The balloon shown, or nullptr.
    InGameStampController* Stamp() const;

  protected:
    // Follows the player on the canvas of the kind.
    void Follow(Player& target, CanvasManagerDefs::Kind canvasKind);
    // The followed player; null, the piece destroyed, once it is gone.
    Player* FollowedPlayerOrDestroy();
    // The player's HP rate on the fill and its bar (nothing without the palette).
    void ApplyHpGauge(const Player& target) const;

    const engine::Camera* Camera() const;
    const engine::RectTransform* CanvasRect() const;

  private:
    engine::ObjectRef<Player> player;
    engine::ObjectRef<engine::Camera> cam;
    engine::ObjectRef<engine::RectTransform> canvasRect;
    std::shared_ptr<const InGameColors> inGameColors;
    engine::ObjectRef<InGameStampController> stamp;
    // Counts the balloons taken: a balloon back in the pool may come again as the next one.
    int stampSerial = 0;
};
