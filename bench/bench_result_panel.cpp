// The result panel's reward list and its readiness. BM_UpdateRewardListBesideStableSort: the list
// of 500 drops (grouping by item, rarity, drop type, boost, unit type and pick-up; the co-op
// rewards apart; the stable sort by drop-type weight and reward_sort; the numbering) beside a bare
// std::stable_sort of the same 500 records by the same key, in the same run: us of each and their
// ratio `x_of_sort`. BM_ResultPanelFramesToReady: the frames from the win template's creation to
// the end of InitializeAsync on a record of 40 drops and the sample rows (counter `frames`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "engine/object/GameObject.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/hud/GameResultPanelParam.h"
#include "ingame/hud/HudComponents.h"
#include "ingame/hud/result/GameResultPanel.h"
#include "ingame/hud/result/GameResultRewardList.h"
#include "masterdata/tables/ItemTables.h"
#include "outgame/ui/OutGameUiComponents.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
using KorvoFunctionApp::QuestItemData;

constexpr int kDrops = 500;

// 500 drops over 60 items, 3 rarities and every drop type, a tenth of them pick-ups.
std::vector<QuestItemData> Drops(int count) {
    std::vector<QuestItemData> drops;
    for (int i = 0; i < count; ++i) {
        QuestItemData drop;
        drop.itemId = 100 + (i * 7) % 60;
        drop.rarity = 1 + i % 3;
        drop.unitType = 2;
        drop.num = 1 + i % 5;
        drop.isFirstClear = i % 17 == 0;
        drop.isMultiReward = i % 11 == 0;
        drop.isExtraReward = i % 13 == 0;
        drop.isPickUp = i % 10 == 0;
        drops.push_back(drop);
    }
    return drops;
}

KorvoMasterData::MasterList<KorvoMasterData::MasterItem> Items() {
    KorvoMasterData::MasterList<KorvoMasterData::MasterItem> items(60);
    for (int i = 0; i < 60; ++i) {
        items[static_cast<std::size_t>(i)].id = 100 + i;
        items[static_cast<std::size_t>(i)].reward_sort = (i * 37) % 23;
    }
    return items;
}

}  // namespace

void BM_UpdateRewardListBesideStableSort(benchmark::State& state) {
    const std::vector<QuestItemData> drops = Drops(kDrops);
    const KorvoMasterData::MasterList<KorvoMasterData::MasterItem> items = Items();
    const GameResultRewardList::Rows rows{nullptr, &items};
    // The same records ungrouped, in drop order, for the bare sort.
    std::vector<GameResultGetRewardGridScrollCellItem> records;
    for (const QuestItemData& drop : drops)
        records.emplace_back(nullptr, drop.rarity, drop.itemId, drop.num, drop.unitType,
                             items[static_cast<std::size_t>(drop.itemId - 100)].reward_sort,
                             GameResultRewardList::DropTypeOf(drop), drop.isPickUp, false, nullptr, 0, false);
    BenchClock::duration listTime{}, sortTime{};
    std::size_t listed = 0;
    for (auto _ : state) {
        BenchClock::time_point start = BenchClock::now();
        auto list = GameResultRewardList::Build(drops, rows, true, false, nullptr);
        listTime += BenchClock::now() - start;
        listed = list.size();
        benchmark::DoNotOptimize(list.data());
        auto copy = records;
        start = BenchClock::now();
        std::stable_sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) {
            const int wa = GameResultRewardList::DropTypeWeight(a.DropType);
            const int wb = GameResultRewardList::DropTypeWeight(b.DropType);
            if (wa != wb) return wa < wb;
            return a.RewardSort < b.RewardSort;
        });
        sortTime += BenchClock::now() - start;
        benchmark::DoNotOptimize(copy.data());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["us_list"] = benchtiming::Nanoseconds(listTime) / n / 1000.0;
    state.counters["us_stable_sort"] = benchtiming::Nanoseconds(sortTime) / n / 1000.0;
    state.counters["x_of_sort"] = benchtiming::Nanoseconds(listTime) / benchtiming::Nanoseconds(sortTime);
    state.counters["items"] = static_cast<double>(listed);
}
BENCHMARK(BM_UpdateRewardListBesideStableSort)->Unit(benchmark::kMicrosecond);

void BM_ResultPanelFramesToReady(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    RenderServer::Install(std::make_unique<NullRenderDevice>(Vector2Int(1080, 2160)));
    {
        benchplayers::PlayerBenchScene scene;
        RegisterOutGameUiComponents(scene.registry);
        RegisterHudComponents(scene.registry);
        GameObject* notice = GameObject::Create("GameNotice");
        notice->AddComponent<RectTransform>();
        Canvas* canvas = notice->AddComponent<Canvas>();
        const ObjectTemplate win = ObjectTemplate::LoadFile(
            std::string(KORVO_SOURCE_DIR) +
            "/content/assets/Assets/ProjectAssets/InGame/Common/UI/GameResultPanelWin.prefab");
        std::vector<GameResultPlayerPanelPalam> participants;
        participants.emplace_back(CharacterIconParam(1, false), 1, "Mika", 2, "KEY_CLASS_TYPE_TANK");
        const GameResultPanelParam record(10002, participants, 31, {50, 1}, {200, 2}, true, true, Drops(40),
                                          JstDateTime{}, true, 12000);
        long frames = 0;
        for (auto _ : state) {
            GameObject* made = win.Instantiate(scene.registry);
            made->transform()->SetParent(canvas->transform(), false);
            GameResultPanel* panel = made->GetComponent<GameResultPanel>();
            Task<void> init = panel->InitializeAsync(record, {});
            while (!init.IsCompleted()) {
                benchbattle::RunFrame(clock);
                ++frames;
            }
            Destroy(made);
            benchbattle::RunFrame(clock);
        }
        state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    }
    RenderServer::Uninstall();
}
BENCHMARK(BM_ResultPanelFramesToReady)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
