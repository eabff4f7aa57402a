// The server half of bench_home_answer: korvo-server's Home for a player of 200 characters,
// 1 000 items and 500 equipment pieces (its store read, the answer built in the client's records
// and written as JSON text), beside plain SELECTs of the same rows on the same store file, timed
// alternately in the same run. Counters: ms_server_home, ms_plain_selects and their ratio
// x_of_selects (goal: 1.5 at most).
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "BackendFunctions.h"
#include "BackendStore.h"
#include "BenchTiming.h"
#include "LoginTokenDecoder.h"
#include "PlayerForm.h"
#include "ServerMasterData.h"

// Named apart from the client half, with which it may share a unity batch.
namespace homeserver {

constexpr int kCharacters = 200;
constexpr int kItems = 1000;
constexpr int kPieces = 500;
constexpr const char* kUser = "0123456789abcdef0123456789abcdef";
constexpr std::int64_t kNow = 1767225600;

// The store of one such player in a folder of its own, and the server's functions over it.
class HomeBench {
  public:
    HomeBench()
        : folder_(std::filesystem::temp_directory_path() /
                  ("bench_home_server_" + std::to_string(::getpid()))) {
        std::string error;
        if (!master_.Open(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD, &error) ||
            !store_.Open(folder_.string(), &error))
            Fail(error);
        std::optional<localserver::PlayerForm> starter =
            localserver::LoadStarterSet(KORVO_NEW_PLAYER, master_, &error);
        std::optional<localserver::LoginTokenDecoder> decoder =
            localserver::LoginTokenDecoder::FromPemFile(KORVO_LOGIN_PRIVATE_KEY, &error);
        if (!starter || !decoder) Fail(error);
        starter_ = std::move(*starter);
        functions_.emplace(store_, std::move(*decoder), std::chrono::seconds(300), master_, starter_, 1);

        localserver::PlayerRecord player;
        player.userId = kUser;
        player.ap = player.maxAp = 60;
        // The starter's decks and features, its characters, items and pieces replaced.
        localserver::PlayerHoldings holdings = starter_.holdings;
        holdings.characters.clear();
        holdings.items.clear();
        holdings.equipment.clear();
        for (int id = 1; id <= kCharacters; ++id)
            holdings.characters.push_back({id, id % 50 + 1, id * 10, id % 5});
        for (int id = 1; id <= kItems; ++id)
            holdings.items[400000 + id] = id;
        for (int uid = 1; uid <= kPieces; ++uid)
            holdings.equipment.push_back({uid, 10000 + uid % 4, uid % 20 + 1, uid % 6 + 1, uid % 3 == 0});
        for (localserver::DeckRecord& deck : holdings.decks)
            deck.characters = {deck.number, deck.number + 5, deck.number + 10};
        store_.Transaction([&] {
            store_.CreateAccount(kUser, kNow);
            store_.CreatePlayer(player);
            store_.SetHoldings(kUser, holdings, kNow);
        });
    }
    ~HomeBench() {
        store_.Close();
        std::filesystem::remove_all(folder_);
    }

    // The server's Home answer as the text it sends.
    std::string Home() {
        std::string text;
        const nlohmann::json body = {{"userID", kUser}};
        store_.Transaction([&] { text = (*functions_).Home({body, kUser, kNow}).dataText; });
        return text;
    }

    std::string StorePath() const { return (folder_ / localserver::BackendStore::kFileName).string(); }

  private:
    [[noreturn]] static void Fail(const std::string& why) {
        std::fprintf(stderr, "bench_home_answer: %s\n", why.c_str());
        std::exit(1);
    }

    std::filesystem::path folder_;
    localserver::ServerMasterData master_;
    localserver::BackendStore store_;
    localserver::PlayerForm starter_;
    std::optional<localserver::BackendFunctions> functions_;
};

HomeBench& Bench() {
    static HomeBench bench;
    return bench;
}

// Every row Home reads, each column of it taken, on a connection of its own.
class PlainSelects {
  public:
    explicit PlainSelects(const std::string& storePath) {
        if (sqlite3_open_v2(storePath.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("the store does not open read-only");
    }
    ~PlainSelects() { sqlite3_close(db_); }
    PlainSelects(const PlainSelects&) = delete;
    PlainSelects& operator=(const PlainSelects&) = delete;

    // The rows read.
    std::int64_t Run() {
        static const char* const kQueries[] = {
            "SELECT * FROM players WHERE user_id = ?1",
            "SELECT * FROM player_characters WHERE user_id = ?1 ORDER BY character_id",
            "SELECT * FROM player_assists WHERE user_id = ?1 ORDER BY assist_id",
            "SELECT * FROM player_items WHERE user_id = ?1 ORDER BY item_id",
            "SELECT * FROM player_equipment WHERE user_id = ?1 ORDER BY equipment_uid",
            "SELECT * FROM player_decks WHERE user_id = ?1 ORDER BY deck_number",
            "SELECT * FROM player_deck_members WHERE user_id = ?1 ORDER BY deck_number, slot",
            "SELECT * FROM player_stages WHERE user_id = ?1 ORDER BY stage_id",
            "SELECT * FROM player_features WHERE user_id = ?1 ORDER BY feature_type",
            "SELECT * FROM player_seen_flags WHERE user_id = ?1 ORDER BY flag",
        };
        std::int64_t rows = 0;
        std::int64_t sum = 0;
        for (const char* sql : kQueries) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
                throw std::runtime_error(std::string("the store does not answer ") + sql);
            sqlite3_bind_text(statement, 1, kUser, -1, SQLITE_STATIC);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(statement); ++c)
                    sum += sqlite3_column_type(statement, c) == SQLITE_TEXT
                               ? sqlite3_column_bytes(statement, c)
                               : sqlite3_column_int64(statement, c);
                ++rows;
            }
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(sum);
        return rows;
    }

  private:
    sqlite3* db_ = nullptr;
};

void BM_ServerHomeBesidePlainSelects(benchmark::State& state) {
    HomeBench& bench = Bench();
    PlainSelects selects(bench.StorePath());
    // A broken fixture must not time an error path: the answer holds the player's lists.
    const nlohmann::json answer = nlohmann::json::parse(bench.Home());
    if (answer.at("characterList").at("characters").size() != kCharacters ||
        answer.at("itemList").at("items").size() != kItems ||
        answer.at("equipmentList").at("equipmentDatas").size() != kPieces)
        throw std::runtime_error("the server's Home does not answer the player's lists");
    benchtiming::BenchClock::duration home{};
    benchtiming::BenchClock::duration plain{};
    std::size_t bytes = 0;
    std::int64_t rows = 0;
    for (auto _ : state) {
        const auto start = benchtiming::BenchClock::now();
        const std::string text = bench.Home();
        const auto middle = benchtiming::BenchClock::now();
        rows += selects.Run();
        const auto end = benchtiming::BenchClock::now();
        benchmark::DoNotOptimize(text.data());
        bytes += text.size();
        home += middle - start;
        plain += end - middle;
    }
    benchtiming::ReportBesideBaseline(state, "ms_server_home", home, "ms_plain_selects", plain,
                                      "x_of_selects");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["answer_kib"] = static_cast<double>(bytes) / iterations / 1024.0;
    state.counters["rows"] = static_cast<double>(rows) / iterations;
}

}  // namespace homeserver

BENCHMARK(homeserver::BM_ServerHomeBesidePlainSelects)->Unit(benchmark::kMillisecond);
