#pragma once
// Rewarded video adverts through the device's advertising service (Installed<engine::IAdvertisementService>).
//
// InitializeAsync asks the service to initialise (once) and, when it reports success, loads the
// first advert; it completes when the service has answered. ShowAd answers at once unless an
// advert is ready: Success when the player's data grants skipping adverts, NotInitialized (and
// the initialisation starts again) when the service is not initialised, NotReady while the next
// advert loads. A ready advert is shown with the out-game music stopped; its result comes when
// the service reports the end of the show, after which the music plays again and the next advert
// starts loading. Service problems never throw: every outcome is an AdsResult.
#include <optional>
#include <string>
#include <string_view>

#include "core/device/AdsDependencies.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/platform/AdvertisementService.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/ReactiveProperty.h"

class AdsManager : public SingletonScenode<AdsManager>, public engine::IAdsListener {
  public:
    enum class AdsResult : int { Success = 0, Skip = 1, Error = 2, NotReady = 3, NotInitialized = 4 };

    static constexpr std::string_view _androidAdUnitId = "Rewarded_Android";

    // The service's game id of the build (a setting of the scene); empty until set.
    std::string androidGameId;
    // The out-game text keys of the title and the message that tell the player a video could not
    // be shown.
    std::string localizePopupTitle = "KEY_ADS_ERROR_TITLE";
    std::string localizePopupMessage = "KEY_ADS_ERROR_MESSAGE";

    // An advert is loaded and can be shown.
    const engine::ReactiveProperty<bool>& IsReady() const { return _isReady; }
    bool IsInitialized() const;

    engine::Task<void> InitializeAsync();
    // Loads the next advert when the service is initialised and one is needed.
    void LoadAd();
    // The token cancels the caller's wait (OperationCanceledException), not the advert. A second
    // call while an advert shows cancels the first caller's wait.
    engine::Task<AdsResult> ShowAd(engine::CancellationToken token = {});

    // The neighbours; they must outlive their installation, nullptr removes them. Without player
    // data nobody skips adverts; without audio the music is left alone.
    void SetPlayerData(const IAdsPlayerData* playerData) { playerData_ = playerData; }
    void SetAudio(IAdsAudio* audio) { audio_ = audio; }

    // The service's answers.
    void OnInitializationComplete() override;
    void OnInitializationFailed(engine::AdsInitializationError error, const std::string& message) override;
    void OnAdsAdLoaded(const std::string& placementId) override;
    void OnAdsFailedToLoad(const std::string& placementId, engine::AdsLoadError error,
                           const std::string& message) override;
    void OnAdsShowStart(const std::string&) override {}
    void OnAdsShowClick(const std::string&) override {}
    void OnAdsShowComplete(const std::string& placementId, engine::AdsShowCompletionState state) override;
    void OnAdsShowFailure(const std::string& placementId, engine::AdsShowError error,
                          const std::string& message) override;

  protected:
    void OnDestroy() override;

  private:
    void RestoreAudio();

    engine::ReactiveProperty<bool> _isReady{false};
    std::string gameId;
    std::string _adUnitId{_androidAdUnitId};
    bool testMode = true;
    bool needLoading = false;
    std::optional<engine::CompletionSource<bool>> init_tcs;
    engine::CompletionSource<AdsResult> tcs;
    int prevKind = 0;

    const IAdsPlayerData* playerData_ = nullptr;
    IAdsAudio* audio_ = nullptr;
};
