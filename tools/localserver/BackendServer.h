#pragma once
// The local back end: the back-end functions (BackendFunctions.h) as POST <basePath><function>
// on 127.0.0.1, with the players in a SQLite file in its own data folder.
//
// Every answer is HTTP 200 with the JSON envelope {timestamp (UTC, "Z"), appVersion, dataVersion,
// maintenanceStartTime, status} and either data (status "200") or code, error, errorMessage.
// An unknown function is HTTP 404; a body over 1 MiB is HTTP 413 and a chunked one HTTP 411, both
// answered before the body is read; a body nested deeper than any request is status "400"
// unparsed, and appVersion is echoed only when it is a text. Functions other than the
// account login and the transfer need the header X-Authorization with a session token of an
// account login (else status "401", code 401); a userID in the body must be the session's user.
//
// A call with the header X-Request-Id that the store applied keeps its answer: the same id
// again gets that answer without being applied twice (the same id with another function, body or
// user is refused). Account-login answers hold a session token and are never kept.
//
// Scripted faults for tests, per function, consumed one per call in the order set:
//   Status500  answers status "500" without applying the call
//   Code       answers a given code (and error text) without applying the call
//   Cut        applies the call, then closes the connection without an answer
//   Slow       applies the call, then waits before answering (released by Stop)
//   NoData     applies the call, then answers its success with data null (a broken answer)
//   Patch      applies the call, then answers its success with the fault's patch merged into
//              data (JSON merge patch: an answer the client must not trust as it stands)
//   Truncated  answers the first half of a success envelope (data null), its Content-Length
//              that of the half, without applying the call (a cut JSON text)
//   Endless    answers 200 with Content-Length kEndlessAnnouncedBytes and sends blanks until the
//              client leaves or the server stops, without applying the call
//
// Admin routes, with the header X-Admin-Token (compared in constant time); absent when no admin
// token is set:
//   POST /admin/fault     {"function", "kind": "status500"|"code"|"cut"|"slow"|"nodata"|"patch"|
//                          "truncated"|"endless", "count", "code", "error", "delayMs", "patch"}
//   POST /admin/clear-faults
//   POST /admin/seed      see BackendFunctions::Seed; answers {"userId"[, "platformAccountToken"]}
//   POST /admin/settings  {"dataVersion", "maintenanceStartTime"}
//   GET  /admin/calls?function=F   {"count": calls that reached F, faults included}
//   GET  /admin/player?userId=U    the player's state (BackendFunctions::PlayerState)
// A call that fails on the server (a store error, or any other error of its handler) is rolled
// back and answered status "500" (code 500 InconsistentData, or 999 UnknownException) with the
// error logged. Each call is logged as one line on standard output: the function and the answer's status and
// code; never a token, an id or a body.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace localserver {

struct BackendServerOptions {
    // Holds backend.sqlite; created on first start.
    std::string dataDirectory;
    // The PEM private key that opens the login tokens.
    std::string privateKeyPath;
    // The token of the admin routes; empty: no admin routes. Never printed.
    std::string adminToken;
    // The path before every function name.
    std::string basePath = "/api/";
    // The dataVersion of every answer.
    std::string dataVersion = "latest";
    // Login tokens older or newer than this (against the server's clock) are refused.
    std::chrono::seconds tokenMaxAge{300};
    // 0: a free port, chosen at Start().
    int port = 0;
    // The built master-data database the rules read (ServerMasterData.h); the back end does not
    // start without it.
    std::string masterDataPath;
    // Its password. Never printed.
    std::string masterDataPassword;
    // The starter set every new player is granted (PlayerForm.h), checked against the master data
    // at start.
    std::string starterSetPath;
    // The seed of the lotteries' one generator; none: drawn at start. Logged either way.
    std::optional<std::uint64_t> lotterySeed;
};

enum class BackendFaultKind { Status500, Code, Cut, Slow, NoData, Patch, Truncated, Endless };

// The body length an Endless answer announces: 10 GiB.
inline constexpr std::uint64_t kEndlessAnnouncedBytes = 10ull << 30;

struct BackendFault {
    BackendFaultKind kind = BackendFaultKind::Status500;
    // Calls it applies to.
    int count = 1;
    // Code: the code and error text answered.
    int code = 0;
    std::string error;
    // Slow: the wait before the answer.
    std::chrono::milliseconds delay{0};
    // Patch: merged into the answer's data.
    nlohmann::json patch;
};

class BackendServer {
  public:
    explicit BackendServer(BackendServerOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Loads the key, the master data and the starter set, opens the store, binds 127.0.0.1 and
    // serves on a thread of its own. False (and why, in one line) when any of it fails.
    bool Start(std::string* error = nullptr);
    // Releases slow answers, stops serving and joins the thread. Safe to call twice.
    void Stop();

    int Port() const;
    // "http://127.0.0.1:PORT" + basePath.
    std::string BaseUrl() const;

    // Thread-safe.
    void AddFault(const std::string& function, BackendFault fault);
    void ClearFaults();
    int CallCount(const std::string& function) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace localserver
