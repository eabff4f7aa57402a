#pragma once
// The remote-asset context: the cache folder, the asset badge (release label; none until the
// asset system sets it) and the request URL and authorization of the asset bucket of the active
// configuration.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/DeveloperBuild.h"

class AssetCrateConfigContext {
  public:
    // The preference that, when not empty, replaces the built location URL.
    static constexpr const char* kFetchableLocationKey = "fetchablelocation";

    // cacheDirectory = the persistent data folder + "/RemoteAssets". `developerBuild` is this
    // build's kind unless a test names the other one.
    explicit AssetCrateConfigContext(bool developerBuild = kDeveloperBuild);

    void SetVersion(std::string version) { badge = std::move(version); }
    const std::optional<std::string>& GetVersion() const { return badge; }
    const std::string& GetCacheDirectory() const { return cacheDirectory; }

    // "Basic " + Base64(":" + the asset bucket's access token).
    std::string GetAuthorizedKey() const;
    // The "fetchablelocation" preference when it is accepted (IsAcceptedFetchableLocation in the
    // context's build kind); otherwise the asset bucket's release under the badge +
    // "/entry_by_path/content/?path=" (each file's path is appended to it). A preference that is not accepted
    // is ignored with a warning.
    std::string GetLocationUri() const;
    // Whether a "fetchablelocation" text may replace the built location: only in developer builds,
    // and only an https URL or an http one of a loopback host. An empty text is never taken.
    static bool IsAcceptedFetchableLocation(std::string_view location, bool developerBuild);

  private:
    bool developerBuild;
    std::string cacheDirectory;
    std::optional<std::string> badge;
};
