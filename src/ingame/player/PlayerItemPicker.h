#pragma once
// The pick-up trigger of a player, a circle trigger collider on an object the player's set-up
// makes under it (Player::UpdateItemPickerRadius follows the skills' range). Drop items and
// experience pieces recognise a player by this component on the collider they touch.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/CircleCollider2D.h"

class Player;

class PlayerItemPicker : public engine::Behaviour {
  public:
    int playerId = 0;
    // The pick-up radius, in local units of the collider.
    float radius = 0.0f;
    engine::ObjectRef<engine::CircleCollider2D> myCollider;

    void Setup(int pickerPlayerId, float pickUpRadius);
    // Sets the field and the collider's radius (nothing on a missing collider).
    void UpdateRadius(float pickUpRadius);
    int GetPlayerId() const { return playerId; }
    // The player of playerId in the player manager, or null.
    Player* GetPlayer() const;
};
