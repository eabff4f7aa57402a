#pragma once
// The bind circle of a boss's bind attack (kind 469): it hurts players by the bullet base's rule;
// its first player hit on this device (a hit is applied only on the device of the player hit) is
// told once to the boss's attack process on every device, as a record of kind 1 with the player's
// id and the process's identity. Erased, its collider goes off and it shrinks onto the caught
// player over 50 steps of dt 1. The end of its use calls the attack's destroy handler once.
#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class Collider2D;
}

class EnemyAttackBindArea final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackBindArea";
    // The attack-process record kind of a catch.
    static constexpr std::int32_t CaughtPlayerKind = 1;

    void SetEnemyProcessInfo(int mapId, int spawnerId, std::uint16_t enemyId, std::uint16_t sequenceId);
    void SetDestroyAction(std::function<void()> action) { destroyActon = std::move(action); }
    void EraseArea(engine::Vector3 targetPosition);
    bool HitPlayer() const { return hitPlayer; }
    void OnRequestDestroyObject() override;
    // The pool's lending: the collider an erase switched off is on again.
    void ResetObject() override;

    // Template field.
    engine::Collider2D* myCollider = nullptr;

  protected:
    void OnPlayerHit(Player& player) override;

  private:
    engine::Task<void> ScaleDownAsync(engine::Vector3 targetPosition, engine::CancellationToken cancel);

    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    std::uint16_t sequenceId = 0;
    bool hitPlayer = false;
    std::function<void()> destroyActon;
};
