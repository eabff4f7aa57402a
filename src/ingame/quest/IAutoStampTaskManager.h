#pragma once
// The partners' automatic stamps of a co-op quest: the in-game manager makes one at the end of
// its start when the quest is a multi quest and disposes it when the quest is unloaded; the
// partner AI asks it for the stamp of a moment. The partner-AI library installs the factory
// (none installed: no automatic stamps).
#include <functional>
#include <memory>

#include "masterdata/definitions/ActorAIDefs.h"

class IAutoStampTaskManager {
  public:
    virtual ~IAutoStampTaskManager() = default;
    // Ends the count-downs and every pending stamp; later requests do nothing.
    virtual void Dispose() = 0;
    // The player's stamp of the moment, shown startDelaySecond seconds of action time later.
    virtual void RequestPlayStamp(int playerId, ActorAIDefs::AutoStampTiming timing,
                                  float startDelaySecond) = 0;

    using Factory = std::function<std::unique_ptr<IAutoStampTaskManager>()>;
    static void SetFactory(Factory factory);
    // A set-up manager, or none without a factory.
    static std::unique_ptr<IAutoStampTaskManager> Create();
};
