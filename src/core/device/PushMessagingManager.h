#pragma once
// Push messaging through the device's push service (Installed<engine::IPushMessagingService>):
// InitializeAsync checks the service's dependencies, switches the crash reporter to report
// uncaught exceptions as fatal when they are available (a problem is logged and the start goes
// on), and listens for tokens and messages while the manager lives. Tokens are received and not
// used further; each message's sender is logged.
#include <string>

#include "core/singletons/SingletonScenode.h"
#include "engine/platform/PushMessagingService.h"
#include "engine/task/Subscription.h"
#include "engine/task/Task.h"

class PushMessagingManager : public SingletonScenode<PushMessagingManager> {
  public:
    engine::Task<void> InitializeAsync();

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::PushMessage& message);

  private:
    engine::Subscription tokenReceived_;
    engine::Subscription messageReceived_;
};
