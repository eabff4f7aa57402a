/*
 * Writes a file under a temporary name and puts it in place with a rename once all its bytes are
 * there. Open creates the temporary, Append adds to it and counts the bytes, and Commit checks the
 * count, flushes, closes and renames, in that order. The open descriptor marks a write in
 * progress: Abort, the destructor and a new Open clean up only while it is held. Failures go
 * through Fail, which keeps the message and returns false.
 */
#include "engine/platform/AtomicFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
std::string ParentFolder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Makes a completed rename durable. Some file systems cannot sync folders; the rename itself has
// happened by then, so this is best effort.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& targetPath) {
    Open(targetPath);
}

AtomicFileWriter::~AtomicFileWriter() {
    Abort();
}

// The source gives up its descriptor, so its destructor neither closes the file nor removes the
// temporary that now belongs to this writer.
AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      failed_(other.failed_),
      flush_(other.flush_),
      written_(other.written_),
      target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      error_(std::move(other.error_)) {}

AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&& other) noexcept {
    if (this != &other) {
        // Drops this writer's own unfinished file first; otherwise its descriptor would leak and
        // its temporary would stay on disk.
        Abort();
        fd_ = std::exchange(other.fd_, -1);
        failed_ = other.failed_;
        flush_ = other.flush_;
        written_ = other.written_;
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool AtomicFileWriter::Open(const std::string& targetPath) {
    Abort();
    target_ = targetPath;
    temporary_.clear();
    error_.clear();
    failed_ = false;
    written_ = 0;
    if (targetPath.empty() || targetPath.back() == '/') return Fail("not a file path: '" + targetPath + "'");

    std::error_code folderError;
    std::filesystem::create_directories(ParentFolder(targetPath), folderError);
    if (folderError) return Fail("cannot create the folder of " + targetPath + ": " + folderError.message());

    // The temporary sits in the target's folder because a rename cannot cross file systems.
    // mkostemp replaces the six X in place, hence the writable, null-terminated copy.
    std::string pattern = targetPath + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        // errno is saved before the message is built, since the string work may change it.
        const int error = errno;
        return Fail("cannot create a temporary file for " + targetPath + ": " + ErrnoText(error));
    }
    fd_ = fd;
    temporary_ = name.data();
    return true;
}

bool AtomicFileWriter::Append(const void* data, std::size_t size) {
    if (fd_ < 0) return Fail("append to a writer that is not open");
    if (failed_) return false;
    const char* bytes = static_cast<const char*>(data);
    // write may take fewer bytes than asked: if 100 are asked and 60 taken, the next round sends
    // the remaining 40.
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0) {
            const int error = errno;
            if (error == EINTR) continue;
            // The file may now hold part of the data, so later appends are refused and Commit
            // removes it, reporting this first error again.
            failed_ = true;
            return Fail("cannot write " + temporary_ + ": " + ErrnoText(error));
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
        written_ += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool AtomicFileWriter::Commit(std::optional<std::uint64_t> expectedSize) {
    if (fd_ < 0) return Fail("commit of a writer that is not open");
    if (failed_) return FailAndRemove(error_);
    if (expectedSize && *expectedSize != written_) {
        return FailAndRemove("size mismatch for " + target_ + ": wrote " + std::to_string(written_) +
                             " bytes, expected " + std::to_string(*expectedSize));
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete content.
    if (flush_ && ::fsync(fd_) != 0) {
        const int error = errno;
        return FailAndRemove("cannot flush " + temporary_ + ": " + ErrnoText(error));
    }
    const int closeResult = ::close(fd_);
    const int closeError = errno;
    // Cleared even when close failed, so that the cleanup does not close the same number twice.
    fd_ = -1;
    if (closeResult != 0) return FailAndRemove("cannot close " + temporary_ + ": " + ErrnoText(closeError));
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        return FailAndRemove("cannot replace " + target_ + ": " + ErrnoText(error));
    }
    if (flush_) SyncFolder(ParentFolder(target_));
    temporary_.clear();
    error_.clear();
    return true;
}

void AtomicFileWriter::Abort() {
    if (fd_ < 0) return;
    CloseAndRemoveTemporary();
}

bool AtomicFileWriter::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

bool AtomicFileWriter::FailAndRemove(std::string message) {
    CloseAndRemoveTemporary();
    return Fail(std::move(message));
}

// Also serves failures after Commit has closed the file: the descriptor is then -1, but the
// temporary's name is still set and gets unlinked.
void AtomicFileWriter::CloseAndRemoveTemporary() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

}  // namespace engine
