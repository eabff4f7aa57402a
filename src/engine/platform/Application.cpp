/*
 * Decides which folder holds the application's persistent files, creates it, and keeps the flag
 * that asks the program to end. The folder is resolved at the first request, from an override or
 * else from the environment, then cached under the mutex the setter also takes. Setting a new
 * override clears that cache, so the next request resolves and creates again.
 */
#include "engine/platform/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/log/Debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct DataPaths {
    std::mutex mutex;
    std::string overridePath;  // empty: default
    std::string resolved;      // empty: not resolved yet
};

DataPaths& GetDataPaths() {
    static DataPaths paths;
    return paths;
}

// Stops at one character so that the root "/" stays whole; "/data//" becomes "/data".
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// An empty HOME counts as unset. The user database is asked next, and the working directory is the
// last resort.
std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return ".";
}

std::string DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values of XDG_DATA_HOME are invalid and must be ignored.
    if (xdg != nullptr && xdg[0] == '/') return WithoutTrailingSlashes(xdg) + "/korvo";
    return WithoutTrailingSlashes(HomeDirectory()) + "/.local/share/korvo";
}

// Returns the folder; failure to create it is logged and left to the first write to report.
std::string EnsureDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error || !fs::is_directory(path, error))
        Debug::LogError("[Application] cannot create data folder " + path + ": " + error.message());
    return path;
}

}  // namespace

std::string Application::persistentDataPath() {
    DataPaths& paths = GetDataPaths();
    std::string resolved;
    {
        std::lock_guard lock(paths.mutex);
        // A cached path returns without touching the disk: the folder is created only by the call
        // that resolved it.
        if (!paths.resolved.empty()) return paths.resolved;
        resolved = paths.overridePath.empty() ? DefaultDataPath() : paths.overridePath;
        paths.resolved = resolved;
    }
    // Runs after the lock is released, so a slow disk or the logging does not hold up other
    // callers.
    return EnsureDirectory(resolved);
}

std::string Application::temporaryCachePath() {
    return EnsureDirectory(persistentDataPath() + "/cache");
}

void Application::SetPersistentDataPath(const std::string& path) {
    std::string absolute;
    if (!path.empty()) {
        std::error_code error;
        fs::path full = fs::absolute(path, error);
        // With /home/u as the working directory, "data/../save/" becomes "/home/u/save". If no
        // absolute path can be formed, the path as given is normalised instead.
        absolute = WithoutTrailingSlashes((error ? fs::path(path) : full).lexically_normal().string());
    }
    DataPaths& paths = GetDataPaths();
    std::lock_guard lock(paths.mutex);
    paths.overridePath = absolute;
    paths.resolved.clear();
}

namespace {
bool& QuitRequested() {
    static bool requested = false;
    return requested;
}
}  // namespace

void Application::Quit() {
    QuitRequested() = true;
}

bool Application::isQuitRequested() {
    return QuitRequested();
}

void Application::ResetQuitForTests() {
    QuitRequested() = false;
}

}  // namespace engine
