/*
 * Plays the awakening effect by showing effectObj for a fixed time. ShowEvolutionEffectAsync
 * starts the stand's loading without waiting for it, sets the star row, rewinds the timeline and
 * only then shows the object, hiding it when the delay ends. The stand may therefore appear while
 * the effect is already running.
 */
#include "outgame/characters/EvoPopupEffectController.h"

#include <algorithm>
#include <memory>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The height of the moving star above the row.
constexpr float kStarRootY = -234;

}  // namespace

void EvoPopupEffectController::Awake() {
    if (engine::GameObject* effect = effectObj.Get()) effect->SetActive(false);
}

engine::Task<void> EvoPopupEffectController::ShowEvolutionEffectAsync(
    KorvoFunctionApp::CharacterData characterData) {
    if (!isSpineGenerated) {
        // Set before the load starts, so a second presentation during the load doesn't add another
        // stand.
        isSpineGenerated = true;
        GenerateSpineAsync(characterData.characterId).Forget();
    }
    SetupStars(characterData.awakened);
    // Rewound while the object is still hidden, so a repeated presentation starts from the
    // beginning.
    if (engine::PlayableDirector* director = playableDirector.Get()) director->SetTime(0);
    if (engine::GameObject* effect = effectObj.Get()) effect->SetActive(true);
    co_await engine::Delay(kEffectMilliseconds / 1000.0f, false, engine::PlayerLoopTiming::Update,
                           GetCancellationTokenOnDestroy());
    if (engine::GameObject* effect = effectObj.Get()) effect->SetActive(false);
}

engine::Task<void> EvoPopupEffectController::GenerateSpineAsync(int characterId) {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) co_return;
    const std::shared_ptr<engine::ObjectTemplate> stand =
        co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
            FetchablesKeys::GetSpineStandAddress(characterId), AssetCrateReleaseLabel::Outgame,
            GetCancellationTokenOnDestroy());
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    if (stand && registry && spineRootRect.Get()) stand->Instantiate(*registry, spineRootRect.Get());
}

void EvoPopupEffectController::SetupStars(int awakenedNum) {
    // An index into starImages: with awakenedNum 4 it is 2, so images 0 and 1 take the earned
    // colour and image 2 is hidden.
    const int newStar = awakenedNum - 2;
    const int count = static_cast<int>(starImages.size());
    for (int i = 0; i < count; ++i) {
        engine::Image* image = starImages[static_cast<std::size_t>(i)].Get();
        if (!image) continue;
        image->gameObject()->SetActive(i != newStar);
        if (i < newStar) image->SetColor(starActiveColor);
    }
    // With awakenedNum 1 the index is -1; there is then no place to move the star root to, and it
    // stays where it was.
    if (newStar < 0 || newStar >= count) return;
    engine::Image* placed = starImages[static_cast<std::size_t>(newStar)].Get();
    auto* placedRect = placed ? dynamic_cast<engine::RectTransform*>(placed->transform()) : nullptr;
    if (engine::RectTransform* root = starRootRect.Get(); root && placedRect)
        root->SetAnchoredPosition({placedRect->anchoredPosition().x, kStarRootY});
}
