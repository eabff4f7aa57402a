#pragma once
// What the battle's lower libraries ask of a player character (the player library implements
// it). Partial: members are added as their callers land.
class IInGamePlayer {
  public:
    virtual ~IInGamePlayer() = default;
    // The player this device shows as its own.
    virtual bool IsCurrentPlayer() const = 0;
};
