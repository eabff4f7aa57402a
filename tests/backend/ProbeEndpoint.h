#pragma once
// An endpoint for tests: sends one record under any function name through RequestCoreAsync and
// keeps what came back; its HandleApiError either takes the default path or lets errors through.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/core/Requester.h"
#include "backend/records/ApiEnvelope.h"

namespace backendtest {

template <class TRequest = KorvoFunctionApp::BaseApiRequest,
          class TResponse = KorvoFunctionApp::NoneApiResponse>
class ProbeEndpoint final : public Requester {
  public:
    explicit ProbeEndpoint(std::string function, TRequest request = {}, bool enableRetry = true)
        : function_(std::move(function)), request_(std::move(request)), enableRetry_(enableRetry) {}

    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter&,
                               engine::CancellationToken token) override {
        result = co_await RequestCoreAsync<TRequest, TResponse>(request_, function_, std::move(failedAction),
                                                                std::move(token), enableRetry_);
    }

    void HandleApiError(std::string_view functionName,
                        const AuthAccessErrorResponse& errorResponse) override {
        handled.push_back(errorResponse);
        if (!letErrorsThrough) Requester::HandleApiError(functionName, errorResponse);
    }

    bool letErrorsThrough = false;
    std::vector<AuthAccessErrorResponse> handled;
    ExecuteFunctionResult<TResponse> result;

  private:
    std::string function_;
    TRequest request_;
    bool enableRetry_;
};

}  // namespace backendtest
