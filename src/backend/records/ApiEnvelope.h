#pragma once
// The envelopes every back-end record extends: BaseApiRequest (stamped by the request pipeline)
// and BaseApiResponse (read by the transport), and the response without further members.
#include <cstdint>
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

}  // namespace KorvoFunctionApp
