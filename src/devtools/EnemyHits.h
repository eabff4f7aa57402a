#pragma once
// The developer scene "EnemyHits" (korvo --headless --dev-scene EnemyHits --frames 600
// --screenshot FILE): the sample player on map 1 of quest 10002 and the gallery's monsters 101-104
// beside it (on spawner row 12's drops: a blue piece, the tap-item chance); a test source hits
// them every 30 frames with the spear's effect row 3201 (raw 15) through IsPossibleDamage and
// Damage. Numbers float; the slime, the bird and the rabbit die, fall away and leave their pieces
// and boxes; the cobra lives. The log has one line per death:
// "[EnemyHits] Enemy 101 #1 died at frame F after N hits: drops Blue, tap item box".
namespace engine {
class Scene;
}

void BuildEnemyHits(engine::Scene& scene);
