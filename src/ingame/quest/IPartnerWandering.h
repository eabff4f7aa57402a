#pragma once
// The partners' walk with the user in a solo quest, started by the quest flow when its playing
// state begins and disposed when it ends; the partner-AI library installs the factory (none
// installed: no wandering).
#include <functional>
#include <memory>

#include "engine/task/CancellationToken.h"

class IPartnerWandering {
  public:
    virtual ~IPartnerWandering() = default;
    // Stops the partners where they stand; their loops end at their next wait.
    virtual void Dispose() = 0;

    using Factory = std::function<std::unique_ptr<IPartnerWandering>(engine::CancellationToken cancellation)>;
    static void SetFactory(Factory factory);
    static std::unique_ptr<IPartnerWandering> Start(engine::CancellationToken cancellation);
};
