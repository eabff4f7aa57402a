#include "ingame/core/InGameLayerCollision.h"

#include <iterator>

#include "engine/physics2d/Physics2D.h"

namespace {

using V = InGameLayer::Value;

constexpr InGameLayerCollision::Pair kIgnored[] = {
    // The common enemies walk over ditches; walls stop them.
    {V::Enemy, V::Ditch},
    // Flying enemies pass over walls and ditches and over the monsters on the ground; the plain
    // flying ones pass each other.
    {V::FlyingEnemy, V::Wall},
    {V::FlyingEnemy, V::Ditch},
    {V::FlyingEnemy, V::Enemy},
    {V::FlyingEnemy, V::FlyingEnemy},
    {V::NonOverlapFlyingEnemy, V::Wall},
    {V::NonOverlapFlyingEnemy, V::Ditch},
    {V::NonOverlapFlyingEnemy, V::Enemy},
    // A blown-up monster flies clear of every body; walls still stop it.
    {V::EnemyBlowup, V::Ditch},
    {V::EnemyBlowup, V::Enemy},
    {V::EnemyBlowup, V::FlyingEnemy},
    {V::EnemyBlowup, V::NonOverlapFlyingEnemy},
    {V::EnemyBlowup, V::EnemyBlowup},
    {V::EnemyBlowup, V::Player},
    // Players and monsters overlap: the player's hurt box (PlayerDamageCollision) meets them.
    {V::Player, V::Enemy},
    {V::Player, V::FlyingEnemy},
    {V::Player, V::NonOverlapFlyingEnemy},
    // A tap-item barrier stops monsters; players walk into it (their hurt box overlaps it).
    {V::Player, V::PlayerBarrier},
};

}  // namespace

std::span<const InGameLayerCollision::Pair> InGameLayerCollision::IgnoredPairs() {
    return kIgnored;
}

bool InGameLayerCollision::Collides(int a, int b) {
    constexpr int wallOnly = static_cast<int>(V::OnlyWallHit);
    if (a == wallOnly || b == wallOnly) return (a == wallOnly ? b : a) == static_cast<int>(V::Wall);
    for (const Pair& pair : kIgnored) {
        const int first = static_cast<int>(pair.a);
        const int second = static_cast<int>(pair.b);
        if ((first == a && second == b) || (first == b && second == a)) return false;
    }
    return true;
}

void InGameLayerCollision::Apply() {
    constexpr int kLayers = 32;
    for (int a = 0; a < kLayers; ++a)
        for (int b = a; b < kLayers; ++b)
            engine::Physics2D::IgnoreLayerCollision(a, b, !Collides(a, b));
}
