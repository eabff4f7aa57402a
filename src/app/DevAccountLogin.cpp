/*
 * Runs the account login as a detached task tied to the object's life and turns its result into
 * one log line, a warning when it failed.
 */
#include "DevAccountLogin.h"

#include <exception>
#include <string>

#include "backend/core/AuthAccessManager.h"
#include "engine/log/Debug.h"

void DevAccountLogin::Start() {
    RunAsync(GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> DevAccountLogin::RunAsync(engine::CancellationToken token) {
    std::string outcome;
    try {
        const AuthAccessResult<AccountLoginResult> result =
            co_await AuthAccessManager::Instance()->AccountLogin(token);
        if (result.Error) {
            outcome = "failed: " + result.Error->ErrorMessage.value_or("no reason given");
        } else {
            outcome =
                AuthAccessManager::Instance()->NewlyCreated() ? "ok, newly created" : "ok, existing account";
        }
    } catch (const engine::OperationCanceledException&) {
        // A login cancelled with its object logs nothing and leaves finished_ false.
        throw;
    } catch (const std::exception& error) {
        outcome = std::string("failed: ") + error.what();
    }
    finished_ = true;
    // Success texts begin with "ok" and failure texts with "failed", so the prefix picks the log
    // level.
    if (outcome.rfind("ok", 0) == 0) {
        engine::Debug::Log("[Dev] Account login: " + outcome);
    } else {
        engine::Debug::LogWarning("[Dev] Account login: " + outcome);
    }
}
