#pragma once
// The developer scene "EnemyGallery" (korvo --headless --dev-scene EnemyGallery --frames 600
// --input content/demo/gallery-walk.txt --screenshot FILE): player 1 of the sample deck on map 1
// of quest 10002 (Map00001), walking by the HUD stick's stand-in (finger 0 of the script), among
// regular monsters lent from their pools and run by their behaviours: slimes (101) and rabbits
// (103) around it chase it, birds (102) beside it fly at it once and cross, water cobras (106)
// walk up to 6 units and lob poison shots that burst into their explosion (attack row 7) where they
// land or touch the player. The log has one line
// per enemy row (id, kind, level, HP and attack), one per behaviour kind in use with its count,
// and at the end the player's walked frames and, per behaviour kind, the monsters left and their
// mean distance to the player then and at the start, and one line per cobra shot that ended
// ("Cobra 106 shot landed at (x, y): explosion row 7").
namespace engine {
class Scene;
}

void BuildEnemyGallery(engine::Scene& scene);
