#pragma once
// The developer option --dev-account-login: runs the title's login (the account login, then the
// new player's registration or the known player's login) against the configured back end once
// the scene has started, and logs both outcomes:
//   "[Dev] Account login: ok, newly created" | "... ok, existing account" | "... failed: <why>"
//   "[Dev] login: ok, new player" | "... ok, known player" | "... failed: <why>"
// The reason of a failure is the critical exception the back-end client published, or the error
// the login raised. Never a token or an id. Account only (the developer battle's co-op): just the
// account login, whose user id and session token the room service checks; no player data is
// loaded, so the battle stays a developer start.
#include <string>

#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

class DevAccountLogin : public engine::Behaviour {
  public:
    explicit DevAccountLogin(bool accountOnly = false) : accountOnly_(accountOnly) {}
    // The login has ended, one way or the other.
    bool Finished() const { return finished_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> RunAsync();
    void OnCritical(const ExceptionHandler<KorvoCriticalException>::ExceptionPtr& exception);

    bool accountOnly_;
    bool finished_ = false;
    bool subscribed_ = false;
    // The message of the last critical exception published during the login.
    std::string lastCritical_;
};
