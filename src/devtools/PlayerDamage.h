#pragma once
// The developer scene "PlayerDamage" (korvo --headless --dev-scene PlayerDamage --frames 2400
// --screenshot FILE): player 1 and partner 2 of the sample deck on map 1 of quest 10002, and a
// contact dummy of attack 300 that touches partner 2 until it falls, rests 300 frames after its
// revive, touches it again until it falls and then touches player 1. Player 1 stands beside
// partner 2 and supports its first revive, then steps out of the rescue radius. The scene stands in for the
// HUD's rescue notice and revive displays (a gauge over the fallen player and its rescue circle) and for the
// quest flow's game-over observer; the game over holds the battle still. The log has each fall and revive of
// partner 2 and the game status.
namespace engine {
class Scene;
}

void BuildPlayerDamage(engine::Scene& scene);
