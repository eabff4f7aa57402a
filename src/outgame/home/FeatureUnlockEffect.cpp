/*
 * Announces one opened feature: Play finds its master row, waits for GetIconSprite to choose and
 * load a picture, fills the widgets, plays the sound and then waits for the timeline. Setup
 * supplies the mission pass row whose banner serves as that feature's icon, so it has to run
 * before Play for the pass's own banner to appear. A missing picture does not stop the
 * announcement, while cancellation ends it by exception.
 */
#include "outgame/home/FeatureUnlockEffect.h"

#include <algorithm>
#include <exception>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "backend/records/BackendEnums.h"
#include "core/sound/UiSound.h"
#include "engine/localization/LocalizeArgument.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/OutGameSoundDefs.h"
#include "masterdata/tables/AppTables.h"
#include "outgame/home/ObsoleteController.h"
#include "outgame/home/TimelinePlayback.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

using KorvoFunctionApp::FeatureType;

// The row is copied, so the caller's pointer is not kept after this call. Null clears an earlier
// row, and the pass then falls back to kDefaultMissionPassBanner, as it does for an empty banner.
void FeatureUnlockEffect::Setup(const KorvoMasterData::MasterMissionPass* masterMissionPass) {
    masterMissionPass_ = masterMissionPass ? std::optional(*masterMissionPass) : std::nullopt;
}

engine::Task<std::shared_ptr<const engine::Sprite>> FeatureUnlockEffect::GetIconSprite(
    std::int32_t featureType, engine::CancellationToken token) {
    std::string address;
    // The pass is tested first, so its picture comes from the banner and any entry for it in
    // featureIconSprites is not read. For another type, 3 reads index 2; 0 and negative types fail
    // the >= 1 test before the cast to an unsigned index.
    if (featureType == static_cast<std::int32_t>(FeatureType::MissionPass)) {
        const std::string banner = masterMissionPass_ && !masterMissionPass_->banner.empty()
                                       ? masterMissionPass_->banner
                                       : std::string(kDefaultMissionPassBanner);
        address = FetchablesKeys::GetMissionPassAssetAddress(banner);
    } else if (featureType >= 1 && static_cast<std::size_t>(featureType - 1) < featureIconSprites.size()) {
        address = featureIconSprites[static_cast<std::size_t>(featureType - 1)];
    }
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (address.empty() || !assets) co_return nullptr;
    std::shared_ptr<engine::Texture> texture;
    try {
        texture =
            co_await assets->LoadAssetAsync<engine::Texture>(address, AssetCrateReleaseLabel::Outgame, token);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation has to reach the caller. Swallowed like a failed load, it would let Play
        // carry on without an icon.
        throw;
    } catch (const std::exception& error) {
        // The announcement goes on with the feature's name.
        engine::Debug::LogWarning("[FeatureUnlockEffect] The icon " + address +
                                  " did not load: " + error.what());
    }
    if (!texture) co_return nullptr;
    co_return engine::Sprite::Create(std::move(texture));
}

engine::Task<void> FeatureUnlockEffect::Play(std::int32_t featureType, engine::CancellationToken token) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* features = master ? master->GetFeatureTypes() : nullptr;
    if (!features) co_return;
    const auto row = std::find_if(features->begin(), features->end(),
                                  [featureType](const auto& feature) { return feature.id == featureType; });
    if (row == features->end() ||
        ObsoleteController::IsObsoleteFeature(static_cast<FeatureType>(featureType)))
        co_return;
    // Copied before the first co_await, so nothing after the wait reads the master row.
    const std::string name = row->name;
    const std::shared_ptr<const engine::Sprite> sprite = co_await GetIconSprite(featureType, token);
    // GetIconSprite can return null without ever waiting on the token, so cancellation is checked
    // again before any widget changes.
    token.ThrowIfCancellationRequested();
    if (engine::Image* icon = featureIcon.Get()) {
        // Icon and text frame are switched in opposite directions, so a reused effect does not
        // keep the previous feature's icon beside the new name.
        icon->SetEnabled(sprite != nullptr);
        if (sprite) icon->SetSprite(sprite);
    }
    if (engine::GameObject* frame = featureTextFrame.Get()) frame->SetActive(sprite == nullptr);
    if (engine::Text* text = featureText.Get(); text && !sprite) text->SetText(name);
    const std::string announcement = GameTextStringExtensions::GetOutGameLocalizedString(
        "KEY_FEATURE_UNLOCKED", {engine::NamedArguments::FromPairs({{"FeatureName", name}})});
    if (engine::Text* text = unlockedText.Get()) text->SetText(announcement);
    engine::Debug::Log("[FeatureUnlockEffect] " + announcement);
    UiSound::PlayOneShotOutGameSound(
        static_cast<int>(KorvoAudioDefinition::OutGameSoundDefs::Kind::ReleaseFunction));
    co_await PlayTimelineToEnd(effectPlayer, token);
}
