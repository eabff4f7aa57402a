#pragma once
// korvo-server's functions as the server applies a call, for the fuzz targets of its handlers: the
// function's member rules, then its handler, over a store in a fresh folder with the sample master
// data and one seeded player. The first byte of an input picks the function, the rest is the body.
// Every body is answered without crashing, and a call refused by its rules or its handler changes
// nothing of the player's state (else the run aborts).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "BackendFunctions.h"
#include "FuzzInput.h"

namespace fuzz {

class LocalFunctions {
  public:
    // tag names the temporary folder; seed: the player (BackendFunctions::Seed) at now.
    LocalFunctions(const char* tag, const nlohmann::json& seed, std::int64_t now) : now_(now) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("korvo-fuzz-" + std::string(tag) + "-XXXXXX"))
                .string();
        folder_ = mkdtemp(pattern.data());
        std::string error;
        std::optional<localserver::LoginTokenDecoder> decoder =
            localserver::LoginTokenDecoder::FromPemFile(KORVO_LOGIN_PRIVATE_KEY, &error);
        if (!decoder || !master_.Open(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD, &error))
            std::abort();
        std::optional<localserver::PlayerForm> loaded =
            localserver::LoadStarterSet(KORVO_NEW_PLAYER, master_, &error);
        if (!loaded || !store_.Open(folder_, &error)) std::abort();
        starter_ = std::move(*loaded);
        functions_.emplace(store_, std::move(*decoder), std::chrono::hours(1), master_, starter_, 1);
        userId_ = functions_->Seed(seed, now_)["userId"].get<std::string>();
    }
    ~LocalFunctions() {
        functions_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // One input against the functions named.
    int Apply(std::span<const char* const> names, const std::uint8_t* data, std::size_t size) {
        if (size == 0) return 0;
        const char* function = names[data[0] % names.size()];
        nlohmann::json body = nlohmann::json::parse(AsText(data + 1, size - 1), nullptr, false);
        if (!body.is_object()) return 0;
        // The session's user, as the server checks it before the rules.
        body["userID"] = userId_;
        const localserver::BackendFunctions::Entry* entry = localserver::BackendFunctions::Find(function);
        if (!entry) std::abort();
        const nlohmann::json before = functions_->PlayerState(userId_, now_);
        if (localserver::BackendFunctions::Refusal(*entry, body)) return 0;
        const localserver::FunctionCall call{body, userId_, now_};
        const localserver::FunctionAnswer answer = ((*functions_).*(entry->run))(call);
        if (answer.status == "200") return 0;
        if (functions_->PlayerState(userId_, now_) != before) std::abort();
        return 0;
    }

  private:
    std::int64_t now_;
    std::string folder_;
    localserver::ServerMasterData master_;
    localserver::PlayerForm starter_;
    localserver::BackendStore store_;
    std::optional<localserver::BackendFunctions> functions_;
    std::string userId_;
};

}  // namespace fuzz
