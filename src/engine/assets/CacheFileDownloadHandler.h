#pragma once
// Streams the body of one content file into a temporary file in the cache folder, hashing it as
// it arrives. The file is renamed into its place only when the body has exactly the catalogue's
// size and SHA-256; a cut, longer, altered or refused body leaves no file behind, and whatever the
// cache held at that place stays.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/crypto/Digest.h"
#include "engine/http/DownloadHandler.h"
#include "engine/platform/AtomicFileWriter.h"

namespace engine {

class CacheFileDownloadHandler final : public DownloadHandler {
  public:
    // *received counts the body's bytes as they arrive; it must outlive the handler's transfer.
    CacheFileDownloadHandler(std::string path, std::uint64_t size, std::string sha256,
                             std::uint64_t* received);

    // Whether the file is in its place.
    bool IsCommitted() const { return committed_; }
    // Why it is not; empty otherwise.
    const std::string& Error() const { return error_; }

    void OnContentLength(std::uint64_t total) override;
    bool OnData(std::span<const std::byte> data) override;
    void OnComplete(HttpResult result) override;

  private:
    bool Refuse(std::string why);

    AtomicFileWriter file_;
    std::uint64_t size_;
    std::string sha256_;
    std::uint64_t* received_;
    crypto::IncrementalHash digest_{crypto::HashAlgorithm::Sha256};
    bool committed_ = false;
    std::string error_;
};

}  // namespace engine
