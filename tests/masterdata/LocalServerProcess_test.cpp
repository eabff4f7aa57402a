// The built korvo-server executable, run as `make run` runs it: where its token comes from, and
// the bounds it keeps against requests that would take its memory.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "ChildProcess.h"
#include "MasterDataTestSupport.h"
#include "engine/crypto/Base64.h"

namespace {

namespace fs = std::filesystem;

// The names env and bkt have to match the --environment and --bucket values in Arguments, or the
// requests would ask for a bucket the server was not started with.
constexpr const char* kRelease = "/client_api/v1/environments/env/buckets/bkt/release_by_badge/latest";

class LocalServerProcess : public testing::Test {
  protected:
    void SetUp() override { masterdatatest::WriteFile(content + "/data.bin", "the content"); }

    // Starts the server on a free port; the port, or none when it did not start (its error output
    // is then in the process).
    std::optional<int> Start(testsupport::ChildProcess& server) {
        // Port 0 in Arguments lets the system choose a free port, so the real number is known only
        // from this line. stoi reads the digits after the prefix and stops at the line end.
        const std::string& out = server.ReadOutputUntil("\n");
        const std::string prefix = "listening on 127.0.0.1:";
        if (out.rfind(prefix, 0) != 0) return std::nullopt;
        return std::stoi(out.substr(prefix.size()));
    }
    std::vector<std::string> Arguments(std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments = {"--content",     content, "--port",   "0",
                                              "--environment", "env",   "--bucket", "bkt"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
    static std::string Authorization(const std::string& token) {
        // The user name is empty and the token is the password of HTTP Basic authentication: for
        // tok, the text ":tok" is sent as OnRvaw==.
        return "Basic " + engine::crypto::Base64Encode(":" + token);
    }
    static int MetadataStatus(int port, const std::string& token) {
        httplib::Client client("127.0.0.1", port);
        const auto result = client.Get((std::string(kRelease) + "/entry_by_path/?path=data.bin").c_str(),
                                       {{"Authorization", Authorization(token)}});
        return result ? result->status : -1;
    }
    // Sends the bytes on a new connection and returns the status line of the answer; empty when
    // the connection ended without one.
    static std::string Exchange(int port, const std::string& bytes) {
        const int sock = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::string answer;
        if (connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            // send may take only part of the bytes, so the loop goes on from where it stopped.
            for (std::size_t sent = 0; sent < bytes.size();) {
                // The server may refuse a request and close the connection before all of it is
                // sent. MSG_NOSIGNAL turns that into an error result; without it, SIGPIPE would
                // end the test program.
                const ssize_t n = send(sock, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                // Leaves only the sending loop, since an answer may already be waiting to be read.
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            char buffer[4096];
            ssize_t n;
            while (answer.find("\r\n") == std::string::npos && (n = recv(sock, buffer, sizeof buffer, 0)) > 0)
                answer.append(buffer, static_cast<std::size_t>(n));
        }
        close(sock);
        // With no line end in the answer, find gives npos and substr returns all that arrived,
        // which is nothing when the connection closed early.
        return answer.substr(0, answer.find("\r\n"));
    }
    // The peak resident memory of the process in KiB (VmHWM).
    static long PeakKiB(pid_t pid) {
        // The wanted line holds the label, blanks, a number and a unit. The label with its colon
        // is six characters long; stol skips the blanks and stops before the unit.
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        return -1;
    }

    masterdatatest::TempDataDirectory dir;
    std::string content = dir / "content";
};

}  // namespace

TEST_F(LocalServerProcess, TakesItsTokenFromAFileOrTheEnvironmentAndDoesNotStartWithoutOne) {
    {
        testsupport::ChildProcess server(KORVO_SERVER_BINARY, Arguments(), {"KORVO_SERVER_TOKEN"});
        EXPECT_EQ(server.Wait(), 1);
        EXPECT_NE(server.Error().find("no bucket access token"), std::string::npos) << server.Error();
    }
    {
        // Command-line arguments can be read by other users in the process list. The option is
        // refused with its own exit code 2, while having no token gives 1.
        testsupport::ChildProcess server(KORVO_SERVER_BINARY, Arguments({"--token", "visible-in-ps"}),
                                         {"KORVO_SERVER_TOKEN"});
        EXPECT_EQ(server.Wait(), 2);
        EXPECT_NE(server.Error().find("--token is not taken"), std::string::npos) << server.Error();
    }
    // A file with nothing but a line end counts as having no token.
    masterdatatest::WriteFile(dir / "empty-token", "\n");
    {
        testsupport::ChildProcess server(
            KORVO_SERVER_BINARY, Arguments({"--token-file", dir / "empty-token"}), {"KORVO_SERVER_TOKEN"});
        EXPECT_EQ(server.Wait(), 1);
        EXPECT_NE(server.Error().find("no bucket access token"), std::string::npos) << server.Error();
    }
    // The line end is not part of the token: the requests below use from-the-file without it.
    masterdatatest::WriteFile(dir / "token", "from-the-file\n");
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        std::string token;
    };
    // When both sources are given, the file wins, as the third case shows.
    const std::vector<Case> cases = {
        {{"--token-file", dir / "token"}, {"KORVO_SERVER_TOKEN"}, "from-the-file"},
        {{}, {"KORVO_SERVER_TOKEN=from-the-environment"}, "from-the-environment"},
        {{"--token-file", dir / "token"}, {"KORVO_SERVER_TOKEN=from-the-environment"}, "from-the-file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        testsupport::ChildProcess server(KORVO_SERVER_BINARY, Arguments(c.arguments), c.environment);
        const std::optional<int> port = Start(server);
        ASSERT_TRUE(port) << server.Output();
        EXPECT_EQ(MetadataStatus(*port, c.token), 200);
        EXPECT_EQ(MetadataStatus(*port, "another-token"), 401);
        // SIGTERM asks for an orderly stop, so exit code 0 is expected.
        server.Signal(SIGTERM);
        EXPECT_EQ(server.Wait(), 0) << server.Error();
    }
}

TEST_F(LocalServerProcess, RefusesHeadsWithTooManyHeadersAndLongBodiesAndServesOn) {
    testsupport::ChildProcess server(KORVO_SERVER_BINARY, Arguments(), {"KORVO_SERVER_TOKEN=tok"});
    const std::optional<int> port = Start(server);
    ASSERT_TRUE(port) << server.Output();
    // Ends without the blank line that closes the headers, so that each case can add more before
    // it. It already holds two headers, Host and Authorization.
    const std::string request = std::string("GET ") + kRelease +
                                "/entry_by_path/?path=data.bin HTTP/1.1\r\n" +
                                "Host: 127.0.0.1\r\nAuthorization: " + Authorization("tok") + "\r\n";
    std::string manyHeaders = request;
    for (int i = 0; i < 2000; ++i)
        manyHeaders += "X-Filler-" + std::to_string(i) + ": value\r\n";
    // Only 22 headers in all, well below the 100 that are served, but about 80,000 bytes of
    // values, so the refusal comes from the size.
    std::string longHeaders = request;
    for (int i = 0; i < 20; ++i)
        longHeaders += "X-Long-" + std::to_string(i) + ": " + std::string(4000, 'v') + "\r\n";
    // The length announced is the length sent, 1 << 20 = 1048576 bytes. The request carries no
    // token, yet 413 is expected and not 401: the body's size is refused first.
    const std::string longBody = std::string("POST ") + kRelease +
                                 "/entry_by_path/?path=data.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 "Content-Length: 1048576\r\n\r\n" +
                                 std::string(1u << 20, 'b');
    struct Case {
        const char* name;
        std::string bytes;
        std::string status;
    };
    const std::vector<Case> cases = {
        {"a plain request", request + "\r\n", "HTTP/1.1 200 OK"},
        {"100 headers",
         [&] {
             std::string text = request;
             // 98 fillers and the two headers of the request make exactly 100, a count that must
             // still be served.
             for (int i = 0; i < 98; ++i)
                 text += "X-Filler-" + std::to_string(i) + ": value\r\n";
             return text + "\r\n";
         }(),
         "HTTP/1.1 200 OK"},
        {"2000 headers", manyHeaders + "\r\n", "HTTP/1.1 400 Bad Request"},
        {"80 KB of headers", longHeaders + "\r\n", "HTTP/1.1 400 Bad Request"},
        {"a body of 1 MiB", longBody, "HTTP/1.1 413 Payload Too Large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Exchange(*port, c.bytes), c.status);
        EXPECT_EQ(MetadataStatus(*port, "tok"), 200) << "the server serves on";
    }
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0) << server.Error();
}

TEST_F(LocalServerProcess, ParallelMetadataRequestsOfALargeFileDoNotHoldItInMemory) {
    // 48 MiB of zeros without writing them (a sparse file), last changed an hour ago.
    const std::string large = content + "/large.bin";
    { std::ofstream(large, std::ios::binary); }
    fs::resize_file(large, 48u << 20);
    fs::last_write_time(large, fs::file_time_type::clock::now() - std::chrono::hours(1));

    testsupport::ChildProcess server(KORVO_SERVER_BINARY, Arguments(), {"KORVO_SERVER_TOKEN=tok"});
    const std::optional<int> port = Start(server);
    ASSERT_TRUE(port) << server.Output();
    // A first small request makes the server do its one-time work, so the reading below does not
    // charge that memory to the large file.
    ASSERT_EQ(MetadataStatus(*port, "tok"), 200);
    // VmHWM is a high-water mark, so a peak between the two readings is caught even if the memory
    // has been given back by then.
    const long before = PeakKiB(server.Pid());
    ASSERT_GT(before, 0);

    std::vector<std::thread> clients;
    // Each thread writes only its own element and the vector keeps its size, so no lock is needed;
    // the values are read after all threads are joined.
    std::vector<int> statuses(16, 0);
    for (std::size_t i = 0; i < statuses.size(); ++i)
        clients.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", *port);
            client.set_read_timeout(60);
            const auto result = client.Get((std::string(kRelease) + "/entry_by_path/?path=large.bin").c_str(),
                                           {{"Authorization", Authorization("tok")}});
            statuses[i] = result ? result->status : -1;
        });
    for (std::thread& client : clients)
        client.join();
    for (int status : statuses)
        EXPECT_EQ(status, 200);
    const long growth = PeakKiB(server.Pid()) - before;
    // The limit of 16 MiB is a third of the 48 MiB file, so holding even a single copy would
    // exceed it; sixteen copies would need 768 MiB.
    EXPECT_LT(growth, 16 * 1024) << "KiB more at the peak";
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0) << server.Error();
}
