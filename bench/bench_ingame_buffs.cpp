// One fixed step of the in-game buffs of a wave: 1 000 enemy processers with 3 running statuses
// each (one of them a poison with its interval action) and 4 player processers with 10 each, on
// the skill manager of the build's sample master database, beside a plain loop that counts down
// and clamps the same number of float timers in the same iteration. The counters give the
// nanoseconds per step of each and the processers' cost as a multiple of the plain loop's (x_plain).
//
// BattleTiming: one step of 4 sample players' battle-timing buffs (PlayerBuffParams::Progress) with
// a time limit without and with cool time, a timed invincibility, a no-damage effect, an HP
// condition above and one below, a repeating heal and 15 heal floors each live, beside a plain loop
// over as many timers (x_plain), with the heap allocations of the step (allocations_per_step, to
// stay 0). A heal floor that has ended is placed again between steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchAllocationCounter.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "core/singletons/Installed.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/InGameBuffMarkOfThunderEnemies.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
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

namespace {

constexpr int kHealFloors = 15;
// The effects of one player: the time limits without and with cool time and the invincibility
// (life for the whole run), the no-damage effect, the HP conditions, the repeating heal, and the
// heal floors of the footprints.
std::vector<BuffInfo> BattleTimingBuffs() {
    const auto buff = [](int id, int value1, int value2 = 0, int value3 = 0, int condition = 0) {
        return BuffInfo(static_cast<int>(BuffKind::CharacterLevelBuff), id, value1, value2, value3,
                        condition);
    };
    return {
        buff(1024, 1000000, 2000),    buff(1027, 1000000, 1000, 20), buff(1026, 1000000), buff(1035, 1500),
        buff(1028, 0, 2000, 0, 5000), buff(1036, 0, 3000, 0, 5000),  buff(1029, 1, 200),  buff(1030, 1)};
}

// The heal floors of a player topped up to kHealFloors live ones.
void PlaceHealFloors(PlayerBuffParams& params) {
    int live = 0;
    for (const auto& floor : params.HealHpFloorBuffList())
        live += floor->IsEmpty ? 0 : 1;
    for (; live < kHealFloors; ++live)
        params.ApplyNoConditionBattleTimingBuff(BuffSkillBattleTiming::OnFootprints);
}

}  // namespace

void BM_BattleTiming(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        benchplayers::PlayerBenchScene scene;
        LoadedResources resources;
        const Installed<ISkillCommonResources>::Scope resourcesScope(resources);
        auto* skills = GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        for (int i = 0; i < 3; ++i)
            benchbattle::RunFrame(clock);
        if (!skills->IsStable() || !players->IsStable()) {
            state.SkipWithError(
                "the skill or player manager did not become stable on the sample master data");
            return;
        }
        std::vector<Player*> party;
        for (int id = 1; id <= kPlayers; ++id) {
            Player* player = benchplayers::MakeSamplePlayer(scene.registry, id, (id - 1) % 3 + 1);
            players->AddPlayer(player);
            player->buffParams = std::make_unique<PlayerBuffParams>();
            player->buffParams->Setup(*player, false, BattleTimingBuffs(), {}, {}, *player->CharacterMaster,
                                      {}, &players->PartyBuffParams());
            PlayerBuffParams& params = *player->buffParams;
            params.OnPlayerDamage();
            params.OnKillEnemy();
            params.OnPlayerRevive();
            params.OnLevelUp();
            PlaceHealFloors(params);
            params.Progress(*player, 1.0f);
            party.push_back(player);
        }
        // Per player: 3 time limits, 2 HP conditions, 1 repeat and the heal floors.
        std::vector<float> timers(static_cast<std::size_t>(kPlayers * (6 + kHealFloors)), 1.0e9f);
        BenchClock::duration buffTime{}, plainTime{};
        long steps = 0;
        long allocations = 0;
        for (auto _ : state) {
            const long before = benchalloc::allocations.load();
            benchalloc::counting = true;
            const auto start = BenchClock::now();
            for (Player* player : party)
                player->buffParams->Progress(*player, 1.0f);
            const auto middle = BenchClock::now();
            benchalloc::counting = false;
            allocations += benchalloc::allocations.load() - before;
            for (float& timer : timers)
                timer = std::max(timer - 1.0f, 0.0f);
            benchmark::DoNotOptimize(timers.data());
            const auto end = BenchClock::now();
            buffTime += middle - start;
            plainTime += end - middle;
            ++steps;
            state.PauseTiming();
            for (Player* player : party)
                PlaceHealFloors(*player->buffParams);
            state.ResumeTiming();
        }
        state.counters["buff_step_ns"] = Nanoseconds(buffTime) / static_cast<double>(steps);
        state.counters["plain_step_ns"] = Nanoseconds(plainTime) / static_cast<double>(steps);
        state.counters["x_plain"] = Nanoseconds(buffTime) / Nanoseconds(plainTime);
        state.counters["allocations_per_step"] =
            static_cast<double>(allocations) / static_cast<double>(steps);
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_BattleTiming);
