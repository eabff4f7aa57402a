#pragma once
// The records of the account functions "AccountTransfer" and "AccountDelete". The deletion is
// answered by a plain BaseApiResponse.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct AccountTransferRequest : BaseApiRequest {
    // The device id of this installation.
    std::optional<std::string> authId;
    std::int32_t platform = 0;
    // The account id on the maker's account service.
    std::optional<std::string> platformAccountId;
    // The proof of that account that the maker's account service handed out with its link: the id
    // alone binds nothing.
    std::optional<std::string> platformAccountToken;

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseApiRequest::Fields(),
            std::tuple{Field{"authId", &AccountTransferRequest::authId},
                       Field{"platform", &AccountTransferRequest::platform},
                       Field{"platformAccountId", &AccountTransferRequest::platformAccountId},
                       Field{"platformAccountToken", &AccountTransferRequest::platformAccountToken}});
    }
};

struct AccountTransferApiResponse : BaseApiResponse {
    // Not read by the client.
    std::shared_ptr<NoneApiResponse> data;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiResponse::Fields(),
                              std::tuple{Field{"data", &AccountTransferApiResponse::data}});
    }
};

struct AccountDeleteRequest : BaseApiRequest {
    // Filled by the request pipeline.
    std::optional<std::string> userID;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiRequest::Fields(),
                              std::tuple{Field{"userID", &AccountDeleteRequest::userID}});
    }
};

}  // namespace KorvoFunctionApp
