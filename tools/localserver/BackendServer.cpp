/*
 * Serves the back-end functions over HTTP on the loopback interface and can break their answers on
 * purpose for tests. A POST is matched to an entry of the function table, counted, paired with the
 * next scripted fault of that function, applied inside one store transaction, wrapped in the JSON
 * envelope and sent. Function calls and the admin routes that touch players take turns on one
 * mutex, while a second one guards the faults, counters and settings. Start loads every input
 * before it opens the store and begins to serve last; Stop wakes delayed answers before it waits
 * for the server and closes the store.
 */
#include "BackendServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/crypto.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "BackendFunctions.h"
#include "BackendStore.h"
#include "BoundedHttpServer.h"
#include "ContentServer.h"
#include "DeckPower.h"
#include "LoginTokenDecoder.h"
#include "RoomServiceSession.h"
#include "ServerMasterData.h"
#include "engine/json/JsonUtil.h"

namespace localserver {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxBodyBytes = 1 << 20;
// Sent as the code inside the envelope; the HTTP status of such an answer is still 200.
constexpr int kSessionTimeOut = 401;
// Room for a UUID in its usual text form, which is 36 characters with its hyphens.
constexpr std::size_t kMaxRequestIdLength = 64;
// Deeper than any request of the functions nests; a deeper body is refused unparsed.
constexpr std::size_t kMaxRequestDepth = 16;
// The blanks an Endless answer sends per write.
constexpr std::size_t kEndlessChunkBytes = 64u << 10;
// The farthest the admin may move the server clock: a hundred years either way.
constexpr std::int64_t kMaxClockOffsetSeconds = 100ll * 366 * 24 * 60 * 60;

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Only ASCII letters, digits and hyphens pass. An empty id is invalid here, but Apply asks only
// about ids that are not empty, so a call without the header is not refused for it.
bool RequestIdIsValid(const std::string& id) {
    if (id.empty() || id.size() > kMaxRequestIdLength) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'))
            return false;
    return true;
}

// The body as JSON; discarded when it is not JSON or nests deeper than any request.
json ParseBody(const std::string& text) {
    // The depth is measured on the raw text, before a tree is built from it. A discarded value is
    // not an object, so a too deep body and a malformed one fail the same is_object checks in the
    // callers.
    if (engine::json::NestsDeeperThan(text, kMaxRequestDepth)) return json(json::value_t::discarded);
    return json::parse(text, nullptr, false);
}

bool SameSecret(const std::string& given, const std::string& expected) {
    // CRYPTO_memcmp reads the same number of bytes from both buffers, so the sizes must be equal
    // before it runs. Its running time does not depend on where the bytes differ.
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

// Closes, without an answer, the connection a request came in on: the socket of this process
// whose local port is the server's and whose peer port is the request's. The server then fails
// to write its answer and drops the connection; the client sees a connection that brought
// nothing.
bool CutConnection(const httplib::Request& req, int port) {
    std::error_code ec;
    // This listing of the process's open descriptors exists on Linux only. With the error code
    // given, a folder that cannot be opened yields an empty loop, and the function returns false.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        // Both calls must succeed: the first fails on files and pipes, and the second on the
        // listening socket, which has the server's local port too but no peer.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        // Ports arrive in network byte order, hence ntohs. The local and the peer port together
        // pick out one connection, since many clients share the server's port; only IPv4 sockets
        // are considered.
        if (local.sin_family != AF_INET || ntohs(local.sin_port) != port ||
            ntohs(peer.sin_port) != req.remote_port)
            continue;
        ::shutdown(fd, SHUT_RDWR);
        // The socket was shut down, not closed: the HTTP library still owns the descriptor, and
        // closing it here would free its number for reuse while the library goes on using it.
        return true;
    }
    return false;
}

// The names the admin route accepts. The size is written out, so a new kind needs a larger number
// too: with a number greater than the entries given, the rest would be filled with empty names
// that stand for Status500.
constexpr std::array<std::pair<std::string_view, BackendFaultKind>, 8> kFaultKinds = {{
    {"status500", BackendFaultKind::Status500},
    {"code", BackendFaultKind::Code},
    {"cut", BackendFaultKind::Cut},
    {"slow", BackendFaultKind::Slow},
    {"nodata", BackendFaultKind::NoData},
    {"patch", BackendFaultKind::Patch},
    {"truncated", BackendFaultKind::Truncated},
    {"endless", BackendFaultKind::Endless},
}};

std::optional<BackendFaultKind> FaultKindNamed(const std::string& name) {
    for (const auto& [kindName, kind] : kFaultKinds)
        if (kindName == name) return kind;
    return std::nullopt;
}

// Builds the list for the admin's error message from the same table the lookup uses, as in
// "status500, code, cut", so the two cannot drift apart.
std::string FaultKindNames() {
    std::string names;
    for (const auto& [kindName, kind] : kFaultKinds)
        names += (names.empty() ? "" : ", ") + std::string(kindName);
    return names;
}

}  // namespace

// Lock order: storeMutex comes first, then mutex or logMutex. Apply builds the envelope, which
// takes mutex, while it holds storeMutex, so code that holds mutex must not reach for storeMutex
// or the two could deadlock.
struct BackendServer::Impl {
    BackendServerOptions options;
    BackendStore store;
    ServerMasterData masterData;
    DeckPower deckPower;
    PlayerForm starterSet;
    // Empty until Start has the key, the master data and the starter set to build it from; the
    // routes that dereference it are registered after that. It is declared after deckPower, to
    // which it is given a pointer, so it is destroyed first.
    std::optional<BackendFunctions> functions;
    BoundedHttpServer server{ContentServer::kMaxHeaderCount, ContentServer::kMaxHeadBytes, kMaxBodyBytes};
    int port = -1;

    // Guards the store and the functions: calls are applied one at a time.
    std::mutex storeMutex;

    // Guards stopping, the faults, the call counters, dataVersion and maintenanceStartTime, and
    // serves the condition variable. It is mutable because const readers such as CallCount lock
    // it. It is not recursive, so Envelope, TakeFault and the like must be called without it held.
    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    std::map<std::string, std::deque<BackendFault>> faults;
    std::map<std::string, int> calls;
    std::string dataVersion;
    std::int64_t maintenanceStartTime = 0;
    // The server clock: the machine's, moved by this many seconds (POST /admin/clock).
    std::atomic<std::int64_t> clockOffset{0};

    std::mutex logMutex;

    // Every rule that reads the time reads this.
    std::int64_t Now() const { return UnixNow() + clockOffset.load(); }

    void Log(const std::string& line) {
        std::lock_guard lock(logMutex);
        std::cout << "[backend] " << line << std::endl;
    }

    // Takes mutex because the settings route can change dataVersion and maintenanceStartTime
    // between two answers.
    json Envelope(const json& body, const std::string& status) {
        std::lock_guard lock(mutex);
        // Only a text is echoed: anything else could be of any size and depth.
        const json* appVersion = engine::json::FindValue(body, "appVersion");
        return {{"timestamp", UtcIso(Now())},
                {"appVersion", appVersion && appVersion->is_string() ? *appVersion : json(nullptr)},
                {"dataVersion", dataVersion},
                {"maintenanceStartTime", maintenanceStartTime},
                {"status", status}};
    }

    std::string AnswerText(const json& body, const FunctionAnswer& answer) {
        json envelope = Envelope(body, answer.status);
        // Data that is already JSON text is spliced in without being parsed again: the closing
        // brace comes off, and the data member and a new brace follow. An envelope ending in
        // "status":"200"} becomes "status":"200","data":[1]} for the text [1]. The leading comma
        // is right because the envelope always has members. When both are set, dataText wins over
        // data.
        if (answer.status == "200" && !answer.dataText.empty()) {
            std::string text = envelope.dump();
            text.pop_back();
            return text + ",\"data\":" + answer.dataText + "}";
        }
        if (answer.status == "200") {
            envelope["data"] = answer.data;
        } else {
            // A failure carries no data member, and its text goes out under both error and
            // errorMessage.
            envelope["code"] = answer.code;
            envelope["error"] = answer.error;
            envelope["errorMessage"] = answer.error;
            envelope["errorCode"] = 0;
        }
        return envelope.dump();
    }

    void AddFault(const std::string& function, BackendFault fault) {
        std::lock_guard lock(mutex);
        faults[function].push_back(std::move(fault));
    }

    // Drops only faults still queued. A call that has already taken its copy, such as one waiting
    // out a Slow fault, keeps it, and the call counters stay as they are.
    void ClearFaults() {
        std::lock_guard lock(mutex);
        faults.clear();
    }

    int CallCount(const std::string& function) const {
        std::lock_guard lock(mutex);
        const auto it = calls.find(function);
        return it == calls.end() ? 0 : it->second;
    }

    // The next scripted fault of the function, consumed; none when there is none.
    std::optional<BackendFault> TakeFault(const std::string& function) {
        std::lock_guard lock(mutex);
        auto it = faults.find(function);
        if (it == faults.end() || it->second.empty()) return std::nullopt;
        // The copy is made before the count goes down, since the entry may be removed on the next
        // line. A fault with count 2 serves two calls: the first leaves 1, the second reaches 0
        // and removes it, so the third call meets the next fault in the queue. A count of 0 set
        // through AddFault still serves one call.
        BackendFault fault = it->second.front();
        if (--it->second.front().count <= 0) it->second.pop_front();
        return fault;
    }

    void WaitOrStop(std::chrono::milliseconds delay) {
        std::unique_lock lock(mutex);
        // The predicate covers a stop that came before the wait began, which returns at once, and
        // wakeups without cause, after which the wait goes on for the rest of the delay.
        released.wait_for(lock, delay, [this] { return stopping; });
    }

    bool Stopping() const {
        std::lock_guard lock(mutex);
        return stopping;
    }

    // Announces kEndlessAnnouncedBytes and sends blanks until a write fails (the client left) or
    // the server stops.
    void SendEndlessly(httplib::Response& res) {
        // The library asks this provider for more until the announced length is sent or it returns
        // false, which ends the connection. At 64 KiB a write, the full 10 GiB would take 163840
        // writes; stopping is checked before each of them, so Stop does not have to wait for the
        // whole body.
        res.set_content_provider(kEndlessAnnouncedBytes, "application/json",
                                 [this](std::size_t, std::size_t left, httplib::DataSink& sink) {
                                     static const std::string blanks(kEndlessChunkBytes, ' ');
                                     return !Stopping() &&
                                            sink.write(blanks.data(), std::min(left, blanks.size()));
                                 });
    }

    // Sends text as it stands; answer serves only the log line. The faults that concern delivery
    // are played here, after the call has been applied or skipped, and each is logged before it
    // takes effect.
    void Send(const httplib::Request& req, httplib::Response& res, const std::string& function,
              const std::string& text, const FunctionAnswer& answer, const std::optional<BackendFault>& fault,
              const char* note = "") {
        std::string line = function + " -> " + answer.status;
        if (answer.status != "200") line += " code " + std::to_string(answer.code);
        if (fault && fault->kind == BackendFaultKind::Cut) {
            Log(line + note + ", connection cut (scripted)");
            CutConnection(req, port);
            return;
        }
        if (fault && fault->kind == BackendFaultKind::Truncated) {
            // Rounds down: a text of 201 bytes is cut to its first 100. The length header is set
            // from the shortened text, so the client sees a complete HTTP answer whose JSON breaks
            // off.
            const std::size_t half = text.size() / 2;
            Log(line + note + ", answered " + std::to_string(half) + " of its " +
                std::to_string(text.size()) + " bytes (scripted)");
            res.set_content(text.substr(0, half), "application/json");
            return;
        }
        if (fault && fault->kind == BackendFaultKind::Endless) {
            Log(line + note + ", " + std::to_string(kEndlessAnnouncedBytes) +
                " bytes announced, blanks sent until the client leaves (scripted)");
            SendEndlessly(res);
            return;
        }
        if (fault && fault->kind == BackendFaultKind::Slow) {
            Log(line + note + ", answered after " + std::to_string(fault->delay.count()) + " ms (scripted)");
            // Runs on the thread that serves this request, with storeMutex already released, so
            // calls of other clients can be applied meanwhile.
            WaitOrStop(fault->delay);
        } else {
            Log(line + note);
        }
        res.set_content(text, "application/json");
    }

    void ServeFunction(const httplib::Request& req, httplib::Response& res) {
        const std::string function = req.matches.size() > 1 ? std::string(req.matches[1]) : "";
        const BackendFunctions::Entry* entry = BackendFunctions::Find(function);
        // Unknown names leave before the counter and the fault queue are touched, so they are not
        // counted and use up no fault.
        if (!entry) {
            res.status = 404;
            res.set_content("no such function", "text/plain");
            return;
        }
        {
            std::lock_guard lock(mutex);
            ++calls[function];
        }
        const json body = ParseBody(req.body);
        // Taken before the body is checked, so even a call that is then refused as invalid uses up
        // one turn of the fault.
        const std::optional<BackendFault> fault = TakeFault(function);
        auto answerUnapplied = [&](FunctionAnswer answer, const char* note = "") {
            Send(req, res, function, AnswerText(body, answer), answer, fault, note);
        };
        // Status500, Code, Truncated and Endless are answered ahead of the body check and never
        // reach Apply, so they act on malformed bodies too. Nothing is stored under the request id
        // either: a client that repeats the call with the same id once the fault is used up has it
        // applied as a first call.
        if (fault && fault->kind == BackendFaultKind::Status500)
            return answerUnapplied(FunctionAnswer::Failure("500", kInconsistentData, "InconsistentData"),
                                   " (scripted)");
        if (fault && fault->kind == BackendFaultKind::Code)
            return answerUnapplied(FunctionAnswer::Failure("400", fault->code, fault->error), " (scripted)");
        if (fault && (fault->kind == BackendFaultKind::Truncated || fault->kind == BackendFaultKind::Endless))
            return answerUnapplied(FunctionAnswer::Success(nullptr));
        if (!body.is_object())
            return answerUnapplied(FunctionAnswer::Failure(
                "400", kInvalidRequest,
                "the body is not a JSON object of at most " + std::to_string(kMaxRequestDepth) + " levels"));

        FunctionAnswer answer;
        std::string text;
        const char* note = "";
        // The store is held while the call is applied, not while its answer is sent.
        if (!Apply(*entry, function, req, body, answer, text, note)) text = AnswerText(body, answer);
        // Only a success is altered; a failure is sent unchanged. This and the patch below change
        // just the text sent now, while the answer kept for the request id stays whole, so a
        // repeat of the id gets the real data.
        if (fault && fault->kind == BackendFaultKind::NoData && answer.status == "200") {
            json broken = json::parse(text, nullptr, false);
            broken["data"] = nullptr;
            text = broken.dump();
            note = " (scripted: answered without its data)";
        }
        if (fault && fault->kind == BackendFaultKind::Patch && answer.status == "200") {
            json patched = json::parse(text, nullptr, false);
            // By the merge rules a null member removes its counterpart: the patch {"a":null,"b":2}
            // deletes a and sets b. A patch that is not an object replaces data altogether, so a
            // fault built in code with its patch left unset turns data into null.
            patched["data"].merge_patch(fault->patch);
            text = patched.dump();
            note = " (scripted: answered with its data patched)";
        }
        Send(req, res, function, text, answer, fault, note);
    }

    // Checks the session and the request id and applies the call; false when it was refused
    // before reaching the store (answer set, text left to the caller).
    bool Apply(const BackendFunctions::Entry& entry, const std::string& function, const httplib::Request& req,
               const json& body, FunctionAnswer& answer, std::string& text, const char*& note) {
        std::lock_guard storeLock(storeMutex);
        std::string userId;
        // Functions without a session leave userId empty, and the empty value is also what a kept
        // answer is stored and compared with.
        if (entry.needsSession) {
            const std::string token = req.get_header_value("X-Authorization");
            std::optional<std::string> sessionUser;
            // Sessions are looked up by the hash of the token, not by the token. A missing header,
            // an unknown token and a store error all leave sessionUser empty and get the same
            // time-out answer.
            try {
                if (!token.empty()) sessionUser = store.AccountOfSession(BackendFunctions::Hash(token));
            } catch (const StoreError&) {
            }
            if (!sessionUser) {
                answer = FunctionAnswer::Failure("401", kSessionTimeOut, "SessionTimeOut");
                return false;
            }
            userId = *sessionUser;
        }
        // Comes after the session check, so a caller without a session learns nothing about its
        // body.
        if (std::optional<FunctionAnswer> refusal = BackendFunctions::Refusal(entry, body)) {
            answer = std::move(*refusal);
            return false;
        }
        // A userID of another JSON type compares unequal to the text and is refused as well. The
        // at() call throws on a missing key and stands outside the try below, so this line counts
        // on Refusal to have turned such bodies away.
        if (entry.needsSession && body.at("userID") != userId) {
            answer = FunctionAnswer::Failure("400", kInvalidRequest,
                                             function + ": userID is not the session's user");
            return false;
        }

        const std::string requestId = req.get_header_value("X-Request-Id");
        const bool keep = entry.replayable && !requestId.empty();
        // A malformed id is refused even for functions whose answers are not kept.
        if (!requestId.empty() && !RequestIdIsValid(requestId)) {
            answer = FunctionAnswer::Failure("400", kInvalidRequest, "X-Request-Id is not a request id");
            return false;
        }
        // Hashes the raw bytes, so a repeat must send the body exactly as before: the same JSON
        // with one more space counts as another call.
        const std::string bodyHash = BackendFunctions::Hash(req.body);
        const std::int64_t now = Now();
        try {
            // The lookup, the call and the keeping of its answer share one transaction, so a call
            // cannot take effect without its answer being kept. If StoreAnswer throws, text is
            // already filled, but the false returned below makes the caller build it anew from the
            // failure.
            store.Transaction([&] {
                if (keep) {
                    if (std::optional<StoredAnswer> stored = store.Answer(requestId)) {
                        if (stored->function != function || stored->bodyHash != bodyHash ||
                            stored->userId != userId) {
                            answer = FunctionAnswer::Failure("400", kInvalidRequest,
                                                             "request id used by another call");
                            text = AnswerText(body, answer);
                            return;
                        }
                        const json first = json::parse(stored->answer, nullptr, false);
                        // Read back only for the status and code that the log and the NoData and
                        // Patch checks need; a kept success gives "200" and code 0. What is sent
                        // is the stored text, with the timestamp and dataVersion of the first
                        // answer.
                        answer =
                            FunctionAnswer::Failure(first.value("status", ""), first.value("code", 0), "");
                        text = stored->answer;
                        note = " (the first answer of a repeated request id)";
                        return;
                    }
                }
                answer = ((*functions).*(entry.run))(FunctionCall{body, userId, now});
                text = AnswerText(body, answer);
                // Failures that the function returns rather than throws are kept too, so a repeat
                // of the id gets the same refusal even if the call would succeed by now.
                if (keep) store.StoreAnswer(requestId, StoredAnswer{function, bodyHash, userId, text}, now);
            });
        } catch (const StoreError& error) {
            // The details go to the log; the client gets only the general error text.
            Log(function + ": " + error.what());
            answer = FunctionAnswer::Failure("500", kInconsistentData, "InconsistentData");
            return false;
        } catch (const std::exception& error) {
            // Rolled back: the call applied nothing.
            Log(function + ": failed on the server: " + error.what());
            answer = FunctionAnswer::Failure("500", kUnknownException, "UnknownException");
            return false;
        }
        return true;
    }

    bool Admit(const httplib::Request& req, httplib::Response& res) {
        // A request without the header yields an empty text. It cannot match, because these routes
        // are registered only when adminToken is not empty.
        if (SameSecret(req.get_header_value("X-Admin-Token"), options.adminToken)) return true;
        res.status = 401;
        res.set_content("{\"error\":\"admin token required\"}", "application/json");
        return false;
    }

    static void AdminError(httplib::Response& res, const std::string& why) {
        res.status = 400;
        res.set_content(json{{"error", why}}.dump(), "application/json");
    }

    void RegisterAdminRoutes() {
        server.Post("/admin/fault", [this](const httplib::Request& req, httplib::Response& res) {
            if (!Admit(req, res)) return;
            const json request = ParseBody(req.body);
            // The function name is not compared with the function table. A fault for an unknown
            // name is accepted and stays queued, since ServeFunction answers such calls before it
            // takes a fault.
            if (!request.is_object() || !request.contains("function") || !request["function"].is_string() ||
                !request.contains("kind") || !request["kind"].is_string())
                return AdminError(res, "a fault needs a function and a kind");
            const std::optional<BackendFaultKind> kind = FaultKindNamed(request["kind"].get<std::string>());
            if (!kind) return AdminError(res, "kinds: " + FaultKindNames());
            BackendFault fault;
            fault.kind = *kind;
            // Missing members take the defaults given here, so {"function":"F","kind":"cut"} cuts
            // one call. A member of the wrong kind makes value() throw, and no fault is added.
            try {
                fault.count = request.value("count", 1);
                fault.code = request.value("code", 0);
                fault.error = request.value("error", "");
                fault.delay = std::chrono::milliseconds(request.value("delayMs", 0));
                fault.patch = request.value("patch", json::object());
            } catch (const json::exception&) {
                return AdminError(res, "count, code and delayMs are numbers, error a text");
            }
            if (fault.count < 1) return AdminError(res, "count must be at least 1");
            AddFault(request["function"].get<std::string>(), std::move(fault));
            res.set_content("{}", "application/json");
        });
        server.Post("/admin/clear-faults", [this](const httplib::Request& req, httplib::Response& res) {
            if (!Admit(req, res)) return;
            ClearFaults();
            res.set_content("{}", "application/json");
        });
        server.Post("/admin/seed", [this](const httplib::Request& req, httplib::Response& res) {
            if (!Admit(req, res)) return;
            const json request = ParseBody(req.body);
            std::lock_guard storeLock(storeMutex);
            try {
                json answer;
                // The answer is written only after the transaction has returned, so the admin
                // never gets a user id from a seed that was rolled back.
                store.Transaction([&] { answer = functions->Seed(request, Now()); });
                res.set_content(answer.dump(), "application/json");
            } catch (const std::invalid_argument& error) {
                AdminError(res, error.what());
            } catch (const json::exception&) {
                AdminError(res, "a seed member has the wrong kind");
            } catch (const StoreError& error) {
                AdminError(res, error.what());
            } catch (const std::exception& error) {
                Log(std::string("admin seed: ") + error.what());
                res.status = 500;
                res.set_content(json{{"error", error.what()}}.dump(), "application/json");
            }
        });
        server.Post("/admin/settings", [this](const httplib::Request& req, httplib::Response& res) {
            if (!Admit(req, res)) return;
            const json request = ParseBody(req.body);
            if (!request.is_object()) return AdminError(res, "settings are a JSON object");
            std::lock_guard lock(mutex);
            // Each member is optional and judged by itself: one that is absent or of the wrong
            // kind is passed over, and the other still takes effect.
            if (const auto it = request.find("dataVersion"); it != request.end() && it->is_string())
                dataVersion = it->get<std::string>();
            if (const auto it = request.find("maintenanceStartTime");
                it != request.end() && it->is_number_integer())
                maintenanceStartTime = it->get<std::int64_t>();
            res.set_content("{}", "application/json");
        });
        server.Post("/admin/clock", [this](const httplib::Request& req, httplib::Response& res) {
            if (!Admit(req, res)) return;
            const json request = ParseBody(req.body);
            const json* offset =
                request.is_object() ? engine::json::FindValue(request, "offsetSeconds") : nullptr;
            // The parser stores whole numbers without a minus sign as unsigned, and these must be
            // compared as unsigned. 18446744073709551615 read as a signed 64-bit number would come
            // out as -1 and pass for a clock moved back one second. The limit itself, 3162240000,
            // is allowed in both directions.
            const bool inRange =
                offset && offset->is_number_integer() &&
                (offset->is_number_unsigned()
                     ? offset->get<std::uint64_t>() <= static_cast<std::uint64_t>(kMaxClockOffsetSeconds)
                     : offset->get<std::int64_t>() >= -kMaxClockOffsetSeconds &&
                           offset->get<std::int64_t>() <= kMaxClockOffsetSeconds);
            if (!inRange)
                return AdminError(res, "offsetSeconds is a whole number of seconds within " +
                                           std::to_string(kMaxClockOffsetSeconds) + " of now");
            // Replaces the earlier offset and does not add to it: sending 3600 twice leaves the
            // clock one hour ahead, and 0 returns it to the machine's time.
            clockOffset = offset->get<std::int64_t>();
            Log("clock moved by " + std::to_string(clockOffset.load()) + " s (admin)");
            res.set_content(json{{"offsetSeconds", clockOffset.load()}, {"now", UtcIso(Now())}}.dump(),
                            "application/json");
        });
        server.Get("/admin/calls", [this](const httplib::Request& req, httplib::Response& res) {
            if (!Admit(req, res)) return;
            res.set_content(json{{"count", CallCount(req.get_param_value("function"))}}.dump(),
                            "application/json");
        });
        server.Get("/admin/player", [this](const httplib::Request& req, httplib::Response& res) {
            if (!Admit(req, res)) return;
            std::lock_guard storeLock(storeMutex);
            try {
                res.set_content(functions->PlayerState(req.get_param_value("userId"), Now()).dump(),
                                "application/json");
            } catch (const std::exception& error) {
                Log(std::string("admin player: ") + error.what());
                res.status = 500;
                res.set_content(json{{"error", error.what()}}.dump(), "application/json");
            }
        });
    }
};

// Only keeps the options; no file or port is touched before Start. dataVersion is copied out
// because the settings route changes the copy under mutex, while the options stay as given.
BackendServer::BackendServer(BackendServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->dataVersion = impl_->options.dataVersion;
}

BackendServer::~BackendServer() {
    Stop();
}

// The key, the master data and the starter set are loaded before the store is opened, so a wrong
// path among them fails without creating a database.
bool BackendServer::Start(std::string* error) {
    Impl& impl = *impl_;
    if (impl.options.dataDirectory.empty()) {
        if (error) *error = "the back end needs a data folder";
        return false;
    }
    std::optional<LoginTokenDecoder> decoder =
        LoginTokenDecoder::FromPemFile(impl.options.privateKeyPath, error);
    if (!decoder) return false;
    if (impl.options.masterDataPath.empty()) {
        if (error)
            *error = "the back end needs --master-data FILE, the built master-data database its rules read";
        return false;
    }
    if (!impl.masterData.Open(impl.options.masterDataPath, impl.options.masterDataPassword, error))
        return false;
    impl.deckPower.Open(impl.options.masterDataPath, impl.options.masterDataPassword);
    const StaminaSettings& stamina = impl.masterData.Stamina();
    char line[96];
    std::snprintf(line, sizeof line, "master data: %d stamina every %g minutes", stamina.rechargeValue,
                  stamina.rechargeIntervalMinutes);
    impl.Log(line);
    std::optional<PlayerForm> starter = LoadStarterSet(impl.options.starterSetPath, impl.masterData, error);
    if (!starter) return false;
    impl.starterSet = std::move(*starter);
    // A drawn seed is a single random_device value, while the option takes the full 64 bits. It is
    // logged so that a run can be repeated by passing the number back as --backend-seed.
    const std::uint64_t seed = impl.options.lotterySeed.value_or(std::random_device{}());
    impl.Log("lotteries seeded with " + std::to_string(seed) +
             (impl.options.lotterySeed ? " (--backend-seed)" : " (drawn at start)"));
    if (!impl.store.Open(impl.options.dataDirectory, error)) return false;
    impl.functions.emplace(impl.store, std::move(*decoder), impl.options.tokenMaxAge, impl.masterData,
                           impl.starterSet, seed);
    impl.functions->SetDeckPower(&impl.deckPower);

    // The route is a regular expression and basePath goes into it unescaped: with "/api/", a POST
    // to /api/Login captures "Login". A capturing group inside basePath would shift matches[1],
    // from which ServeFunction reads the name.
    impl.server.Post(
        impl.options.basePath + "([A-Za-z0-9]+)",
        [&impl](const httplib::Request& req, httplib::Response& res) { impl.ServeFunction(req, res); });
    // Gets the same storeMutex as the function calls, because it works on the same store.
    RegisterRoomServiceSessionRoute(impl.server, impl.store, impl.storeMutex,
                                    [&impl](const std::string& line) { impl.Log(line); });
    if (!impl.options.adminToken.empty()) impl.RegisterAdminRoutes();

    // Comes last, so that the first request finds every route registered and the functions built.
    impl.port = impl.server.ServeOnLoopback(impl.options.port);
    if (impl.port <= 0) {
        impl.port = -1;
        if (error) *error = "cannot bind 127.0.0.1:" + std::to_string(impl.options.port);
        return false;
    }
    return true;
}

// The order matters. The flag is set under mutex so that a waiting answer cannot miss it, and the
// wakeup comes before StopServing, which would otherwise have to sit out the delays of slow
// answers. The store is closed last because running handlers still use it. The flag is not reset
// afterwards.
void BackendServer::Stop() {
    Impl& impl = *impl_;
    {
        std::lock_guard lock(impl.mutex);
        impl.stopping = true;
    }
    impl.released.notify_all();
    impl.server.StopServing();
    impl.store.Close();
}

// Gives -1 until Start has succeeded; after that, the port really bound, also when the options
// asked for 0.
int BackendServer::Port() const {
    return impl_->port;
}

std::string BackendServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + impl_->options.basePath;
}

void BackendServer::AddFault(const std::string& function, BackendFault fault) {
    impl_->AddFault(function, std::move(fault));
}

void BackendServer::ClearFaults() {
    impl_->ClearFaults();
}

// The same counter that GET /admin/calls reads: 0 for a name not called so far, with refused and
// faulted calls included.
int BackendServer::CallCount(const std::string& function) const {
    return impl_->CallCount(function);
}

}  // namespace localserver
