// The stat engine on the sample master data (the build's sample database, loaded through the real
// download and load from a local content server): the four slots of a deck computed from room
// records as every device of a room does (each slot's own list, the rebuilt treasure and
// all-character lists, both base values), and the roster's total battle power over 10, 100 and
// 500 characters as the screens compute it. Each reports its time as a multiple of one
// CalcHpByCharacter lookup (counter x_lookup), measured in the same run right after it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ContentServer.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/TreasureRecords.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/ConfigContextInitializer.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "masterdata/DownloadManager.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"
#include "stats/SharedBuffSkillUtility.h"
#include "stats/SharedCharacterUtility.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The sample master data, loaded once for the program.
class SampleMaster {
  public:
    // The steps depend on each other: the folder exists before the database is copied into it, the
    // server runs before its address goes into the configuration, and the configuration is set
    // before the load starts. Every failure ends in an exception, so no benchmark runs on a
    // half-loaded master.
    SampleMaster() {
        std::string pattern = (fs::temp_directory_path() / "korvo-bench-stats-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, which is why the pattern is a
        // mutable string and folder_ is assigned only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        // Set before any manager exists, so that what the load stores lands inside the temporary
        // folder and goes away with it.
        engine::Application::SetPersistentDataPath(folder_ + "/data");
        const std::string cdn = folder_ + "/cdn";
        fs::create_directories(cdn);
        // The copy takes the name in MasterFileName, whatever the build's database file is called.
        fs::copy_file(KORVO_MASTERDATA_DATABASE,
                      cdn + "/" + std::string(Orvex::LocalDatabaseManager::MasterFileName));

        engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Root");
        // Environment, bucket and token are given a second time in storageSettings below; change
        // both places together.
        localserver::ContentServerOptions options;
        options.contentDirectory = cdn;
        options.environment = "bench-env";
        options.bucket = "bench-bucket";
        options.token = "bench-token";
        server_ = std::make_unique<localserver::ContentServer>(options);
        std::string error;
        if (!server_->Start(&error)) throw std::runtime_error(error);

        ApplicationConfig config;
        // Read after Start has succeeded, when the server has its address.
        config.contentDeliveryBaseUrl = server_->BaseUrl();
        config.masterDataSettings.storageSettings = {"bench-project", "bench-bucket", "bench-env",
                                                     "bench-token"};
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<ApplicationConfigManager>("")->SetConfigs(config, config);
        managers->AddComponent<Orvex::DownloadManager>();
        MasterDataManager* manager = managers->AddComponent<MasterDataManager>();
        ConfigContextInitializer::Initialize();
        Orvex::LocalDatabaseOptions database;
        database.password = KORVO_MASTERDATA_PASSWORD;
        engine::Task<void> load = manager->InitializeAsync(database);
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        // Nothing else on this thread runs the player loop, so the wait runs the frames itself and
        // yields between them to let other threads work. The deadline turns a load that hangs into
        // an error after 60 s.
        while (!load.IsCompleted() && Clock::now() < deadline) {
            engine::PlayerLoop::RunFrame();
            std::this_thread::yield();
        }
        if (!load.IsCompleted()) throw std::runtime_error("the master-data load did not end");
        load.GetResult();
    }
    // The server stops before the folder it serves is deleted. The error_code overload keeps a
    // failed removal from throwing out of the destructor, which would end the program.
    ~SampleMaster() {
        server_->Stop();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

  private:
    std::string folder_;
    std::unique_ptr<localserver::ContentServer> server_;
};

// The function-local static is built by the first caller and kept until the program exits; later
// calls cost almost nothing. Each benchmark calls this before its loop, so the load stays out of
// the measured time.
void NeedSampleMaster() {
    static const SampleMaster master;
}

// Seconds of one CalcHpByCharacter lookup, over enough calls to be read by the clock.
double LookupSeconds() {
    // The ids run through 1 to 3 and the levels through 1 to 5, so the average covers 15 different
    // pairs, the same ones BM_CalcHpByCharacter uses.
    constexpr int kCalls = 20000;
    const auto start = Clock::now();
    for (int i = 0; i < kCalls; ++i)
        benchmark::DoNotOptimize(SharedCharacterUtility::CalcHpByCharacter(1 + i % 3, 1 + i % 5));
    return std::chrono::duration<double>(Clock::now() - start).count() / kCalls;
}

// Call it after the loop, when the iteration count is final; spent is the sum over all iterations.
// For example, 2 ms over 100 iterations is 20 us each, and with a lookup of 100 ns x_lookup is
// 200.
void ReportRatio(benchmark::State& state, Clock::duration spent) {
    const double perIteration = std::chrono::duration<double>(spent).count() / state.iterations();
    state.counters["x_lookup"] = perIteration / LookupSeconds();
}

KorvoFunctionApp::EquipmentData Item(const std::string& instanceId, int equipmentId, int level, int rarity) {
    KorvoFunctionApp::EquipmentData item;
    item.itemInstanceId = instanceId;
    item.equipmentId = equipmentId;
    // The status is a shared pointer and needs its object before level and rarity can be written.
    item.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
    item.status->level = level;
    item.status->rarity = rarity;
    return item;
}

// Six integers per buff, as the owner of a slot sends its lists.
std::vector<std::int32_t> Wire(const std::vector<BuffInfo>& list) {
    std::vector<std::int32_t> values;
    // The order of the six fields is the contract with Rebuild, which passes them to the BuffInfo
    // constructor by position; a change here needs the same change there.
    for (const BuffInfo& buff : list)
        values.insert(values.end(),
                      {buff.Kind, buff.BuffSkillId, buff.Value1, buff.Value2, buff.Value3, buff.Condition});
    return values;
}

// The inverse of Wire. Only whole groups of six are read: 13 values give two buffs and the last
// value is ignored, and an empty list stays empty.
std::vector<BuffInfo> Rebuild(const std::vector<std::int32_t>& values) {
    std::vector<BuffInfo> list;
    list.reserve(values.size() / 6);
    for (std::size_t i = 0; i + 6 <= values.size(); i += 6)
        list.emplace_back(values[i], values[i + 1], values[i + 2], values[i + 3], values[i + 4],
                          values[i + 5]);
    return list;
}

// Unique ids count from 1 while the other fields cycle: i = 4 gives unique id 5, character 2,
// level 5, awakened 1. Character and awakened both follow i % 3, so larger rosters repeat the same
// 15 combinations.
std::vector<KorvoFunctionApp::CharacterData> Roster(int size) {
    std::vector<KorvoFunctionApp::CharacterData> roster;
    for (int i = 0; i < size; ++i) {
        KorvoFunctionApp::CharacterData character;
        character.uniqueId = i + 1;
        character.characterId = 1 + i % 3;
        character.level = 1 + i % 5;
        character.awakened = i % 3;
        character.isOpen = true;
        roster.push_back(character);
    }
    return roster;
}

std::vector<KorvoFunctionApp::PlayerTreasureInfo> Treasures() {
    std::vector<KorvoFunctionApp::PlayerTreasureInfo> treasures;
    for (const int rarity : {1, 2, 3}) {
        KorvoFunctionApp::PlayerTreasureInfo treasure;
        // Rarities 1, 2 and 3 give treasure ids 2, 1 and 2, so one treasure appears twice with
        // different rarities.
        treasure.treasureId = 1 + rarity % 2;
        treasure.rarity = rarity;
        treasure.level = 3;
        treasures.push_back(treasure);
    }
    return treasures;
}

void BM_DeckOfFourFromRoomRecords(benchmark::State& state) {
    NeedSampleMaster();
    std::vector<InitialPlayerParamNetworkObject> slots(4);
    for (int i = 0; i < 4; ++i) {
        InitialPlayerParamNetworkObject& slot = slots[i];
        // The fourth slot wraps round to the character and weapon of the first.
        slot.CharacterId = 1 + i % 3;
        slot.CharacterLevel = 5;
        slot.CharacterAwakend = 2;
        slot.WeaponId = 10000 + i % 3;
        slot.WeaponLevel = 3;
        slot.WeaponRarity = 3;
        slot.ArmorId = 20001;
        slot.ArmorLevel = 2;
        slot.ArmorRarity = 3;
        slot.NftRank = 2;
        slot.ResonanceEquipmentWeapon.Slot1 = {10000, 3};
    }
    // What the owners sent: their treasure and all-character lists and deck assists.
    const std::vector<std::int32_t> treasure =
        Wire(SharedBuffSkillUtility::GetBuffSkillListByTreasure(Treasures()));
    const std::vector<std::int32_t> all =
        Wire(SharedBuffSkillUtility::GetAllCharacterBuffList(Roster(30), nullptr));
    const std::optional<std::vector<AssistCharacterInfo>> assists =
        std::vector<AssistCharacterInfo>{{1, 5, 1, 1}, {2, 15, 0, 0}};
    Clock::duration spent{};
    for (auto _ : state) {
        // Only this span counts towards x_lookup; encoding the lists above is the sender's work
        // and stays outside it.
        const auto start = Clock::now();
        for (const InitialPlayerParamNetworkObject& slot : slots) {
            const std::vector<BuffInfo> own = SharedBuffSkillUtility::GetBuffInfoListByDeck(slot);
            // Decoded again for each slot, so one iteration rebuilds both shared lists four times
            // and computes eight base values.
            const std::vector<BuffInfo> treasureList = Rebuild(treasure);
            const std::vector<BuffInfo> allList = Rebuild(all);
            // Weapon first, armor second; the four remaining places are value-initialized, as
            // these slots carry no other equipment.
            const EquipmentPiece pieces[6] = {{slot.WeaponId, slot.WeaponLevel, slot.WeaponRarity, 0},
                                              {slot.ArmorId, slot.ArmorLevel, slot.ArmorRarity, 0},
                                              {},
                                              {},
                                              {},
                                              {}};
            for (const CalcTarget target : {CalcTarget::Hp, CalcTarget::AttackPower})
                benchmark::DoNotOptimize(SharedCharacterUtility::CalcCharacterBaseValue(
                    target, slot.CharacterId, slot.CharacterLevel, pieces, own, treasureList, allList,
                    assists, 2000, false));
        }
        spent += Clock::now() - start;
    }
    ReportRatio(state, spent);
}
BENCHMARK(BM_DeckOfFourFromRoomRecords)->Unit(benchmark::kMicrosecond);

void BM_CalcCharacterTotalBattlePower(benchmark::State& state) {
    NeedSampleMaster();
    // The benchmark library may enter this function several times per size while it settles the
    // iteration count, so the player data is filled anew on each entry.
    PlayerDataManager& player = *PlayerDataManager::Instance();
    player.CharacterListData = std::make_shared<KorvoFunctionApp::CharacterListData>();
    player.CharacterListData->characters = Roster(static_cast<int>(state.range(0)));
    player.TreasureInfos = Treasures();
    // The same weapon and armor, with the same levels and rarities, as the first slot of the deck
    // benchmark.
    player.GetEquipmentListData =
        std::vector<KorvoFunctionApp::EquipmentData>{Item("w", 10000, 3, 3), Item("a", 20001, 2, 3)};
    Clock::duration spent{};
    for (auto _ : state) {
        const auto start = Clock::now();
        // The call takes no arguments; its input is the player data set above.
        benchmark::DoNotOptimize(SharedCharacterUtility::CalcCharacterTotalBattlePower());
        spent += Clock::now() - start;
    }
    ReportRatio(state, spent);
    // Drops the roster, treasures and equipment so that they do not carry over into the next size.
    PlayerDataManager::Destroy();
}
// The argument is the roster size, so comparing x_lookup across the three shows how the cost grows
// with the roster.
BENCHMARK(BM_CalcCharacterTotalBattlePower)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// The unit of the ratios.
void BM_CalcHpByCharacter(benchmark::State& state) {
    NeedSampleMaster();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SharedCharacterUtility::CalcHpByCharacter(1 + i % 3, 1 + i % 5));
        ++i;
    }
}
BENCHMARK(BM_CalcHpByCharacter)->Unit(benchmark::kNanosecond);

}  // namespace
