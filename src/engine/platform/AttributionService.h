#pragma once
// The install-attribution service. Tokens are secrets: implementations never log them. Main
// thread only.
#include <string>

#include "engine/services/Installed.h"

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

// The desktop service until another one is installed.
template <>
struct InstalledDefault<IAttributionService> {
    static IAttributionService* Get();
};

}  // namespace engine
