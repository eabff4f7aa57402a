// The field objects' per-step reads. BM_BrosReadOf254BreakablesWithThreePeers: a step refreshes
// the gateway's list of the members (as its frame does), then each of 254 breakables asks its map
// once (as its fixed step does) for the status another device reports, while three peers each
// publish a full "bros" array of 254 values, none of them naming these breakables, beside the same
// steps with the device outside a room; ms per step and the ratio (`x_slower`).
// BM_DropIdListOf1000Items: the registry's list of unowned heal items inside the map's range over
// 1 000 items (half of them outside it) beside a plain filtered copy of a vector of the same
// positions.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchWaveMap.h"
#include "engine/object/GameObject.h"
#include "ingame/core/IDropItemObject.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/MapSyncRecords.h"
#include "ingame/player/PlayerManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "support/TestRoom.h"

using namespace engine;

namespace {

constexpr int kBreakables = 254;

// The seconds of `steps` steps, each the gateway's refresh of the members' list (as its frame
// makes it) and 254 status reads on the map.
double TimeReads(KorvoPhotonManager& photon, MapObject& map, int steps) {
    const auto start = std::chrono::steady_clock::now();
    int broken = 0;
    for (int step = 0; step < steps; ++step) {
        photon.UpdateOtherPlayerCustomPropertyList();
        for (int id = 1; id <= kBreakables; ++id)
            broken +=
                map.GetBreakableObjectStatusOtherPlayer(2, id) == MapObject::BreakableObjectStatus::Broken;
    }
    benchmark::DoNotOptimize(broken);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void BM_BrosReadOf254BreakablesWithThreePeers(benchmark::State& state) {
    constexpr int kSteps = 64;
    ManualClock* clock = benchbattle::StartEmptyScene();
    KorvoMasterData::MasterDataWrittenTables tables;
    benchmap::AddTwoAreas(tables);
    benchbattle::CreateGameManager();
    auto* photon = GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    auto* manager = GameObject::Create("MapManager")->AddComponent<MapManager>();
    manager->UseMasterData(&tables);
    for (int i = 0; i < 2; ++i)
        benchbattle::RunFrame(clock);
    MapObject* map = benchmap::WaveMap(*manager, 100, 100.0f);
    auto room = std::make_shared<roomtest::TestRoom>();
    std::vector<std::int32_t> full;
    for (int id = 1; id <= kBreakables; ++id)
        full.push_back(MapObjectParts::BreakableObjectStatuses::Pack(3, id, 1));
    const std::shared_ptr<IRoomService> inside = room->Join(1);
    for (int actor = 2; actor <= 4; ++actor) {
        room->Join(actor);
        room->PlayerProperties(actor)[map->GetMapIdKey(MapObject::MapIdKind::BreakableObjectStatus)] = full;
    }
    const std::shared_ptr<IRoomService> outside = roomtest::TestRoom::Outside();
    double withPeers = 0.0, alone = 0.0;
    for (auto _ : state) {
        photon->SetRoomService(outside);
        alone += TimeReads(*photon, *map, kSteps);
        photon->SetRoomService(inside);
        withPeers += TimeReads(*photon, *map, kSteps);
    }
    const double steps = static_cast<double>(state.iterations()) * kSteps;
    state.counters["ms_per_step_3_peers"] = withPeers / steps * 1e3;
    state.counters["ms_per_step_alone"] = alone / steps * 1e3;
    state.counters["x_slower"] = withPeers / alone;
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_BrosReadOf254BreakablesWithThreePeers)->Unit(benchmark::kMillisecond);

namespace {

// An item at a place, unowned and old enough.
class LyingItem final : public IDropItemObject {
  public:
    explicit LyingItem(Vector3 at) : at_(at) {}
    float GetElapsedFrame() const override { return 600.0f; }
    Vector3 GetWorldPosition() const override { return at_; }
    bool HasOwnerPlayer() const override { return false; }
    Vector2 GetLocalPosition() const override { return {at_.x, at_.y}; }
    bool IsDestroyed() const override { return false; }

  private:
    Vector3 at_;
};

}  // namespace

void BM_DropIdListOf1000Items(benchmark::State& state) {
    constexpr int kItems = 1000;
    constexpr int kLists = 256;
    benchbattle::StartEmptyScene();
    auto* registry = GameObject::Create("DropItemObjecctManager")->AddComponent<DropItemObjecctManager>();
    registry->Initialize(Vector3(0.0f, 0.0f, 0.0f), BoundsInt(Vector3Int(0, 0, 0), Vector3Int(20, 20, 1)));
    std::vector<std::unique_ptr<LyingItem>> items;
    std::vector<Vector3> positions;
    for (int i = 0; i < kItems; ++i) {
        const Vector3 at(static_cast<float>(i % 40), static_cast<float>((i / 40) % 20), 0.0f);
        items.push_back(std::make_unique<LyingItem>(at));
        positions.push_back(at);
        registry->AddDropItemObject(IDropItemRegistry::Kind::HealItem, *items.back());
    }
    const Vector2 xRange = registry->XAixsAvailableRange();
    const Vector2 yRange = registry->YAixsAvailableRange();
    double listed = 0.0, copied = 0.0;
    std::size_t count = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kLists; ++i)
            count += registry->GetHealItemObjectUUIDs(1).size();
        listed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < kLists; ++i) {
            std::vector<std::uint16_t> ids;
            for (std::size_t k = 0; k < positions.size(); ++k)
                if (xRange.x <= positions[k].x && positions[k].x < xRange.y && yRange.x <= positions[k].y &&
                    positions[k].y < yRange.y)
                    ids.push_back(static_cast<std::uint16_t>(k + 1));
            count += ids.size();
        }
        copied += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    benchmark::DoNotOptimize(count);
    const double lists = static_cast<double>(state.iterations()) * kLists;
    state.counters["us_per_list"] = listed / lists * 1e6;
    state.counters["us_per_plain_copy"] = copied / lists * 1e6;
    state.counters["x_slower"] = listed / copied;
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_DropIdListOf1000Items)->Unit(benchmark::kMillisecond);
