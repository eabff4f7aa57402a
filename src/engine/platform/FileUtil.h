#pragma once
// File-system helpers for data the application downloads and keeps. Paths are plain strings;
// nothing here throws. Failures return false or nullopt and, when `error` is given, say why.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileUtil {
  public:
    static bool Exists(const std::string& path);  // a file or a folder
    static bool IsFile(const std::string& path);
    static bool IsDirectory(const std::string& path);
    static std::optional<std::uint64_t> FileSize(const std::string& path);

    // True for a non-empty relative path without ".." parts: a name that stays inside whatever
    // folder it is joined to.
    static bool IsNameInsideFolder(std::string_view name);

    // Creates the folder and its missing parents; true when the folder exists afterwards.
    static bool CreateDirectories(const std::string& path, std::string* error = nullptr);

    // Removes a file (never a folder); true when no file is left at path, also when there was none.
    static bool DeleteFile(const std::string& path, std::string* error = nullptr);

    // Removes a folder with everything in it (symbolic links are removed, not followed); true when
    // nothing is left at path, also when there was nothing.
    static bool DeleteDirectory(const std::string& path, std::string* error = nullptr);

    // The whole content of a regular file; nullopt when it is missing, unreadable or not a regular
    // file (a folder, a FIFO, a device: refused at once, never waited on).
    static std::optional<std::string> ReadAllBytes(const std::string& path, std::string* error = nullptr);

    // Replaces the file's content with bytes through an AtomicFileWriter: after a crash the file
    // holds either its old content or the new one, never a mix.
    static bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                                    std::string* error = nullptr);

    // Appends bytes to an existing regular file; false when there is none (it is never created) or
    // the write fails. Not atomic: after a crash the bytes may be cut, so only for files whose reader
    // leaves out a cut last line.
    static bool AppendToFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);

    // Removes temporary files that interrupted atomic writes of targetPath left behind. Call it only
    // while no writer for that target is open. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::string& targetPath);
};

}  // namespace engine
