#include "core/device/AdsManager.h"

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "engine/platform/AdvertisementService.h"
#include "engine/text/Utf8.h"

bool AdsManager::IsInitialized() const {
    return engine::Installed<engine::IAdvertisementService>::Get()->isInitialized();
}

engine::Task<void> AdsManager::InitializeAsync() {
    gameId = androidGameId;
    _adUnitId = _androidAdUnitId;
    testMode = false;
    if (!init_tcs) init_tcs.emplace();
    engine::IAdvertisementService& ads = *engine::Installed<engine::IAdvertisementService>::Get();
    if (!ads.isInitialized() && ads.isSupported()) ads.Initialize(gameId, testMode, this);
    needLoading = true;
    const engine::CompletionSource<bool> initialization = *init_tcs;
    const bool initialized = co_await initialization.Wait();
    if (initialized) LoadAd();
}

void AdsManager::LoadAd() {
    if (!IsInitialized() || !needLoading) return;
    needLoading = false;
    engine::Installed<engine::IAdvertisementService>::Get()->Load(_adUnitId, this);
}

engine::Task<AdsManager::AdsResult> AdsManager::ShowAd(engine::CancellationToken token) {
    tcs = engine::CompletionSource<AdsResult>();
    const engine::CompletionSource<AdsResult> result = tcs;
    if (playerData_ && playerData_->IsSkipAds()) {
        tcs.TrySetResult(AdsResult::Success);
    } else if (!IsInitialized()) {
        tcs.TrySetResult(AdsResult::NotInitialized);
        InitializeAsync().Forget();
    } else if (needLoading) {
        tcs.TrySetResult(AdsResult::NotReady);
        LoadAd();
    } else if (_isReady.Value()) {
        if (audio_) {
            prevKind = audio_->PlayingOutGameBgmKind();
            co_await audio_->StopPlayingOutGameBgmAsync();
        }
        engine::Installed<engine::IAdvertisementService>::Get()->Show(_adUnitId, this);
    } else {
        tcs.TrySetResult(AdsResult::NotReady);
    }
    co_return co_await result.Wait(std::move(token));
}

void AdsManager::OnInitializationComplete() {
    if (init_tcs) init_tcs->TrySetResult(true);
}

void AdsManager::OnInitializationFailed(engine::AdsInitializationError error, const std::string& message) {
    engine::Debug::Log(fmt::format("[Ads] Initialization failed ({}): {}", static_cast<int>(error),
                                   engine::text::Printable(message)));
    if (init_tcs) init_tcs->TrySetResult(false);
}

void AdsManager::OnAdsAdLoaded(const std::string&) {
    _isReady = true;
}

void AdsManager::OnAdsFailedToLoad(const std::string&, engine::AdsLoadError, const std::string&) {
    needLoading = true;
    _isReady = false;
}

void AdsManager::OnAdsShowComplete(const std::string& placementId, engine::AdsShowCompletionState state) {
    if (placementId != _adUnitId) return;
    AdsResult result = AdsResult::Error;
    if (state == engine::AdsShowCompletionState::Skipped) result = AdsResult::Skip;
    if (state == engine::AdsShowCompletionState::Completed) result = AdsResult::Success;
    needLoading = true;
    _isReady = false;
    LoadAd();
    RestoreAudio();
    tcs.TrySetResult(result);
}

void AdsManager::OnAdsShowFailure(const std::string&, engine::AdsShowError error,
                                  const std::string& message) {
    engine::Debug::Log(fmt::format("[Ads] The advert was not shown ({}): {}", static_cast<int>(error),
                                   engine::text::Printable(message)));
    _isReady = false;
    AdsResult result = AdsResult::NotInitialized;
    if (error != engine::AdsShowError::NotInitialized) {
        // Whatever went wrong, the advert is spent: the next one loads (an uninitialised service
        // loads nothing).
        result = error == engine::AdsShowError::NotReady ? AdsResult::NotReady : AdsResult::Error;
        needLoading = true;
        LoadAd();
    }
    RestoreAudio();
    tcs.TrySetResult(result);
}

void AdsManager::RestoreAudio() {
    if (!audio_) return;
    audio_->InitialzieAudio();
    audio_->PlayOutGameBgm(prevKind);
}

void AdsManager::OnDestroy() {
    engine::Installed<engine::IAdvertisementService>::Get()->Detach(this);
}
