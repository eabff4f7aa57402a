/*
 * Decides whether stored content can be used without reading it again. Contains compares the
 * file's present identity with its index entry and reads and hashes the file only when they
 * differ; Record then saves the new identity in memory and in the index file. Index loads that
 * file at first use, so WriteIndex, which uses index_ directly, must run after it.
 */
#include "engine/assets/HashNamedCache.h"

#include <filesystem>
#include <stdexcept>

#include "engine/assets/CatalogueHash.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/FileUtil.h"

namespace engine {

namespace fs = std::filesystem;

std::string HashNamedCache::PathOf(std::string_view sha256) const {
    if (!IsSha256Hex(sha256))
        throw std::invalid_argument("a cached file is named by a SHA-256 in hexadecimal");
    return folder_ + "/" + std::string(sha256.substr(0, 2)) + "/" + std::string(sha256);
}

// The size is compared first, so bytes of the wrong length are never hashed.
bool HashNamedCache::IsWhole(std::string_view bytes, std::string_view sha256, std::uint64_t size) {
    return bytes.size() == size && crypto::Sha256HexLower(bytes) == sha256;
}

bool HashNamedCache::Contains(std::string_view sha256, std::uint64_t size) {
    const std::string path = PathOf(sha256);
    const std::optional<StoredFileIdentity> identity = StoredFileIdentity::Of(path);
    if (!identity) return false;
    if (identity->size == size) {
        if (const StoredFileIdentity* checked = Index().Find(sha256); checked && *checked == *identity)
            return true;
        ++checkCount_;
        const std::optional<std::string> bytes = FileUtil::ReadAllBytes(path);
        if (bytes && IsWhole(*bytes, sha256, size)) {
            Record(sha256, *identity);
            return true;
        }
    }
    // Reached with a wrong size, an unreadable file or a wrong hash. The damaged mark set next
    // lasts until Record clears it.
    Remove(sha256);
    damaged_.emplace(sha256);
    return false;
}

void HashNamedCache::MarkStored(std::string_view sha256) {
    if (const std::optional<StoredFileIdentity> identity = StoredFileIdentity::Of(PathOf(sha256)))
        Record(sha256, *identity);
}

void HashNamedCache::Remove(std::string_view sha256) {
    FileUtil::DeleteFile(PathOf(sha256));
    // The index file may keep the line: it describes a file that is no longer there.
    if (index_) index_->Erase(sha256);
}

int HashNamedCache::RemoveAllBut(const std::set<std::string, std::less<>>& keep) {
    int removed = 0;
    // With an error code a missing folder gives an empty iteration instead of an exception.
    std::error_code ec;
    for (const fs::directory_entry& shard : fs::directory_iterator(folder_, ec)) {
        const std::string shardName = shard.path().filename().string();
        if (shardName.size() != 2 || !shard.is_directory(ec)) continue;
        for (const fs::directory_entry& file : fs::directory_iterator(shard.path(), ec)) {
            const std::string name = file.path().filename().string();
            // A stored file, or the temporary of one ("<hash>.tmp-XXXXXX").
            const std::string_view hash = std::string_view(name).substr(0, 64);
            if (!IsSha256Hex(hash) || hash.substr(0, 2) != shardName) continue;
            // Only a full 64-character name can be kept; a temporary goes even when its hash is in
            // the set.
            if (name.size() == 64 && keep.count(hash)) continue;
            if (fs::remove(file.path(), ec)) ++removed;
        }
    }
    if (Index().EraseAllBut(keep)) WriteIndex();
    return removed;
}

HashNamedCacheIndex& HashNamedCache::Index() {
    if (!index_) {
        FileUtil::RemoveStaleTemporaries(IndexPath());
        const std::optional<std::string> text = FileUtil::ReadAllBytes(IndexPath());
        index_ = HashNamedCacheIndex::Parse(text ? *text : "");
        // A file with two lines for one hash parses to one entry, so the texts differ and the next
        // Record rewrites the file.
        indexFileWritten_ = text && *text == index_->ToText();
    }
    return *index_;
}

void HashNamedCache::Record(std::string_view sha256, const StoredFileIdentity& identity) {
    if (const auto it = damaged_.find(sha256); it != damaged_.end()) damaged_.erase(it);
    Index().Set(sha256, identity);
    // A line may be appended for a hash already listed, because Parse lets the later one win.
    if (!indexFileWritten_ ||
        !FileUtil::AppendToFile(IndexPath(), HashNamedCacheIndex::Line(sha256, identity)))
        WriteIndex();
}

void HashNamedCache::WriteIndex() {
    // Not flushed to disk: whatever a crash leaves of it reads as an index with fewer files.
    AtomicFileWriter file;
    file.SetFlushToDisk(false);
    const std::string text = index_->ToText();
    // Any failed step leaves the flag false, so the next Record tries a whole write again.
    indexFileWritten_ = file.Open(IndexPath()) && file.Append(text) && file.Commit(text.size());
}

}  // namespace engine
