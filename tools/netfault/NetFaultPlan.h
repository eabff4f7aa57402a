#pragma once
// The fault plan of korvo-netfault: comma-separated KEY=VALUE items, each key at most once:
//   delay=MS    every chunk waits MS milliseconds (0 to 60000)
//   jitter=MS   plus or minus up to MS milliseconds (0 to 60000, not above the delay)
//   stall=P     P percent of the chunks are lost segments sent again later (0 to 100)
//   cut-at=S    every connection ends S seconds after the first one came (1 to 86400)
// e.g. "delay=100,jitter=30,stall=5". Anything else is refused with a line naming the item.
#include <optional>
#include <string>
#include <string_view>

namespace netfault {

struct FaultPlan {
    int delayMs = 0;
    int jitterMs = 0;
    int stallPercent = 0;
    // None: never cut.
    std::optional<int> cutAtSeconds;
};

struct FaultPlanParse {
    FaultPlan plan;
    // Empty when the plan parsed.
    std::string error;
};

FaultPlanParse ParseFaultPlan(std::string_view text);

}  // namespace netfault
