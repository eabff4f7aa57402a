// The automatic party over 200 characters (the sample three and 197 more of every class and
// element) and 1 000 pieces of every slot: AutoPartyGenerator::Generate beside one pass in the
// same run that scores the same pieces and stable-sorts them per slot, as ms per party and their
// ratio `x_of_score_and_sort` (goal: at most 3).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "BenchTiming.h"
#include "MasterDatabaseBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/party/AutoPartyGenerator.h"
#include "stats/CharacterUtility.h"

namespace {

namespace fs = std::filesystem;
using benchtiming::BenchClock;
// MoreRows ends its INSERT at this id, and the world owns one character for each id from 1 up to
// it.
constexpr int kCharacters = 200;
// The pieces are dealt round the eight equipment ids in turn, which gives 125 of each.
constexpr int kPieces = 1000;
// The sample's weapons of the three classes, its armour, and a piece of ours of each other slot.
constexpr std::array<int, 8> kEquipmentIds = {10000, 10001, 10002, 20001, 29003, 29004, 29005, 29006};

// Characters 4..200 of every element and class, and the four pieces of the slots the sample lacks
// with their level statuses at rarities 1 to 3.
std::string MoreRows() {
    std::string sql =
        "INSERT INTO master_characters (id, enable, name, element, class_type, hp, attack, "
        "level_status_type, "
        "stone_num, entity_item_id, entity_num) VALUES ";
    // The element changes with each id and the class with every third, so nine consecutive ids
    // cover all nine pairs. Id 4 gets element 2 and class 2, id 5 element 3 and class 2, id 6
    // element 1 and class 3.
    for (int id = 4; id <= kCharacters; ++id) {
        sql += "(" + std::to_string(id) + ", 1, 'C" + std::to_string(id) + "', " +
               std::to_string(1 + id % 3) + ", " + std::to_string(1 + (id / 3) % 3) + ", " +
               std::to_string(800 + id % 700) + ", " + std::to_string(60 + id % 90) + ", " +
               std::to_string(1 + id % 3) + ", 0, 0, 50)";
        sql += id == kCharacters ? ";\n" : ",\n";
    }
    sql +=
        "INSERT INTO master_equipments (id, enable, name, equipment_type, element, class_type, "
        "is_synthetic_material) VALUES (29003, 1, 'N', 3, 0, 99, 0), (29004, 1, 'E', 4, 0, 99, 0), "
        "(29005, 1, 'A', 5, 0, 99, 0), (29006, 1, 'B', 6, 0, 99, 0);\n";
    sql +=
        "INSERT INTO master_equipment_level_statuses (id, enable, rarity, awakened, equipment_type, "
        "class_type, "
        "init_hp, init_attack, hp, attack) VALUES ";
    // The id is declared in the outer loop and runs on across the types, from 9001 to 9012. Type 4
    // at rarity 2 gets id 9005, init_hp 100 and init_attack 20. The literal 9012 marks the last
    // row and its semicolon, so it must change together with the ranges.
    for (int type = 3, id = 9001; type <= 6; ++type)
        for (int rarity = 1; rarity <= 3; ++rarity, ++id)
            sql += "(" + std::to_string(id) + ", 1, " + std::to_string(rarity) + ", 0, " +
                   std::to_string(type) + ", 99, " + std::to_string(50 * rarity) + ", " +
                   std::to_string(10 * rarity) + ", 5, 1)" + (id == 9012 ? ";\n" : ",\n");
    return sql;
}

// Builds a temporary master database from the sample rows and MoreRows, loads it, and owns the
// characters and pieces that both measured parts work on. The constructor throws if a step it
// checks fails, so a finished object has its rows.
class AutoPartyWorld {
  public:
    AutoPartyWorld() {
        // mkdtemp needs the six trailing X's and overwrites them in place, hence the mutable
        // string.
        std::string pattern = (fs::temp_directory_path() / "korvo-bench-auto-party-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        // The stream lives only within its own block, so the rows are flushed and the file is
        // closed before the builder reads it.
        const std::string patch = folder_ + "/more.sql";
        { std::ofstream(patch) << MoreRows(); }
        masterdata_build::BuildOptions options;
        options.schemaPath = KORVO_MASTERDATA_SCHEMA_SQL;
        options.rowFiles =
            masterdata_build::RowFilesIn(std::string(KORVO_SOURCE_DIR) + "/content/masterdata/rows");
        options.rowFiles.push_back(patch);
        options.outputPath = folder_ + "/master.db";
        options.password = KORVO_MASTERDATA_PASSWORD;
        std::string error;
        if (!masterdata_build::BuildMasterDatabase(options, &error)) throw std::runtime_error(error);

        engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Root");
        master_ = engine::GameObject::Create("Master")->AddComponent<MasterDataManager>();
        master_->LoadDatabaseFile(options.outputPath, KORVO_MASTERDATA_PASSWORD);
        // Levels run from 1 to 5 in a scattered order: id 1 gets level 3 and id 2 gets level 5.
        for (int id = 1; id <= kCharacters; ++id) {
            KorvoFunctionApp::CharacterData& record = characters_.emplace_back();
            record.uniqueId = id;
            record.characterId = id;
            record.level = 1 + (id * 7) % 5;
            record.isOpen = true;
        }
        // Rarity moves on after each full round of the eight ids, so every id occurs at rarities 1
        // to 3. Piece i = 9 has equipment 10001, level 3 and rarity 2.
        for (int i = 0; i < kPieces; ++i) {
            KorvoFunctionApp::EquipmentData& piece = pieces_.emplace_back();
            piece.itemInstanceId = std::to_string(i + 1);
            piece.equipmentId = kEquipmentIds[static_cast<std::size_t>(i) % kEquipmentIds.size()];
            piece.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
            piece.status->level = 1 + (i * 13) % 5;
            piece.status->rarity = 1 + (i / 8) % 3;
        }
        // Generator() and Equipment() dereference these pointers without a check of their own and
        // rely on this one.
        if (!master_->GetCharacters() || !master_->GetEquipment()) throw std::runtime_error("no master rows");
    }
    ~AutoPartyWorld() { fs::remove_all(folder_); }

    AutoPartyGenerator Generator() const {
        return AutoPartyGenerator(characters_, pieces_, *master_->GetCharacters(), *master_->GetEquipment());
    }
    const std::vector<KorvoFunctionApp::EquipmentData>& Pieces() const { return pieces_; }
    const std::vector<KorvoMasterData::MasterEquipment>& Equipment() const {
        return *master_->GetEquipment();
    }

  private:
    std::string folder_;
    // Belongs to its game object; this class does not delete it.
    MasterDataManager* master_ = nullptr;
    std::vector<KorvoFunctionApp::CharacterData> characters_;
    std::vector<KorvoFunctionApp::EquipmentData> pieces_;
};

// The world is built on the first call and kept until the program exits, so repeated calls of the
// benchmark share one database. Its destructor then removes the temporary folder.
AutoPartyWorld& World() {
    static AutoPartyWorld world;
    return world;
}

// Each piece's slot and power as the generator scores it, then a stable sort by power per slot.
void ScoreAndSortPerSlot(const AutoPartyWorld& world,
                         std::array<std::vector<std::pair<int, int>>, 7>& slots) {
    // Clearing keeps the capacity, so later iterations can refill the lists without growing them
    // again.
    for (auto& slot : slots)
        slot.clear();
    for (const KorvoFunctionApp::EquipmentData& piece : world.Pieces()) {
        // The linear search for each piece is part of the baseline's cost. Pieces without a row,
        // or with a type outside 1 to 6, are left out.
        const auto row =
            std::ranges::find(world.Equipment(), piece.equipmentId, &KorvoMasterData::MasterEquipment::id);
        if (row == world.Equipment().end() || row->equipment_type < 1 || row->equipment_type > 6) continue;
        // Types 1, 3 and 5 are ranked by attack, types 2, 4 and 6 by HP.
        const bool attack = row->equipment_type == 1 || row->equipment_type == 3 || row->equipment_type == 5;
        const int power = attack ? CharacterUtility::CalcAttackPowerByEquipment(piece)
                                 : CharacterUtility::CalcHpByEquipment(piece);
        slots[static_cast<std::size_t>(row->equipment_type)].emplace_back(power, row->id);
    }
    // Only the power is compared, highest first, and equal powers keep the order of the pieces:
    // 30, 50, 30 becomes 50 followed by the two 30s as they stood.
    for (auto& slot : slots)
        std::ranges::stable_sort(slot, std::greater<>(), &std::pair<int, int>::first);
    benchmark::DoNotOptimize(slots.data());
}

void BM_GenerateBesideScoreAndSort(benchmark::State& state) {
    const AutoPartyWorld& world = World();
    // Built once ahead of the loop, so the measured part is Generate alone.
    const AutoPartyGenerator generator = world.Generator();
    // Seven lists let types 1 to 6 serve as indices directly; list 0 stays empty.
    std::array<std::vector<std::pair<int, int>>, 7> slots;
    BenchClock::duration subject{}, baseline{};
    for (auto _ : state) {
        const auto start = BenchClock::now();
        auto deck = generator.Generate(1, "Auto", ClassType{0}, ElementDefs::Type::None,
                                       AutoPartyGenerator::PriorityWeaponParameter::Attack);
        benchmark::DoNotOptimize(deck);
        // This one reading ends the subject's time and starts the baseline's. Running both in each
        // iteration exposes them to the same machine conditions, which keeps their ratio steadier
        // than separate runs would.
        const auto middle = BenchClock::now();
        ScoreAndSortPerSlot(world, slots);
        baseline += BenchClock::now() - middle;
        subject += middle - start;
        if (!deck) state.SkipWithError("no party");
    }
    // Both sums cover the same iterations, so the count cancels out of the ratio: 6 ms beside 3 ms
    // gives 2.
    benchtiming::ReportBesideBaseline(state, "ms_generate", subject, "ms_score_and_sort", baseline,
                                      "x_of_score_and_sort");
}
// The library's own time per iteration includes both parts; the counters tell them apart.
BENCHMARK(BM_GenerateBesideScoreAndSort)->Unit(benchmark::kMillisecond);

}  // namespace
