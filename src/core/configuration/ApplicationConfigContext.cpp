#include "core/configuration/ApplicationConfigContext.h"

#include <stdexcept>
#include <utility>

#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/UrlOpener.h"
#include "engine/log/Debug.h"

namespace {

std::string& VersionText() {
    static std::string version(ApplicationConfigContext::kDefaultVersion);
    return version;
}

class LoggingUrlOpener final : public IUrlOpener {
  public:
    void Open(const std::string& url) override {
        engine::Debug::Log("[ApplicationConfigContext] open URL: " + url);
    }
};

}  // namespace

IUrlOpener* engine::InstalledDefault<IUrlOpener>::Get() {
    static LoggingUrlOpener opener;
    return &opener;
}

const std::string& ApplicationConfigContext::Version() {
    return VersionText();
}

void ApplicationConfigContext::SetVersion(std::string version) {
    VersionText() = std::move(version);
}

const ApplicationConfig* ApplicationConfigContext::ActiveConfig() {
    ApplicationConfigManager* manager = ApplicationConfigManager::Instance();
    return manager ? manager->ApplicationConfig().get() : nullptr;
}

const ApplicationConfig& ApplicationConfigContext::RequireActiveConfig(std::string_view user) {
    const ApplicationConfig* config = ActiveConfig();
    if (!config)
        throw std::runtime_error("[" + std::string(user) + "] no ApplicationConfigManager is loaded");
    return *config;
}

std::string ApplicationConfigContext::GetStoreUrl() {
    const ApplicationConfig* config = ActiveConfig();
    if (!config) {
        engine::Debug::LogWarning(
            "[ApplicationConfigContext] no ApplicationConfigManager is loaded: no store URL");
        return {};
    }
    return config->StoreSettings().StoreUrl();
}

void ApplicationConfigContext::GoToStore() {
    Installed<IUrlOpener>::Get()->Open(GetStoreUrl());
}

void ApplicationConfigContext::OpenUrl(const std::string& url) {
    Installed<IUrlOpener>::Get()->Open(url);
}
