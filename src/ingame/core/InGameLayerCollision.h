#pragma once
// The in-game scene's layer collision matrix: every pair of layers collides (solid contacts and
// trigger events alike) except the pairs listed here. The quest start applies it before the
// battle's objects are made.
//
// Walls and ditches: the Enemy layer is the wall-hitting enemy layer and passes ditches (the
// common enemies' walking rule: only walls block); the flying layers pass both. A blown-up
// monster keeps hitting walls only. Monsters and players pass through each other: contact damage
// needs the player's hurt box inside a monster, and the bodies must not push. OnlyWallHit meets
// the walls alone (the bodies of wall-bouncing shots, whose hits come through a child collider).
#include <span>

#include "ingame/core/InGameLayer.h"

class InGameLayerCollision {
  public:
    struct Pair {
        InGameLayer::Value a;
        InGameLayer::Value b;
    };

    // The pairs that do not meet, besides OnlyWallHit with every layer but Wall.
    static std::span<const Pair> IgnoredPairs();
    // Whether the two layers meet under this matrix (layers 0-31).
    static bool Collides(int a, int b);
    // Writes the whole matrix to the engine's physics settings.
    static void Apply();
};
