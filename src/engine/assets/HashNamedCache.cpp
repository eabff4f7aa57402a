#include "engine/assets/HashNamedCache.h"

#include <filesystem>
#include <stdexcept>

#include "engine/assets/CatalogueHash.h"
#include "engine/platform/FileUtil.h"

namespace engine {

namespace fs = std::filesystem;

std::string HashNamedCache::PathOf(std::string_view sha256) const {
    if (!IsSha256Hex(sha256))
        throw std::invalid_argument("a cached file is named by a SHA-256 in hexadecimal");
    return folder_ + "/" + std::string(sha256.substr(0, 2)) + "/" + std::string(sha256);
}

bool HashNamedCache::Contains(std::string_view sha256, std::uint64_t size) const {
    const std::optional<std::uint64_t> stored = FileUtil::FileSize(PathOf(sha256));
    return stored && *stored == size;
}

void HashNamedCache::Remove(std::string_view sha256) const {
    FileUtil::DeleteFile(PathOf(sha256));
}

int HashNamedCache::RemoveAllBut(const std::set<std::string, std::less<>>& keep) const {
    int removed = 0;
    std::error_code ec;
    for (const fs::directory_entry& shard : fs::directory_iterator(folder_, ec)) {
        const std::string shardName = shard.path().filename().string();
        if (shardName.size() != 2 || !shard.is_directory(ec)) continue;
        for (const fs::directory_entry& file : fs::directory_iterator(shard.path(), ec)) {
            const std::string name = file.path().filename().string();
            // A stored file, or the temporary of one ("<hash>.tmp-XXXXXX").
            const std::string_view hash = std::string_view(name).substr(0, 64);
            if (!IsSha256Hex(hash) || hash.substr(0, 2) != shardName) continue;
            if (name.size() == 64 && keep.count(hash)) continue;
            if (fs::remove(file.path(), ec)) ++removed;
        }
    }
    return removed;
}

}  // namespace engine
