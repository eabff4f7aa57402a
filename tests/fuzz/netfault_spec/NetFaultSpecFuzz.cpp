// Fuzz target: korvo-netfault's fault spec. Any text parses or is refused with a message; what
// parses holds its values in range, the jitter not above the delay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "NetFaultSpec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const netfault::FaultSpecParse parsed = netfault::ParseFaultSpec(fuzz::AsText(data, size));
    if (!parsed.error.empty()) return 0;
    const netfault::FaultSpec& spec = parsed.spec;
    if (spec.delayMs < 0 || spec.delayMs > 60000 || spec.jitterMs < 0 || spec.jitterMs > spec.delayMs ||
        spec.stallPercent < 0 || spec.stallPercent > 100)
        std::abort();
    if (spec.cutAtSeconds && (*spec.cutAtSeconds < 1 || *spec.cutAtSeconds > 86400)) std::abort();
    return 0;
}
