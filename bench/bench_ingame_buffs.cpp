// One fixed step of the in-game buffs of a wave: 1 000 enemy processers with 3 running statuses
// each (one of them a poison with its interval action) and 4 player processers with 10 each, on
// the skill manager of the build's sample master database, beside a plain loop that counts down
// and clamps the same number of float timers in the same iteration. The counters give the
// nanoseconds per step of each and the processers' cost as a multiple of the plain loop's (x_plain).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "core/singletons/Installed.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ingame/player/buffs/InGameBuffMarkOfThunderEnemies.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BuffTables.h"

using namespace engine;
using namespace KorvoMasterData;

namespace {

using benchtiming::BenchClock;
using benchtiming::Nanoseconds;
using Detail = InGameBuffEffectDetailDefs::Kind;

constexpr int kEnemies = 1000;
constexpr int kPlayers = 4;

struct LoadedResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

class BenchEnemyManager : public Behaviour, public IInGameBuffEnemyManager {
  public:
    InGameBuffMarkOfThunderEnemies& MarkOfThunderEnemies() override { return marks; }
    InGameBuffMarkOfThunderEnemies marks;

  protected:
    void Awake() override { ManagerHolder::FillSlot(ManagerId::EnemyManager, this); }
};

class BenchTarget : public IBuffEffectTarget {
  public:
    Transform* MyTransform() override { return nullptr; }
    bool IsPause() override { return false; }
    float GetActionDT() override { return 1.0f; }
    Vector3 GetBuffEffectOffset() override { return {}; }
    float GetBuffEffectScale() override { return 1.0f; }
    Vector3 GetCenterPosition() const override { return {}; }
    float HpRate() const override { return 1.0f; }
    void UpdateMaxHp() override {}
    void SetHpWithRate(float) override {}
    CancellationToken CancelAsBuffEffectTarget() override { return {}; }
};

// A buff that outlasts the run, and one effect of it; a poison acts every second.
struct BuffRows {
    explicit BuffRows(const std::vector<Detail>& kinds) {
        buff.id = 1;
        buff.duration_time = 2000000000;
        buff.buff_debuff = 1;
        buff.percentage = 10000;
        effects.resize(kinds.size());
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            effects[i].in_game_buff_id = buff.id;
            effects[i].buff_kind = static_cast<int>(kinds[i]);
            effects[i].effect_value = 11000;
            effects[i].interval_time =
                kinds[i] == Detail::Poison || kinds[i] == Detail::Regeneration ? 10000 : 0;
            effects[i].Initialize();
        }
    }
    MasterInGameBuff buff;
    std::vector<MasterInGameBuffEffectSet> effects;
};

struct Wave {
    explicit Wave(int enemies, int players)
        : enemyRows({Detail::Poison, Detail::MoveSpeedDown, Detail::AttackPowerDown}),
          playerRows({Detail::AttackPowerUp, Detail::HpUp, Detail::ReduceCT, Detail::MoveSpeedUp,
                      Detail::DamageDown, Detail::DamageUp, Detail::Regeneration, Detail::BulletDamageDown,
                      Detail::CriticalChanceUp, Detail::OverwriteDirectDamageRateDown}),
          targets(static_cast<std::size_t>(enemies + players)) {
        for (int i = 0; i < enemies + players; ++i) {
            const BuffRows& rows = i < enemies ? enemyRows : playerRows;
            auto& processer = processers.emplace_back(std::make_unique<InGameBuffProcesser>());
            processer->Setup(
                &targets[static_cast<std::size_t>(i)], i < enemies ? 3 : 10,
                [this](const InGameBuffProcesser::ExecutorId&, Detail, bool, const MasterInGameBuffEffectSet&,
                       const InGameBuffProcesser::LevelParamsRef&) { ++intervalActions; });
            for (const MasterInGameBuffEffectSet& effect : rows.effects)
                processer->AddInGameBuffEffect(nullptr, rows.buff, effect, false, nullptr);
        }
    }
    BuffRows enemyRows;
    BuffRows playerRows;
    std::vector<BenchTarget> targets;
    std::vector<std::unique_ptr<InGameBuffProcesser>> processers;
    long intervalActions = 0;
};

}  // namespace

void BM_BuffStepAgainstPlainTimers(benchmark::State& state) {
    PlayerLoop::ResetForTests();
    SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
    SceneManager::LoadScene("Bench");
    auto* master = GameObject::Create("MasterDataManager")->AddComponent<MasterDataManager>();
    master->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
    LoadedResources resources;
    const Installed<ISkillCommonResources>::Scope resourcesScope(resources);
    auto* skills = GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    GameObject::Create("EnemyManager")->AddComponent<BenchEnemyManager>();
    PlayerLoop::RunFrame();
    PlayerLoop::RunFrame();
    if (!skills->IsStable()) {
        state.SkipWithError("the skill manager did not become stable on the sample master data");
        PlayerLoop::ResetForTests();
        return;
    }
    {
        Wave wave(kEnemies, kPlayers);
        std::vector<float> timers(static_cast<std::size_t>(kEnemies * 3 + kPlayers * 10), 1.0e9f);
        BenchClock::duration buffTime{}, plainTime{};
        long steps = 0;
        for (auto _ : state) {
            const auto start = BenchClock::now();
            for (const auto& processer : wave.processers)
                processer->Progress({}, false, false);
            const auto middle = BenchClock::now();
            for (float& timer : timers)
                timer = std::max(timer - 1.0f, 0.0f);
            benchmark::DoNotOptimize(timers.data());
            const auto end = BenchClock::now();
            buffTime += middle - start;
            plainTime += end - middle;
            ++steps;
        }
        benchmark::DoNotOptimize(wave.intervalActions);
        state.counters["buff_step_ns"] = Nanoseconds(buffTime) / static_cast<double>(steps);
        state.counters["plain_step_ns"] = Nanoseconds(plainTime) / static_cast<double>(steps);
        state.counters["x_plain"] = Nanoseconds(buffTime) / Nanoseconds(plainTime);
        state.counters["interval_actions_per_step"] =
            static_cast<double>(wave.intervalActions) / static_cast<double>(steps);
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_BuffStepAgainstPlainTimers);
