#pragma once
// A back end on 127.0.0.1 for endpoint tests: "AccountLogin" answers a login of the given user,
// every other function the answer set last (Answer). It records the functions called and the
// bodies sent, in order. Start it before the test's client calls it; it stops when destroyed.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LoopbackServer.h"

namespace backendtest {

class LoopbackBackend {
  public:
    explicit LoopbackBackend(std::string userId) : userId_(std::move(userId)) {
        server_.server().Post(R"(/api/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            functions_.push_back(req.matches[1]);
            bodies_.push_back(nlohmann::json::parse(req.body));
            res.set_content(req.matches[1] == "AccountLogin" ? LoginAnswer() : answer_, "application/json");
        });
        server_.Start();
    }

    // The base URL of the functions.
    std::string Url() const { return server_.Url("/api/"); }
    void Answer(std::string answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    std::vector<std::string> Functions() {
        std::lock_guard lock(mutex_);
        return functions_;
    }
    std::vector<nlohmann::json> Bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    int Calls(const std::string& function) {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(functions_.begin(), functions_.end(), function));
    }

  private:
    std::string LoginAnswer() const {
        return R"({"status":"200","data":{"userId":")" + userId_ +
               R"(","sessionToken":"s","newlyCreated":false}})";
    }

    const std::string userId_;
    std::mutex mutex_;
    std::vector<std::string> functions_;
    std::vector<nlohmann::json> bodies_;
    std::string answer_ = R"({"status":"200"})";
    testsupport::LoopbackServer server_;
};

}  // namespace backendtest
