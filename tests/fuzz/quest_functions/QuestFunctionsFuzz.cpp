// Fuzz target: korvo-server's quest functions on any request body (LocalFunctionsFuzz.h), for one
// player (the starter set, 999 AP, 10001 and 10002 cleared so that 10003 is open, a pending run of
// quest 10003). The first byte picks QuestStart (with its other players), QuestResult, QuestRestart,
// MatchingStandby or MatchingDisconnection.
#include <cstddef>
#include <cstdint>

#include "LocalFunctionsFuzz.h"

namespace {

// 2026-01-01, inside the sample schedules.
constexpr std::int64_t kNow = 1767225600;
constexpr const char* kFunctions[] = {"QuestStart", "QuestResult", "QuestRestart", "MatchingStandby",
                                      "MatchingDisconnection"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static fuzz::LocalFunctions server("quests",
                                       {{"deviceId", "fuzz"},
                                        {"tutorialProgress", 1},
                                        {"ap", 999},
                                        {"maxAp", 999},
                                        {"stages",
                                         {{"10001", {{"clearCount", 1}, {"playCount", 1}}},
                                          {"10002", {{"clearCount", 1}, {"playCount", 1}}}}},
                                        {"pendingQuest", {{"stageId", 10003}, {"continueType", 1}}}},
                                       kNow);
    return server.Apply(kFunctions, data, size);
}
