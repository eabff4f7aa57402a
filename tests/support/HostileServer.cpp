/*
 * Serves scripted answers over loopback: one handler takes the GETs and POSTs of all paths, counts
 * each request and looks up the answer under the mutex. The bodies that need more than a plain
 * reply are sent by content providers, which httplib calls after Serve has returned. They
 * therefore own what they send through shared pointers and run without the mutex. The stopping
 * flag ends the ones that would otherwise send on.
 */
#include "HostileServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <memory>

namespace testsupport {

namespace {

using Kind = HostileAnswer::Kind;

constexpr std::size_t kFillerBlock = 64 * 1024;

// Makes the close of the request's connection a reset: a zero linger on the socket of this
// process whose peer port is the request's (the server closes it once the answer fails).
void ResetConnection(const httplib::Request& req) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        int fd = -1;
        // Names that are not numbers are skipped.
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        // getpeername fails for files, pipes and listening sockets, which leaves the connected
        // ones. The client's port, turned from network to host byte order, picks the request's
        // connection among them.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET ||
            ntohs(peer.sin_port) != req.remote_port)
            continue;
        // With linger on and a time of zero, close drops unsent data and sends a reset rather than
        // the normal end of the connection.
        const linger hard{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        return;
    }
}

}  // namespace

HostileServer::HostileServer() {
    const auto serve = [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); };
    server_.server().Get(".*", serve);
    server_.server().Post(".*", serve);
    server_.Start();
}

HostileServer::~HostileServer() {
    // Set before Stop, so that endless bodies fail at their next block and their requests can
    // finish.
    stopping_ = true;
    server_.Stop();
}

void HostileServer::Answer(const std::string& path, HostileAnswer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
}

int HostileServer::Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
}

void HostileServer::Serve(const httplib::Request& req, httplib::Response& res) {
    HostileAnswer answer;
    {
        std::lock_guard lock(mutex_);
        // Counted before the lookup, so requests answered 404 count too.
        ++requests_[req.path];
        const auto it = answers_.find(req.path);
        if (it == answers_.end()) {
            res.status = 404;
            return;
        }
        // A copy, so a later Answer for the path does not touch a reply already under way.
        answer = it->second;
    }
    res.status = answer.status;
    const auto body = std::make_shared<const std::string>(std::move(answer.body));
    const std::string& type = answer.contentType;
    switch (answer.kind) {
        case Kind::Body:
            res.set_content(*body, type.c_str());
            return;
        case Kind::Truncated:
            // A body of 20 bytes is announced as 1020. The first call, at offset 0, sends the 20
            // and returns true; the next, at offset 20, returns false, and httplib closes the
            // connection short of the length.
            res.set_content_provider(body->size() + 1000, type,
                                     [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset < body->size())
                                             sink.write(body->data() + offset, body->size() - offset);
                                         return offset < body->size();
                                     });
            return;
        case Kind::Reset:
            // The extra byte makes the length nonzero even for an empty body, so the provider is
            // called. It sends nothing: it marks the socket for a reset and fails.
            res.set_content_provider(body->size() + 1, type,
                                     [req = &req](std::size_t, std::size_t, httplib::DataSink&) {
                                         ResetConnection(*req);
                                         return false;
                                     });
            return;
        case Kind::RedirectLoop:
            res.status = 302;
            res.set_header("Location", req.path);
            return;
        case Kind::HugeLength:
        case Kind::Endless: {
            const auto filler = std::make_shared<const std::string>(kFillerBlock, ' ');
            auto provide = [this, filler](std::size_t, httplib::DataSink& sink) {
                return !stopping_ && sink.write(filler->data(), filler->size());
            };
            if (answer.kind == Kind::Endless) {
                // No length is announced and the provider never calls the sink's done, so no final
                // chunk is sent.
                res.set_chunked_content_provider(type, provide);
            } else {
                // A provider with a known length takes one more parameter than a chunked one,
                // hence the wrapper.
                res.set_content_provider(kHugeLength, type,
                                         [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             return provide(offset, sink);
                                         });
            }
            return;
        }
    }
}

}  // namespace testsupport
