#pragma once
// The index of the hash-named cache: for each stored file whose content was found to have its
// hash, what the file looked like then (size, modification time, inode). A file that still looks
// the same needs no second check. The index file is text, a version line and one line per file:
//   korvo-hash-cache-index 1
//   <sha256> <size> <modification time in ns> <inode>
// Lines are only ever appended to it between two rewrites, and a later line of a hash replaces an
// earlier one. Reading never fails: a line that is not whole and well-formed is left out, an index
// of another version reads as empty, so a damaged index costs checks again, never a file.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

struct StoredFileIdentity {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t inode = 0;

    // The regular file at the path as it is now; none for a missing file or another kind of file.
    static std::optional<StoredFileIdentity> Of(const std::string& path);
    bool operator==(const StoredFileIdentity&) const = default;
};

class HashNamedCacheIndex {
  public:
    static constexpr std::string_view kVersionLine = "korvo-hash-cache-index 1\n";

    static HashNamedCacheIndex Parse(std::string_view text);
    // The version line and every entry in hash order.
    std::string ToText() const;
    // The line of one entry, as appended to the index file.
    static std::string Line(std::string_view sha256, const StoredFileIdentity& identity);

    const StoredFileIdentity* Find(std::string_view sha256) const;
    // The hash must be 64 lower-case hexadecimal digits (std::invalid_argument otherwise).
    void Set(std::string_view sha256, const StoredFileIdentity& identity);
    bool Erase(std::string_view sha256);
    // Erases every entry whose hash is not kept; whether there was one.
    bool EraseAllBut(const std::set<std::string, std::less<>>& keep);
    const std::map<std::string, StoredFileIdentity, std::less<>>& entries() const { return entries_; }

  private:
    std::map<std::string, StoredFileIdentity, std::less<>> entries_;
};

}  // namespace engine
