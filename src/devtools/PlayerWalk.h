#pragma once
// The developer scene "PlayerWalk" (korvo --headless --dev-scene PlayerWalk --frames N --input
// content/demo/player-walk.txt): the sample deck's players on map 1 of quest 10002 on the sample
// master database and the built-in content. They are instanced, start on the map, appear and
// take control; player 1 walks with the HUD stick's stand-in (finger 0 of the input script: down
// sets the centre, the offset over 100 px is the stick's offset) and the camera follows it. The
// log has each of player 1's state changes and, when the scene ends, its end point, its walked
// frames, the camera and whether the end point lies in the walkable map.
namespace engine {
class Scene;
}

void BuildPlayerWalk(engine::Scene& scene);
