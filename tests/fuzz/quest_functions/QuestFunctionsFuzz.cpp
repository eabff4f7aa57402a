// Fuzz target: korvo-server's quest functions on any request body, as the server applies a call:
// the function's member rules, then its handler, over a store in a fresh folder with the sample
// master data and one player (the starter set, 999 AP, 10001 and 10002 cleared so that 10003 is
// open, a pending run of quest 10003). The first byte picks QuestStart, QuestResult or
// QuestRestart, the rest is the body. Every body is answered without crashing, and a call refused
// by its rules or its handler changes nothing of the player's state.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "BackendFunctions.h"
#include "FuzzInput.h"

namespace {

using localserver::BackendFunctions;
using nlohmann::json;

// 2026-01-01, inside the sample schedules.
constexpr std::int64_t kNow = 1767225600;
constexpr const char* kFunctions[] = {"QuestStart", "QuestResult", "QuestRestart"};

struct Server {
    Server() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvo-fuzz-quests-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        std::string error;
        std::optional<localserver::LoginTokenDecoder> decoder =
            localserver::LoginTokenDecoder::FromPemFile(KORVO_LOGIN_PRIVATE_KEY, &error);
        if (!decoder || !master.Open(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD, &error))
            std::abort();
        std::optional<localserver::PlayerForm> loaded =
            localserver::LoadStarterSet(KORVO_NEW_PLAYER, master, &error);
        if (!loaded || !store.Open(folder, &error)) std::abort();
        starter = std::move(*loaded);
        functions.emplace(store, std::move(*decoder), std::chrono::hours(1), master, starter, 1);
        userId = functions
                     ->Seed({{"deviceId", "fuzz"},
                             {"tutorialProgress", 1},
                             {"ap", 999},
                             {"maxAp", 999},
                             {"stages",
                              {{"10001", {{"clearCount", 1}, {"playCount", 1}}},
                               {"10002", {{"clearCount", 1}, {"playCount", 1}}}}},
                             {"pendingQuest", {{"stageId", 10003}, {"continueType", 1}}}},
                            kNow)["userId"]
                     .get<std::string>();
    }
    ~Server() {
        functions.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string folder;
    localserver::ServerMasterData master;
    localserver::PlayerForm starter;
    localserver::BackendStore store;
    std::optional<BackendFunctions> functions;
    std::string userId;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size == 0) return 0;
    static Server server;
    const char* function = kFunctions[data[0] % std::size(kFunctions)];
    json body = json::parse(fuzz::AsText(data + 1, size - 1), nullptr, false);
    if (!body.is_object()) return 0;
    // The session's user, as the server checks it before the rules.
    body["userID"] = server.userId;
    const BackendFunctions::Entry* entry = BackendFunctions::Find(function);
    if (!entry) std::abort();
    const json before = server.functions->PlayerState(server.userId, kNow);
    if (BackendFunctions::Refusal(*entry, body)) return 0;
    const localserver::FunctionCall call{body, server.userId, kNow};
    const localserver::FunctionAnswer answer = ((*server.functions).*(entry->run))(call);
    if (answer.status == "200") return 0;
    if (server.functions->PlayerState(server.userId, kNow) != before) std::abort();
    return 0;
}
