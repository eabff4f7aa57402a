#pragma once
// The envelopes every back-end record extends: BaseApiRequest (stamped by the request pipeline)
// and BaseApiResponse (read by the transport), the response without further members, and the two
// shapes most functions share: a request of the user id alone, a response with one payload.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "backend/records/IsoDateTime.h"
#include "backend/records/RecordFields.h"
#include "core/configuration/StoreType.h"

namespace KorvoFunctionApp {

struct BaseApiRequest {
    std::optional<std::string> appVersion;
    StoreType storeType = StoreType::Google;
    // The master-data version (badge) the client holds.
    std::optional<std::string> dataVersion;

    static constexpr auto Fields() {
        return std::tuple{Field{"appVersion", &BaseApiRequest::appVersion},
                          Field{"storeType", &BaseApiRequest::storeType},
                          Field{"dataVersion", &BaseApiRequest::dataVersion}};
    }
};

struct BaseApiResponse {
    // Server time of the answer (JST); kUnsetDateTime when the answer carried none.
    JstDateTime timestamp = kUnsetDateTime;
    std::optional<std::string> appVersion;
    // The master-data version the client is to use from now on.
    std::optional<std::string> dataVersion;
    // Unix seconds of the next maintenance start; 0 for none.
    std::int64_t maintenanceStartTime = 0;
    // "200" for success.
    std::optional<std::string> status;

    static constexpr auto Fields() {
        return std::tuple{Field{"timestamp", &BaseApiResponse::timestamp},
                          Field{"appVersion", &BaseApiResponse::appVersion},
                          Field{"dataVersion", &BaseApiResponse::dataVersion},
                          Field{"maintenanceStartTime", &BaseApiResponse::maintenanceStartTime},
                          Field{"status", &BaseApiResponse::status}};
    }
};

struct NoneApiResponse : BaseApiResponse {
    static constexpr auto Fields() { return BaseApiResponse::Fields(); }
};

// A request that carries the user id; the request pipeline fills it.
struct UserIdRequest : BaseApiRequest {
    std::optional<std::string> userID;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiRequest::Fields(), std::tuple{Field{"userID", &UserIdRequest::userID}});
    }
};

// A response whose payload is `data`: a record held by std::shared_ptr, or a string the client
// does not read.
template <class Data>
struct ApiResponseWithData : BaseApiResponse {
    Data data;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiResponse::Fields(),
                              std::tuple{Field{"data", &ApiResponseWithData::data}});
    }
};

template <class Payload>
using RecordApiResponse = ApiResponseWithData<std::shared_ptr<Payload>>;
using StringApiResponse = ApiResponseWithData<std::optional<std::string>>;

}  // namespace KorvoFunctionApp
