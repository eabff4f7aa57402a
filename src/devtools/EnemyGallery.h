#pragma once
// The developer scene "EnemyGallery" (korvo --headless --dev-scene EnemyGallery --frames 240
// --screenshot FILE): enemies 101-104 of the sample master database set up on map 1 of quest
// 10002 (Map00001) from their templates ("InGameEnemy/Sprite/Enemy..."), walking on their enemy
// clock with their shadows, to and fro (turning every 90 steps); the first starts walking left
// (and faces left at frame 240), the others right, and the third is tinted. The log has one line per enemy:
// its id, kind, level, HP and attack.
namespace engine {
class Scene;
}

void BuildEnemyGallery(engine::Scene& scene);
