#pragma once
// The developer option --dev-account-login: runs the account login against the configured back
// end once the scene has started and logs its outcome ("[Dev] Account login: ok, newly created",
// "... ok, existing account" or "... failed: <why>"); never a token or an id.
#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

class DevAccountLogin : public engine::Behaviour {
  public:
    // The login has ended, one way or the other.
    bool Finished() const { return finished_; }

  protected:
    void Start() override;

  private:
    engine::Task<void> RunAsync(engine::CancellationToken token);

    bool finished_ = false;
};
