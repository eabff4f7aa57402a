#pragma once
// The start-up hook that runs once at process start, before any scene content: the frame rate and
// the remote asset system's internal-id transform.
#include <string>

class ApplicationInitializer {
  public:
    static constexpr int kTargetFrameRate = 60;

    // Sets the engine's target frame rate and installs TransformFunc as the remote asset system's
    // internal-id transform.
    static void Initialize();
    // The internal id with every occurrence of "AssetCratePath.RemoteLoadPath" replaced by the
    // current AssetCratePath::RemoteLoadPath.
    static std::string TransformFunc(const std::string& internalId);
};
