/*
 * Loads a quest's map picture in the background and puts it into the image once it has arrived, if
 * the image still exists by then.
 */
#include "outgame/home/QuestMapPicture.h"

#include <exception>
#include <memory>
#include <utility>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// The owner is used only to get its token as the load starts, so the reference isn't touched after
// the coroutine resumes.
engine::Task<void> LoadQuestMapPicture(engine::Behaviour& owner, engine::ObjectRef<engine::Image> image,
                                       std::string cellBg) {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets || !image) co_return;
    const std::string address = FetchablesKeys::GetQuestMapAssetAddress(cellBg);
    std::shared_ptr<engine::Texture> picture;
    try {
        picture = co_await assets->LoadAssetAsync<engine::Texture>(address, AssetCrateReleaseLabel::Outgame,
                                                                   owner.GetCancellationTokenOnDestroy());
    } catch (const engine::OperationCanceledException&) {
        // Passes cancellation on, so an owner's destruction isn't reported as a picture that
        // failed to load.
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning("[QuestMapPicture] The picture " + address +
                                  " did not load: " + error.what());
        co_return;
    }
    if (engine::Image* shown = image.Get(); shown && picture)
        shown->SetSprite(engine::Sprite::Create(std::move(picture)));
}
