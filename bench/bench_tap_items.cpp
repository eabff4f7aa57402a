// The tornado registry as the enemies read it: 1 000 enemies, each fixed step, look up one of 32
// registered tornadoes by id (position, end and pull) while the registry's clocks run, beside the
// same lookups in a plain hash map of the same records in the same run; reported as ns per lookup
// of each and their ratio `x_of_plain`.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchTiming.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/tap/framework/ITatsumakiInfoProvider.h"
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
