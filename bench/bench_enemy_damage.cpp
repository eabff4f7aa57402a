// 5 000 hits per fixed step on 1 000 enemies (row 105, 5 000 HP, in the fire slime's body) through
// EnemyObject::IsPossibleDamage and Damage with the spear's effect row (re-hit histories of 30
// frames, critical draw, element, type, buff and target rates; damage numbers off: the attacker
// is not the current player), beside a plain subtraction of the same hits from an HP array, in
// the same run; reported as ns per hit of each and their ratio `x_of_plain`, with the share of
// hits accepted and the HP they took per accepted hit. An iteration whose hits take no HP stops
// the bench with an error.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchTiming.h"
#include "engine/anim/AnimComponents.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/enemies/EnemyComponents.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "masterdata/tables/SkillTables.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
// kHitsPerStep is a multiple of this, so a step spreads its hits evenly: 5000 / 1000 gives each
// enemy exactly five.
constexpr int kEnemies = 1000;
constexpr int kHitsPerStep = 5000;
constexpr int kSteps = 30;

// Answers that the common resources are loaded although the bench loads none.
struct LoadedResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

}  // namespace

// Both sides are timed by hand around their own loops, step by step, so slow spells of the machine
// fall on both. The library's own time column covers the two loops together; the comparison is
// only in the counters.
void BM_EnemyDamageAgainstPlainSubtraction(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        ComponentRegistry registry;
        RegisterEngineComponents(registry);
        RegisterAnimComponents(registry);
        RegisterEnemyComponents(registry);
        // Declared after the registry it refers to, so it is destroyed first. The resources and
        // their scope below keep the same order.
        const Installed<const ComponentRegistry>::Scope registryInstall(registry);
        LoadedResources resources;
        const Installed<ISkillCommonResources>::Scope resourcesInstall(resources);
        benchbattle::CreateGameAndMasterData();
        auto* manager = benchbattle::CreateStableManager<EnemyManager>("EnemyManager", clock);
        manager->StartIngame();
        auto* skills = benchbattle::CreateStableManager<SkillManager>("SkillManager", clock);
        auto* players = benchbattle::CreateStableManager<PlayerManager>("PlayerManager", clock);
        players->InstancePlayers({}, 0, PlayerManager::MaxPlayers);
        Player* attacker = GameObject::Create("Player1")->AddComponent<Player>();
        attacker->PlayerId = 1;
        players->AddPlayer(attacker);
        // Makes 0 current while the attacker has id 1. With the attacker current, the damage
        // numbers would come on and their cost would enter the measured time.
        players->SwitchCurrentPlayerObject(0);
        const KorvoMasterData::MasterSkillEffect& spear = skills->GetSkillEffectMaster(3201);
        const std::unique_ptr<Skill::LevelParams> params = SkillManager::GetLevelParams(
            attacker, spear, static_cast<Skill::Kind>(spear.skill_id), spear.level);

        const ObjectTemplate shape = ObjectTemplate::LoadFile(
            std::string(KORVO_SOURCE_DIR) +
            "/content/assets/Assets/ProjectAssets/InGame/Enemy/Sprite/EnemyFireSlime.prefab");
        std::vector<EnemyObject*> enemies;
        for (int i = 0; i < kEnemies; ++i) {
            GameObject* made = shape.Instantiate(registry);
            // Rows of 40, one unit apart: enemy 45 stands at (5, 1) and the last, 999, at (39,
            // 24).
            made->transform()->SetPosition(
                Vector3(static_cast<float>(i % 40), static_cast<float>(i / 40), 0.0f));
            made->SetActive(true);
            auto* enemy = made->GetComponent<EnemyObject>();
            enemy->Reset();
            EnemyObject::SetupParam param;
            param.masterdataEnemyId = 105;
            // Ids run from 1 to 1000, unique and within 16 bits.
            param.newEnemyId = static_cast<std::uint16_t>(i + 1);
            enemy->Setup(param);
            enemies.push_back(enemy);
        }
        // Signed 64-bit values that are never refilled: each loses 5 a step and may go below zero
        // without harm to the timing.
        std::vector<std::int64_t> plainHp(kEnemies, enemies.front()->GetMaxHp());
        benchbattle::RunFrame(clock);

        BenchClock::duration damageTime{}, plainTime{};
        long hits = 0, accepted = 0;
        std::int64_t hpTaken = 0;
        // Carries on across iterations, because the uids derive from it. They repeat after 51
        // steps (51 * 5 = 255), well past the 30-frame window; restarting at 0 each iteration
        // would bring uid 1 back after only 30 steps.
        int step = 0;
        for (auto _ : state) {
            for (int s = 0; s < kSteps; ++s, ++step) {
                const BenchClock::time_point start = BenchClock::now();
                // Visits every enemy once before returning to the first, so the uid moves on with
                // each round. At step 2, hit 3001 goes to enemy 1 with uid (10 + 3) % 255 + 1 =
                // 14. The uid stays within 1 to 255, never 0.
                for (int h = 0; h < kHitsPerStep; ++h) {
                    EnemyObject* enemy = enemies[static_cast<std::size_t>(h % kEnemies)];
                    // Each enemy takes 5 uids a step: 150 in the spear's 30-frame window.
                    const auto uid = static_cast<std::uint8_t>((step * 5 + h / kEnemies) % 255 + 1);
                    // A refused hit skips Damage but its check is still timed, and it still counts
                    // in hits.
                    if (!enemy->IsPossibleDamage(uid)) continue;
                    enemy->Damage(*params, 1, 0, 0.0f, 0, uid, false, std::nullopt, DamageDefs::Enemy::None);
                    ++accepted;
                }
                damageTime += BenchClock::now() - start;
                const BenchClock::time_point plainStart = BenchClock::now();
                for (int h = 0; h < kHitsPerStep; ++h)
                    plainHp[static_cast<std::size_t>(h % kEnemies)] -= 1;
                plainTime += BenchClock::now() - plainStart;
                // Nothing else reads the array after the subtractions, so without this the
                // compiler could drop them.
                benchmark::DoNotOptimize(plainHp.data());
                hits += kHitsPerStep;
                state.PauseTiming();
                // A frame passes between steps so that the re-hit histories can age; its cost
                // stays out of both totals.
                benchbattle::RunFrame(clock);
                state.ResumeTiming();
            }
            state.PauseTiming();
            // The loss is read before healing, since it is measured from full HP: without the
            // heal, the next iteration would count it again. Each enemy takes at most 150 hits an
            // iteration, so 5 000 HP lasts while they average 33 or less.
            std::int64_t taken = 0;
            for (EnemyObject* enemy : enemies) {
                taken += enemy->GetMaxHp() - enemy->GetHp();
                enemy->HealHpRate(1.0f, false);
            }
            hpTaken += taken;
            if (taken <= 0) {
                state.SkipWithError("the hits of an iteration took no HP");
                // SkipWithError does not leave the loop by itself.
                break;
            }
            state.ResumeTiming();
        }
        // Divides by all hits tried, not only the accepted ones, so a low accepted_share makes
        // this figure look cheaper. The plain side has the same divisor, so the ratio is that of
        // the total times.
        const double nsDamage = benchtiming::NanosecondsPerItem(damageTime, static_cast<double>(hits));
        const double nsPlain = benchtiming::NanosecondsPerItem(plainTime, static_cast<double>(hits));
        state.counters["ns_per_hit"] = nsDamage;
        state.counters["ns_per_plain_hit"] = nsPlain;
        state.counters["x_of_plain"] = nsDamage / nsPlain;
        state.counters["accepted_share"] = static_cast<double>(accepted) / static_cast<double>(hits);
        state.counters["hp_per_accepted_hit"] =
            accepted > 0 ? static_cast<double>(hpTaken) / static_cast<double>(accepted) : 0.0;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_EnemyDamageAgainstPlainSubtraction)->Unit(benchmark::kMillisecond);
