/*
 * Loads a mission pass's banner and puts it on the button's image. Setup turns the banner name
 * into an asset address and starts LoadBanner without waiting, so it returns before the picture is
 * there.
 */
#include "outgame/home/HomeMenuMissionPassButton.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "engine/log/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void HomeMenuMissionPassButton::Setup(const KorvoMasterData::MasterMissionPass& missionPass) {
    LoadBanner(FetchablesKeys::GetMissionPassAssetAddress(missionPass.banner)).Forget();
}

// The address is taken by value because the coroutine can outlive the caller's string.
engine::Task<void> HomeMenuMissionPassButton::LoadBanner(std::string address) {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) co_return;
    std::shared_ptr<engine::Texture> banner;
    try {
        banner = co_await assets->LoadAssetAsync<engine::Texture>(address, AssetCrateReleaseLabel::Outgame,
                                                                  GetCancellationTokenOnDestroy());
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on here instead of being logged as a failed load.
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning("[HomeMenuMissionPassButton] The banner " + address +
                                  " did not load: " + error.what());
        co_return;
    }
    // The image is looked up after the load, as it may have gone in the meantime.
    if (engine::Image* shown = image.Get(); shown && banner)
        shown->SetSprite(engine::Sprite::Create(std::move(banner)));
}
