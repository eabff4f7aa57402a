#include "engine/platform/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/platform/AtomicFileWriter.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool Report(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
}

// The random part mkostemp puts after ".tmp-".
constexpr std::size_t kTemporarySuffixLength = 6;

}  // namespace

bool FileUtil::Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool FileUtil::IsNameInsideFolder(std::string_view name) {
    if (name.empty()) return false;
    const std::filesystem::path path{std::string(name)};
    if (path.is_absolute()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

bool FileUtil::IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileUtil::IsDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::uint64_t> FileUtil::FileSize(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    return static_cast<std::uint64_t>(size);
}

bool FileUtil::CreateDirectories(const std::string& path, std::string* error) {
    std::error_code code;
    fs::create_directories(path, code);
    if (code) return Report(error, "cannot create folder " + path + ": " + code.message());
    if (!fs::is_directory(path, code))
        return Report(error, "cannot create folder " + path + ": a file is in the way");
    return true;
}

bool FileUtil::DeleteFile(const std::string& path, std::string* error) {
    std::error_code code;
    const fs::file_status status = fs::symlink_status(path, code);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) return Report(error, "not deleting folder " + path + ": not a file");
    fs::remove(path, code);
    if (code) return Report(error, "cannot delete " + path + ": " + code.message());
    return true;
}

bool FileUtil::DeleteDirectory(const std::string& path, std::string* error) {
    std::error_code code;
    fs::remove_all(path, code);
    if (code) return Report(error, "cannot delete folder " + path + ": " + code.message());
    return true;
}

std::optional<std::string> FileUtil::ReadAllBytes(const std::string& path, std::string* error) {
    // O_NONBLOCK: opening a FIFO (or a device) must not wait for a writer; such files are refused
    // below, and the flag does nothing to the reads of a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int code = errno;
        Report(error, "cannot open " + path + ": " + std::strerror(code));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Report(error, "cannot read " + path + ": not a regular file");
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            const int code = errno;
            if (code == EINTR) continue;
            ::close(fd);
            Report(error, "cannot read " + path + ": " + std::strerror(code));
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool FileUtil::WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    AtomicFileWriter writer(path);
    if (writer.IsOpen() && writer.Append(bytes) && writer.Commit(bytes.size())) return true;
    return Report(error, writer.Error());
}

bool FileUtil::AppendToFile(const std::string& path, std::string_view bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int code = errno;
        return Report(error, "cannot open " + path + ": " + std::strerror(code));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Report(error, "cannot append to " + path + ": not a regular file");
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            const int code = errno;
            if (code == EINTR) continue;
            ::close(fd);
            return Report(error, "cannot append to " + path + ": " + std::strerror(code));
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0) {
        const int code = errno;
        return Report(error, "cannot append to " + path + ": " + std::strerror(code));
    }
    return true;
}

int FileUtil::RemoveStaleTemporaries(const std::string& targetPath) {
    const fs::path target(targetPath);
    const std::string prefix = target.filename().string() + ".tmp-";
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code code;
    int removed = 0;
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kTemporarySuffixLength ||
            name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::error_code entryCode;
        if (!it->is_regular_file(entryCode)) continue;
        if (fs::remove(it->path(), entryCode)) ++removed;
    }
    return removed;
}

}  // namespace engine
