/*
 * Answers a file's hash from a map keyed by path, where a slot counts only while the file's stat
 * data equals the slot's stamp. Get decides under the mutex who computes and, for a settled file,
 * publishes a shared future there. The reading itself runs after the lock is released, so one
 * large file does not hold up requests for others. The request that computes must then fulfil its
 * promise, since others may be waiting on it.
 */
#include "FileHashCache.h"

#include <sys/stat.h>

#include <chrono>
#include <exception>
#include <fstream>
#include <vector>

#include "engine/crypto/Digest.h"

namespace localserver {

namespace {

// A file changed this recently may change again within the same time stamp.
constexpr std::chrono::seconds kSettled{2};

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<FileHashCache::Entry> FileHashCache::Get(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const Stamp stamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::uint64_t>(info.st_size), Nanoseconds(info.st_mtim),
                      Nanoseconds(info.st_ctim)};
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // Modified 1.5 seconds ago gives 1,500,000,000, not above 2,000,000,000, so the result is not
    // kept; after 3 seconds it is. A time in the future gives a negative difference and counts as
    // recent.
    const bool settled =
        now - stamp.modified > std::chrono::duration_cast<std::chrono::nanoseconds>(kSettled).count();

    std::promise<std::optional<Entry>> promise;
    std::shared_future<std::optional<Entry>> result;
    bool computes = false;
    {
        std::lock_guard lock(mutex_);
        const auto found = slots_.find(file);
        if (found != slots_.end() && found->second.stamp == stamp && found->second.result.valid()) {
            result = found->second.result;
        } else {
            result = promise.get_future().share();
            // A recent file is not remembered: the next request hashes it again.
            if (settled)
                slots_[file] = Slot{stamp, result};
            else
                slots_.erase(file);
            ++computations_;
            computes = true;
        }
    }
    if (computes) {
        try {
            promise.set_value(Compute(file));
        } catch (...) {
            // Handed on through the future, so that waiting requests get the same exception from
            // get() as this one.
            promise.set_exception(std::current_exception());
        }
    }
    return result.get();
}

std::optional<FileHashCache::Entry> FileHashCache::Compute(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    engine::crypto::IncrementalHash hash(engine::crypto::HashAlgorithm::Sha256);
    std::vector<char> piece(64 * 1024);
    Entry entry;
    while (in) {
        // A file of 150,000 bytes comes as 65,536, 65,536 and 18,928; the last short read also
        // sets the fail state, so gcount tells what arrived.
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const auto count = static_cast<std::size_t>(in.gcount());
        if (count == 0) break;
        hash.Update(engine::crypto::ByteView(reinterpret_cast<const std::uint8_t*>(piece.data()), count));
        entry.size += count;
    }
    if (in.bad()) return std::nullopt;
    entry.sha256 = engine::crypto::ToHexLower(hash.Final());
    return entry;
}

int FileHashCache::Computations() const {
    std::lock_guard lock(mutex_);
    return computations_;
}

}  // namespace localserver
