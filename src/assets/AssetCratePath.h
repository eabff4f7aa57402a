#pragma once
// The base location of remote asset content. Remote internal ids carry kPlaceholder where the
// location belongs; the id transform (ReplacePlaceholder, installed at start-up) puts
// RemoteLoadPath in its place, so setting it redirects every remote load, the catalogue's own
// files included.
#include <optional>
#include <string>

class AssetCratePath {
  public:
    static constexpr const char* kPlaceholder = "AssetCratePath.RemoteLoadPath";

    // None until the asset system sets it; never cleared.
    static const std::optional<std::string>& RemoteLoadPath() { return remoteLoadPath_; }
    static void SetRemoteLoadPath(std::string location) { remoteLoadPath_ = std::move(location); }

    // The internal id with every occurrence of kPlaceholder replaced by RemoteLoadPath (empty while
    // none is set).
    static std::string ReplacePlaceholder(const std::string& internalId);

    static void ResetForTests() { remoteLoadPath_.reset(); }

  private:
    static inline std::optional<std::string> remoteLoadPath_;
};
