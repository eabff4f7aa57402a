#pragma once
// What the transport needs of the network-error popup: shown when a call gets no usable answer,
// it tells whether to send the call again or to give up and go back to the title.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

enum class NetworkErrorChoice {
    Retry,
    // The call ends with its connection failure.
    BackToTitle,
};

class INetworkErrorPrompt {
  public:
    virtual ~INetworkErrorPrompt() = default;
    // Shows the prompt (in front of every other popup) and completes with the user's choice. A
    // cancelled token closes it and ends the await with the cancellation.
    virtual engine::Task<NetworkErrorChoice> ShowAsync(engine::CancellationToken token) = 0;
};
