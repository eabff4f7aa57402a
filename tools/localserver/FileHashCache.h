#pragma once
// The SHA-256 and size of files, computed once per change of a file. A file is read in pieces,
// never whole; requests for a file being hashed wait for that one computation. A file changed in
// the last seconds is hashed again at the next request (file times are coarse: a change within the
// same tick would otherwise go unseen).
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace localserver {

class FileHashCache {
  public:
    struct Entry {
        std::string sha256;  // lower-case hexadecimal
        std::uint64_t size = 0;
    };

    // None when the file cannot be read.
    std::optional<Entry> Get(const std::filesystem::path& file);
    // Times a file was read to hash it.
    int Computations() const;

  private:
    // What tells one version of a file from another.
    struct Stamp {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified = 0, changed = 0;  // nanoseconds
        bool operator==(const Stamp&) const = default;
    };
    struct Slot {
        Stamp stamp;
        std::shared_future<std::optional<Entry>> result;
    };

    std::optional<Entry> Compute(const std::filesystem::path& file);

    mutable std::mutex mutex_;
    std::map<std::filesystem::path, Slot> slots_;
    int computations_ = 0;
};

}  // namespace localserver
