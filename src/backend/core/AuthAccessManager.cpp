#include "backend/core/AuthAccessManager.h"

#include <exception>
#include <utility>

#include "backend/core/BackendConfigurationException.h"
#include "backend/core/IAccountLogin.h"
#include "backend/core/IMaintenanceSchedule.h"
#include "backend/core/INetworkErrorPrompt.h"
#include "backend/records/LoginRecords.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/MasterDataConfigContext.h"
#include "core/errors/KorvoCriticalException.h"
#include "core/singletons/Installed.h"
#include "core/time/DateTimeContext.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/http/FrameHttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/log/Debug.h"
#include "engine/task/ThreadSwitch.h"
#include "engine/task/Waits.h"

namespace {

constexpr std::string_view kLogTag = "[AuthAccessManager] ";

// A fresh id for one logical call: 32 lower-case hexadecimal digits.
std::string NewRequestId() {
    return engine::crypto::ToHexLower(engine::crypto::SecureRandomBytes(16));
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           KorvoFunctionApp::EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The base URL of the active configuration, checked: an http or https URL with a host and no
// blanks or control characters. The URL itself is not quoted: it may carry credentials.
std::string CheckedBaseUrl() {
    ApplicationConfigManager* manager = ApplicationConfigManager::Instance();
    if (manager == nullptr)
        throw BackendConfigurationException(
            "no application configuration is loaded; the back-end base URL is unknown");
    const std::string& url = manager->ApplicationConfig()->BackendUrl();
    if (url.empty())
        throw BackendConfigurationException("the back-end base URL (backendUrl) is not configured");
    std::size_t hostStart = 0;
    if (StartsWithIgnoringCase(url, "http://")) {
        hostStart = 7;
    } else if (StartsWithIgnoringCase(url, "https://")) {
        hostStart = 8;
    } else {
        throw BackendConfigurationException("the back-end base URL (backendUrl) is not an http or https URL");
    }
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            throw BackendConfigurationException(
                "the back-end base URL (backendUrl) holds blanks or control characters");
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == ':' || url[hostStart] == '?')
        throw BackendConfigurationException("the back-end base URL (backendUrl) names no host");
    return url;
}

HttpRequestResult OutcomeOf(const engine::HttpResponse& response) {
    switch (response.result) {
        case engine::HttpResult::Success:
            // A redirect or other answer outside 2xx is no answer of the back end.
            return response.statusCode >= 200 && response.statusCode < 300 ? HttpRequestResult::Success
                                                                           : HttpRequestResult::ProtocolError;
        case engine::HttpResult::ProtocolError:
            return HttpRequestResult::ProtocolError;
        case engine::HttpResult::DataProcessingError:
            return HttpRequestResult::DataProcessingError;
        case engine::HttpResult::ConnectionError:
            break;
    }
    return HttpRequestResult::ConnectionError;
}

// The record of an exchange that brought no usable answer.
AuthAccessErrorResponse SendRequestFailure(HttpRequestResult outcome) {
    AuthAccessErrorResponse error;
    error.errorType = AuthAccessErrorType::SendRequestError;
    error.Code = static_cast<std::int32_t>(AuthAccessErrorCode::ConnectionError);
    error.Error = AuthAccessErrorCodeName(AuthAccessErrorCode::ConnectionError);
    error.ErrorMessage = std::string(HttpRequestResultName(outcome));
    error.Result = outcome;
    return error;
}

// Visible ASCII only: a session token goes into a header.
bool IsHeaderSafe(std::string_view value) {
    if (value.empty()) return false;
    for (char c : value)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}

}  // namespace

AuthAccessManager::AuthAccessManager() = default;
AuthAccessManager::~AuthAccessManager() = default;

engine::Task<std::optional<AuthAccessManager::ErrorResponse>> AuthAccessManager::ExecuteWithRetry(
    Exchange& exchange, std::string functionName, int maxRetryCount, engine::CancellationToken token) {
    const std::string requestId = NewRequestId();
    int retryCount = 0;
    for (;;) {
        std::optional<ErrorResponse> error =
            co_await ExecuteFunctionCore(exchange, functionName, requestId, token);
        if (!error) co_return std::nullopt;
        if (error->Status == AuthAccessFunctionResultStatus::Retryable) {
            ++retryCount;
            if (retryCount > maxRetryCount) co_return error;
            const int waitSeconds = retryCount * retryCount;
            engine::Debug::LogWarning(std::string(kLogTag) + functionName + " answered status 500; retry " +
                                      std::to_string(retryCount) + " of " + std::to_string(maxRetryCount) +
                                      " in " + std::to_string(waitSeconds) + " s");
            co_await engine::Delay(static_cast<float>(waitSeconds), true, engine::PlayerLoopTiming::Update,
                                   token);
            continue;
        }
        if (error->Result == HttpRequestResult::ConnectionError) {
            std::shared_ptr<INetworkErrorPrompt> prompt = Installed<INetworkErrorPrompt>::Shared();
            if (!prompt) co_return error;
            engine::Debug::LogWarning(std::string(kLogTag) + functionName +
                                      ": no answer (ConnectionError); asking whether to send it again");
            const NetworkErrorChoice choice = co_await prompt->ShowAsync(token);
            token.ThrowIfCancellationRequested();
            if (choice == NetworkErrorChoice::BackToTitle) co_return error;
            continue;
        }
        co_return error;
    }
}

engine::Task<std::optional<AuthAccessManager::ErrorResponse>> AuthAccessManager::ExecuteFunctionCore(
    Exchange& exchange, const std::string& functionName, const std::string& requestId,
    engine::CancellationToken token) {
    std::string body;
    std::exception_ptr serialisationError;
    co_await engine::SwitchToThreadPool();
    try {
        body = exchange.Serialize();
    } catch (...) {
        serialisationError = std::current_exception();
    }
    co_await engine::SwitchToMainThread();
    if (serialisationError) std::rethrow_exception(serialisationError);
    token.ThrowIfCancellationRequested();

    std::optional<ErrorResponse> error =
        co_await SendWebRequestAsync(exchange, std::move(body), functionName, requestId, token);
    token.ThrowIfCancellationRequested();
    if (error) {
        VerifyErrorResponseCode(*error);
        co_return error;
    }
    const KorvoFunctionApp::BaseApiResponse& response = exchange.Envelope();
    UpdateServerTime(response);
    UpdateMaintenanceSchedule(response);
    UpdateMasterDataVersion(response.dataVersion);
    co_return std::nullopt;
}

engine::Task<std::optional<AuthAccessManager::ErrorResponse>> AuthAccessManager::SendWebRequestAsync(
    Exchange& exchange, std::string body, const std::string& functionName, const std::string& requestId,
    engine::CancellationToken token) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = CheckedBaseUrl() + functionName;
    request.body = std::move(body);
    request.SetHeader("Content-Type", "application/json");
    if (_sessionToken) request.SetHeader(AuthorizationHeader, *_sessionToken);
    request.SetHeader(RequestIdHeader, requestId);
    request.connectTimeout = timeout_;
    request.totalTimeout = timeout_;
    request.followRedirects = false;
    request.maxBodyBytes = AnswerDecoding::kMaxAnswerBytes;
    token.ThrowIfCancellationRequested();

    engine::HttpResponse response;
    engine::FrameHttpClient client;
    try {
        response = co_await client.SendAsync(std::move(request), token);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        // The exchange's own outcome decides; a request that raised has none.
        response.result = engine::HttpResult::ConnectionError;
    }
    const HttpRequestResult outcome = OutcomeOf(response);
    if (outcome != HttpRequestResult::Success) co_return SendRequestFailure(outcome);
    // Decoding a large answer takes time that the frames should not wait for.
    std::optional<ErrorResponse> error;
    std::exception_ptr readError;
    co_await engine::SwitchToThreadPool();
    try {
        error = exchange.Read(response.body);
    } catch (...) {
        readError = std::current_exception();
    }
    co_await engine::SwitchToMainThread();
    if (readError) std::rethrow_exception(readError);
    co_return error;
}

void AuthAccessManager::VerifyErrorResponseCode(const ErrorResponse& errorResponse) {
    switch (static_cast<AuthAccessErrorCode>(errorResponse.Code)) {
        case AuthAccessErrorCode::NotAllowedAppVersion:
            throw NotAllowedApplicationVersionException();
        case AuthAccessErrorCode::UnmatchedDataVersion:
            throw NotAllowedMasterDataVersionException();
        case AuthAccessErrorCode::InvalidVersionFormat:
            throw InvalidVersionFormatException();
        case AuthAccessErrorCode::PlayerBanned:
            throw KorvoPlayerBannedException();
        case AuthAccessErrorCode::Overnight:
            throw ChangedDateException();
        case AuthAccessErrorCode::MaintenanceOn:
            throw KorvoMaintenanceException(errorResponse.Error.value_or(""));
        default:
            return;
    }
}

void AuthAccessManager::UpdateServerTime(const KorvoFunctionApp::BaseApiResponse& response) {
    // An answer without a timestamp leaves the clock alone rather than moving it to year 1.
    if (response.timestamp == KorvoFunctionApp::kUnsetDateTime) return;
    Installed<DateTimeContext>::Get()->UpdateServerTime(response.timestamp);
}

void AuthAccessManager::UpdateMaintenanceSchedule(const KorvoFunctionApp::BaseApiResponse& response) {
    if (IMaintenanceSchedule* schedule = Installed<IMaintenanceSchedule>::Get())
        schedule->UpdateMaintenanceTime(response.maintenanceStartTime);
}

void AuthAccessManager::UpdateMasterDataVersion(const std::optional<std::string>& badge) {
    // An answer without a version keeps the one held.
    if (!badge) return;
    if (MasterDataConfigContext* context = Installed<MasterDataConfigContext>::Get())
        context->SetVersion(*badge);
}

engine::Task<AuthAccessResult<AccountLoginResult>> AuthAccessManager::AccountLogin(
    engine::CancellationToken token) {
    IAccountLogin* facade = Installed<IAccountLogin>::Get();
    if (facade == nullptr)
        throw std::logic_error("the account login needs a ServerAccessManager in a loaded scene");
    AuthAccessResult<AccountLoginResult> result = co_await facade->AccountLoginAsync(token);
    const std::shared_ptr<KorvoFunctionApp::AccountLoginApiResponse>& response = result.Result.response;
    const bool usable = !result.Error && response && response->data && response->data->userId &&
                        response->data->sessionToken && IsHeaderSafe(*response->data->sessionToken);
    if (!usable) {
        if (!result.Error)
            result.Error = AuthAccessError{AuthAccessErrorCode::AccountLoginError,
                                           "the account login answered no usable session"};
        _userId.reset();
        _sessionToken.reset();
        _isAccountLoggedIn = false;
        co_return result;
    }
    _userId = response->data->userId;
    _sessionToken = response->data->sessionToken;
    _newlyCreated = response->data->newlyCreated;
    _isAccountLoggedIn = true;
    co_return result;
}
