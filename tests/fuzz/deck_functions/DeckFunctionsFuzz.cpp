// Fuzz target: korvo-server's deck functions on any request body (LocalFunctionsFuzz.h), for one
// player with characters 1-3, assists 1 and 2, the first assist slot open, a spear, a bow and two
// pieces of armour. The first byte picks the function, in the order of kFunctions.
#include <cstddef>
#include <cstdint>

#include "LocalFunctionsFuzz.h"

namespace {

constexpr std::int64_t kNow = 1767225600;
constexpr const char* kFunctions[] = {"SetDeck", "GetDeckList"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static fuzz::LocalFunctions server(
        "decks",
        {{"deviceId", "fuzz"},
         {"tutorialProgress", 1},
         {"characters", nlohmann::json::array({{{"id", 1}}, {{"id", 2}}, {{"id", 3}}})},
         {"assists", nlohmann::json::array({{{"id", 1}}, {{"id", 2}}})},
         {"equipment", nlohmann::json::array({{{"id", 10000}, {"rarity", 3}},
                                              {{"id", 10002}, {"rarity", 4}},
                                              {{"id", 20001}},
                                              {{"id", 20001}}})},
         {"features", {15}}},
        kNow);
    return server.Apply(kFunctions, data, size);
}
