#pragma once
// The transport of every back-end call: it serialises the request record (on a worker thread),
// posts it as JSON to the configured base URL followed by the function name, reads the answer
// into the response record and turns every failure into one error record.
//
// One logical call (ExecuteFunctionWithRetry):
//   - status "500" is sent again after 1, 4 and 9 s of real time on the frame loop, at most
//     maxRetryCount times; then the failure is returned;
//   - no usable answer (ConnectionError: no connection, a cut connection, the time-out) opens the
//     network-error prompt; Retry sends the call again, as often as needed, BackToTitle (or no
//     prompt installed) returns the failure;
//   - codes 501-504, 601 and 700 raise their critical exceptions (before any refresh);
//   - any other failure is returned;
//   - a success refreshes the game clock (the answer's timestamp), the maintenance wait and the
//     master-data version.
// Every send of one logical call carries the same request id (header X-Request-Id), so that the
// back end can answer a repeated call with its first answer instead of applying it twice. The
// session token of the account login goes out as X-Authorization once held. Redirects are not
// followed; an answer with an HTTP status outside 2xx is a ProtocolError whose body is not read.
// A missing or malformed base URL raises BackendConfigurationException before anything is sent.
//
// Main thread, except the serialisation. A cancelled token ends the call with
// OperationCanceledException wherever it is noticed. The instance lives for the whole process;
// Destroy it only while no call runs.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/core/AnswerDecoding.h"
#include "backend/core/AuthAccessResults.h"
#include "backend/records/ApiEnvelope.h"
#include "backend/records/RecordCodec.h"
#include "core/singletons/Singleton.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

class IMaintenanceSchedule;
class INetworkErrorPrompt;

class AuthAccessManager : public Singleton<AuthAccessManager> {
  public:
    using ErrorResponse = AuthAccessErrorResponse;
    template <class TResponse>
    using ExecuteFunctionResult = ::ExecuteFunctionResult<TResponse>;

    // Time-out of one HTTP exchange.
    static constexpr int TimeoutSec = 10;
    static constexpr std::string_view AuthorizationHeader = "X-Authorization";
    static constexpr std::string_view RequestIdHeader = "X-Request-Id";

    AuthAccessManager();
    ~AuthAccessManager();

    // The account login's state; only AccountLogin writes it.
    const std::optional<std::string>& UserId() const { return _userId; }
    const std::optional<std::string>& SessionToken() const { return _sessionToken; }
    bool NewlyCreated() const { return _newlyCreated; }
    bool IsAccountLoggedIn() const { return _isAccountLoggedIn; }

    // Time-out of one exchange (TimeoutSec unless set).
    void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

    template <KorvoFunctionApp::Record TRequest, KorvoFunctionApp::Record TResponse>
    engine::Task<ExecuteFunctionResult<TResponse>> ExecuteFunctionWithRetry(TRequest requestParameter,
                                                                            std::string functionName,
                                                                            int maxRetryCount,
                                                                            engine::CancellationToken token);

    // Raises the critical exception of a critical code; returns otherwise.
    static void VerifyErrorResponseCode(const ErrorResponse& errorResponse);

    // The refreshes of a successful answer.
    void UpdateServerTime(const KorvoFunctionApp::BaseApiResponse& response);
    void UpdateMaintenanceSchedule(const KorvoFunctionApp::BaseApiResponse& response);
    void UpdateMasterDataVersion(const std::optional<std::string>& badge);

    // Runs the account login through the facade (Installed<IAccountLogin>) and keeps its user id and session
    // token (cleared when it fails). Raises what the login raises.
    engine::Task<AuthAccessResult<AccountLoginResult>> AccountLogin(engine::CancellationToken token);

  private:
    // One call, its record types erased.
    class Exchange {
      public:
        virtual ~Exchange() = default;
        // The request's JSON text; runs on a worker thread.
        virtual std::string Serialize() const = 0;
        // Reads an answer: none when it is a success, which becomes the response.
        virtual std::optional<ErrorResponse> Read(std::string_view text) = 0;
        // The envelope of the response read.
        virtual const KorvoFunctionApp::BaseApiResponse& Envelope() const = 0;
    };
    template <class TRequest, class TResponse>
    class TypedExchange;

    engine::Task<std::optional<ErrorResponse>> ExecuteWithRetry(Exchange& exchange, std::string functionName,
                                                                int maxRetryCount,
                                                                engine::CancellationToken token);
    engine::Task<std::optional<ErrorResponse>> ExecuteFunctionCore(Exchange& exchange,
                                                                   const std::string& functionName,
                                                                   const std::string& requestId,
                                                                   engine::CancellationToken token);
    engine::Task<std::optional<ErrorResponse>> SendWebRequestAsync(Exchange& exchange, std::string body,
                                                                   const std::string& functionName,
                                                                   const std::string& requestId,
                                                                   engine::CancellationToken token);

    std::optional<std::string> _userId;
    std::optional<std::string> _sessionToken;
    bool _newlyCreated = false;
    bool _isAccountLoggedIn = false;

    std::chrono::milliseconds timeout_{TimeoutSec * 1000};
};

template <class TRequest, class TResponse>
class AuthAccessManager::TypedExchange final : public AuthAccessManager::Exchange {
  public:
    explicit TypedExchange(TRequest request) : request_(std::move(request)) {}

    std::string Serialize() const override { return KorvoFunctionApp::WriteRecord(request_).dump(); }

    std::optional<ErrorResponse> Read(std::string_view text) override {
        auto response = std::make_shared<TResponse>();
        std::optional<ErrorResponse> error = AnswerDecoding::DecodeAnswer(text, *response);
        if (error) return error;
        response_ = std::move(response);
        responseJson_ = std::string(text);
        return std::nullopt;
    }

    const KorvoFunctionApp::BaseApiResponse& Envelope() const override { return *response_; }

    ExecuteFunctionResult<TResponse> Result(std::optional<ErrorResponse> error) {
        ExecuteFunctionResult<TResponse> result;
        result.IsSucceeded = !error;
        if (error) {
            result.ErrorResponse = std::move(error);
        } else {
            result.Response = std::move(response_);
            result.ResponseJson = std::move(responseJson_);
        }
        return result;
    }

  private:
    TRequest request_;
    std::shared_ptr<TResponse> response_;
    std::optional<std::string> responseJson_;
};

template <KorvoFunctionApp::Record TRequest, KorvoFunctionApp::Record TResponse>
engine::Task<AuthAccessManager::ExecuteFunctionResult<TResponse>> AuthAccessManager::ExecuteFunctionWithRetry(
    TRequest requestParameter, std::string functionName, int maxRetryCount, engine::CancellationToken token) {
    TypedExchange<TRequest, TResponse> exchange(std::move(requestParameter));
    std::optional<ErrorResponse> error =
        co_await ExecuteWithRetry(exchange, std::move(functionName), maxRetryCount, std::move(token));
    co_return exchange.Result(std::move(error));
}
