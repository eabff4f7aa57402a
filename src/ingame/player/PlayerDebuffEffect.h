#pragma once
// The stun mark over a stunned player: while the player's published debuff flags hold the Stun
// bit, an EnemyStunEffect from the in-game pools sits 1.75 above the player, a child of it, three
// units wide whatever the player's scale. It reads the published flags, so it shows for local and
// peer players alike. The loop is bound to the player; destroying the effect ends it.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
}
class Player;

class PlayerDebuffEffect {
  public:
    PlayerDebuffEffect() = default;
    ~PlayerDebuffEffect();
    PlayerDebuffEffect(const PlayerDebuffEffect&) = delete;
    PlayerDebuffEffect& operator=(const PlayerDebuffEffect&) = delete;

    // Starts watching the player's stun (fire-and-forget) until the player or this effect goes.
    void Setup(Player& player);
    // Returns the shown mark, if any, to its pool and forgets it.
    void ReleaseStunObject();
    // The shown mark, or null.
    engine::GameObject* StunObject() const;

  private:
    // What the loop reads: kept alive by the loop when the effect is gone first.
    struct Shared {
        engine::ObjectRef<engine::GameObject> stunObject;
    };
    static engine::Task<void> ObservePlayerStunEffectAsync(Player& player, std::shared_ptr<Shared> shared,
                                                           engine::CancellationToken cancellation);
    static void Release(Shared& shared);

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    engine::CancellationTokenSource cancelByDispose_;
};
