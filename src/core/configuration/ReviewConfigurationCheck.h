#pragma once
// The start-up check for a review configuration: the record at the project configuration's
// address is applied (ApplicationConfigManager::SetReviewConfig) when the running version is at
// or above the version it names. Any failure leaves the built configuration active.
#include <chrono>
#include <string>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class FrameHttpClient;
struct HttpRequest;
}  // namespace engine
class ApplicationConfigManager;

class ReviewConfigurationCheck {
  public:
    // Limit on the whole request: the record is small, so a trickling server cannot hold the start-up.
    static constexpr std::chrono::seconds kRequestTotalTimeout{60};

    enum class Outcome {
        Applied,        // the review configuration is now the active one
        OlderVersion,   // the running version is below the record's: nothing changed
        RequestFailed,  // no answer, an error status or an empty body: nothing changed
        Invalid,        // not the record's JSON, or a version that cannot be compared: nothing changed
    };

    static engine::Task<Outcome> RunAsync(engine::FrameHttpClient& client, std::string url,
                                          std::string applicationVersion, ApplicationConfigManager& manager,
                                          engine::CancellationToken token = {});

    // The request RunAsync sends: GET url, bounded by kRequestTotalTimeout.
    static engine::HttpRequest BuildRequest(std::string url);
};
