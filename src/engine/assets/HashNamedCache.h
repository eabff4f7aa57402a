#pragma once
// The folder of downloaded content: each file is stored under its SHA-256, never under a name from
// the catalogue, at <folder>/<first two digits>/<all 64 digits>. What the catalogue says can
// therefore never reach a path outside the folder, and a file shared by several catalogue entries
// is stored once.
//
// A stored file counts only once its content was found to have its hash. The index file
// (<folder>/kIndexFile, HashNamedCacheIndex) remembers each such file's size, modification time
// and inode, so a file is read for the check once, not at every start, and again only when one of
// them changes. Main thread only.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/HashNamedCacheIndex.h"

namespace engine {

class HashNamedCache {
  public:
    static constexpr const char* kIndexFile = "cache.index";

    explicit HashNamedCache(std::string folder) : folder_(std::move(folder)) {}

    const std::string& folder() const { return folder_; }
    // The path of the file with that hash; the hash must be 64 lower-case hexadecimal digits
    // (std::invalid_argument otherwise).
    std::string PathOf(std::string_view sha256) const;
    // Whether the bytes are the file of that hash and size.
    static bool IsWhole(std::string_view bytes, std::string_view sha256, std::uint64_t size);

    // Whether the file with that hash and size is stored with that content: checked by reading it
    // unless the index knows it unchanged since its last check. A stored file that fails the check
    // is removed and counts as damaged until it is stored again.
    bool Contains(std::string_view sha256, std::uint64_t size);
    // Whether the stored file of the hash was found damaged and has not been stored again since.
    bool WasDamaged(std::string_view sha256) const { return damaged_.count(sha256) != 0; }
    // Records the file of the hash, just put in place with its content checked, as whole.
    void MarkStored(std::string_view sha256);
    // Removes the stored file of the hash; nothing when there is none.
    void Remove(std::string_view sha256);
    // Removes every stored file whose hash is not kept, and temporaries left by cut downloads;
    // other files of the folder stay. Returns the number of files removed.
    int RemoveAllBut(const std::set<std::string, std::less<>>& keep);

    // Stored files read so far to check their content (diagnostics and tests).
    int checkCount() const { return checkCount_; }

  private:
    std::string IndexPath() const { return folder_ + "/" + kIndexFile; }
    // The index, read from its file at the first use (temporaries of cut writes removed).
    HashNamedCacheIndex& Index();
    void Record(std::string_view sha256, const StoredFileIdentity& identity);
    void WriteIndex();

    std::string folder_;
    std::optional<HashNamedCacheIndex> index_;
    // Whether the index file is exactly the index's text, so that a line can be appended to it; a
    // file that is not (a cut line, lines appended before, another version) is written whole at the
    // next change.
    bool indexFileWritten_ = false;
    std::set<std::string, std::less<>> damaged_;
    int checkCount_ = 0;
};

}  // namespace engine
