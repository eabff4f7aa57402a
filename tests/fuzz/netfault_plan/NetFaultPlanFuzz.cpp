// Fuzz target: korvo-netfault's fault plan. Any text parses or is refused with a message; what
// parses holds its values in range, the jitter not above the delay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "NetFaultPlan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const netfault::FaultPlanParse parsed = netfault::ParseFaultPlan(fuzz::AsText(data, size));
    if (!parsed.error.empty()) return 0;
    const netfault::FaultPlan& plan = parsed.plan;
    if (plan.delayMs < 0 || plan.delayMs > 60000 || plan.jitterMs < 0 || plan.jitterMs > plan.delayMs ||
        plan.stallPercent < 0 || plan.stallPercent > 100)
        std::abort();
    if (plan.cutAtSeconds && (*plan.cutAtSeconds < 1 || *plan.cutAtSeconds > 86400)) std::abort();
    return 0;
}
