/*
 * Answers whether a session token belongs to a given user. The handler first validates the body,
 * then looks the token's hash up in the store under the shared mutex, and finally compares the
 * account found with the user id claimed. Every way of failing the token check ends in the same
 * 401, so the caller cannot tell a missing header from another user's session.
 */
#include "RoomServiceSession.h"

#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "BackendFunctions.h"
#include "BackendStore.h"

namespace localserver {

namespace {

constexpr std::string_view kBearer = "Bearer ";
constexpr std::size_t kMaxUserIdBytes = 128;

void Answer(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

}  // namespace

void RegisterRoomServiceSessionRoute(httplib::Server& server, BackendStore& store, std::mutex& storeMutex,
                                     std::function<void(const std::string&)> log) {
    // The handler keeps references to the store and the mutex, so both must outlive the server's
    // use of this route; the log function is moved in and owned by it.
    server.Post("/roomservice/session", [&store, &storeMutex, log = std::move(log)](
                                            const httplib::Request& req, httplib::Response& res) {
        // With exceptions turned off, malformed JSON yields a discarded value, which is not an
        // object and so ends in the 400 below.
        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
        // The body is const, and indexing a const object by a missing key is not allowed, hence
        // the contains check first.
        const nlohmann::json* userId =
            body.is_object() && body.contains("userId") ? &body["userId"] : nullptr;
        if (!userId || !userId->is_string() || userId->get_ref<const std::string&>().empty() ||
            userId->get_ref<const std::string&>().size() > kMaxUserIdBytes) {
            log("roomservice session -> 400 (no user id)");
            Answer(res, 400, {{"error", "roomservice/session: userId must be a non-empty text"}});
            return;
        }
        const std::string& user = userId->get_ref<const std::string&>();
        const std::string authorization = req.get_header_value("Authorization");
        std::optional<std::string> sessionUser;
        // The prefix match is case-sensitive, and a header holding nothing after the prefix is
        // treated like a missing one.
        if (authorization.starts_with(kBearer) && authorization.size() > kBearer.size()) {
            const std::string token = authorization.substr(kBearer.size());
            // The lock covers the store lookup only and is released before logging and answering.
            std::lock_guard lock(storeMutex);
            try {
                // A StoreError leaves sessionUser empty, so a failed lookup is answered with 401
                // like an unknown token.
                sessionUser = store.AccountOfSession(BackendFunctions::Hash(token));
            } catch (const StoreError&) {
            }
        }
        if (!sessionUser || *sessionUser != user) {
            log("roomservice session of user " + user + " -> 401");
            Answer(res, 401, {{"error", "roomservice/session: the session is not this user's"}});
            return;
        }
        log("roomservice session of user " + user + " -> 200");
        Answer(res, 200, {{"userId", user}});
    });
}

}  // namespace localserver
