#pragma once
// The developer scene "BossArena" (korvo --headless --dev-scene BossArena --dev-quest 90010 --frames
// 4800 --screenshot FILE): the sample deck's first player at the start of map 1 of the quest (90010
// Boss Drill by default), standing still, with the quest's spawners, on the sample master database
// and the built-in content. The quest's enemy rows are checked and loaded as a quest start does
// (a refused boss row is logged as an error), and wave 1 runs: the map boss comes on its spawner
// with the stand-in cut-in, then draws its attacks and plays them (straight bullets behind their
// rectangle signs), and the middle boss fades in beside it. At frame 1200 a developer burst of the
// player knocks the middle boss down; at frame 1800 a developer hit brings the map boss to 40 % of
// its HP (hard mode, and its first special attack due); at frame 3300 both are called off to Idle,
// so that their last bullets are back in their pools when the run ends; at frame 3600 a developer
// hit kills the map boss. The log has
//   "[BossArena] Boss 301 BossFireGunner (MapBoss) on map 1: HP 60000" (and the middle boss's line)
//   "[BossArena] Boss 301 entrance: Danger F, BossAppear F, FinishedBossAppear F, CutIn F, FinishedCutIn F"
//   "[BossArena] Boss 302 BossFireLich (MiddleBoss) gauge: 5 bars" once its gauge shows
//   "[BossArena] Boss 302 burst down from frame F to G"
//   "[BossArena] Boss 301 attack StraightBullet (row R, action A) from frame F to G" per attack
//   ("special attack" for a special),
//   "[BossArena] Boss 301 died at frame F: explosion ended at frame G", and when the scene ends
//   "[BossArena] Pooled bullets: taken T, returned T, jobs J" when the bosses have bullet pools
//   (bullets lent and given back, update jobs started), and
//   "[BossArena] Frame 4800: attacks N, lent L, returned L; pools balanced" (pooled bullets still
//   out count as lent).
// With --dev-boss-attacks all (SetBossArenaAllAttacks) every boss of the quest is followed: when it
// moves it starts its next action, in action order (one attack line each), and, once every
// action ran, stands in Idle; no attack starts from frame 6000; nothing is burst, hit or killed, and all
// are called off to Idle at frame 6600 (a run of 7200 frames, for 90011 Middle Boss Drill). A run of
// 9000 frames kills the map boss at frame 8400; the snow mountain boss's line (90030 Snow Summit
// Drill, whose crystals and geysers it summons are followed too) is
//   "[BossArena] Boss 321 died at frame F: crystals killed C, geysers killed G".
namespace engine {
class Scene;
}

inline constexpr int kBossArenaDefaultQuest = 90010;

void BuildBossArena(engine::Scene& scene, int questId);
void SetBossArenaAllAttacks(bool all);
