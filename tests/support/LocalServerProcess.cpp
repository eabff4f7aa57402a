/*
 * Runs the local server binary as a child process and drives it over HTTP. The constructor spawns
 * it with fresh random tokens, then reads its standard output until the back end's port is known;
 * only then does a thread take over the pipe and append to the log that Log and WaitForLog read
 * under the mutex. The test controls all go through Admin, which sends the admin token and fails
 * the test on any answer but 200. Stop ends the child first and the thread after it.
 */
#include "LocalServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

extern char** environ;

namespace testsupport {

namespace {

constexpr const char* kListening = "backend listening on 127.0.0.1:";
// The first line: the content buckets serve.
constexpr const char* kContentListening = "listening on 127.0.0.1:";

// Sixteen possible digits in 32 places make 128 bits, new for each call.
std::string RandomToken() {
    std::random_device device;
    std::string token;
    for (int i = 0; i < 32; ++i)
        token += "0123456789abcdef"[device() % 16];
    return token;
}

}  // namespace

LocalServerProcess::LocalServerProcess(std::string binary, std::string dataDirectory,
                                       std::vector<std::string> extraArguments)
    : dataDirectory_(dataDirectory.empty() ? folder_ / "backend" : std::move(dataDirectory)),
      adminToken_(RandomToken()) {
    const std::string content = folder_ / "content";
    std::filesystem::create_directories(content);
    std::vector<std::string> arguments = {binary,
                                          "--content",
                                          content,
                                          "--backend-data",
                                          dataDirectory_,
                                          "--master-data",
                                          KORVO_SAMPLE_MASTER_DATA};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    // These pointers borrow from the argument strings, so the vector must not change between here
    // and the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The tokens go through the environment, as the server takes them.
    std::vector<std::string> tokens = {"KORVO_SERVER_TOKEN=" + RandomToken(),
                                       "KORVO_BACKEND_ADMIN_TOKEN=" + adminToken_};
    // Inherited variables are borrowed from environ and the two tokens from the vector above; both
    // must last until the spawn.
    std::vector<char*> envp;
    for (char** entry = environ; *entry; ++entry)
        envp.push_back(*entry);
    for (std::string& token : tokens)
        envp.push_back(token.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) {
        ADD_FAILURE() << "pipe failed";
        return;
    }
    // Only standard output is redirected; the child's standard error stays that of the test.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // Without this close the pipe would keep a writer in this process, and neither the loop below
    // nor the reader thread would see its end when the server exits.
    close(out[1]);
    outFd_ = out[0];
    if (pid_ < 0) {
        ADD_FAILURE() << "cannot start " << binary;
        return;
    }

    // Read the start lines; the deadline only keeps a broken server from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string started;
    const auto ready = [&started] {
        const std::size_t at = started.find(kListening);
        return at != std::string::npos && started.find('\n', at) != std::string::npos;
    };
    while (!ready()) {
        pollfd readable{outFd_, POLLIN, 0};
        // A poll of at most 100 ms lets the deadline be checked even while the server prints
        // nothing.
        if (std::chrono::steady_clock::now() > deadline || poll(&readable, 1, 100) < 0) break;
        // A hang-up goes on to read as well, which returns the remaining bytes and then 0, ending
        // the loop when the server has exited.
        if (!(readable.revents & (POLLIN | POLLHUP))) continue;
        char buffer[512];
        const ssize_t n = read(outFd_, buffer, sizeof buffer);
        if (n <= 0) break;
        started.append(buffer, static_cast<std::size_t>(n));
    }
    // Every way out of the loop arrives here, so a timeout or an early exit is told by the missing
    // marker, and what was printed goes into the failure.
    const std::size_t at = started.find(kListening);
    if (at == std::string::npos) {
        ADD_FAILURE() << "korvo-server did not start its back end: " << started;
        return;
    }
    // stoi stops at the first character that is not a digit, so the text after the port does no
    // harm.
    backendPort_ = std::stoi(started.substr(at + std::string(kListening).size()));
    // The content marker is also the tail of the back end's, so it counts only at the very start
    // of the output; a search would match the back end's line too.
    if (started.rfind(kContentListening, 0) == 0)
        contentPort_ = std::stoi(started.substr(std::string(kContentListening).size()));
    // No lock is needed yet: the thread that shares the log starts on the next line.
    log_ = started;
    // Reading goes on for the server's whole life, not only for the log: once the pipe was full,
    // the server would block in its next write.
    reader_ = std::thread([this] {
        char buffer[4096];
        ssize_t n;
        while ((n = read(outFd_, buffer, sizeof buffer)) > 0) {
            std::lock_guard lock(logMutex_);
            log_.append(buffer, static_cast<std::size_t>(n));
            logGrew_.notify_all();
        }
    });
}

LocalServerProcess::~LocalServerProcess() {
    Stop();
}

// Returns the exit code, or -1 when the server did not exit normally, never started or was already
// stopped. A test can thus call it for the code and leave the destructor's call with nothing to
// do.
int LocalServerProcess::Stop() {
    if (pid_ < 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    const bool waited = waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    // The reader ends when the server's exit closes the write end, so the join follows waitpid.
    // The descriptor is closed after the join because the thread still reads from it until then.
    if (reader_.joinable()) reader_.join();
    if (outFd_ >= 0) close(outFd_);
    outFd_ = -1;
    return waited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string LocalServerProcess::BackendUrl() const {
    return "http://127.0.0.1:" + std::to_string(backendPort_) + "/api/";
}

std::string LocalServerProcess::ContentUrl() const {
    return "http://127.0.0.1:" + std::to_string(contentPort_);
}

std::string LocalServerProcess::Log() const {
    std::lock_guard lock(logMutex_);
    return log_;
}

std::string LocalServerProcess::WaitForLog(const std::string& fragment) const {
    std::unique_lock lock(logMutex_);
    // The ceiling only keeps a broken server from hanging the test.
    if (!logGrew_.wait_for(lock, std::chrono::minutes(1),
                           [&] { return log_.find(fragment) != std::string::npos; }))
        ADD_FAILURE() << "korvo-server's log did not show \"" << fragment << "\" within a minute";
    return log_;
}

nlohmann::json LocalServerProcess::Admin(const std::string& method, const std::string& path,
                                         const nlohmann::json& body) {
    // A new client for each call, so calls share no connection state.
    httplib::Client client("127.0.0.1", backendPort_);
    const httplib::Headers headers = {{"X-Admin-Token", adminToken_}};
    // The body is used only for methods other than GET; GET callers pass null.
    httplib::Result result = method == "GET"
                                 ? client.Get(path.c_str(), headers)
                                 : client.Post(path.c_str(), headers, body.dump(), "application/json");
    if (!result || result->status != 200) {
        ADD_FAILURE() << "admin " << path << " failed: " << (result ? result->body : "no answer");
        return nullptr;
    }
    // With exceptions off, unreadable text gives a discarded value instead of a throw. Neither
    // that nor the null of a failed request is an object, which is what Seed and Calls test before
    // they look for a field.
    return nlohmann::json::parse(result->body, nullptr, false);
}

void LocalServerProcess::AddFault(const nlohmann::json& fault) {
    Admin("POST", "/admin/fault", fault);
}

void LocalServerProcess::ClearFaults() {
    // An empty object makes the body "{}", where a null value would be sent as "null".
    Admin("POST", "/admin/clear-faults", nlohmann::json::object());
}

std::string LocalServerProcess::Seed(const nlohmann::json& seed) {
    const nlohmann::json answer = SeedAnswer(seed);
    // An empty id stands for a failed request or an answer without "userId".
    return answer.is_object() ? answer.value("userId", "") : "";
}

nlohmann::json LocalServerProcess::SeedAnswer(const nlohmann::json& seed) {
    return Admin("POST", "/admin/seed", seed);
}

void LocalServerProcess::Settings(const nlohmann::json& settings) {
    Admin("POST", "/admin/settings", settings);
}

void LocalServerProcess::Clock(std::int64_t offsetSeconds) {
    Admin("POST", "/admin/clock", {{"offsetSeconds", offsetSeconds}});
}

int LocalServerProcess::Calls(const std::string& function) {
    const nlohmann::json answer = Admin("GET", "/admin/calls?function=" + function, nullptr);
    // -1 tells a missing count from a function called 0 times.
    return answer.is_object() ? answer.value("count", -1) : -1;
}

nlohmann::json LocalServerProcess::Player(const std::string& userId) {
    return Admin("GET", "/admin/player?userId=" + userId, nullptr);
}

}  // namespace testsupport
