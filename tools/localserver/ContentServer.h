#pragma once
// The local content-delivery server: serves the files of content buckets (each a folder with its
// own access token) the way the client's content-delivery service does, on 127.0.0.1 only.
//   <prefix>/entry_by_path/?path=F          the entry's metadata as JSON (content_hash: SHA-256 hex)
//   <prefix>/entry_by_path/content/?path=F  the file's bytes
// with <prefix> = /client_api/v1/environments/<environment>/buckets/<bucket>/release_by_badge/<badge>
// (any badge), and, when a review record file is given,
//   /review_config.json                     the file's bytes as JSON, to any request
// A request to a bucket without the header Authorization: "Basic " + Base64(":" + the bucket's
// token) gets 401, one for a bucket not served 404; a path that does not name a file inside the
// bucket's folder gets 404.
// A request whose head holds more than kMaxHeaderCount headers or kMaxHeadBytes bytes gets 400, one
// that announces a body longer than kMaxRequestBodyBytes gets 413 before any of it is read, a
// chunked one 411. A file is hashed once per change (its size, times and inode), not per request,
// and never read into memory whole.
// Test hooks make a file's metadata or content fail in the ways a real service can.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace localserver {

struct ContentBucket {
    std::string name;
    std::string contentDirectory;
    // The access token the Authorization header must carry. Never printed.
    std::string token;
};

struct ContentServerOptions {
    // The first bucket: its folder, name and token.
    std::string contentDirectory;
    std::string environment = "development";
    std::string bucket = "masterdata";
    std::string token;
    // Further buckets, served by the same server.
    std::vector<ContentBucket> moreBuckets;
    // The review record the client's start-up check fetches at kReviewConfigRoute (empty: not
    // served). Read at Start().
    std::string reviewConfigFile;
    // 0: a free port, chosen at Start().
    int port = 0;
};

enum class MetadataFault {
    None,
    ErrorStatus,    // answers with the fault's status code
    InvalidJson,    // a body that is not JSON
    NullBody,       // the JSON null
    NoContentHash,  // the record without "content_hash"
    Stall,          // announces a body and sends nothing until Stop()
};

enum class ContentFault {
    None,
    ErrorStatus,  // answers with the fault's status code
    Cut,          // announces the full Content-Length, sends the first half, then closes
    Altered,      // the full length with the first byte changed (the SHA-256 no longer matches)
    Trickle,      // one byte every kTrickleInterval until the body is sent or the server stops
};

class ContentServer {
  public:
    static constexpr std::size_t kMaxHeaderCount = 100;
    static constexpr std::size_t kMaxHeadBytes = 64 * 1024;
    static constexpr std::size_t kMaxRequestBodyBytes = 64 * 1024;
    static constexpr int kTrickleIntervalMs = 100;
    static constexpr const char* kReviewConfigRoute = "/review_config.json";

    explicit ContentServer(ContentServerOptions options);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Binds 127.0.0.1 and serves on a thread of its own. False (and why) when a bucket has no token,
    // no folder or a name taken twice, when the review record file cannot be read, or when the port
    // cannot be bound.
    bool Start(std::string* error = nullptr);
    // Releases stalled responses, stops serving and joins the thread. Safe to call twice.
    void Stop();

    int Port() const;
    // "http://127.0.0.1:PORT"
    std::string BaseUrl() const;
    // The path prefix of the configured environment and the first bucket (or the named one) for a
    // badge.
    std::string ReleasePrefix(const std::string& badge) const;
    std::string ReleasePrefix(const std::string& badge, const std::string& bucket) const;

    // Test hooks, by file path as requested (F above), in whichever bucket. Thread-safe.
    void SetMetadataFault(const std::string& path, MetadataFault fault, int status = 500);
    void SetContentFault(const std::string& path, ContentFault fault, int status = 500);
    void ClearFaults();

    // Requests that reached the route for a path with valid authorization (faults included).
    int MetadataRequestCount(const std::string& path) const;
    int ContentRequestCount(const std::string& path) const;
    // Times a file's content was read to hash it.
    int HashComputationCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace localserver
