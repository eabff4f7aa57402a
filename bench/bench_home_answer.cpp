// The client half of bench_home_answer (the server half is bench_home_server.cpp): a Home answer
// of 200 characters, 1 000 item entries and 500 equipment pieces (with the other sections of a
// player's answer) read by the record codec and copied into the player data cache as the Home
// endpoint does, beside nlohmann's plain parse of the same body, timed alternately in the same run.
// Counters: ms_decode_into_cache, ms_plain_parse and their ratio x_of_parse (goal: 2 at most).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchTiming.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AnswerDecoding.h"
#include "backend/endpoints/Home.h"
#include "backend/records/HomeRecords.h"

namespace {

using nlohmann::json;

// These counts both size the generated body and are what the cache is checked against before
// timing, so a changed value carries through to both.
constexpr int kCharacters = 200;
constexpr int kItems = 1000;
constexpr int kEquipment = 500;

// Builds each long list as its own array and nests them into one answer at the end. Every value
// comes from the loop index or is a literal, so each run times the same bytes. Arrays are spelled
// json::array() because nlohmann turns a bare brace list into an object when all its elements are
// pairs that start with a string.
std::string HomeBody() {
    json characters = json::array();
    // Levels cycle through 1 to 60 and so stay within levelLimit: index 59 gives 60 and index 60
    // gives 1 again. Every third character, from index 0, is not open, which makes 67 of the 200.
    // The equipment slots mix strings with nulls, so the decoder meets both forms.
    for (int i = 0; i < kCharacters; ++i)
        characters.push_back({{"uniqueId", 1000 + i},
                              {"isLocked", false},
                              {"isNft", false},
                              {"isOpen", i % 3 != 0},
                              {"characterId", i + 1},
                              {"level", 1 + i % 60},
                              {"levelLimit", 60},
                              {"experience", 37 * i},
                              {"awakened", i % 5},
                              {"combatPower", 1200 + i},
                              {"hp", 800 + i},
                              {"attack", 300 + i},
                              {"baseCombatPower", 1100 + i},
                              {"baseHp", 780 + i},
                              {"baseAttack", 290 + i},
                              {"charaEquip",
                               {{"weapon", "w-" + std::to_string(i)},
                                {"arm", nullptr},
                                {"necklace", nullptr},
                                {"armor", "a-" + std::to_string(i)},
                                {"boots", nullptr},
                                {"earrings", nullptr}}},
                              {"nftCharaInfoList", json::array()}});
    json items = json::array();
    // Ids run from 400000 to 400999 without a repeat, while num cycles through 1 to 99: index 98
    // gives 99 and index 99 gives 1.
    for (int i = 0; i < kItems; ++i)
        items.push_back(
            {{"itemInstanceId", "item-" + std::to_string(i)}, {"itemId", 400000 + i}, {"num", 1 + i % 99}});
    json equipment = json::array();
    // The level stays within its limit of 40 here too: index 39 gives 40 and index 40 gives 1.
    for (int i = 0; i < kEquipment; ++i)
        equipment.push_back({{"itemInstanceId", "equip-" + std::to_string(i)},
                             {"equipmentId", 10000 + i},
                             {"status",
                              {{"isLocked", i % 7 == 0},
                               {"isDeleted", false},
                               {"level", 1 + i % 40},
                               {"levelLimit", 40},
                               {"rarity", 1 + i % 6},
                               {"hp", 100 + i},
                               {"attack", 50 + i},
                               {"awakened", i % 3}}},
                             {"createdTime", 1700000000 + i}});
    json decks = json::array();
    for (int d = 1; d <= 5; ++d)
        decks.push_back({{"deckNumber", d},
                         {"totalPower", 0},
                         {"deckName", "Deck " + std::to_string(d)},
                         {"deckChara", json::array({{{"position", 1}, {"combatPower", 1500}}})},
                         {"deckAssistChara", json::array()}});
    json stages = json::array();
    // Ids run from 10001 to 10060, and the first 40 stages are open. The integer division keeps
    // clears at or below plays: 7 plays give 3 clears.
    for (int s = 0; s < 60; ++s)
        stages.push_back(
            {{"stageId", 10001 + s}, {"playCount", s}, {"clearCount", s / 2}, {"isOpen", s < 40}});
    const json body = {
        {"status", "200"},
        {"timestamp", "2030-01-01T00:00:00+09:00"},
        {"dataVersion", "latest"},
        {"data",
         {{"playerData",
           {{"userID", "0123456789abcdef0123456789abcdef"},
            {"name", "Ayla"},
            {"ap", 45},
            {"maxAp", 60},
            {"virtualCurrency", {{"stonePaid", 2}, {"stoneUnpaid", 50}, {"gold", 1000}}},
            {"badgeData", {{"presentBox", 1}}},
            {"userInfo", {{"userLevel", 30}, {"userExperience", 12000}}},
            {"purchaseData", {{"timestampToBuyMonthlyPassExpire", nullptr}}}}},
          {"characterList", {{"charaCounter", kCharacters}, {"characters", characters}}},
          {"assistCharacterList", {{"charaCounter", 0}, {"assistCharacters", json::array()}}},
          {"itemList", {{"items", items}}},
          {"equipmentList", {{"equipmentDatas", equipment}}},
          {"staminaRechargeData",
           {{"ap", 45}, {"RechargeTime", "2030-01-01T00:05:00+09:00"}, {"SecondsToRecharge", 300}}},
          {"openedFeatures", json::array({1, 2, 3, 5, 6})},
          {"justBeforeOpenedFeatures", json::array()},
          {"deckData", {{"deckList", decks}}},
          {"stageList", {{"stageInfo", json::array({{{"stageType", 1}, {"stages", stages}}})}}},
          {"presentData", {{"page", 1}, {"totalCount", 0}, {"presentBoxData", json::array()}}},
          {"presentReceiveData", {{"page", 1}, {"totalCount", 0}, {"presentBoxData", json::array()}}},
          {"chanceLotteryDatas", json::array()},
          {"isInfomation", false}}}};
    // Without an indent argument dump() writes compact text, so neither reader spends time on
    // layout whitespace.
    return body.dump();
}

// Reads the body into a HomeApiResponse and copies it into the cache; raises when the answer does
// not read, so that a broken fixture cannot time an error path.
void DecodeIntoCache(const std::string& body) {
    // A fresh response for each call keeps values of an earlier decode out of this one; building
    // and destroying it count towards the decode time.
    KorvoFunctionApp::HomeApiResponse response;
    // A result that tests true means failure. The throw also guards the next line, which
    // dereferences response.data.
    if (AnswerDecoding::DecodeAnswer(body, response)) throw std::runtime_error("the Home body does not read");
    KorvoFunctionApp::API::Home::CopyIntoCache(*response.data);
}

void BM_HomeAnswerIntoCacheBesidePlainParse(benchmark::State& state) {
    const std::string body = HomeBody();
    // This untimed pass fills the cache for the size check below and keeps first-use costs out of
    // the sums.
    DecodeIntoCache(body);
    const PlayerDataManager& cache = *PlayerDataManager::Instance();
    if (cache.ItemListData->items->size() != kItems || cache.GetEquipmentListData->size() != kEquipment ||
        cache.CharacterListData->characters->size() != kCharacters)
        throw std::runtime_error("the cache does not hold the answer's lists");
    // The braces start both sums at zero; a duration declared without them would hold an
    // indeterminate value.
    benchtiming::BenchClock::duration decode{};
    benchtiming::BenchClock::duration parse{};
    for (auto _ : state) {
        const auto start = benchtiming::BenchClock::now();
        DecodeIntoCache(body);
        // One reading ends the decode span and starts the parse span, so no time falls between the
        // two.
        const auto middle = benchtiming::BenchClock::now();
        json parsed = json::parse(body);
        // Nothing else reads the parsed tree, so this keeps the optimizer from dropping the work
        // being timed.
        benchmark::DoNotOptimize(parsed);
        const auto end = benchtiming::BenchClock::now();
        decode += middle - start;
        parse += end - middle;
    }
    // The parse is the baseline: a decode of 6 ms beside a parse of 3 ms reads as 2 in x_of_parse.
    benchtiming::ReportBesideBaseline(state, "ms_decode_into_cache", decode, "ms_plain_parse", parse,
                                      "x_of_parse");
    state.counters["body_kib"] = static_cast<double>(body.size()) / 1024.0;
}

}  // namespace

// The unit applies to the library's own time column, which covers decode and parse together; the
// separate costs are in the counters.
BENCHMARK(BM_HomeAnswerIntoCacheBesidePlainParse)->Unit(benchmark::kMillisecond);
