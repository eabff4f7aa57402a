#pragma once
// The records a back-end call ends with: the error record that failure callbacks and
// HandleApiError overrides receive, the outcome of one call, and the account login's result.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/core/AuthAccessErrorCode.h"

namespace KorvoFunctionApp {
struct AccountLoginApiResponse;
}

// The one error record of a failed call (AuthAccessManager::ErrorResponse).
struct AuthAccessErrorResponse {
    AuthAccessErrorType errorType = AuthAccessErrorType::None;
    // The answer's status ("400", "500" ...); "0" for an unreadable answer; none when no answer came.
    std::optional<std::string> Status;
    std::int32_t Code = 0;
    // Short text; for code 700 the maintenance notice.
    std::optional<std::string> Error;
    std::optional<std::string> ErrorMessage;
    // How the HTTP exchange ended when no answer arrived; InProgress otherwise.
    HttpRequestResult Result = HttpRequestResult::InProgress;
};

// The outcome of one call, TResponse being the response record.
template <class TResponse>
struct ExecuteFunctionResult {
    // The answer had status "200" and was read.
    bool IsSucceeded = false;
    std::shared_ptr<TResponse> Response;
    // The raw text of a successful answer.
    std::optional<std::string> ResponseJson;
    std::optional<AuthAccessErrorResponse> ErrorResponse;
};

// A transport-level error: its code and text.
struct AuthAccessError {
    AuthAccessErrorCode Error = AuthAccessErrorCode::Success;
    std::optional<std::string> ErrorMessage;
};

template <class T>
struct AuthAccessResult {
    std::optional<AuthAccessError> Error;
    T Result;
};

struct AccountLoginResult {
    std::shared_ptr<KorvoFunctionApp::AccountLoginApiResponse> response;
};
