#pragma once
// The base location of remote asset content. Remote internal ids carry kPlaceholder where the
// location belongs; ApplicationInitializer::TransformFunc puts RemoteLoadPath in its place, so
// setting it redirects every remote load, the catalogue's own files included.
#include <optional>
#include <string>

class AssetCratePath {
  public:
    static constexpr const char* kPlaceholder = "AssetCratePath.RemoteLoadPath";

    // None until the asset system sets it; never cleared.
    static const std::optional<std::string>& RemoteLoadPath() { return remoteLoadPath_; }
    static void SetRemoteLoadPath(std::string location) { remoteLoadPath_ = std::move(location); }

    static void ResetForTests() { remoteLoadPath_.reset(); }

  private:
    static inline std::optional<std::string> remoteLoadPath_;
};
