#pragma once
// The base of every endpoint class. RequestCoreAsync is the one road of a request: it stamps the
// envelope (appVersion, dataVersion, storeType 2, and userID for records that have one), sends
// the record through the transport, lets the endpoint react to a failed answer and publishes
// critical exceptions to the critical-exception hub.
//
//   success                      isError false; the result
//   failure, default handling    isError true; HandleApiError raises KorvoApiException, which is
//                                published and raised; failedAction is not called
//   failure, override returns    isError true; failedAction gets the error record; the result
//   critical code                isError true; the exception is published and raised
//   cancellation                 isError false; OperationCanceledException
#include <string>
#include <string_view>

#include "backend/core/AuthAccessManager.h"
#include "backend/core/IRequestAPI.h"
#include "backend/core/PublishCritical.h"
#include "backend/records/ApiEnvelope.h"
#include "core/errors/KorvoCriticalException.h"

class Requester : public IRequestAPI {
  public:
    bool IsSuccess() const override { return !isError; }
    // Default: raises KorvoApiException "<function> : <error text>". An override that returns
    // turns the error into an ordinary failure.
    virtual void HandleApiError(std::string_view functionName, const AuthAccessErrorResponse& errorResponse);

    bool IsError() const { return isError; }
    void SetIsError(bool value) { isError = value; }

  protected:
    template <KorvoFunctionApp::Record TRequest, KorvoFunctionApp::Record TResponse>
    engine::Task<ExecuteFunctionResult<TResponse>> RequestCoreAsync(
        TRequest requestParameter, std::string functionName, FailedAction failedAction,
        engine::CancellationToken cancellationToken, bool enableRetry = true);

    // The last request of this endpoint failed.
    bool isError = false;

  private:
    static void StampEnvelope(KorvoFunctionApp::BaseApiRequest& request);
};

template <KorvoFunctionApp::Record TRequest, KorvoFunctionApp::Record TResponse>
engine::Task<ExecuteFunctionResult<TResponse>> Requester::RequestCoreAsync(
    TRequest requestParameter, std::string functionName, FailedAction failedAction,
    engine::CancellationToken cancellationToken, bool enableRetry) {
    isError = false;
    std::exception_ptr critical;
    try {
        StampEnvelope(requestParameter);
        if constexpr (requires(TRequest & record) { record.userID; })
            requestParameter.userID = AuthAccessManager::Instance()->UserId();
        ExecuteFunctionResult<TResponse> result =
            co_await AuthAccessManager::Instance()->ExecuteFunctionWithRetry<TRequest, TResponse>(
                std::move(requestParameter), functionName, enableRetry ? 3 : 0, std::move(cancellationToken));
        if (!result.IsSucceeded) {
            isError = true;
            HandleApiError(functionName, *result.ErrorResponse);
            if (failedAction) failedAction(&*result.ErrorResponse);
        }
        co_return result;
    } catch (const KorvoCriticalException&) {
        critical = std::current_exception();
    }
    PublishCritical(critical);
    isError = true;
    std::rethrow_exception(critical);
}
