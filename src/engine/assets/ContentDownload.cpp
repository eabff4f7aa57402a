/*
 * Combines several shared fetches into one status and byte count, worked out at each call until
 * Release freezes them. Copies point to the same State, so releasing one releases all. A
 * default-constructed object has no State and reads as Failed, with a null error and zero bytes.
 */
#include "engine/assets/ContentDownload.h"

#include <utility>

#include "engine/assets/HttpAssetProvider.h"

namespace engine {

ContentDownload::ContentDownload(std::shared_ptr<HttpAssetProvider> provider,
                                 std::vector<std::shared_ptr<ContentFetch>> fetches, std::uint64_t totalBytes)
    : state_(std::make_shared<State>()) {
    state_->provider = std::move(provider);
    state_->fetches = std::move(fetches);
    state_->totalBytes = totalBytes;
    // Copied out now because Release clears the fetches, while Refetched still has to answer
    // afterwards.
    for (const auto& fetch : state_->fetches)
        if (fetch->replacesDamaged) state_->refetched.push_back(fetch->location->address);
}

ContentDownload ContentDownload::Failed(std::exception_ptr error) {
    ContentDownload download;
    download.state_ = std::make_shared<State>();
    download.state_->error = std::move(error);
    return download;
}

// One failed fetch decides the result even while others run; with no fetches at all the download
// has succeeded.
AsyncOperationStatus ContentDownload::LiveStatus() const {
    if (state_->error) return AsyncOperationStatus::Failed;
    bool allDone = true;
    for (const auto& fetch : state_->fetches) {
        if (fetch->status == AsyncOperationStatus::Failed) return AsyncOperationStatus::Failed;
        allDone = allDone && fetch->IsDone();
    }
    return allDone ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::None;
}

// Takes the missing bytes off the total, so any part of the total without a fetch counts as
// downloaded. With a total of 300 and one fetch of 100 that has received 40, the result is 300 -
// 60 = 240.
std::uint64_t ContentDownload::LiveBytes() const {
    std::uint64_t bytes = state_->totalBytes;
    for (const auto& fetch : state_->fetches)
        if (fetch->status != AsyncOperationStatus::Succeeded)
            bytes -= fetch->location->size - fetch->received;
    return bytes;
}

AsyncOperationStatus ContentDownload::Status() const {
    if (!state_) return AsyncOperationStatus::Failed;
    return state_->released ? state_->releasedStatus : LiveStatus();
}

std::exception_ptr ContentDownload::Error() const {
    if (!state_) return nullptr;
    if (state_->error) return state_->error;
    for (const auto& fetch : state_->fetches)
        if (fetch->status == AsyncOperationStatus::Failed) return fetch->error;
    return nullptr;
}

std::uint64_t ContentDownload::DownloadedBytes() const {
    if (!state_) return 0;
    return state_->released ? state_->releasedBytes : LiveBytes();
}

std::uint64_t ContentDownload::TotalBytes() const {
    return state_ ? state_->totalBytes : 0;
}

std::vector<std::string> ContentDownload::Refetched() const {
    return state_ ? state_->refetched : std::vector<std::string>();
}

void ContentDownload::Release() {
    if (!state_ || state_->released) return;
    // Status, bytes and error must be read before the fetches are cleared: an empty list would
    // read as Succeeded and lose the error.
    state_->releasedStatus = LiveStatus();
    state_->releasedBytes = LiveBytes();
    if (!state_->error) state_->error = Error();
    state_->released = true;
    // A download made by Failed has a null provider but no fetches either, so the loop never
    // touches it.
    for (const auto& fetch : state_->fetches)
        state_->provider->Abandon(fetch);
    state_->fetches.clear();
}

}  // namespace engine
