#pragma once
// The install-attribution service. Tokens are secrets: implementations never log them. Main
// thread only.
#include <string>

namespace engine {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Info, Warn, Error, Suppress };

struct AttributionLaunch {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
};

class IAttributionService {
  public:
    virtual ~IAttributionService() = default;
    virtual void Launch(const AttributionLaunch& launch) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
};

}  // namespace engine
