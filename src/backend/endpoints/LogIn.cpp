/*
 * Logs the account in, then registers or logs in the player, and fills the local save and
 * PlayerDataManager from the answer. Request starts the chain and OnSuccessAccountLoign picks the
 * branch by whether the account is newly created. The registration branch shares
 * registrationAccepted_ and lastError_ with the error hook, and after an exception these two
 * decide what happens to the device id. Both must therefore be reset before each registration is
 * sent.
 */
#include "backend/endpoints/LogIn.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/core/DeviceManager.h"
#include "backend/records/LoginRecords.h"
#include "core/save/LocalSaveManager.h"

namespace KorvoFunctionApp::API {

namespace {

// Turns a missing manager into an exception, so callers can use the reference without a null test.
LocalSaveManager& LocalSave() {
    LocalSaveManager* localSave = LocalSaveManager::Instance();
    if (localSave == nullptr) throw std::logic_error("the login needs a LocalSaveManager in a loaded scene");
    return *localSave;
}

}  // namespace

engine::Task<void> LogIn::Request(FailedAction failed, const IRequestParameter&,
                                  engine::CancellationToken cancellationToken) {
    // Kept as a member because the later player requests need it too; they pass copies of it.
    failedAction = std::move(failed);
    isError = false;
    const AuthAccessResult<AccountLoginResult> result =
        co_await AuthAccessManager::Instance()->AccountLogin(cancellationToken);
    if (result.Error) {
        isError = true;
        // The account login yields no AuthAccessErrorResponse to pass on here, so the callback
        // gets null and must accept it.
        if (failedAction) failedAction(nullptr);
        co_return;
    }
    co_await OnSuccessAccountLoign(std::move(cancellationToken));
}

void LogIn::HandleApiError(std::string_view functionName, const AuthAccessErrorResponse& errorResponse) {
    // Stored before the base handling, which may throw; otherwise the settling step would find no
    // error record.
    lastError_ = errorResponse;
    Requester::HandleApiError(functionName, errorResponse);
}

bool LogIn::IsLoggedIn() {
    return AuthAccessManager::Instance()->IsAccountLoggedIn();
}

void LogIn::CleanUpDeviceID() {
    DeviceManager::Instance()->CleanUpDeviceID();
}

engine::Task<void> LogIn::OnSuccessAccountLoign(engine::CancellationToken cancellationToken) {
    const std::string userId = AuthAccessManager::Instance()->UserId().value_or("");
    // The switch comes before either player request, so their answers are written to the cache of
    // this user.
    PlayerDataManager::Instance()->SwitchUser(userId);
    // An existing player skips the settling below, so a failed LoginPlayer leaves the device id
    // untouched.
    if (!AuthAccessManager::Instance()->NewlyCreated()) {
        co_await LoginPlayer(userId, std::move(cancellationToken));
        co_return;
    }
    // The exception is held until the device id has been settled, then rethrown unchanged to the
    // caller.
    std::exception_ptr failure;
    try {
        co_await RegisterPlayer(userId, std::move(cancellationToken));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    SettleDeviceAfterFailedRegistration();
    std::rethrow_exception(failure);
}

void LogIn::SettleDeviceAfterFailedRegistration() {
    // After acceptance the id is already saved, so a later failure, such as LocalSave() throwing,
    // must not touch it.
    if (registrationAccepted_) return;
    // Only a recorded error of type ResultContainsError counts as a refusal. With no record at
    // all, or one of another type, the outcome is treated as unknown and the id is saved.
    const bool refused = lastError_ && lastError_->errorType == AuthAccessErrorType::ResultContainsError;
    if (refused) {
        CleanUpDeviceID();
    } else {
        DeviceManager::Instance()->SaveDeviceId();
    }
}

engine::Task<void> LogIn::RegisterPlayer(std::string userId, engine::CancellationToken cancellationToken) {
    // Both are cleared so that an earlier attempt on this object cannot decide how this one is
    // settled.
    registrationAccepted_ = false;
    lastError_.reset();
    RegisterPlayerRequest request;
    request.deviceID = DeviceManager::Instance()->GetDeviceID();
    ExecuteFunctionResult<RegisterPlayerApiResponse> result =
        co_await RequestCoreAsync<RegisterPlayerRequest, RegisterPlayerApiResponse>(
            std::move(request), std::string(AuthAccessConfig::RegisterPlayer), failedAction,
            std::move(cancellationToken));
    if (!result.IsSucceeded) co_return;
    // Set before the writes below, since any exception they raise must already count as coming
    // after acceptance.
    registrationAccepted_ = true;
    // The back end holds the account under this device id from now on.
    DeviceManager::Instance()->SaveDeviceId();
    LocalSaveManager& localSave = LocalSave();
    localSave.SetString(LocalSaveManager::UserIdSaveKey(), userId);
    localSave.SetInt(KorvoLocalSaveKey::IsExpeditionNotificationEnable, 1);
    PlayerDataManager::Instance()->SetupPlayerData(result.Response->data);
    // Reached only when the player data was set up without an exception.
    shouldWatchOpeningMovie_ = true;
}

engine::Task<void> LogIn::LoginPlayer(std::string userId, engine::CancellationToken cancellationToken) {
    lastError_.reset();
    LoginPlayerRequest request;
    request.userID = userId;
    ExecuteFunctionResult<LoginPlayerApiResponse> result =
        co_await RequestCoreAsync<LoginPlayerRequest, LoginPlayerApiResponse>(
            std::move(request), std::string(AuthAccessConfig::LoginPlayer), failedAction,
            std::move(cancellationToken));
    if (!result.IsSucceeded) co_return;
    const std::shared_ptr<LoginResponse>& data = result.Response->data;
    // Both pointers are checked before the first write, so an incomplete answer changes neither
    // the local save nor the cache.
    if (!data || !data->WatchedFlagList)
        throw PlayerDataError("LoginPlayer answered without its data or its WatchedFlagList");
    LocalSave().SetString(LocalSaveManager::UserIdSaveKey(), userId);
    PlayerDataManager& cache = *PlayerDataManager::Instance();
    cache.SetPendingData(data->QuestContinueData);
    cache.SetupPlayerData(data->PlayerData);
    cache.SetIsTermsOfServiceAgree(data->IsTermsConfirmed);
    // The flag is inverted: openingMovie true, meaning already watched, gives false here.
    shouldWatchOpeningMovie_ = !data->WatchedFlagList->openingMovie;
}

}  // namespace KorvoFunctionApp::API
