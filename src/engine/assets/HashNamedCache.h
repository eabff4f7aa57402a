#pragma once
// The folder of downloaded content: each file is stored under its SHA-256, never under a name from
// the catalogue, at <folder>/<first two digits>/<all 64 digits>. What the catalogue says can
// therefore never reach a path outside the folder, and a file shared by several catalogue entries
// is stored once.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class HashNamedCache {
  public:
    explicit HashNamedCache(std::string folder) : folder_(std::move(folder)) {}

    const std::string& folder() const { return folder_; }
    // The path of the file with that hash; the hash must be 64 lower-case hexadecimal digits
    // (std::invalid_argument otherwise).
    std::string PathOf(std::string_view sha256) const;
    // Whether a file with that hash and size is stored (its content is checked when it is read).
    bool Contains(std::string_view sha256, std::uint64_t size) const;
    // Removes the stored file of the hash; nothing when there is none.
    void Remove(std::string_view sha256) const;
    // Removes every stored file whose hash is not kept, and temporaries left by cut downloads;
    // other files of the folder stay. Returns the number of files removed.
    int RemoveAllBut(const std::set<std::string, std::less<>>& keep) const;

  private:
    std::string folder_;
};

}  // namespace engine
