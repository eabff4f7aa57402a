#pragma once
// The records of "setMovieWatched" and "SetTermsConfirmed"; their answers carry a string the
// client does not read.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct SetMovieWatchedRequest : BaseApiRequest {
    // Filled by the request pipeline.
    std::optional<std::string> userID;
    // MovieFlagType.
    std::int32_t flagType = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiRequest::Fields(),
                              std::tuple{Field{"userID", &SetMovieWatchedRequest::userID},
                                         Field{"flagType", &SetMovieWatchedRequest::flagType}});
    }
};

struct SetMovieWatchedApiResponse : BaseApiResponse {
    std::optional<std::string> data;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiResponse::Fields(),
                              std::tuple{Field{"data", &SetMovieWatchedApiResponse::data}});
    }
};

struct SetTermsConfirmedRequest : BaseApiRequest {
    // Filled by the request pipeline.
    std::optional<std::string> userID;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiRequest::Fields(),
                              std::tuple{Field{"userID", &SetTermsConfirmedRequest::userID}});
    }
};

struct SetTermsConfirmedApiResponse : BaseApiResponse {
    std::optional<std::string> data;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiResponse::Fields(),
                              std::tuple{Field{"data", &SetTermsConfirmedApiResponse::data}});
    }
};

}  // namespace KorvoFunctionApp
