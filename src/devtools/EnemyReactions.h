#pragma once
// The developer scene "EnemyReactions" (korvo --headless --dev-scene EnemyReactions --frames 1800
// --screenshot FILE): player 1 of the sample deck on map 1 of quest 10002 among the gallery's
// monsters (slimes 101, rabbits 103, water cobras 106 and the elite fire cobra 104), standing without
// their behaviours so that the reactions show: a test source hits groups of them through the damage
// intake with the damage types of the reactions (a flash blow-up of four slimes, which throws three,
// a push-up, a water barrier hitting twice a second for two seconds, a fear, a bite and an
// attraction toward the player), and a test tornado registered with the tap-item manager catches
// three slimes, spins and throws them. The inhale registry counts the per-attack limits. When the
// scene ends it logs, for R = BlowUp, PushUp, Capture, Bitten, Attraction, Fear, TatsumakiInhale,
//   "[EnemyReactions] R: started N, ended N"
// and "[EnemyReactions] Frame F: histories balanced, reactions running 0" (every monster on the map
// holds one damage history, none more; no reaction still runs).
namespace engine {
class Scene;
}

void BuildEnemyReactions(engine::Scene& scene);
