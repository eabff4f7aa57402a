#pragma once
// The developer scene "FieldObjects" (korvo --headless --dev-scene FieldObjects --dev-quest 90020
// --frames 2400 --input content/demo/field-objects.txt --screenshot FILE): the sample deck's first
// player on map 1 of the quest (90020 Field Drill by default) with its breakable spawners, on the
// sample master database and the built-in content; wave 1 runs with the player at half HP. The barrels, the
// rolling drum and the pots appear behind their flashing signs; the input script walks the player to the
// barrels, then to the pots. The scene runs no skills: a breakable the player walks against breaks as its
// attack objects would break it (BreakObject with the player's id). The drum rolls into the wall
// and breaks there; drops fly to the player who touches them. The log has per break
//   "[FieldObjects] Map 1 spawner S Barrel (Fixed) #B broken at frame F by player 1: drop D, lottery row R"
// (a drum's "... by a wall"), per drop applied
//   "[FieldObjects] Map 1 drop D HealingMeat to player 1 at frame F"
// and when the scene ends "[FieldObjects] Frame N: spawned N, broken B, drops D, picked P, standing S".
namespace engine {
class Scene;
}

inline constexpr int kFieldObjectsDefaultQuest = 90020;

void BuildFieldObjects(engine::Scene& scene, int questId);
