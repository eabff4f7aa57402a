#pragma once
// A real cpp-httplib server on 127.0.0.1 (free port, own thread) with the routes the HTTP client
// tests talk to, plus the helpers to drive a client until something happens.
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "engine/http/HttpClient.h"

namespace testsupport {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::multimap<std::string, std::string> headers;  // names as sent
};

class HttpTestServer {
  public:
    // Size of the /stream and /stream-chunked bodies, in bytes.
    static constexpr std::size_t kStreamSize = 1 << 20;
    // Announced length of /cut and /stall, and the bytes /cut really sends.
    static constexpr std::size_t kAnnouncedSize = 1000;
    static constexpr std::size_t kCutAfter = 100;

    // Routes:
    //   GET /hello          200 "hello world", header X-Test: yes
    //   GET /empty          200, empty body
    //   GET /missing        404 "not here";  GET /broken  500 "server fault"
    //   GET /redirect       302 to /hello (with a body of its own)
    //   GET /cut            announces kAnnouncedSize bytes, sends kCutAfter, then closes
    //   GET /stall          announces kAnnouncedSize bytes, sends nothing until Stop()
    //   GET /partial-stall  announces kAnnouncedSize bytes, sends kCutAfter, then nothing until Stop()
    //   GET /hold           waits until Stop() before answering; counted in HeldArrivals()
    //   GET /stream         kStreamSize bytes of StreamByte(i) with Content-Length
    //   GET /stream-chunked the same bytes, chunked (no length)
    //   GET /headers?count=N&size=M  200 with headers X-Extra-0 .. X-Extra-(N-1), each of M bytes 'v'
    //   * /echo             records the request; answers "<METHOD> <body>"
    void Start();
    // Releases held requests, then stops the server and joins its thread.
    void Stop();

    std::string Url(std::string_view path) const;
    std::vector<RecordedRequest> Recorded() const;
    int HeldArrivals() const;

    static char StreamByte(std::size_t index);
    static std::string StreamBody();

  private:
    void WaitForRelease();

    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasing_ = false;
    int heldArrivals_ = 0;
    std::vector<RecordedRequest> recorded_;
};

// A loopback URL on which nothing listens: the port stays bound, never listening, for the object's life.
class RefusingEndpoint {
  public:
    RefusingEndpoint();
    ~RefusingEndpoint();
    RefusingEndpoint(const RefusingEndpoint&) = delete;
    RefusingEndpoint& operator=(const RefusingEndpoint&) = delete;
    std::string Url() const;

  private:
    int socket_ = -1;
    int port_ = 0;
};

// A loopback listener whose accept queue is full (backlog 0, filled with connections of its own that
// are never accepted): a new connection gets no answer at all, as from a host that drops packets.
class UnansweredEndpoint {
  public:
    UnansweredEndpoint();
    ~UnansweredEndpoint();
    UnansweredEndpoint(const UnansweredEndpoint&) = delete;
    UnansweredEndpoint& operator=(const UnansweredEndpoint&) = delete;
    std::string Url() const;

  private:
    void Close();
    int socket_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

// A one-shot raw HTTP endpoint: accepts one connection, keeps the request head exactly as it came
// on the wire, answers 204 and closes. For what a parsing server would hide (header order, empty values).
class RawRequestCapture {
  public:
    RawRequestCapture();
    ~RawRequestCapture();
    RawRequestCapture(const RawRequestCapture&) = delete;
    RawRequestCapture& operator=(const RawRequestCapture&) = delete;
    std::string Url() const;
    // The request line and headers, up to the blank line; waits for the connection to be served.
    std::string RequestHead();

  private:
    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string head_;
};

// Fixture part: a started server and a client per test. The client goes before the server stops.
template <class Base = testing::Test>
class WithHttpServer : public Base {
  protected:
    void SetUp() override { server.Start(); }
    void TearDown() override {
        client.reset();
        server.Stop();
    }

    HttpTestServer server;
    std::unique_ptr<engine::HttpClient> client = std::make_unique<engine::HttpClient>();
};

}  // namespace testsupport
