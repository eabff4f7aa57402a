/*
 * Carries the three login exchanges, each a request built on BaseApiRequest and an answer whose
 * payload hangs from a data pointer. AccountLogin has to come first, since its answer brings the
 * session token that later requests send. RegisterPlayer answers with the player record itself,
 * while LoginPlayer places that record one level deeper, beside the quest and flag records. Each
 * data pointer starts null and must be tested before use.
 */
#pragma once
// The records of the login functions: "AccountLogin", "RegisterPlayer" and "LoginPlayer".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/QuestRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct AccountLoginRequest : BaseApiRequest {
    // The encrypted login token.
    std::optional<std::string> authToken;
    std::int32_t platform = 0;
    std::optional<std::string> deviceModel;
    std::optional<std::string> os;
    // Two-letter region code.
    std::optional<std::string> country;
    std::optional<std::string> language;

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseApiRequest::Fields(),
            std::tuple{Field{"authToken", &AccountLoginRequest::authToken},
                       Field{"platform", &AccountLoginRequest::platform},
                       Field{"deviceModel", &AccountLoginRequest::deviceModel},
                       Field{"os", &AccountLoginRequest::os}, Field{"country", &AccountLoginRequest::country},
                       Field{"language", &AccountLoginRequest::language}});
    }
};

struct AccountLoginResponse {
    // The key is "userId" here, while the two player requests below and PlayerData use "userID",
    // so the strings cannot be swapped between records.
    std::optional<std::string> userId;
    // Sent as "X-Authorization" on every later request.
    std::optional<std::string> sessionToken;
    bool newlyCreated = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"userId", &AccountLoginResponse::userId},
                          Field{"sessionToken", &AccountLoginResponse::sessionToken},
                          Field{"newlyCreated", &AccountLoginResponse::newlyCreated}};
    }
};

struct AccountLoginApiResponse : BaseApiResponse {
    std::shared_ptr<AccountLoginResponse> data;

    // Leaving out the base call would still compile, but the envelope's members could then no
    // longer be reached through this type's Fields().
    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiResponse::Fields(),
                              std::tuple{Field{"data", &AccountLoginApiResponse::data}});
    }
};

struct RegisterPlayerRequest : BaseApiRequest {
    // Filled by the request pipeline.
    std::optional<std::string> userID;
    std::optional<std::string> deviceID;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiRequest::Fields(),
                              std::tuple{Field{"userID", &RegisterPlayerRequest::userID},
                                         Field{"deviceID", &RegisterPlayerRequest::deviceID}});
    }
};

struct RegisterPlayerApiResponse : BaseApiResponse {
    std::shared_ptr<PlayerData> data;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiResponse::Fields(),
                              std::tuple{Field{"data", &RegisterPlayerApiResponse::data}});
    }
};

struct LoginPlayerRequest : BaseApiRequest {
    // Filled by the request pipeline.
    std::optional<std::string> userID;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiRequest::Fields(),
                              std::tuple{Field{"userID", &LoginPlayerRequest::userID}});
    }
};

// One-time flags.
struct WatchedFlagList {
    // While false the client plays the opening movie after login.
    bool openingMovie = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"openingMovie", &WatchedFlagList::openingMovie}};
    }
};

// Its keys begin with capital letters.
struct LoginResponse {
    // The type is written with its namespace because the member has the same name. Inside the
    // class the bare name means the member once it is declared, and the language does not allow
    // one name to change its meaning there.
    std::shared_ptr<KorvoFunctionApp::QuestContinueData> QuestContinueData;
    std::shared_ptr<KorvoFunctionApp::WatchedFlagList> WatchedFlagList;
    // A plain bool has no unset state: false is also the starting value.
    bool IsTermsConfirmed = false;
    std::shared_ptr<KorvoFunctionApp::PlayerData> PlayerData;

    static constexpr auto Fields() {
        return std::tuple{Field{"QuestContinueData", &LoginResponse::QuestContinueData},
                          Field{"WatchedFlagList", &LoginResponse::WatchedFlagList},
                          Field{"IsTermsConfirmed", &LoginResponse::IsTermsConfirmed},
                          Field{"PlayerData", &LoginResponse::PlayerData}};
    }
};

struct LoginPlayerApiResponse : BaseApiResponse {
    // The player record is at data->PlayerData, which takes two null tests; in
    // RegisterPlayerApiResponse data is itself the player record and takes one.
    std::shared_ptr<LoginResponse> data;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiResponse::Fields(),
                              std::tuple{Field{"data", &LoginPlayerApiResponse::data}});
    }
};

}  // namespace KorvoFunctionApp
