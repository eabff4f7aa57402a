/*
 * Serves reads from the cache and runs the downloads that fill it. ReadAsync asks Fetch for a
 * shared ContentFetch; a new one queues in waiting_, StartWaiting starts it when a slot is free,
 * and the transfer's callback passes the outcome to Finish, which wakes the waiters. The bytes are
 * then read from the cached file, not from the transfer. Each fetch handed out carries one
 * interest that must be returned through Abandon, and running_ counts the transfers that hold a
 * slot.
 */
#include "engine/assets/HttpAssetProvider.h"

#include <utility>

#include "engine/assets/AssetLoadError.h"
#include "engine/assets/CacheFileDownloadHandler.h"
#include "engine/platform/FileUtil.h"

namespace engine {

namespace {

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Interest in a fetch for as long as a read waits for it.
class FetchInterest {
  public:
    // Takes over the interest that Fetch has already counted and adds none itself.
    FetchInterest(HttpAssetProvider& provider, std::shared_ptr<ContentFetch> fetch)
        : provider_(provider), fetch_(std::move(fetch)) {}
    // Runs on an exception too, and when a suspended read is destroyed, so the interest is
    // returned on every way out.
    ~FetchInterest() {
        if (fetch_) provider_.Abandon(fetch_);
    }
    // A copy would return the same interest twice.
    FetchInterest(const FetchInterest&) = delete;
    FetchInterest& operator=(const FetchInterest&) = delete;

  private:
    HttpAssetProvider& provider_;
    std::shared_ptr<ContentFetch> fetch_;
};

}  // namespace

HttpAssetProvider::HttpAssetProvider(HttpAssetProviderSettings settings,
                                     std::shared_ptr<const RemoteRequestHooks> hooks)
    : settings_(std::move(settings)), hooks_(std::move(hooks)), cache_(settings_.cacheFolder) {
    // With a limit of 0 the loop in StartWaiting would never start a fetch and reads would wait
    // for ever.
    if (settings_.maxConcurrentDownloads == 0) settings_.maxConcurrentDownloads = 1;
}

HttpAssetProvider::~HttpAssetProvider() {
    // The waiters' completion sources go with the fetches; they are cancelled at the next drain.
    for (auto& [hash, fetch] : fetches_)
        if (fetch->request != HttpClient::kInvalidRequest) client_.Cancel(fetch->request);
}

std::string HttpAssetProvider::EncodePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(path.size());
    for (char c : path) {
        // Unsigned, so that bytes above 127 do not become negative indexes into kHex. A space,
        // 0x20, becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xf];
        }
    }
    return encoded;
}

std::string HttpAssetProvider::InternalIdOf(const ResourceLocation& location) const {
    return settings_.loadPath + EncodePath(location.file);
}

Task<std::string> HttpAssetProvider::ReadAsync(std::shared_ptr<const ResourceLocation> location) {
    CountRead();
    const std::string path = cache_.PathOf(location->sha256);
    // One more fetch when the cached file turns out damaged.
    for (int attempt = 0;; ++attempt) {
        // No fetch means the cache holds the file, and the read goes straight on.
        if (std::shared_ptr<ContentFetch> fetch = Fetch(location)) {
            FetchInterest interest(*this, fetch);
            co_await fetch->finished.Wait();
            if (fetch->status == AsyncOperationStatus::Failed) std::rethrow_exception(fetch->error);
        }
        // The content is checked again here, because Contains may have answered from the index
        // without reading the file.
        std::string error;
        std::optional<std::string> bytes = FileUtil::ReadAllBytes(path, &error);
        if (bytes && HashNamedCache::IsWhole(*bytes, location->sha256, location->size))
            co_return std::move(*bytes);
        // Removing the file makes the next Fetch download it. The first failure leads to a second
        // round, the second one throws.
        cache_.Remove(location->sha256);
        if (attempt > 0)
            throw AssetLoadError("The cached file of asset " + Quoted(location->address) +
                                 " cannot be read whole: " + (bytes ? "its content changed" : error));
    }
}

std::shared_ptr<ContentFetch> HttpAssetProvider::Fetch(
    const std::shared_ptr<const ResourceLocation>& location) {
    // Looked up before the cache, so that a running download is joined rather than started twice.
    if (auto it = fetches_.find(location->sha256); it != fetches_.end()) {
        ++it->second->interest;
        return it->second;
    }
    if (IsCached(*location)) return nullptr;
    auto fetch = std::make_shared<ContentFetch>();
    fetch->location = location;
    // Must follow IsCached, whose check is what marks a file as damaged.
    fetch->replacesDamaged = cache_.WasDamaged(location->sha256);
    fetch->interest = 1;
    fetches_.emplace(location->sha256, fetch);
    waiting_.push_back(fetch);
    // The fetch may already have failed when this returns, if the cache folder cannot be made.
    StartWaiting();
    return fetch;
}

void HttpAssetProvider::Abandon(const std::shared_ptr<ContentFetch>& fetch) {
    // For a finished fetch only the count goes down, as there is nothing left to stop.
    if (--fetch->interest > 0 || fetch->IsDone()) return;
    // A fetch still waiting has no request and never took a slot, so running_ stays as it is.
    if (fetch->request != HttpClient::kInvalidRequest && client_.Cancel(fetch->request)) --running_;
    Finish(fetch, std::make_exception_ptr(AssetLoadError(
                      "The download of asset " + Quoted(fetch->location->address) + " was abandoned")));
    StartWaiting();
}

void HttpAssetProvider::StartWaiting() {
    while (running_ < settings_.maxConcurrentDownloads && !waiting_.empty()) {
        std::shared_ptr<ContentFetch> fetch = std::move(waiting_.front());
        waiting_.pop_front();
        // An abandoned fetch stays in the queue after Finish and is dropped here.
        if (!fetch->IsDone()) Start(fetch);
    }
}

void HttpAssetProvider::Start(const std::shared_ptr<ContentFetch>& fetch) {
    const ResourceLocation& location = *fetch->location;
    if (!FileUtil::CreateDirectories(settings_.cacheFolder)) {
        // No slot is taken yet, so the loop in StartWaiting goes on to the next fetch.
        Finish(fetch, std::make_exception_ptr(AssetLoadError(
                          "The cache folder " + Quoted(settings_.cacheFolder) + " cannot be made")));
        return;
    }
    auto handler = std::make_shared<CacheFileDownloadHandler>(cache_.PathOf(location.sha256), location.size,
                                                              location.sha256, &fetch->received);
    HttpRequest request = hooks_->Request(InternalIdOf(location));
    request.downloadHandler = handler;
    request.totalTimeout = settings_.fileTimeout;
    request.stallTimeout = settings_.stallTimeout;
    // Counted before Send, so that the callback lowers a number that already includes this
    // transfer.
    ++running_;
    fetch->request = client_.Send(std::move(request), [this, fetch, handler](const HttpResponse& response) {
        --running_;
        fetch->request = HttpClient::kInvalidRequest;
        // A good response is not enough: the handler must also have put the file in place.
        if (response.Succeeded() && handler->IsCommitted()) {
            cache_.MarkStored(fetch->location->sha256);
            Finish(fetch, nullptr);
        } else {
            const std::string& why = handler->Error().empty() ? response.error : handler->Error();
            Finish(fetch,
                   std::make_exception_ptr(AssetLoadError(
                       "The download of asset " + Quoted(fetch->location->address) +
                       " failed: " + std::string(ToString(response.result)) +
                       (response.statusCode >= 400 ? " (status " + std::to_string(response.statusCode) + ")"
                                                   : "") +
                       (why.empty() ? "" : ": " + why))));
        }
        StartWaiting();
    });
}

void HttpAssetProvider::Finish(const std::shared_ptr<ContentFetch>& fetch, std::exception_ptr error) {
    if (fetch->IsDone()) return;
    // Only this fetch's own entry is erased, not that of another fetch with the same hash.
    if (auto it = fetches_.find(fetch->location->sha256); it != fetches_.end() && it->second == fetch)
        fetches_.erase(it);
    fetch->error = std::move(error);
    fetch->status = fetch->error ? AsyncOperationStatus::Failed : AsyncOperationStatus::Succeeded;
    // Comes last, because a resumed waiter reads status and error.
    fetch->finished.TrySetResult();
}

}  // namespace engine
