/*
 * Answers HTTP requests for the metadata and bytes of files in token-protected folders, with
 * faults that tests can switch on per path. Start() checks the buckets, registers the routes and
 * only then binds the port. Each entry request passes Admit, is counted, takes a copy of its fault
 * and, unless the fault already answered it, has its path resolved inside the bucket's folder. One
 * mutex guards the faults, the counts and the releasing flag. Stop() sets that flag, which wakes
 * the stalled and trickling responses so that the serving threads can end.
 */
#include "ContentServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "BoundedHttpServer.h"
#include "FileHashCache.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/FileUtil.h"

namespace localserver {

namespace fs = std::filesystem;

namespace {

// Bound on how long a stalled response waits for Stop(); only reached by a broken test.
constexpr std::chrono::seconds kStallLimit{120};
// Upper bound of one read in ServeContent, which keeps memory use per response independent of the
// file's size.
constexpr std::size_t kPiece = 64 * 1024;

// The groups are environment (1), bucket (2) and badge (3); with the whole match that makes the
// four entries Admit expects. The badge is captured but not compared with anything.
const char* const kRoute =
    R"(/client_api/v1/environments/([^/]+)/buckets/([^/]+)/release_by_badge/([^/]+)/entry_by_path/)";

// The file a requested path names inside root (symbolic links resolved), or none when it names
// nothing there: empty, absolute, with a ".." part, outside root once resolved, or not a file.
std::optional<fs::path> ResolveInside(const fs::path& root, const std::string& requested) {
    // The operating system ends a path at the first NUL, so a name holding one would be checked as
    // one path and opened as another.
    if (requested.empty() || requested.find('\0') != std::string::npos) return std::nullopt;
    const fs::path relative(requested);
    // Joining root with an absolute path drops root altogether, so these are refused before the
    // join.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
    for (const fs::path& part : relative)
        if (part == "..") return std::nullopt;
    std::error_code ec;
    // canonical follows every link and fails when the target does not exist, so ec also covers a
    // missing file.
    const fs::path resolved = fs::canonical(root / relative, ec);
    if (ec) return std::nullopt;
    // Compared part by part, not as text: for the root /data/a, the file /data/ab/x differs at the
    // second name and is refused, though its text begins with the root's. This needs root to be
    // canonical too, which Start() sees to.
    const auto [rootEnd, unused] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    if (rootEnd != root.end()) return std::nullopt;
    if (!fs::is_regular_file(resolved, ec)) return std::nullopt;
    return resolved;
}

std::string IsoTime(fs::file_time_type time) {
    const auto system = std::chrono::file_clock::to_sys(time);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    // gmtime_r fills this local struct, where gmtime would use one shared by all callers. The
    // result is UTC in whole seconds.
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

// A bucket ready for serving: root is canonical, and authorization is the full expected header
// value, so a request needs just a string comparison.
struct ServedBucket {
    fs::path root;
    std::string authorization;
};

// The state shared by the handlers and the public methods. The mutex guards releasing, the fault
// maps and the count maps; options, buckets and reviewConfig are filled before serving begins and
// are read without it.
struct ContentServer::Impl {
    ContentServerOptions options;
    std::map<std::string, ServedBucket> buckets;
    BoundedHttpServer server{kMaxHeaderCount, kMaxHeadBytes, kMaxRequestBodyBytes};
    FileHashCache hashes;
    std::string reviewConfig;
    // Stays -1 until Start() has bound a port.
    int port = -1;

    mutable std::mutex mutex;
    std::condition_variable released;
    // Set by Stop() and not set back, so a response that begins to wait afterwards returns at
    // once.
    bool releasing = false;
    // The number is the HTTP status, used only by ErrorStatus. The key is the path exactly as
    // requested, so two spellings of one file have separate faults and counts.
    std::map<std::string, std::pair<MetadataFault, int>> metadataFaults;
    std::map<std::string, std::pair<ContentFault, int>> contentFaults;
    std::map<std::string, int> metadataCounts;
    std::map<std::string, int> contentCounts;

    // Checks environment, bucket and authorization: the bucket, or none when the response is
    // already set.
    const ServedBucket* Admit(const httplib::Request& req, httplib::Response& res) const {
        // The size check comes first because matches[2] and matches[1] exist only after a match of
        // kRoute. A wrong environment gets the same 404 as an unknown bucket.
        const auto bucket = req.matches.size() < 4 ? buckets.end() : buckets.find(req.matches[2]);
        if (bucket == buckets.end() || req.matches[1] != options.environment) {
            res.status = 404;
            res.set_content("no such bucket", "text/plain");
            return nullptr;
        }
        // A missing header reads as an empty string, which cannot equal a value that begins with
        // "Basic ".
        if (req.get_header_value("Authorization") != bucket->second.authorization) {
            res.status = 401;
            res.set_content("unauthorized", "text/plain");
            return nullptr;
        }
        return &bucket->second;
    }

    // Waits one trickle interval; false once the server stops.
    bool TrickleWait() {
        std::unique_lock lock(mutex);
        // wait_for returns the predicate's value: true means released, hence the negation. A plain
        // timeout gives true, and the next byte may go out.
        return !released.wait_for(lock, std::chrono::milliseconds(kTrickleIntervalMs),
                                  [this] { return releasing; });
    }

    void WaitForRelease() {
        std::unique_lock lock(mutex);
        released.wait_for(lock, kStallLimit, [this] { return releasing; });
    }

    void Stall(httplib::Response& res) {
        // The head announces 1000 bytes, but the provider writes none; returning false after the
        // wait makes httplib give up the response.
        res.set_content_provider(1000, "application/json", [this](size_t, size_t, httplib::DataSink&) {
            WaitForRelease();
            return false;
        });
    }

    void ServeMetadata(const httplib::Request& req, httplib::Response& res) {
        const ServedBucket* bucket = Admit(req, res);
        if (!bucket) return;
        const std::string path = req.get_param_value("path");
        std::pair<MetadataFault, int> fault{MetadataFault::None, 0};
        {
            // The lock covers only the count and the copying of the fault, so hashing a large file
            // does not hold up other requests or the test hooks.
            std::lock_guard lock(mutex);
            ++metadataCounts[path];
            if (auto it = metadataFaults.find(path); it != metadataFaults.end()) fault = it->second;
        }
        // Faults come before the file lookup, so they also work for a path that names no file.
        // None and NoContentHash fall to the default and go on to the real record.
        switch (fault.first) {
            case MetadataFault::ErrorStatus:
                res.status = fault.second;
                res.set_content("{\"error\":\"fault\"}", "application/json");
                return;
            case MetadataFault::InvalidJson:
                res.set_content("{\"content_hash\": ", "application/json");
                return;
            case MetadataFault::NullBody:
                res.set_content("null", "application/json");
                return;
            case MetadataFault::Stall:
                Stall(res);
                return;
            default:
                break;
        }
        const std::optional<fs::path> file = ResolveInside(bucket->root, path);
        if (!file) {
            res.status = 404;
            res.set_content("{\"error\":\"entry not found\"}", "application/json");
            return;
        }
        const std::optional<FileHashCache::Entry> entry = hashes.Get(*file);
        if (!entry) {
            res.status = 500;
            res.set_content("{\"error\":\"unreadable\"}", "application/json");
            return;
        }
        const std::string& hash = entry->sha256;
        std::error_code ec;
        const std::string modified = IsoTime(fs::last_write_time(*file, ec));
        // The request path without its query. It ends in a slash, so appending "content/?path="
        // gives the link to the file's bytes.
        const std::string prefix = req.path;  // .../entry_by_path/
        // entryid depends on the path alone and survives a change of content, while
        // current_versionid is the first 32 of the hash's 64 hex digits and changes with the
        // bytes.
        nlohmann::json record = {
            {"entryid", engine::crypto::Sha1HexLower(path)},
            {"current_versionid", hash.substr(0, 32)},
            {"path", path},
            {"content_hash", hash},
            {"content_size", static_cast<std::int32_t>(entry->size)},
            {"content_type", "application/octet-stream"},
            {"labels", nlohmann::json::array()},
            {"content_link", "http://127.0.0.1:" + std::to_string(port) + prefix + "content/?path=" + path},
            {"link", "http://127.0.0.1:" + std::to_string(port) + prefix + "?path=" + path},
            {"last_modified", modified},
            {"updated_at", modified},
        };
        if (fault.first == MetadataFault::NoContentHash) record.erase("content_hash");
        res.set_content(record.dump(), "application/json");
    }

    void ServeContent(const httplib::Request& req, httplib::Response& res) {
        const ServedBucket* bucket = Admit(req, res);
        if (!bucket) return;
        const std::string path = req.get_param_value("path");
        std::pair<ContentFault, int> fault{ContentFault::None, 0};
        {
            std::lock_guard lock(mutex);
            ++contentCounts[path];
            if (auto it = contentFaults.find(path); it != contentFaults.end()) fault = it->second;
        }
        if (fault.first == ContentFault::ErrorStatus) {
            res.status = fault.second;
            res.set_content("fault", "text/plain");
            return;
        }
        const std::optional<fs::path> file = ResolveInside(bucket->root, path);
        std::error_code ec;
        // A failed file_size sets ec, which the next check turns into the same 404 as an
        // unresolved path.
        const std::uintmax_t size = file ? fs::file_size(*file, ec) : 0;
        if (!file || ec) {
            res.status = 404;
            res.set_content("entry not found", "text/plain");
            return;
        }
        const ContentFault kind = fault.first;
        // The announced length stays size in each case: a cut file of 1001 bytes announces 1001
        // and sends 500.
        const std::size_t sendUpTo = kind == ContentFault::Cut ? size / 2 : size;
        const std::size_t piece = kind == ContentFault::Trickle ? 1 : kPiece;
        // The provider runs after this handler has returned, so it must own the stream; it is
        // shared because httplib keeps the provider in a copyable std::function, and an ifstream
        // cannot be copied.
        auto stream = std::make_shared<std::ifstream>(*file, std::ios::binary);
        res.set_content_provider(
            size, "application/octet-stream",
            [this, stream, sendUpTo, piece, kind](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset >= sendUpTo) return false;  // a cut body: the server closes the connection
                // The first byte goes out without a wait, so 10 bytes take nine intervals of 100
                // ms, about 0.9 s.
                if (kind == ContentFault::Trickle && offset > 0 && !TrickleWait()) return false;
                // The last piece is shorter: a file of 100000 bytes goes out as 65536 and then
                // 34464.
                std::string bytes(std::min(piece, sendUpTo - offset), '\0');
                stream->seekg(static_cast<std::streamoff>(offset));
                stream->read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                // Nothing read, for instance because the file shrank after its size was taken,
                // ends the body early.
                if (stream->gcount() <= 0) return false;
                // XOR with a nonzero value changes whatever byte is there (0x00 becomes 0x5a), so
                // the content is sure to differ while its length stays the same.
                if (kind == ContentFault::Altered && offset == 0)
                    bytes[0] = static_cast<char>(bytes[0] ^ 0x5a);
                return sink.write(bytes.data(), static_cast<std::size_t>(stream->gcount()));
            });
    }
};

ContentServer::ContentServer(ContentServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

// The handlers use Impl's members, so serving has to end before impl_ is destroyed.
ContentServer::~ContentServer() {
    Stop();
}

bool ContentServer::Start(std::string* error) {
    Impl& impl = *impl_;
    std::vector<ContentBucket> buckets = {
        {impl.options.bucket, impl.options.contentDirectory, impl.options.token}};
    buckets.insert(buckets.end(), impl.options.moreBuckets.begin(), impl.options.moreBuckets.end());
    for (const ContentBucket& bucket : buckets) {
        if (bucket.token.empty()) {
            if (error) *error = "no bucket access token for " + bucket.name + ": every request would pass";
            return false;
        }
        std::error_code ec;
        ServedBucket served{fs::canonical(bucket.contentDirectory, ec),
                            "Basic " + engine::crypto::Base64Encode(":" + bucket.token)};
        // ec still holds the result of canonical here and must be read first, because is_directory
        // overwrites it.
        if (ec || !fs::is_directory(served.root, ec)) {
            if (error) *error = "no content folder at " + bucket.contentDirectory;
            return false;
        }
        if (!impl.buckets.emplace(bucket.name, std::move(served)).second) {
            if (error) *error = "the bucket " + bucket.name + " is given twice";
            return false;
        }
    }
    if (!impl.options.reviewConfigFile.empty()) {
        std::string readError;
        std::optional<std::string> record =
            engine::FileUtil::ReadAllBytes(impl.options.reviewConfigFile, &readError);
        if (!record) {
            if (error)
                *error = "cannot read the review record " + impl.options.reviewConfigFile + ": " + readError;
            return false;
        }
        impl.reviewConfig = std::move(*record);
        // The lambdas keep a reference to the Impl, whose address is fixed by impl_. The record is
        // kept in memory, so a later change of the file is not seen. This route does not go
        // through Admit.
        impl.server.Get(kReviewConfigRoute, [&impl](const httplib::Request&, httplib::Response& res) {
            res.set_content(impl.reviewConfig, "application/json");
        });
    }
    // httplib matches a pattern against the whole path, so kRoute alone does not take requests
    // that end in "content/".
    impl.server.Get(
        std::string(kRoute) + "content/",
        [&impl](const httplib::Request& req, httplib::Response& res) { impl.ServeContent(req, res); });
    impl.server.Get(kRoute, [&impl](const httplib::Request& req, httplib::Response& res) {
        impl.ServeMetadata(req, res);
    });
    // Comes last because requests can arrive as soon as the port is bound. For port 0 the return
    // value is the port that was chosen.
    impl.port = impl.server.ServeOnLoopback(impl.options.port);
    if (impl.port <= 0) {
        impl.port = -1;
        if (error) *error = "cannot bind 127.0.0.1:" + std::to_string(impl.options.port);
        return false;
    }
    return true;
}

// The flag is set under the mutex so that no waiter misses it between its check and its sleep.
// Waiters are released before StopServing(), which would otherwise wait for stalled responses for
// up to kStallLimit.
void ContentServer::Stop() {
    Impl& impl = *impl_;
    {
        std::lock_guard lock(impl.mutex);
        impl.releasing = true;
    }
    impl.released.notify_all();
    impl.server.StopServing();
}

int ContentServer::Port() const {
    return impl_->port;
}

std::string ContentServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

std::string ContentServer::ReleasePrefix(const std::string& badge) const {
    return ReleasePrefix(badge, impl_->options.bucket);
}

// The names are inserted unescaped; one holding a slash would not match kRoute, whose groups stop
// at slashes.
std::string ContentServer::ReleasePrefix(const std::string& badge, const std::string& bucket) const {
    return "/client_api/v1/environments/" + impl_->options.environment + "/buckets/" + bucket +
           "/release_by_badge/" + badge;
}

// Replaces an earlier fault of that path; None restores normal answers. A request that has already
// copied its fault keeps it.
void ContentServer::SetMetadataFault(const std::string& path, MetadataFault fault, int status) {
    std::lock_guard lock(impl_->mutex);
    impl_->metadataFaults[path] = {fault, status};
}

void ContentServer::SetContentFault(const std::string& path, ContentFault fault, int status) {
    std::lock_guard lock(impl_->mutex);
    impl_->contentFaults[path] = {fault, status};
}

// The request counts are left as they are.
void ContentServer::ClearFaults() {
    std::lock_guard lock(impl_->mutex);
    impl_->metadataFaults.clear();
    impl_->contentFaults.clear();
}

int ContentServer::MetadataRequestCount(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    // Uses find because operator[] would insert an entry and is not available on a const map.
    auto it = impl_->metadataCounts.find(path);
    return it == impl_->metadataCounts.end() ? 0 : it->second;
}

int ContentServer::HashComputationCount() const {
    return impl_->hashes.Computations();
}

int ContentServer::ContentRequestCount(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->contentCounts.find(path);
    return it == impl_->contentCounts.end() ? 0 : it->second;
}

}  // namespace localserver
