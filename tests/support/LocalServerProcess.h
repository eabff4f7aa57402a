#pragma once
// The real korvo-server executable with its back end (reading the sample master database unless
// the extra arguments name another --master-data), started on free ports for a test and
// stopped (SIGTERM) at the end. Its data folder lives in a temporary folder of its own unless
// one is given (so that a second process can reopen the same store). Its standard output (the
// server log) is collected; the admin routes are reached with the process's own admin token.
#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempDirectory.h"

namespace testsupport {

class LocalServerProcess {
  public:
    // binary: the korvo-server executable. dataDirectory: the back end's folder (empty: a fresh one).
    explicit LocalServerProcess(std::string binary, std::string dataDirectory = "",
                                std::vector<std::string> extraArguments = {});
    ~LocalServerProcess();
    LocalServerProcess(const LocalServerProcess&) = delete;
    LocalServerProcess& operator=(const LocalServerProcess&) = delete;

    // Sends SIGTERM and waits for the exit; returns the exit code (-1 when it did not exit normally).
    int Stop();

    int BackendPort() const { return backendPort_; }
    // "http://127.0.0.1:PORT/api/"
    std::string BackendUrl() const;
    // The content buckets' port, and "http://127.0.0.1:PORT" (the content-delivery base).
    int ContentPort() const { return contentPort_; }
    std::string ContentUrl() const;
    const std::string& DataDirectory() const { return dataDirectory_; }
    const std::string& AdminToken() const { return adminToken_; }
    // The standard output so far.
    std::string Log() const;
    // The standard output once it holds the fragment (the server may log a call after answering
    // it); after a minute without it, the output so far and a failure that names the fragment.
    std::string WaitForLog(const std::string& fragment) const;

    // Admin calls; each fails the test when the server refuses it.
    void AddFault(const nlohmann::json& fault);
    void ClearFaults();
    // The seeded user id.
    std::string Seed(const nlohmann::json& seed);
    // The whole answer of a seed: {"userId"} and, for a platform link, {"platformAccountToken"}.
    nlohmann::json SeedAnswer(const nlohmann::json& seed);
    void Settings(const nlohmann::json& settings);
    // Runs the server clock offsetSeconds from the machine's.
    void Clock(std::int64_t offsetSeconds);
    int Calls(const std::string& function);
    nlohmann::json Player(const std::string& userId);

  private:
    nlohmann::json Admin(const std::string& method, const std::string& path, const nlohmann::json& body);

    TempDirectory folder_;
    std::string dataDirectory_;
    std::string adminToken_;
    pid_t pid_ = -1;
    int outFd_ = -1;
    int backendPort_ = -1;
    int contentPort_ = -1;
    std::thread reader_;
    mutable std::mutex logMutex_;
    mutable std::condition_variable logGrew_;
    std::string log_;
};

}  // namespace testsupport
