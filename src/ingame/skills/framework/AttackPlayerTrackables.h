#pragma once
// What an attack object that follows its player asks of its follower: where to stand and how to
// turn for the player, each fixed step.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Player;

class AttackPlayerPositionTrackable {
  public:
    virtual ~AttackPlayerPositionTrackable() = default;
    virtual engine::Vector3 GetAttackPosition(const Player& player) = 0;
};

class AttackPlayerRotationTrackable {
  public:
    virtual ~AttackPlayerRotationTrackable() = default;
    virtual engine::Quaternion GetAttackRotation(const Player& player) = 0;
};
