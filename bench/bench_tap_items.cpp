// The tornado registry as the enemies read it: 1 000 enemies, each fixed step, look up one of 32
// registered tornadoes by id (position, end and pull) while the registry's clocks run, beside the
// same lookups in a plain hash map of the same records in the same run; reported as ns per lookup
// of each and their ratio `x_of_plain`.
//
// FieldObjects: 32 inhaling tornadoes, 8 barriers and 8 crystal turrets of 4 players kept on the
// skill benches' arena among its 1 000 enemies (each object used again by its player's item host
// when it ends): ms per fixed step of the battle beside the physics-only step of the same bodies
// in the same run (`x_of_physics`), the heap allocations per battle step (`allocations_per_step`)
// and per item used (`allocations_per_use`). Thirty iterations of 120 steps, so that the timed
// steps see every kind end and be used again (the tornadoes and turrets live 600 frames).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchSkillScene.h"
#include "BenchTiming.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/tap/TapComponents.h"
#include "ingame/tap/framework/ITatsumakiInfoProvider.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"
#include "ingame/tap/framework/ItemSkillProcesser.h"
#include "ingame/tap/framework/TapItemManager.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
constexpr int kTornadoes = 32;
constexpr int kEnemies = 1000;

class BenchTornado final : public ITatsumakiInfoProvider {
  public:
    BenchTornado(int tornadoId, Vector3 at) : id_(tornadoId), at_(at) {}
    int OwnerPlayerId() const override { return id_ & 0xFFFF; }
    int TatsumakiId() const override { return id_; }
    float InitialLifeTime() const override { return 1.0e9f; }
    TapItemManager::TatsumakiInfo::Parameter GetSkillParameter() const override {
        TapItemManager::TatsumakiInfo::Parameter parameter;
        parameter.PlayerId = OwnerPlayerId();
        parameter.IsLocalPlayer = true;
        parameter.Position = at_;
        parameter.Radius = 1.5f;
        return parameter;
    }
    float GetInhalePower(const EnemyObject&) const override { return 0.25f; }

  private:
    int id_;
    Vector3 at_;
};

// What an enemy reads of its tornado, as a plain record.
struct PlainTornado {
    Vector3 position;
    float leftTime = 1.0e9f;
};

}  // namespace

void BM_TatsumakiLookupsAgainstPlainMap(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        benchbattle::CreateGameAndMasterData();
        TapItemManager* items = benchbattle::CreateStableManager<TapItemManager>("TapItemManager", clock);
        std::vector<std::unique_ptr<BenchTornado>> tornadoes;
        std::unordered_map<int, PlainTornado> plain;
        std::vector<int> ids;
        for (int i = 0; i < kTornadoes; ++i) {
            const int id = items->NumberTatsumakiId(1 + i % 4);
            const Vector3 at(static_cast<float>(i), static_cast<float>(i % 5), 0.0f);
            tornadoes.push_back(std::make_unique<BenchTornado>(id, at));
            items->RegisterTatsumaki(*tornadoes.back(), 0);
            plain.emplace(id, PlainTornado{at});
            ids.push_back(id);
        }
        // The enemies' tornado ids; the pull is asked for one enemy object (the bench provider's
        // pull does not depend on it).
        std::vector<int> caught(kEnemies);
        for (int e = 0; e < kEnemies; ++e)
            caught[e] = ids[static_cast<std::size_t>((e * 7) % kTornadoes)];
        const EnemyObject& enemy = *GameObject::Create("Enemy")->AddComponent<EnemyObject>();

        BenchClock::duration registryTime{}, plainTime{};
        double sink = 0.0;
        for (auto _ : state) {
            benchbattle::RunFrame(clock);
            BenchClock::time_point start = BenchClock::now();
            for (int id : caught) {
                const IEnemyTatsumakiInfo* info = items->GetTatsumakiInfo(id);
                if (!info || info->IsFinished()) continue;
                sink += info->Position().x + info->GetInhalePower(enemy);
            }
            registryTime += BenchClock::now() - start;
            start = BenchClock::now();
            for (auto& [id, tornado] : plain)
                tornado.leftTime -= 1.0f;
            for (int id : caught) {
                const auto found = plain.find(id);
                if (found == plain.end() || found->second.leftTime <= 0.0f) continue;
                sink += found->second.position.x + 0.25f;
            }
            plainTime += BenchClock::now() - start;
        }
        benchmark::DoNotOptimize(sink);
        const double lookups = static_cast<double>(state.iterations()) * kEnemies;
        const double registryNs = benchtiming::Nanoseconds(registryTime) / lookups;
        const double plainNs = benchtiming::Nanoseconds(plainTime) / lookups;
        state.counters["ns_lookup"] = registryNs;
        state.counters["ns_plain"] = plainNs;
        state.counters["x_of_plain"] = registryNs / plainNs;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_TatsumakiLookupsAgainstPlainMap)->Unit(benchmark::kMillisecond);

namespace {

using benchskills::Kind;

// An item kept on the field: its kind, its object's pool and how many stand at once.
struct FieldItem {
    SkillDefs::Kind kind;
    Kind object;
    int kept;
};
constexpr std::array<FieldItem, 3> kFieldItems = {{
    {SkillDefs::Kind::TapItemTatsumaki, Kind::TapItemTatsumaki, 32},
    {SkillDefs::Kind::TapItemBarrier, Kind::TapItemBarrier, 8},
    {SkillDefs::Kind::TapItemCrystalTurret, Kind::TapItemCrystalTurret, 8},
}};
// Each pool holds this many beyond the objects kept (an object ends a step before its pool has it).
constexpr int kPoolMargin = 8;

// The items' objects from content; the kept ones pooled for all of them at once, the others (the
// turret's bullets) as their classes reserve them for every player.
void RegisterItemObjects(benchcatalogue::BenchIngameManager& ingame) {
    const ItemSkillProcessTable& table = ItemSkillProcessTable::Default();
    for (const FieldItem& item : kFieldItems)
        for (const LoadingTarget::Pair& pair : table.Find(item.kind)->reservedAttack) {
            if (ingame.LoadedObject(pair.kind)) continue;
            benchcatalogue::RegisterContentTemplate(ingame, pair.kind);
            if (!table.AttackObjects().Find(pair.kind)) continue;
            const int capacity =
                pair.kind == item.object ? item.kept + kPoolMargin : pair.count * benchskills::kPlayers * 4;
            ingame.Pool()->RegisterAttackPool(pair.kind, capacity);
        }
}

// Uses an item again wherever one of its kept objects has gone back to its pool, the players in
// turn, each use aimed a little further round.
class ItemUsers {
  public:
    ItemUsers(const std::vector<Player*>& party, benchcatalogue::BenchIngameManager& ingame,
              TapItemManager& items)
        : party_(party), ingame_(ingame), items_(items) {}

    void Step() {
        for (const FieldItem& item : kFieldItems) {
            const int capacity = item.kept + kPoolMargin;
            int lent = capacity - ingame_.Pool()->attackSkillPools().CountInactive(item.object);
            for (; lent < item.kept; ++lent) {
                Player& player = *party_[static_cast<std::size_t>(uses_ % static_cast<long>(party_.size()))];
                std::optional<int> tornadoId;
                if (item.kind == SkillDefs::Kind::TapItemTatsumaki)
                    tornadoId = items_.NumberTatsumakiId(player.PlayerId);
                player.gameObject()->GetComponent<ItemSkillProcesser>()->ActivateProcesserCore(
                    item.kind, TapItemObjectDefs::OwnerType::LocalCurrentPlayer, 0,
                    player.GetCenterPosition(), static_cast<float>((uses_ * 47) % 360), tornadoId);
                ++uses_;
            }
        }
    }
    long Uses() const { return uses_; }

  private:
    std::vector<Player*> party_;
    benchcatalogue::BenchIngameManager& ingame_;
    TapItemManager& items_;
    long uses_ = 0;
};

}  // namespace

void BM_FieldObjects(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        benchskills::SkillBenchScene scene(clock, {benchskills::SkillLine{}});
        if (!scene.error().empty()) {
            state.SkipWithError(scene.error().c_str());
            return;
        }
        RegisterTapComponents(scene.registry());
        RegisterItemObjects(*scene.ingame);
        TapItemManager* items = benchbattle::CreateStableManager<TapItemManager>("TapManager", clock);
        for (Player* player : scene.party)
            ItemSkillProcesser::AddTo(*player);
        ItemUsers users(scene.party, *scene.ingame, *items);
        long usesBeforeTimed = 0;
        long steps = 0;
        const benchskills::TimedSteps battle = benchskills::MeasureBesideThePhysicsStep(
            state, clock, scene, [] {},
            [&] {
                if (steps++ == benchskills::kFirstCycleSteps) usesBeforeTimed = users.Uses();
                users.Step();
            });
        const double uses = static_cast<double>(users.Uses() - usesBeforeTimed);
        state.counters["uses_per_step"] = uses / static_cast<double>(battle.steps);
        state.counters["allocations_per_use"] =
            uses > 0 ? static_cast<double>(battle.allocations) / uses : 0.0;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_FieldObjects)->Unit(benchmark::kMillisecond)->Iterations(30);
