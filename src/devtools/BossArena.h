#pragma once
// The developer scene "BossArena" (korvo --headless --dev-scene BossArena --dev-quest 90010 --frames
// 3600 --screenshot FILE): the sample deck's first player at the start of map 1 of the quest (90010
// Boss Drill by default), standing still, with the quest's spawners, on the sample master database
// and the built-in content. The quest's enemy rows are checked and loaded as a quest start does
// (a refused boss row is logged as an error), and wave 1 runs: the map boss comes on its spawner
// with the stand-in cut-in, then draws its attacks and plays them (straight bullets behind their
// rectangle signs). At frame 1800 a developer hit brings it to 40 % of its HP (hard mode, and its
// first special attack due); at frame 3300 it is called off to Idle, so that its last bullet is
// back in its pool when the run ends. The log has
//   "[BossArena] Boss 301 BossFireGunner (MapBoss) on map 1: HP 60000"
//   "[BossArena] Boss 301 attack StraightBullet (row R, action A) from frame F to G" per attack
//   ("special attack" for a special), and when the scene ends
//   "[BossArena] Frame 3600: attacks N, lent L, returned L; pools balanced".
namespace engine {
class Scene;
}

inline constexpr int kBossArenaDefaultQuest = 90010;

void BuildBossArena(engine::Scene& scene, int questId);
