// The skill processes of 4 players in the arena of bench_battle_step: 1 000 enemies of row 101 on
// quest 10002's first map, found by the players' process hosts each step, hit by the objects lent
// from their real pools.
// - WandRock (each player the fire wand at level 5: three fireballs a cycle, each exploding where it
//   ends, and Rock at level 5: three rocks a cycle) and SpearThunder (each the spear and Thunder at
//   level 5: a thrust, four fire balls and five strikes a cycle): ms per fixed step with the
//   processes running (`ms_process_step`) beside the same arena's step with them removed and their
//   objects back in the pools (`ms_arena_step`), in the same run, and their ratio `x_of_arena`;
//   `objects_lent` counts the objects lent per step.
// - CommonSkills1 (the common skills of the shots, rings, stones, hammers, whips, breath and force
//   fields, each player four of them at their top level): ms per fixed step of the battle
//   (`ms_battle_step`) beside the physics-only step of the same bodies in the same run
//   (`ms_physics_step`: after the battle each body in play stands aside for a bare twin, as in
//   bench_battle_step), their ratio `x_of_physics`, and beside the arena's step before the
//   processes start (`ms_arena_step`, `x_of_arena`); `objects_lent` per step and the heap
//   allocations per battle step after the first cycle (`allocations_per_step`) and per arena step.
// - FriendlyFire (each player MitigationShield, FireArrow and Landmine at level 5, its hurt box on,
//   the monsters touching it, the players kept at full HP, and 500 heal bullets of the diffusion
//   heal crossing the players back and forth, 125 through each, turning every 2 s): the same
//   figures as CommonSkills1.
// - WeaponsCommon (the weapons on the common bases evolved, each player two of them: the pineapple
//   wand and the flame scythe, the penetrating arrow and the water sword, the battle axe and the
//   thunder rod under their gods-rare buffs (sacred leaves; great balls with their sparks), and the
//   fire wand with the spear): the same figures as CommonSkills1.
// - CommonSkills2 (the common skills of the volleys, chains and placed objects: the blaze, balloon,
//   bound bubble, egg, firework, salamander, lightning chain, cutter, kamaitachi and middle-range
//   parabola and some of their evolved forms, each player four of them at their top level): the
//   same figures as CommonSkills1.
// - CommonSkills3 (the kettles, magnetic devices, lock-on missiles, flashes, focus lasers, focus
//   heals and scratches and their evolved forms, each player four of them at their top level): the
//   same figures as CommonSkills1.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BenchAllocationCounter.h"
#include "BenchColliderTwins.h"
#include "BenchSkillScene.h"
#include "BenchTiming.h"
#include "engine/math/Mathf.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/skills/kinds/HealBullet/PlayerHealBullet.h"

using namespace engine;
using namespace benchskills;

namespace {

const SkillLine kWandRockSkills = {
    {SkillDefs::Kind::FireWand, 5},
    {SkillDefs::Kind::Rock, 5},
};
const SkillLine kSpearThunderSkills = {
    {SkillDefs::Kind::ExSpear, 5},
    {SkillDefs::Kind::Thunder, 5},
};
// Each player's four of the common skills I: the normal kinds at level 5, the evolved at 1.
const std::vector<SkillLine> kCommonSkills1 = {
    {{SkillDefs::Kind::Shotgun, 5},
     {SkillDefs::Kind::ForceField, 5},
     {SkillDefs::Kind::Stone, 5},
     {SkillDefs::Kind::Whip, 5}},
    {{SkillDefs::Kind::SpreadAim, 5},
     {SkillDefs::Kind::ThunderHammer, 5},
     {SkillDefs::Kind::Hadou, 5},
     {SkillDefs::Kind::ZenhouiKakusan, 5}},
    {{SkillDefs::Kind::WaterBreath, 5},
     {SkillDefs::Kind::Stun, 5},
     {SkillDefs::Kind::EvolvedGatlinggun, 1},
     {SkillDefs::Kind::EvolvedDField, 1}},
    {{SkillDefs::Kind::WindWhip, 1},
     {SkillDefs::Kind::EvolvedSpreadAim, 1},
     {SkillDefs::Kind::EvolvedZenhouiKakusan, 1},
     {SkillDefs::Kind::EvolvedThunderHammer, 1}},
};
// Each player's four of the common skills II: the normal kinds at level 5, the evolved and
// assist-evolved at 1.
const std::vector<SkillLine> kCommonSkills2 = {
    {{SkillDefs::Kind::Blaze, 5},
     {SkillDefs::Kind::Balloon, 5},
     {SkillDefs::Kind::BoundBubble, 5},
     {SkillDefs::Kind::Egg, 5}},
    {{SkillDefs::Kind::Firework, 5},
     {SkillDefs::Kind::Salamander, 5},
     {SkillDefs::Kind::LightningChain, 5},
     {SkillDefs::Kind::Cutter, 5}},
    {{SkillDefs::Kind::Kamaitachi, 5},
     {SkillDefs::Kind::MiddleRangeParabola, 5},
     {SkillDefs::Kind::HellFire, 1},
     {SkillDefs::Kind::EvolvedBalloon, 1}},
    {{SkillDefs::Kind::EvolvedEgg, 1},
     {SkillDefs::Kind::EvolvedFirework, 1},
     {SkillDefs::Kind::EvolvedSalamander, 1},
     {SkillDefs::Kind::Guillotine, 1}},
};
// Each player's four of the common skills III: the normal kinds at level 5, the evolved at 1.
const std::vector<SkillLine> kCommonSkills3 = {
    {{SkillDefs::Kind::Kettle, 5},
     {SkillDefs::Kind::MagneticDevice, 5},
     {SkillDefs::Kind::LockonMissile, 5},
     {SkillDefs::Kind::Flash, 5}},
    {{SkillDefs::Kind::FocusLaser, 5},
     {SkillDefs::Kind::FocusHeal, 5},
     {SkillDefs::Kind::EvolvedKettle, 1},
     {SkillDefs::Kind::EvolvedMagneticDevice, 1}},
    {{SkillDefs::Kind::EvolvedLockonMissile, 1},
     {SkillDefs::Kind::EvolvedFlash, 1},
     {SkillDefs::Kind::EvolvedFocusLaser, 1},
     {SkillDefs::Kind::EvolvedFocusHeal, 1}},
    {{SkillDefs::Kind::Scratch, 5},
     {SkillDefs::Kind::EvolvedScratch, 1},
     {SkillDefs::Kind::FocusLaser, 5},
     {SkillDefs::Kind::Flash, 5}},
};
// Each player's two evolved weapons; the third's rarity buffs in kWeaponsCommonBuffs.
const std::vector<SkillLine> kWeaponsCommon = {
    {{SkillDefs::Kind::EvolvedPineappleWand, 1}, {SkillDefs::Kind::EvolvedFlameScythe, 1}},
    {{SkillDefs::Kind::ExEvolvedPenetratingArrow, 1}, {SkillDefs::Kind::EvolvedWaterSword, 1}},
    {{SkillDefs::Kind::EvolvedWoodBattleAxe, 1}, {SkillDefs::Kind::EvolvedWoodThunderRod, 1}},
    {{SkillDefs::Kind::EvolvedFireWand, 1}, {SkillDefs::Kind::ExEvolvedSpear, 1}},
};
// The sample buff skills of the battle axe's and thunder rod's gods-rare modes.
const std::vector<std::vector<int>> kWeaponsCommonBuffs = {{}, {}, {1362, 1372}, {}};
const SkillLine kFriendlyFireSkills = {
    {SkillDefs::Kind::MitigationShield, 5},
    {SkillDefs::Kind::FireArrow, 5},
    {SkillDefs::Kind::Landmine, 5},
};
// The heal bullets of FriendlyFire and the steps between their turns (2 s).
constexpr int kHealBullets = 500;
constexpr int kHealTurnSteps = 120;

// What a bench of the physics-only step runs: the players' skills and, for the friendly fire, the
// players' hurt boxes (the monsters touch them; the players are kept at full HP) and heal bullets
// crossing the players.
struct PhysicsBench {
    std::vector<SkillLine> skillsByPlayer;
    bool hurtBoxes = false;
    int healBullets = 0;
    // The players' own buff skills, line by line as the skills.
    std::vector<std::vector<int>> buffsByPlayer = {};
};
const PhysicsBench kCommonSkills1Bench{kCommonSkills1};
const PhysicsBench kCommonSkills2Bench{kCommonSkills2};
const PhysicsBench kCommonSkills3Bench{kCommonSkills3};
const PhysicsBench kFriendlyFireBench{{kFriendlyFireSkills}, true, kHealBullets};
const PhysicsBench kWeaponsCommonBench{kWeaponsCommon, false, 0, kWeaponsCommonBuffs};

}  // namespace

void BM_SkillProcessesBesideTheArenaStep(benchmark::State& state, const SkillLine& benchSkills) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        SkillBenchScene scene(clock, std::vector<SkillLine>{benchSkills});
        if (!scene.error().empty()) {
            state.SkipWithError(scene.error().c_str());
            return;
        }
        scene.StartGaming();
        BenchClock::duration processTime{}, arenaTime{};
        int lentInTimedSteps = 0;
        for (auto _ : state) {
            const int before = scene.Lent();
            BenchClock::time_point start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                scene.BattleStep();
            processTime += BenchClock::now() - start;
            lentInTimedSteps += scene.Lent() - before;

            state.PauseTiming();
            scene.game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
            benchbattle::RunFrame(clock);
            state.ResumeTiming();
            start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                scene.BattleStep();
            arenaTime += BenchClock::now() - start;
            state.PauseTiming();
            scene.game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
            state.ResumeTiming();
        }

        const double steps = static_cast<double>(state.iterations()) * kSteps;
        const double processMs = benchtiming::Nanoseconds(processTime) / steps / 1e6;
        const double arenaMs = benchtiming::Nanoseconds(arenaTime) / steps / 1e6;
        state.counters["ms_process_step"] = processMs;
        state.counters["ms_arena_step"] = arenaMs;
        state.counters["x_of_arena"] = processMs / arenaMs;
        state.counters["objects_lent"] = static_cast<double>(lentInTimedSteps) / steps;
        state.counters["idle_after_clear"] = scene.IdleShare();
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK_CAPTURE(BM_SkillProcessesBesideTheArenaStep, WandRock, kWandRockSkills)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SkillProcessesBesideTheArenaStep, SpearThunder, kSpearThunderSkills)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

namespace {

// Heal bullets of the diffusion heal's row living through the bench and healing a member once a
// second, a share of them on lines through each player of the scene, starting near it and flying
// across it; Step turns them all round every kHealTurnSteps steps.
class CrossingHealBullets {
  public:
    CrossingHealBullets(SkillBenchScene& scene, int count) {
        if (count == 0) return;
        row_ = SkillManager::Instance()->GetSkillEffectMaster(8701);
        row_.life_time = 100000000;
        row_.speed_rate = 30000;
        row_.penetration_count = 0;
        for (Player* owner : scene.party)
            params_.push_back(std::make_unique<Skill::LevelParams>(
                owner, &row_, SkillDefs::Kind::TapSkillDiffusionHeal, 1));
        const int players = static_cast<int>(scene.party.size());
        for (int i = 0; i < count; ++i) {
            const int owner = i % players;
            const Player* player = scene.party[static_cast<std::size_t>(owner)];
            const float angle = static_cast<float>((i * 47) % 360);
            const float radians = angle * Mathf::Deg2Rad;
            const float distance = 0.5f + static_cast<float>(i % 7) * 0.4f;
            const Vector3 start = player->GetCenterPosition() +
                                  Vector3(std::cos(radians) * distance, std::sin(radians) * distance, 0.0f);
            auto* bullet = scene.ingame->LendOrInstantiate<PlayerHealBullet>(
                Kind::TapSkillDiffusionHealBullet, start, Quaternion::identity, nullptr);
            // Towards the player and past it.
            bullet->Setup(owner + 1, 10.0f, 0.0f, start, angle + 180.0f,
                          params_[static_cast<std::size_t>(owner)].get(), true);
            bullets_.push_back(bullet);
        }
    }
    void Step() {
        if (++steps_ % kHealTurnSteps != 0) return;
        for (PlayerHealBullet* bullet : bullets_)
            bullet->initialAngle += 180.0f;
    }

  private:
    KorvoMasterData::MasterSkillEffect row_;
    std::vector<std::unique_ptr<Skill::LevelParams>> params_;
    std::vector<PlayerHealBullet*> bullets_;
    long steps_ = 0;
};

}  // namespace

void BM_SkillProcessesBesideThePhysicsStep(benchmark::State& state, const PhysicsBench& bench) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        SkillBenchScene scene(clock, bench.skillsByPlayer, bench.hurtBoxes, bench.healBullets,
                              bench.buffsByPlayer);
        if (!scene.error().empty()) {
            state.SkipWithError(scene.error().c_str());
            return;
        }
        std::unique_ptr<CrossingHealBullets> heals;
        MeasureBesideThePhysicsStep(
            state, clock, scene,
            [&] { heals = std::make_unique<CrossingHealBullets>(scene, bench.healBullets); },
            [&] { heals->Step(); });
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK_CAPTURE(BM_SkillProcessesBesideThePhysicsStep, CommonSkills1, kCommonSkills1Bench)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SkillProcessesBesideThePhysicsStep, CommonSkills2, kCommonSkills2Bench)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SkillProcessesBesideThePhysicsStep, CommonSkills3, kCommonSkills3Bench)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SkillProcessesBesideThePhysicsStep, FriendlyFire, kFriendlyFireBench)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SkillProcessesBesideThePhysicsStep, WeaponsCommon, kWeaponsCommonBench)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
