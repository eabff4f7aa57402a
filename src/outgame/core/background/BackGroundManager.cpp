/*
 * Prepares a new background picture in the next image slot and then reveals it, in two separate
 * steps. ChangeBackGround picks the set, loads the picture and moves currentImageIndex on, but
 * touches no fader. The caller therefore follows it with FadeInCurrentImage or ActiveCurrentImage,
 * which both work from that index. previousMenuCategory holds the last category accepted and
 * decides whether a request needs a new picture at all.
 */
#include "outgame/core/background/BackGroundManager.h"

#include <exception>
#include <string>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "outgame/core/background/MenuBackGroundImageSet.h"
#include "outgame/ui/fades/CanvasGroupFader.h"

void BackGroundManager::Awake() {
    SingletonScenode<BackGroundManager>::Awake();
    // With each fader at 0 no slot shows until one of the two reveal methods raises its alpha.
    for (const engine::ObjectRef<CanvasGroupFader>& fader : faders)
        if (CanvasGroupFader* slot = fader.Get()) slot->SetAlpha(0.0f);
}

engine::Image* BackGroundManager::CurrentImage() const {
    return currentImageIndex < static_cast<int>(backgroundImages.size())
               ? backgroundImages[currentImageIndex].Get()
               : nullptr;
}

CanvasGroupFader* BackGroundManager::CurrentFader() const {
    return currentImageIndex < static_cast<int>(faders.size()) ? faders[currentImageIndex].Get() : nullptr;
}

int BackGroundManager::PreviousImageIndex() const {
    const int previous = currentImageIndex - 1;
    // Slot 0 wraps to the last one: with three slots, index 0 gives 2. With no slots the result is
    // -1, which PreviousFader has to rule out.
    return previous < 0 ? static_cast<int>(backgroundImages.size()) - 1 : previous;
}

CanvasGroupFader* BackGroundManager::PreviousFader() const {
    const int previous = PreviousImageIndex();
    return previous >= 0 && previous < static_cast<int>(faders.size()) ? faders[previous].Get() : nullptr;
}

engine::Task<void> BackGroundManager::ChangeBackGround(MenuCategory nextMenuCategory,
                                                       engine::CancellationToken cancellationToken) {
    gameObject()->SetActive(true);
    // The object is activated even when the category is unchanged, but its particles are left as
    // they are.
    if (nextMenuCategory == previousMenuCategory) co_return;
    for (const engine::ObjectRef<MenuBackGroundImageSet>& set : menuBackGroundImageSetList)
        if (MenuBackGroundImageSet* entry = set.Get())
            if (engine::GameObject* particles = entry->backgroundParticles.Get()) particles->SetActive(false);
    for (const engine::ObjectRef<MenuBackGroundImageSet>& set : menuBackGroundImageSetList) {
        MenuBackGroundImageSet* entry = set.Get();
        if (!entry || !entry->Shows(nextMenuCategory)) continue;
        // One set holding both categories means one picture: the recorded category moves on, with
        // no load and no change of slot.
        if (entry->Shows(previousMenuCategory)) {
            previousMenuCategory = nextMenuCategory;
            co_return;
        }
        const std::string address =
            FetchablesKeys::GetOutGameBackGroundAssetAddress(entry->BackGroundSpritePath() + ".png");
        std::shared_ptr<engine::Texture> picture;
        try {
            AssetCrateManager* assets = AssetCrateManager::Instance();
            // Thrown so that a missing manager takes the same path as a failed load: one warning,
            // old picture kept.
            if (!assets) throw std::runtime_error("no AssetCrateManager");
            picture = co_await assets->LoadAssetAsync<engine::Texture>(
                address, AssetCrateReleaseLabel::Outgame, cancellationToken);
        } catch (const engine::OperationCanceledException&) {
            // A cancellation goes on to the caller without the warning; index and category are
            // still those from before the load.
            throw;
        } catch (const std::exception& error) {
            engine::Debug::LogWarning("[BackGroundManager] The picture " + address + " of " +
                                      std::string(EnumExtensions::GetName(nextMenuCategory)) +
                                      " did not load (" + error.what() + "): the old picture stays");
            // The category is not recorded, so the next request for it tries the load again.
            co_return;
        }
        // Moved on after the load has succeeded, so a failure leaves the shown slot current. With
        // three slots the index runs 0, 1, 2, 0.
        currentImageIndex = (currentImageIndex + 1) % static_cast<int>(backgroundImages.size());
        previousMenuCategory = nextMenuCategory;
        if (engine::Image* slot = CurrentImage()) {
            slot->SetSprite(engine::Sprite::Create(std::move(picture)));
            if (engine::GameObject* particles = entry->backgroundParticles.Get()) {
                particles->transform()->SetParent(slot->transform(), false);
                particles->SetActive(true);
            }
        }
        // The first set that lists the category decides.
        co_return;
    }
}

engine::Task<void> BackGroundManager::FadeInCurrentImage() {
    // The old picture keeps its alpha until the fade below has finished, so the new one appears
    // over it and not over an empty background.
    if (engine::Image* slot = CurrentImage()) slot->transform()->SetAsLastSibling();
    if (CanvasGroupFader* current = CurrentFader())
        co_await current->FadeIn(GetCancellationTokenOnDestroy(), true);
    // With a single slot the previous fader is the current one, and clearing it would hide the
    // picture just revealed.
    if (CanvasGroupFader* previous = PreviousFader(); previous && previous != CurrentFader())
        previous->SetAlpha(0.0f);
}

void BackGroundManager::ActiveCurrentImage() {
    if (engine::Image* slot = CurrentImage()) slot->transform()->SetAsLastSibling();
    if (CanvasGroupFader* current = CurrentFader()) current->SetAlpha(1.0f);
    if (CanvasGroupFader* previous = PreviousFader(); previous && previous != CurrentFader())
        previous->SetAlpha(0.0f);
}
