#pragma once
// "AccountDelete": asks the back end to delete the logged-in account. The back end confirms a
// deletion with code 820 (UserAccountDelete); an answer with status "200" also means the account
// is gone. Either way the installation forgets it: the device id and LastUserId, the pending
// quest and every local preference. Other errors take the default handling.
//
// The deletion screen runs it through ServerAccessManager::RequestAsync and reads
// IsAccountDeleted (or AuthAccessErrorCode, 820 after the confirmation code).
#include "backend/core/AuthAccessErrorCode.h"
#include "backend/core/Requester.h"

namespace KorvoFunctionApp::API {

class AccountDelete : public ::Requester {
  public:
    // Takes no parameter.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
    void HandleApiError(std::string_view functionName, const AuthAccessErrorResponse& errorResponse) override;

    // The code of the last failed call; Success until a call fails.
    ::AuthAccessErrorCode AuthAccessErrorCode() const { return authAccessErrorCode_; }
    // The back end deleted the account (code 820 or status "200").
    bool IsAccountDeleted() const { return accountDeleted_; }

  private:
    void ForgetAccount();

    ::AuthAccessErrorCode authAccessErrorCode_ = ::AuthAccessErrorCode::Success;
    bool accountDeleted_ = false;
};

}  // namespace KorvoFunctionApp::API
