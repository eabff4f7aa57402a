/*
 * Checks a body against the expected size and hash while it streams to disk, and commits the file
 * only once both match. The first error is kept: after it OnData refuses further data and
 * OnComplete can only abort. A failure to open the file is stored the same way instead of thrown,
 * so it surfaces at the first data.
 */
#include "engine/assets/CacheFileDownloadHandler.h"

#include <utility>

namespace engine {

CacheFileDownloadHandler::CacheFileDownloadHandler(std::string path, std::uint64_t size, std::string sha256,
                                                   std::uint64_t* received)
    : size_(size), sha256_(std::move(sha256)), received_(received) {
    // Every read checks the file against its hash, and one that fails is fetched again: a crash
    // right after the rename costs a download, not a wrong asset.
    file_.SetFlushToDisk(false);
    if (!file_.Open(path)) error_ = "the cache file cannot be written: " + file_.Error();
}

bool CacheFileDownloadHandler::Refuse(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    file_.Abort();
    return false;
}

void CacheFileDownloadHandler::OnContentLength(std::uint64_t total) {
    if (total != size_)
        Refuse("the server announces " + std::to_string(total) + " bytes where the catalogue lists " +
               std::to_string(size_));
}

bool CacheFileDownloadHandler::OnData(std::span<const std::byte> data) {
    if (!error_.empty()) return false;
    // Tested before the write, so the bytes written never pass size_ and the subtraction cannot
    // wrap: with 90 of 100 written, 10 more are taken and 11 refused.
    if (data.size() > size_ - file_.BytesWritten())
        return Refuse("the body is longer than the " + std::to_string(size_) + " bytes the catalogue lists");
    if (!file_.Append(data.data(), data.size()))
        return Refuse("the cache file cannot be written: " + file_.Error());
    // Hashed only after the append succeeded, so the digest covers exactly the bytes in the file.
    digest_.Update(crypto::ByteView(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
    *received_ += data.size();
    return true;
}

void CacheFileDownloadHandler::OnComplete(HttpResult result) {
    if (result != HttpResult::Success || !error_.empty()) {
        file_.Abort();
        return;
    }
    // Only a short body can differ here, since OnData has already refused a longer one.
    if (file_.BytesWritten() != size_) {
        Refuse("received " + std::to_string(file_.BytesWritten()) + " bytes where the catalogue lists " +
               std::to_string(size_));
        return;
    }
    if (crypto::ToHexLower(digest_.Final()) != sha256_) {
        Refuse("the body does not match the SHA-256 of the catalogue");
        return;
    }
    if (!file_.Commit(size_)) {
        error_ = "the cache file cannot be put in place: " + file_.Error();
        return;
    }
    committed_ = true;
}

}  // namespace engine
