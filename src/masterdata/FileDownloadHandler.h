#pragma once
// Streams a response body into a file. The bytes go to a temporary file beside the target, which
// replaces the target only when the body is complete (with the announced length, when one was
// announced) and passes the download's checks; a failed, cut, refused or cancelled download leaves
// the target as it was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/crypto/Digest.h"
#include "engine/http/DownloadHandler.h"
#include "engine/platform/AtomicFileWriter.h"
#include "masterdata/DownloadChecks.h"

namespace Orvex {

class FileDownloadHandler : public engine::DownloadHandler {
  public:
    // Opens the temporary file for `path`; `bufferSize` is the receive buffer the request uses.
    FileDownloadHandler(std::string path, std::size_t bufferSize, DownloadChecks checks = {});

    // Writes the chunk (dropped after Cancel). False for no data, which stops the transfer, and
    // when the file cannot be written or the body grows beyond its limit.
    bool ReceiveData(const std::byte* data, std::int64_t dataLength);
    // Records the announced length; one beyond the limit or other than the checked size refuses
    // the body.
    void ReceiveContentLength(std::uint64_t contentLength);
    // Puts the complete file in place of the target; false when it could not (a length other than
    // the announced one, a failed check, a write failure, a cancelled download).
    bool CompleteContent();
    // 0 while the length is unknown, else offset / length.
    float GetProgress() const;
    // Stops writing and removes the partial file; the target stays as it was.
    void Cancel();

    bool IsCompleted() const { return completed_; }
    std::size_t BufferSize() const { return bufferSize_; }
    // Why the file was not put in place; empty otherwise.
    const std::string& Error() const { return error_; }

    // engine::DownloadHandler
    void OnContentLength(std::uint64_t total) override { ReceiveContentLength(total); }
    bool OnData(std::span<const std::byte> data) override;
    void OnComplete(engine::HttpResult result) override;

  private:
    std::uint64_t Limit() const { return checks_.size.value_or(checks_.maxBytes); }
    // Records why the body is refused and drops the temporary file; returns false.
    bool Refuse(std::string why);
    // Why the complete body fails the checks; empty when it passes them.
    std::string CheckComplete();

    engine::AtomicFileWriter fs;
    std::string filepath;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    bool canceled = false;
    bool completed_ = false;
    std::size_t bufferSize_;
    DownloadChecks checks_;
    std::optional<engine::crypto::IncrementalHash> digest_;
    std::string error_;
};

}  // namespace Orvex
