#pragma once
// Replaces a file so that readers, and the file after a crash, only ever see the old content or
// the complete new one. Bytes go to a temporary file next to the target ("<target>.tmp-XXXXXX");
// Commit() flushes it to disk, renames it over the target and flushes the folder. Abort(), or
// destroying an uncommitted writer, removes the temporary and leaves the target untouched.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFileWriter {
  public:
    AtomicFileWriter() = default;
    // Opens at once; check IsOpen().
    explicit AtomicFileWriter(const std::string& targetPath);
    ~AtomicFileWriter();
    AtomicFileWriter(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter& operator=(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file (and the target's folder when missing). Aborts a write in progress.
    bool Open(const std::string& targetPath);
    bool IsOpen() const { return fd_ >= 0; }

    // Appends bytes to the temporary file. After a failed append, Commit() fails.
    bool Append(const void* data, std::size_t size);
    bool Append(std::string_view bytes) { return Append(bytes.data(), bytes.size()); }

    // Makes the written bytes the target's content. With expectedSize, a different byte count fails
    // and the target is not replaced. On failure the temporary is removed; the writer is closed
    // either way.
    bool Commit(std::optional<std::uint64_t> expectedSize = std::nullopt);

    // Removes the temporary file; the target is untouched. Does nothing when not open.
    void Abort();

    // Whether Commit flushes the file and its folder to disk (the default). Without, readers still
    // see only the old or the complete new content, but after a crash the target may hold less:
    // only for files whose content is checked whenever they are read (a cache named by hashes).
    void SetFlushToDisk(bool flush) { flush_ = flush; }

    std::uint64_t BytesWritten() const { return written_; }
    const std::string& TargetPath() const { return target_; }
    const std::string& TemporaryPath() const { return temporary_; }
    // Why the last Open, Append or Commit failed; empty after success.
    const std::string& Error() const { return error_; }

  private:
    bool Fail(std::string message);
    bool FailAndRemove(std::string message);
    void CloseAndRemoveTemporary();

    int fd_ = -1;
    bool failed_ = false;
    bool flush_ = true;
    std::uint64_t written_ = 0;
    std::string target_;
    std::string temporary_;
    std::string error_;
};

}  // namespace engine
