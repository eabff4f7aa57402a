#pragma once
// The player's hurt box: a circle trigger on its own child of the player, tagged
// "PlayerDamageCollision", through which enemy attacks find the player they touch; it reports the
// enemy attack warning signs it enters.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/physics2d/ContactHandlers2D.h"

namespace engine {
class CircleCollider2D;
}
class IAttackSign;
class Player;

class PlayerDamageCollisionObject : public engine::Behaviour, public engine::ITriggerEnter2DHandler {
  public:
    static constexpr const char* Tag = "PlayerDamageCollision";
    static constexpr const char* AttackSignTag = "EnemyAttackSign";

    void Setup(Player& playerObject, float radius, std::function<void(IAttackSign&)> onHitAttackSign);
    Player* GetPlayer() const { return myPlayer; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::CircleCollider2D* myCollider = nullptr;

  private:
    Player* myPlayer = nullptr;
    std::function<void(IAttackSign&)> onHitAttackSign;
};
