#pragma once
// The HP gauge that floats over a player, on the MapObjectUI canvas: the fill and the bar behind
// it in the palette's colours (HP above the starting HP shows as a second lap), the name label
// below it. Placed once a frame after the updates; it goes when its player goes.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/player/hud/PlayerHudPiece.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class InGameColors;
class Player;
class PlayerNameUI;

class PlayerHPGauge : public PlayerHudPiece {
  public:
    struct GaugeColors {
        engine::Color fill;
        engine::Color base;
    };

    engine::ObjectRef<engine::GameObject> playerNameBase;
    engine::ObjectRef<engine::Text> hpText;
    engine::ObjectRef<PlayerNameUI> playerNameUI;
    engine::ObjectRef<engine::Transform> noticePopupPoint;
    // Height above the player's position, in units of the player's vertical scale.
    float gaugePosition = 0.6f;

    // Takes the palette, the player, the main camera and the MapObjectUI canvas; hides hpText.
    void Setup(Player& target);
    // Current HP over the starting HP (or the in-game overwrite HP), in 0 .. 1.9999999.
    static float CalcDisplayHpRate(const Player& target);
    static GaugeColors GetGaugeColors(float hpRate, const InGameColors& colors);
    // The fractional part of the rate: above 1 a second lap.
    static float GaugeFillAmount(float hpRate);
    // The fill amount and the two colours of a rate (nothing on a missing image).
    static void ApplyGauge(engine::Image* gauge, engine::Image* gaugeBase, float hpRate,
                           const InGameColors& colors);
    // A world point as the canvas's local point from its centre: world -> viewport -> canvas.
    static engine::Vector2 WorldToCanvasPoint(const engine::Camera& camera,
                                              const engine::RectTransform& canvas, engine::Vector3 world);
    // The frame's placement, fill and colours; destroys the gauge once the player is gone.
    void UpdateGauge();

  protected:
    void Start() override;
    void LateUpdate() override { UpdateGauge(); }
};
