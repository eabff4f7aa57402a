#pragma once
// Application-wide reads of the active configuration: the build's version and the store page.
#include <string>
#include <string_view>

class ApplicationConfig;

class ApplicationConfigContext {
  public:
    static constexpr std::string_view kDefaultVersion = "1.0.0";

    // The application version of this build.
    static const std::string& Version();
    static void SetVersion(std::string version);

    // The store page of the active configuration (its androidStoreUrl); empty, with a warning,
    // when no ApplicationConfigManager is loaded.
    static std::string GetStoreUrl();
    // Opens the store page with the URL opener (Installed<IUrlOpener>).
    static void GoToStore();
    // Opens a page in the system browser with the URL opener (callers check the address).
    static void OpenUrl(const std::string& url);

    // The active configuration of the loaded ApplicationConfigManager, read at each call (so that a
    // switch to the review configuration takes effect at once); nullptr when none is loaded.
    static const ApplicationConfig* ActiveConfig();
    // The same, raising std::runtime_error naming `user` when no manager is loaded.
    static const ApplicationConfig& RequireActiveConfig(std::string_view user);
};
