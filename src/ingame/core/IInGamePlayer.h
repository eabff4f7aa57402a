#pragma once
// What the battle's lower libraries ask of a player character (the player library implements
// it). Partial: members are added as their callers land.
#include "engine/math/Vector3.h"

class IInGamePlayer {
  public:
    // The way the character faces (Player::HorizontalDirection).
    enum class HorizontalDirection : int { Left = 0, Right = 1 };

    virtual ~IInGamePlayer() = default;
    // The player this device shows as its own.
    virtual bool IsCurrentPlayer() const = 0;
    // Driven by its user, not by the NPC logic.
    virtual bool IsUserControl() const = 0;
    virtual bool IsDead() const = 0;
    // The character's world position.
    virtual engine::Vector3 WorldPosition() const = 0;
};
