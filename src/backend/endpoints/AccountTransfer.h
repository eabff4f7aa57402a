#pragma once
// "AccountTransfer": binds an existing account, named by its id on the maker's account service,
// to this installation's device id; on success the device id is stored, so the next login of
// this installation presents it. Sent once ("500" is not sent again). Status "400" takes the
// default handling (a critical KorvoApiException); every other error is an ordinary failure.
#include <functional>
#include <memory>
#include <string>

#include "backend/core/Requester.h"
#include "backend/records/AccountRecords.h"

namespace KorvoFunctionApp::API {

class AccountTransferParameter final : public IRequestParameter {
  public:
    AccountTransferParameter(std::string accountId, std::string accountToken,
                             std::function<void(std::shared_ptr<AccountTransferApiResponse>)> resultCallBack)
        : ResultCallBack(std::move(resultCallBack)),
          platformAccountId(std::move(accountId)),
          platformAccountToken(std::move(accountToken)) {}

    // Receives the response of a successful transfer.
    std::function<void(std::shared_ptr<AccountTransferApiResponse>)> ResultCallBack;
    // The account id on the maker's account service, and the proof it handed out with the link.
    std::string platformAccountId;
    std::string platformAccountToken;
};

class AccountTransfer : public ::Requester {
  public:
    // Sends nothing for a parameter of another class.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& iParam,
                               engine::CancellationToken cancellationToken) override;
    void HandleApiError(std::string_view functionName, const AuthAccessErrorResponse& errorResponse) override;
};

}  // namespace KorvoFunctionApp::API
