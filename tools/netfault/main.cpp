// korvo-netfault: a loopback TCP proxy with the faults of a real network, in front of a service
// a client is pointed at:
//   korvo-netfault --listen P --to 127.0.0.1:PORT [--faults PLAN] [--seed N]
// P 0 takes a free port. PLAN as NetFaultPlan.h describes (delay, jitter, stall, cut-at); without
// it the bytes pass unchanged. Prints "netfault listening on 127.0.0.1:P" once serving, and
// "netfault cut every connection at S s" when cut-at comes; SIGTERM or SIGINT stops it (exit 0).
// A bad argument exits 2 with a line naming it.
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "NetFaultPlan.h"
#include "NetFaultProxy.h"

namespace {

// Written by the signal handler and polled by main's loop; volatile sig_atomic_t is a type a
// handler may portably store to.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

// Returns the exit code, so main can print the reason and leave in one statement.
int Refuse(const std::string& line) {
    std::fprintf(stderr, "korvo-netfault: %s\n", line.c_str());
    std::fprintf(stderr, "usage: korvo-netfault --listen P --to 127.0.0.1:PORT [--faults PLAN] [--seed N]\n");
    return 2;
}

// Both bounds are inclusive, and long long holds the largest seed even where long is 32 bits. The
// test for a minus refuses "-0", which would otherwise pass a range starting at 0.
std::optional<long long> Number(std::string_view text, long long low, long long high) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || ec != std::errc() || ptr != end || value < low || value > high)
        return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    // Optional because port 0 is a valid choice for --listen and must differ from an option not
    // given.
    std::optional<long long> listen;
    std::optional<long long> target;
    netfault::FaultPlan plan;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) return Refuse("option '" + std::string(name) + "' needs a value");
        // Takes the value along with its name, so the loop steps by pairs. An option given again
        // replaces the earlier value.
        const std::string_view value = argv[++i];
        if (name == "--listen") {
            listen = Number(value, 0, 65535);
            if (!listen) return Refuse("--listen takes a port of 0 to 65535");
        } else if (name == "--to") {
            const std::size_t colon = value.rfind(':');
            const std::string_view host = value.substr(0, colon == std::string_view::npos ? 0 : colon);
            if (colon == std::string_view::npos || (host != "127.0.0.1" && host != "localhost"))
                return Refuse("--to takes 127.0.0.1:PORT (the proxy serves loopback only)");
            target = Number(value.substr(colon + 1), 1, 65535);
            if (!target) return Refuse("--to takes 127.0.0.1:PORT with a port of 1 to 65535");
        } else if (name == "--faults") {
            const netfault::FaultPlanParse parsed = netfault::ParseFaultPlan(value);
            if (!parsed.error.empty()) return Refuse("--faults: " + parsed.error);
            plan = parsed.plan;
        } else if (name == "--seed") {
            const std::optional<long long> number = Number(value, 0, 4294967295LL);
            if (!number) return Refuse("--seed takes 0 to 4294967295");
            seed = static_cast<unsigned>(*number);
        } else {
            return Refuse("unknown option '" + std::string(name) + "'");
        }
    }
    if (!listen || !target) return Refuse("--listen and --to are needed");

    testsupport::NetFaultProxy::Faults faults;
    faults.delay = std::chrono::milliseconds(plan.delayMs);
    faults.jitter = std::chrono::milliseconds(plan.jitterMs);
    // Percent to fraction: 5 becomes 0.05. Dividing by the integer 100 would give 0 for everything
    // below 100.
    faults.stallChance = plan.stallPercent / 100.0;
    faults.seed = seed;
    std::unique_ptr<testsupport::NetFaultProxy> proxy;
    // A failure to set up the proxy exits 1, apart from the 2 of a bad argument.
    try {
        proxy = std::make_unique<testsupport::NetFaultProxy>(static_cast<int>(*target), faults,
                                                             static_cast<int>(*listen));
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "korvo-netfault: %s\n", error.what());
        return 1;
    }
    // Installed before the listening line is printed, so whoever waits for that line can send a
    // signal at once and still get exit 0.
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
    std::printf("netfault listening on 127.0.0.1:%d\n", proxy->Port());
    // Stdout is usually block buffered when piped, and a waiting reader would not see the line
    // without the flush.
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> firstConnection;
    bool cut = false;
    while (!stopRequested) {
        // The poll interval bounds the delay: a stop, a first connection or a due cut is noticed
        // roughly 20 ms late at most.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!firstConnection && proxy->Connections() > 0) firstConnection = Clock::now();
        // Nothing to time without a cut-at or before the first connection. After the cut the loop
        // goes on until a signal, so the cut happens once and does not end the program.
        if (cut || !plan.cutAtSeconds || !firstConnection) continue;
        if (Clock::now() - *firstConnection >= std::chrono::seconds(*plan.cutAtSeconds)) {
            proxy->Cut();
            cut = true;
            std::printf("netfault cut every connection at %d s\n", *plan.cutAtSeconds);
            std::fflush(stdout);
        }
    }
    return 0;
}
