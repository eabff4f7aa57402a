#pragma once
// The start-up hook of the process: the frame rate and the asset system's internal-id transform.
#include <string>

class ApplicationInitializer {
  public:
    static constexpr int kTargetFrameRate = 60;

    // Sets the target frame rate and installs TransformFunc as the remote asset system's transform.
    static void Initialize();
    // The internal id with every occurrence of AssetCratePath::kPlaceholder replaced by the current
    // AssetCratePath::RemoteLoadPath (empty while none is set).
    static std::string TransformFunc(const std::string& internalId);
};
