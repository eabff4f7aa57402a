#pragma once
// The developer scene "SpawnerField" (korvo --headless --dev-scene SpawnerField --frames 900
// --screenshot FILE): the sample deck's first player at the start of map 1 of quest 10003 (Meadow
// Drill) with its spawners, on the sample master database and the built-in content; wave 1 runs,
// so the slimes come behind their appear signs on a sector of a ring above the player, the birds on
// a line, a crowd of slimes in a rectangle to the left and the kept rabbits on a circle to the
// right, each run by its behaviour. Enemies and signs are drawn as stand-in discs. The spawners log
// their activation; when the scene ends the log has "[SpawnerField] Frame F: registered R, alive A"
// and "[SpawnerField] Frame F: appear signs S".
namespace engine {
class Scene;
}

void BuildSpawnerField(engine::Scene& scene);
