#pragma once
// The rewarded-video advertising service of the device. Calls and callbacks happen on the main
// thread; a service may answer inside the call that asked (the desktop one always does) or later.
// A listener passed to a call receives that call's answers until it is detached.
#include <string>

#include "engine/services/Installed.h"

namespace engine {

enum class AdsInitializationError {
    Unknown = 0,
    InternalError = 1,
    InvalidArgument = 2,
    AdBlockerDetected = 3
};
enum class AdsLoadError {
    Unknown = 0,
    InitializeFailed = 1,
    InternalError = 2,
    InvalidArgument = 3,
    NoFill = 4
};
// How a shown advert ended; a service may report values beyond these.
enum class AdsShowCompletionState : int { Skipped = 0, Completed = 1, Unknown = 2 };
// Why an advert could not be shown; a service may report values beyond these.
enum class AdsShowError : int {
    NotInitialized = 0,
    NotReady = 1,
    VideoPlayerError = 2,
    InvalidArgument = 3,
    NoConnection = 4,
    AlreadyShowing = 5,
    InternalError = 6,
};

class IAdsListener {
  public:
    virtual ~IAdsListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
    virtual void OnAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdsFailedToLoad(const std::string& placementId, AdsLoadError error,
                                   const std::string& message) = 0;
    virtual void OnAdsShowStart(const std::string& placementId) = 0;
    virtual void OnAdsShowClick(const std::string& placementId) = 0;
    virtual void OnAdsShowComplete(const std::string& placementId, AdsShowCompletionState state) = 0;
    virtual void OnAdsShowFailure(const std::string& placementId, AdsShowError error,
                                  const std::string& message) = 0;
};

class IAdvertisementService {
  public:
    virtual ~IAdvertisementService() = default;

    virtual bool isInitialized() const = 0;
    // Whether the service runs on this platform at all.
    virtual bool isSupported() const = 0;

    virtual void Initialize(const std::string& gameId, bool testMode, IAdsListener* listener) = 0;
    virtual void Load(const std::string& placementId, IAdsListener* listener) = 0;
    virtual void Show(const std::string& placementId, IAdsListener* listener) = 0;
    // No further callback reaches `listener`; it may be destroyed afterwards.
    virtual void Detach(IAdsListener* listener) = 0;
};

// The desktop service until another one is installed.
template <>
struct InstalledDefault<IAdvertisementService> {
    static IAdvertisementService* Get();
};

}  // namespace engine
