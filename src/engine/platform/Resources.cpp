#include "engine/platform/Resources.h"

#include <filesystem>
#include <mutex>

#include "engine/platform/FileUtil.h"

#ifndef KORVO_DEFAULT_RESOURCE_ROOT
#define KORVO_DEFAULT_RESOURCE_ROOT "resources"
#endif

namespace engine {
namespace {

std::mutex g_mutex;
std::string g_root;

}  // namespace

std::string Resources::Root() {
    std::lock_guard lock(g_mutex);
    return g_root.empty() ? std::string(KORVO_DEFAULT_RESOURCE_ROOT) : g_root;
}

void Resources::SetRoot(const std::string& path) {
    std::lock_guard lock(g_mutex);
    g_root = path;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!FileUtil::IsNameInsideFolder(name)) return std::nullopt;
    const std::filesystem::path root = Root();
    for (const char* extension : {".txt", ".json", ""}) {
        const std::filesystem::path candidate = root / (std::string(name) + extension);
        if (!FileUtil::IsFile(candidate.string())) continue;
        auto bytes = FileUtil::ReadAllBytes(candidate.string());
        if (!bytes) return std::nullopt;
        return bytes;
    }
    return std::nullopt;
}

}  // namespace engine
