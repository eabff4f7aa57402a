// Fuzz target: korvo-server's character and assist growth functions on any request body
// (LocalFunctionsFuzz.h), for one player at rank 5 with characters 1 and 2, assist 1, gold, gems,
// level materials and pieces. The first byte picks the function, in the order of kFunctions.
#include <cstddef>
#include <cstdint>

#include "LocalFunctionsFuzz.h"

namespace {

constexpr std::int64_t kNow = 1767225600;
constexpr const char* kFunctions[] = {"CharacterLevelup",       "CharacterEvolution",
                                      "CharacterRelease",       "CharacterList",
                                      "AssistCharacterLevelup", "AssistCharacterAddAwakeningExp"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static fuzz::LocalFunctions server(
        "characters",
        {{"deviceId", "fuzz"},
         {"tutorialProgress", 1},
         {"level", 5},
         {"gold", 5000},
         {"gems", {{"paid", 450}, {"unpaid", 100}}},
         {"characters", nlohmann::json::array({{{"id", 1}, {"awakening", 1}}, {{"id", 2}}})},
         {"assists", nlohmann::json::array({{{"id", 1}}})},
         {"items",
          {{"400001", 6},
           {"400011", 1},
           {"400021", 1},
           {"100011", 25},
           {"100013", 50},
           {"410001", 3},
           {"420001", 40}}}},
        kNow);
    return server.Apply(kFunctions, data, size);
}
