// The character list tab over 1 000 characters (the sample three and 997 more, half of them
// released): a tap on the sort button and a tap on an element toggle, each beside std::stable_sort
// of the same keys (the released items' sort value, then the unreleased) in the same run, as ms per
// tap and their ratio `x_of_stable_sort` (goal: at most 2).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "BenchTiming.h"
#include "MasterDatabaseBuilder.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characterscreens/CharacterListTab.h"

namespace {

namespace fs = std::filesystem;
using benchtiming::BenchClock;
// Sets the last id in the SQL, the range of the player's records and the list size the constructor
// checks, so the three stay in step.
constexpr int kCharacters = 1000;

// Sample rows plus characters 4..1000 of every element and class.
std::string MoreCharacters() {
    std::string sql =
        "INSERT INTO master_characters (id, enable, name, element, class_type, hp, attack, "
        "level_status_type, "
        "stone_num, entity_item_id, entity_num) VALUES ";
    // Element, class and level status type all come from id % 3 and so move together. Id 4 gets 2
    // for each of them, hp 804 and attack 64. Hp repeats after 700 ids and attack after 90, so the
    // sort meets equal keys.
    for (int id = 4; id <= kCharacters; ++id) {
        sql += "(" + std::to_string(id) + ", 1, 'C" + std::to_string(id) + "', " +
               std::to_string(1 + id % 3) + ", " + std::to_string(1 + id % 3) + ", " +
               std::to_string(800 + id % 700) + ", " + std::to_string(60 + id % 90) + ", " +
               std::to_string(1 + id % 3) + ", 0, 0, 50)";
        // All rows belong to one INSERT, so only the last ends the statement.
        sql += id == kCharacters ? ";\n" : ",\n";
    }
    return sql;
}

// The master data and the player of the program, made once.
class CharacterListWorld {
  public:
    CharacterListWorld() {
        // mkdtemp overwrites the six X characters in place, which is why the path is a mutable
        // string and is copied to folder_ only afterwards.
        std::string pattern = (fs::temp_directory_path() / "korvo-bench-character-list-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        // The block around the stream on the next line closes the file, so the SQL is fully
        // written before the builder reads it.
        const std::string patch = folder_ + "/more.sql";
        { std::ofstream(patch) << MoreCharacters(); }
        masterdata_build::BuildOptions options;
        options.schemaPath = KORVO_MASTERDATA_SCHEMA_SQL;
        options.rowFiles =
            masterdata_build::RowFilesIn(std::string(KORVO_SOURCE_DIR) + "/content/masterdata/rows");
        // The generated rows go after the sample files; their ids start at 4 to stay clear of the
        // sample three.
        options.rowFiles.push_back(patch);
        options.outputPath = folder_ + "/master.db";
        options.password = KORVO_MASTERDATA_PASSWORD;
        std::string error;
        if (!masterdata_build::BuildMasterDatabase(options, &error)) throw std::runtime_error(error);

        engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Root");
        engine::GameObject::Create("Master")->AddComponent<MasterDataManager>()->LoadDatabaseFile(
            options.outputPath, KORVO_MASTERDATA_PASSWORD);
        PlayerDataManager& player = *PlayerDataManager::Instance();
        player.CharacterListData = std::make_shared<KorvoFunctionApp::CharacterListData>();
        // The list has to be given a value before push_back reaches through it below.
        player.CharacterListData->characters.emplace();
        // Odd ids only, which makes 500 records; the even ids have none and count as unreleased.
        // For odd ids the level formula yields just 2, 4, 6, 8 and 10 (id 1 gives 8, id 3 gives
        // 2), 100 characters each, so a sort by level is full of ties.
        for (int id = 1; id <= kCharacters; id += 2) {
            KorvoFunctionApp::CharacterData record;
            record.uniqueId = id;
            record.characterId = id;
            record.level = 1 + (id * 7) % 10;
            record.isOpen = true;
            player.CharacterListData->characters->push_back(record);
        }
        player.SetupItemListData(std::vector<KorvoFunctionApp::ItemInfo>{});
        tab_ = engine::GameObject::Create("Tab")->AddComponent<CharacterListTab>();
        // Comes last, once the master data and the player's records are in place. No element is
        // chosen, so the full list is expected.
        tab_->SetUp(std::make_shared<CharacterListTabParam>(1, nullptr, ElementDefs::Type::None, 0, 0));
        // Stops the run rather than report times for a shorter list.
        if (tab_->CurrentCellDataList().size() != kCharacters)
            throw std::runtime_error("the tab does not list every character");
    }
    ~CharacterListWorld() { fs::remove_all(folder_); }

    CharacterListTab& Tab() { return *tab_; }

  private:
    std::string folder_;
    CharacterListTab* tab_ = nullptr;
};

// Built on the first call, which both benchmarks make before their timed loop, so the setup is not
// measured. They share one tab, and the sort kind and filter left by one carry over to the other.
CharacterListWorld& World() {
    static CharacterListWorld world;
    return world;
}

// Kinds other than Level and Hp fall through to Attack.
int Key(CharacterListTab::Sort kind, const CharacterStatusData& status) {
    return kind == CharacterListTab::Sort::Level ? status.Level
           : kind == CharacterListTab::Sort::Hp  ? status.Hp
                                                 : status.Attack;
}

// The same keys as the tab's items, sorted as the tab orders them: released by value descending,
// stable, then the rest; copied first as the tab makes a new list.
void StableSortOfTheKeys(CharacterListTab::Sort kind, const std::vector<CharacterListTab::CellData>& items,
                         std::vector<std::pair<int, int>>& keys) {
    // Keeps the capacity the callers reserved, so refilling up to 1000 keys allocates nothing
    // within the timing.
    keys.clear();
    // Unreleased items get -1, below the real values, so one descending sort puts them last: keys
    // 8, -1, 2 become 8, 2, -1.
    for (const auto& item : items)
        keys.emplace_back(item.CharacterStatus.IsReleased ? Key(kind, item.CharacterStatus) : -1,
                          item.CharacterMaster->id);
    // Compares only the first member. Comparing whole pairs would order ties by id instead of
    // leaving them in list order.
    std::ranges::stable_sort(keys, std::greater<>(), &std::pair<int, int>::first);
    // Nothing else reads the sorted keys, so this keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(keys.data());
}

void BM_SortTapBesideStableSort(benchmark::State& state) {
    CharacterListTab& tab = World().Tab();
    std::vector<std::pair<int, int>> keys;
    keys.reserve(kCharacters);
    BenchClock::duration subject{}, baseline{};
    for (auto _ : state) {
        const auto start = BenchClock::now();
        // Moves the tab to another sort kind; the baseline reads CurrentSortType afterwards and so
        // sorts by the same kind.
        tab.SortNextStatus();
        const auto middle = BenchClock::now();
        StableSortOfTheKeys(tab.CurrentSortType(), tab.CurrentCellDataList(), keys);
        // The middle reading ends the tap and starts the baseline, whose time includes copying the
        // keys.
        baseline += BenchClock::now() - middle;
        subject += middle - start;
    }
    benchtiming::ReportBesideBaseline(state, "ms_sort_tap", subject, "ms_stable_sort", baseline,
                                      "x_of_stable_sort");
}
BENCHMARK(BM_SortTapBesideStableSort)->Unit(benchmark::kMillisecond);

void BM_ElementTapBesideStableSort(benchmark::State& state) {
    CharacterListTab& tab = World().Tab();
    std::vector<std::pair<int, int>> keys;
    keys.reserve(kCharacters);
    BenchClock::duration subject{}, baseline{};
    int element = 0;
    for (auto _ : state) {
        // Runs 1, 2, 3, 0, 1 and so on, so within a run each tap picks a different element from
        // the one before.
        element = (element + 1) % 4;
        const auto start = BenchClock::now();
        tab.FilterByElement(static_cast<ElementDefs::Type>(element));
        const auto middle = BenchClock::now();
        // Reads the list after the tap, so the baseline sorts the cells the tab now shows, not
        // always all 1000.
        StableSortOfTheKeys(tab.CurrentSortType(), tab.CurrentCellDataList(), keys);
        baseline += BenchClock::now() - middle;
        subject += middle - start;
    }
    benchtiming::ReportBesideBaseline(state, "ms_element_tap", subject, "ms_stable_sort", baseline,
                                      "x_of_stable_sort");
}
BENCHMARK(BM_ElementTapBesideStableSort)->Unit(benchmark::kMillisecond);

}  // namespace
