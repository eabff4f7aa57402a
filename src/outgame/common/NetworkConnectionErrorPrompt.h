#pragma once
// The back end's network-error prompt as a popup: the connection-error popup in front of every
// other popup; its close (OK, the close button, the back key) asks for the call to be sent
// again. A popup that cannot be shown, or that is destroyed without being closed (the return to
// the title), gives up instead.
#include "backend/core/INetworkErrorPrompt.h"

class NetworkConnectionErrorPrompt final : public INetworkErrorPrompt {
  public:
    engine::Task<NetworkErrorChoice> ShowAsync(engine::CancellationToken token) override;
};
