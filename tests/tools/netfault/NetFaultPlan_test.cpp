// korvo-netfault's fault plan, and the built program: refusals exit 2 naming the argument, bytes
// pass through to the target, a cut ends the connection.
#include "NetFaultPlan.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "LoopbackServer.h"
#include "RawConnection.h"

namespace {

TEST(NetFaultPlan, AWellFormedPlanGivesItsValuesAndTheAbsentOnesStayOff) {
    // The absent delay, jitter and stall read as 0, but an absent cut is an empty optional, since
    // 0 is not a valid cut time. The last case holds three upper limits and a jitter equal to the
    // delay, which is still allowed. There the jitter also comes before the delay, so the two can
    // be compared only once the whole plan is read.
    const struct {
        const char* text;
        int delay, jitter, stall;
        std::optional<int> cutAt;
    } cases[] = {
        {"delay=100,jitter=30,stall=5", 100, 30, 5, std::nullopt},
        {"cut-at=40", 0, 0, 0, 40},
        {"stall=100,delay=0", 0, 0, 100, std::nullopt},
        {"jitter=60000,delay=60000,cut-at=86400", 60000, 60000, 0, 86400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const netfault::FaultPlanParse parsed = netfault::ParseFaultPlan(c.text);
        // The values are looked at only after the error is known to be empty.
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.plan.delayMs, c.delay);
        EXPECT_EQ(parsed.plan.jitterMs, c.jitter);
        EXPECT_EQ(parsed.plan.stallPercent, c.stall);
        EXPECT_EQ(parsed.plan.cutAtSeconds, c.cutAt);
    }
}

TEST(NetFaultPlan, APlanThatDoesNotParseIsRefusedNamingTheItem) {
    // A trailing comma counts as one more item, an empty one, hence the '' in the message. Numbers
    // are plain digits: a sign, a space or a decimal point gets the same message as a value out of
    // range, and so does 99999999999, which does not fit a 32-bit int. jitter=50 alone fails
    // against the default delay of 0. The control character \x01 is printed as '?'.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "the fault plan is empty"},
        {"loss=5", "'loss=5' is not one of delay=MS, jitter=MS, stall=P, cut-at=S"},
        {"delay", "'delay' is not one of delay=MS, jitter=MS, stall=P, cut-at=S"},
        {"delay=100,", "'' is not one of delay=MS, jitter=MS, stall=P, cut-at=S"},
        {"delay=100,delay=5", "'delay' is given twice"},
        {"delay=-1", "'delay=-1': delay takes 0 to 60000 milliseconds"},
        {"delay=+1", "'delay=+1': delay takes 0 to 60000 milliseconds"},
        {"delay=60001", "'delay=60001': delay takes 0 to 60000 milliseconds"},
        {"delay=1 0", "'delay=1 0': delay takes 0 to 60000 milliseconds"},
        {"stall=101", "'stall=101': stall takes 0 to 100 percent"},
        {"stall=5.5", "'stall=5.5': stall takes 0 to 100 percent"},
        {"cut-at=0", "'cut-at=0': cut-at takes 1 to 86400 seconds"},
        {"cut-at=99999999999", "'cut-at=99999999999': cut-at takes 1 to 86400 seconds"},
        {"jitter=50", "the jitter (50 ms) is above the delay (0 ms)"},
        {"x\x01y=1", "'x?y=1' is not one of delay=MS, jitter=MS, stall=P, cut-at=S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(netfault::ParseFaultPlan(c.text).error, c.error);
    }
}

TEST(NetFaultProgram, ABadArgumentExitsTwoNamingIt) {
    // Port 0 is accepted for --listen, where it lets the system choose, but refused for --to,
    // which needs a real port to connect to.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--listen", "0", "--to", "127.0.0.1:80", "--faults", "delay=x"},
         "korvo-netfault: --faults: 'delay=x': delay takes 0 to 60000 milliseconds"},
        {{"--listen", "70000", "--to", "127.0.0.1:80"},
         "korvo-netfault: --listen takes a port of 0 to 65535"},
        {{"--listen", "0", "--to", "example.org:80"},
         "korvo-netfault: --to takes 127.0.0.1:PORT (the proxy serves loopback only)"},
        {{"--listen", "0", "--to", "127.0.0.1:0"},
         "korvo-netfault: --to takes 127.0.0.1:PORT with a port of 1 to 65535"},
        {{"--listen", "0"}, "korvo-netfault: --listen and --to are needed"},
        {{"--loss", "5"}, "korvo-netfault: unknown option '--loss'"},
        {{"--listen"}, "korvo-netfault: option '--listen' needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        testsupport::ChildProcess program(KORVO_NETFAULT, c.arguments);
        EXPECT_EQ(program.Wait(), 2);
        EXPECT_NE(program.Error().find(c.error), std::string::npos) << program.Error();
        // The refusal goes to the error stream only, so nothing that reads the output for the port
        // can mistake it for the listening line.
        EXPECT_EQ(program.Output(), "");
    }
}

// The proxy's port: the number after "netfault listening on 127.0.0.1:".
int ListeningPort(testsupport::ChildProcess& program) {
    const std::string& out = program.ReadOutputUntil("\n");
    const std::string prefix = "netfault listening on 127.0.0.1:";
    const std::size_t at = out.find(prefix);
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + prefix.size()));
}

TEST(NetFaultProgram, TheBytesReachTheTargetThroughTheProxyWithItsDelay) {
    testsupport::LoopbackServer target;
    target.server().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("here", "text/plain");
    });
    target.Start();
    // The target must be started first, since its port goes into the proxy's arguments. The jitter
    // of 10 stays below the delay of 20, as the plan requires. The test checks that the answer
    // arrives with the faults on, not how long it takes.
    testsupport::ChildProcess program(
        KORVO_NETFAULT, {"--listen", "0", "--to", "127.0.0.1:" + std::to_string(target.Port()), "--faults",
                         "delay=20,jitter=10,stall=5", "--seed", "7"});
    const int port = ListeningPort(program);
    // Covers the -1 of ListeningPort, and prints both streams so that a proxy that refused to
    // start shows its reason.
    ASSERT_GT(port, 0) << program.Output() << program.Error();
    testsupport::RawConnection connection(port);
    ASSERT_TRUE(connection.Connected());
    connection.Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(connection.StatusLine(), "HTTP/1.1 200 OK");
    // Exit code 0 shows that the program handles SIGTERM and ends by itself instead of being
    // killed by it.
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST(NetFaultProgram, CutAtEndsTheConnectionAfterItsSecondsAndSaysSo) {
    testsupport::LoopbackServer target;
    // The target has no routes because no request is sent; it only has to accept the connection.
    target.Start();
    testsupport::ChildProcess program(
        KORVO_NETFAULT,
        {"--listen", "0", "--to", "127.0.0.1:" + std::to_string(target.Port()), "--faults", "cut-at=1"});
    const int port = ListeningPort(program);
    ASSERT_GT(port, 0) << program.Output() << program.Error();
    testsupport::RawConnection connection(port);
    ASSERT_TRUE(connection.Connected());
    // No request: the connection stays open until the cut ends it; the status line is empty then.
    EXPECT_EQ(connection.StatusLine(), "");
    EXPECT_NE(program.ReadOutputUntil("netfault cut every connection at 1 s\n").find("cut every connection"),
              std::string::npos);
    // The cut ends the connections but not the program, which still has to be told to stop.
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

}  // namespace
