/*
 * Declares plain value types for what goes to the player-setting functions and what comes back. A
 * request inherits its user part from UserIdRequest and, where it has inputs of its own, appends
 * them in Fields(), a compile-time tuple pairing a field name with a pointer to the member that
 * holds the value. Generic code can therefore walk a record through that tuple without knowing the
 * members. Answers either wrap a data record in RecordApiResponse or build on StringApiResponse,
 * and values are not range-checked here.
 */
#pragma once
// The records of the player-setting functions: "InputName", "SetPlayerInfoCharaId",
// "setMovieWatched", "SetTermsConfirmed", "SetTutorialProgress" and "SetReviewStatus". The last four
// are answered with a string the client does not read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct SetMovieWatchedRequest : UserIdRequest {
    // MovieFlagType.
    std::int32_t flagType = 0;

    // Hides the inherited Fields(), so the base list has to be joined in explicitly; without that
    // call the user's fields would drop out of the list. The single Field is wrapped in a tuple
    // because tuple_cat joins tuples, not bare elements.
    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"flagType", &SetMovieWatchedRequest::flagType}});
    }
};

struct SetMovieWatchedApiResponse : StringApiResponse {};

// Adds no inputs, so the Fields() inherited from UserIdRequest serves unchanged.
struct SetTermsConfirmedRequest : UserIdRequest {};

struct SetTermsConfirmedApiResponse : StringApiResponse {};

struct InputNameRequest : UserIdRequest {
    // The new player name.
    std::optional<std::string> name;

    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(), std::tuple{Field{"name", &InputNameRequest::name}});
    }
};

struct InputNameResponseData {
    // The name stored.
    std::optional<std::string> playerName;
    // An absent list and an empty one are different states, so check has_value() before reading
    // it.
    std::optional<std::vector<ItemInfo>> itemList;
    // Starts null; copying the record shares this object, while the name and the item list are
    // duplicated.
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::int32_t nameChangeCounter = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"playerName", &InputNameResponseData::playerName},
                          Field{"itemList", &InputNameResponseData::itemList},
                          Field{"virtualCurrency", &InputNameResponseData::virtualCurrency},
                          Field{"nameChangeCounter", &InputNameResponseData::nameChangeCounter}};
    }
};

struct InputNameApiResponse : RecordApiResponse<InputNameResponseData> {};

struct SetPlayerInfoCharaIdRequest : UserIdRequest {
    std::int32_t homeCharacterId = 0;
    std::int32_t iconCharacterId = 0;
    std::int32_t iconFrameId = 0;
    // May be null.
    std::optional<std::vector<std::int32_t>> myRoomCharacterIds;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{Field{"homeCharacterId", &SetPlayerInfoCharaIdRequest::homeCharacterId},
                       Field{"iconCharacterId", &SetPlayerInfoCharaIdRequest::iconCharacterId},
                       Field{"iconFrameId", &SetPlayerInfoCharaIdRequest::iconFrameId},
                       Field{"myRoomCharacterIds", &SetPlayerInfoCharaIdRequest::myRoomCharacterIds}});
    }
};

struct SetPlayerInfoCharaIdResponseData {
    // An empty std::tuple{} deduces to std::tuple<>, a list of zero fields, so a record without
    // members still offers the same Fields() call as the others.
    static constexpr auto Fields() { return std::tuple{}; }
};

struct SetPlayerInfoCharaIdApiResponseData : RecordApiResponse<SetPlayerInfoCharaIdResponseData> {};

struct SetTutorialProgressRequest : UserIdRequest {
    // TutorialProgress.
    std::int32_t tutorialProgress = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{Field{"tutorialProgress", &SetTutorialProgressRequest::tutorialProgress}});
    }
};

struct SetTutorialProgressApiResponse : StringApiResponse {};

// A new request holds status 0, which is neither of the two listed values, so the sender has to
// pick 1 or 2.
struct SetReviewStatusRequest : UserIdRequest {
    // ReviewUpdateType: Review 1, Cancel 2.
    std::int32_t status = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"status", &SetReviewStatusRequest::status}});
    }
};

struct SetReviewStatusApiResponse : StringApiResponse {};

}  // namespace KorvoFunctionApp
