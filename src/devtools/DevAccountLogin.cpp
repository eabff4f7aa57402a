/*
 * Runs one login as a detached task and logs how it ended. Start subscribes to critical exceptions
 * and launches RunAsync; OnCritical keeps the latest message, which RunAsync uses as the reason
 * when nothing was thrown. OnDestroy ends the subscription, so no event reaches a destroyed
 * component.
 */
#include "devtools/DevAccountLogin.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/core/AuthAccessManager.h"
#include "backend/endpoints/LogIn.h"
#include "backend/facade/ServerAccessManager.h"
#include "engine/log/Debug.h"

namespace {

using Hub = ExceptionHandler<KorvoCriticalException>;

void Report(const std::string& what, const std::string& outcome) {
    if (outcome.rfind("ok", 0) == 0) {
        engine::Debug::Log("[Dev] " + what + ": " + outcome);
    } else {
        engine::Debug::LogWarning("[Dev] " + what + ": " + outcome);
    }
}

}  // namespace

void DevAccountLogin::Start() {
    // Subscribed before the task starts, so that an exception published early in the login is
    // kept.
    Hub::RaiseEvent(Hub::HandleException::Bind<&DevAccountLogin::OnCritical>(*this));
    subscribed_ = true;
    RunAsync().Forget();
}

void DevAccountLogin::OnDestroy() {
    if (subscribed_) Hub::RemoveEvent(Hub::HandleException::Bind<&DevAccountLogin::OnCritical>(*this));
    subscribed_ = false;
}

void DevAccountLogin::OnCritical(const Hub::ExceptionPtr& exception) {
    lastCritical_ = exception->what();
}

engine::Task<void> DevAccountLogin::RunAsync() {
    bool loggedIn = false;
    std::string raised;
    try {
        ServerAccessManager* facade = ServerAccessManager::Instance();
        if (facade == nullptr) throw std::logic_error("no ServerAccessManager is loaded");
        if (accountOnly_) {
            co_await AuthAccessManager::Instance()->AccountLogin(GetCancellationTokenOnDestroy());
        } else {
            const std::pair<bool, bool> outcome = co_await facade->LoginAsync();
            loggedIn = outcome.first;
        }
    } catch (const engine::OperationCanceledException&) {
        // Cancellation comes with the component's destruction: rethrowing skips the reports and
        // leaves finished_ false.
        throw;
    } catch (const std::exception& error) {
        raised = error.what();
    }
    // A thrown error outranks a published one; the last text covers a login that failed without
    // either.
    const std::string why = "failed: " + (!raised.empty()          ? raised
                                          : !lastCritical_.empty() ? lastCritical_
                                                                   : std::string("no reason given"));
    const AuthAccessManager& auth = *AuthAccessManager::Instance();
    // Asked separately from the outcome, so a failed player login can still follow an account
    // login reported as ok.
    const bool accountLoggedIn = KorvoFunctionApp::API::LogIn::IsLoggedIn();
    Report("Account login",
           accountLoggedIn ? (auth.NewlyCreated() ? "ok, newly created" : "ok, existing account") : why);
    if (!accountOnly_)
        Report("login", loggedIn ? (auth.NewlyCreated() ? "ok, new player" : "ok, known player") : why);
    finished_ = true;
}
