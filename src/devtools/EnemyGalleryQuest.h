#pragma once
// The developer scene "EnemyGallery" with a quest (korvo --headless --dev-scene EnemyGallery
// --dev-quest 90021 --seed 7 --frames 3600 --screenshot-at 1800:FILE): player 1 of the sample deck at
// the start of map 1 of the quest, standing still and kept at full HP, on the sample master
// database and the built-in content. The quest's monster rows of wave 1 are checked and loaded as a
// quest start does (a refused row is logged as an error), and two of each row stand around the
// player, run by their behaviours with their attack objects from the pools; a row whose spawner
// starts others (the pudding's split) keeps its spawner row, and the spawners it names stand on the
// map. At frame 2400 a developer hit kills them all. The log has per behaviour kind K, when its
// first monster acts,
//   "[EnemyGallery] K first act at frame F: W"
// (W the class of its first attack object, `landed` for a falling arrival, EnemyBoarDashEffect for
// the boar's dash, `escape` for the lucky monster), per pudding of row R whose death brought N
// monsters in,
//   "[EnemyGallery] ViciousPudding R split into N at frame F"
// per lucky monster of row R that left the map undefeated,
//   "[EnemyGallery] LuckyMonster R escaped at frame F"
// and, where the quest has row 141 (the Elite Drill), the developer dog buff 90 lands on its first
// monster at frame 1200 with a costume request, ended after its 5 s:
//   "[EnemyGallery] Dog costume on enemy 141 from frame 1200 to G"
// and when the scene ends
//   "[EnemyGallery] Frame 3600: attack objects lent L, ended E".
namespace engine {
class Scene;
}

void BuildEnemyGalleryQuest(engine::Scene& scene, int questId);
