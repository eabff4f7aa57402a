// The index file of the hash-named cache. The input is read as an index: every entry it keeps is
// named by a hash and reads back from the index's own text. Then it is written as the index of a
// cache folder holding one whole file, which must still count and stay whatever the index says.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "FuzzInput.h"
#include "engine/assets/CatalogueHash.h"
#include "engine/assets/HashNamedCache.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/FileUtil.h"

namespace {

// A fresh cache folder holding one whole file, removed at exit.
struct CacheFolder {
    CacheFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvo-fuzz-cache-XXXXXX").string();
        path = mkdtemp(pattern.data());
        if (!engine::FileUtil::WriteFileAtomically(engine::HashNamedCache(path).PathOf(kSha256), kBytes))
            std::abort();
    }
    ~CacheFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    static constexpr const char* kBytes = "whole";
    const std::string kSha256 = engine::crypto::Sha256HexLower(kBytes);
    std::string path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::AsText(data, size);
    const engine::HashNamedCacheIndex index = engine::HashNamedCacheIndex::Parse(text);
    for (const auto& [sha256, identity] : index.entries())
        if (!engine::IsSha256Hex(sha256)) std::abort();
    if (engine::HashNamedCacheIndex::Parse(index.ToText()).entries() != index.entries()) std::abort();

    static const CacheFolder scratch;
    if (!engine::FileUtil::WriteFileAtomically(scratch.path + "/" + engine::HashNamedCache::kIndexFile, text))
        std::abort();
    engine::HashNamedCache cache(scratch.path);
    if (!cache.Contains(scratch.kSha256, std::string_view(CacheFolder::kBytes).size())) std::abort();
    if (engine::FileUtil::ReadAllBytes(cache.PathOf(scratch.kSha256)) != CacheFolder::kBytes) std::abort();
    return 0;
}
