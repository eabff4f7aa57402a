#pragma once
// The account login as the pipeline's endpoints run it: the AccountLogin endpoint through the
// facade, with the API indicator held for its time. The facade (ServerAccessManager) installs
// itself (Installed<IAccountLogin>) while it lives.
#include "backend/core/AuthAccessResults.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

class IAccountLogin {
  public:
    virtual ~IAccountLogin() = default;
    // The result's Error is set when the login did not succeed.
    virtual engine::Task<AuthAccessResult<AccountLoginResult>> AccountLoginAsync(
        engine::CancellationToken cancellationToken) = 0;
};
