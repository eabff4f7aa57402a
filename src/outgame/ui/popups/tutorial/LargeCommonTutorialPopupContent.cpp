/*
 * Builds a tutorial page and fills it. A content type gives a template name, the name an address,
 * and the loaded template is instantiated under the caller's parent; the new page's virtual Setup
 * then takes the record. The full-image page goes on to load a texture and shows it as a sprite.
 * Failed loads are logged and leave the page or picture out, while cancellation is passed up to
 * the caller.
 */
#include "outgame/ui/popups/tutorial/LargeCommonTutorialPopupContent.h"

#include <exception>
#include <memory>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/services/Installed.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Image.h"

namespace {

// The result is nullptr for none and for a value outside the enum, which AddContent takes as "no
// page". A new page type needs its case here before AddContent can make it.
const char* TemplateName(LargeCommonTutorialPopupContent::ContentType contentType) {
    switch (contentType) {
        case LargeCommonTutorialPopupContent::ContentType::LargeFullImageTutorialPopupContent:
            return "LargeFullImageTutorialPopupContent";
        case LargeCommonTutorialPopupContent::ContentType::none:
            break;
    }
    return nullptr;
}

}  // namespace

engine::Task<void> LargeCommonTutorialPopupContent::Setup(
    std::shared_ptr<const LargeCommonTutorialPopupContentparam> param) {
    // The record is stored before the wait, so localParam is set even if the page is destroyed
    // meanwhile and the wait is cancelled.
    localParam = std::move(param);
    co_await engine::Yield(GetCancellationTokenOnDestroy());
}

// The given token covers only the template load. Once the page exists, the waits inside Setup run
// on the page's own destroy token.
engine::Task<LargeCommonTutorialPopupContent*> LargeCommonTutorialPopupContent::AddContent(
    std::shared_ptr<const LargeCommonTutorialPopupContentparam> param, ContentType contentType,
    engine::Transform* parent, engine::CancellationToken cancellationToken) {
    const char* name = TemplateName(contentType);
    AssetCrateManager* assets = AssetCrateManager::Instance();
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    if (!name || !assets || !registry) co_return nullptr;
    const std::string address = FetchablesKeys::GetOutGamePrefabAddress(name);
    std::shared_ptr<engine::ObjectTemplate> page;
    try {
        page = co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
            address, AssetCrateReleaseLabel::Outgame, cancellationToken);
    } catch (const engine::OperationCanceledException&) {
        // Rethrown ahead of the general handler, so a cancelled load ends this task as cancelled
        // and is not logged as a failed one.
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogError("[LargeCommonTutorialPopupContent] " + address +
                                " did not load: " + error.what());
    }
    if (!page) co_return nullptr;
    engine::GameObject* made = page->Instantiate(*registry, parent);
    // Looked up by the base type, so the same path serves derived pages; the virtual Setup below
    // picks the right version.
    auto* content = made->GetComponent<LargeCommonTutorialPopupContent>();
    if (!content) {
        // The instance already hangs under parent, so it is destroyed here; otherwise a page
        // nobody controls would stay in the row.
        engine::Object::Destroy(made);
        engine::Debug::LogError("[LargeCommonTutorialPopupContent] " + address + " has no page component");
        co_return nullptr;
    }
    co_await content->Setup(std::move(param));
    co_return content;
}

engine::Task<void> LargeFullImageTutorialPopupContent::Setup(
    std::shared_ptr<const LargeCommonTutorialPopupContentparam> param) {
    // Copied, not moved: param is read again on the next line, and a moved-from pointer would be
    // null and give an empty path.
    localParam = param;
    const auto* fullImage = dynamic_cast<const LargeFullImageTutorialPopupContentparam*>(param.get());
    // A null record, or one of another page type, fails the cast and ends up as an empty path,
    // which LoadImage skips.
    std::string path = fullImage ? fullImage->imagePath : std::string();
    co_await LoadImage(std::move(path));
}

// The path is taken by value because it must outlive the wait, and the error text uses it
// afterwards.
engine::Task<void> LargeFullImageTutorialPopupContent::LoadImage(std::string imagePath) {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (imagePath.empty() || !assets) co_return;
    std::shared_ptr<engine::Texture> texture;
    try {
        texture = co_await assets->LoadAssetAsync<engine::Texture>(imagePath, AssetCrateReleaseLabel::Outgame,
                                                                   GetCancellationTokenOnDestroy());
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogError("[LargeFullImageTutorialPopupContent] " + imagePath +
                                " did not load: " + error.what());
    }
    // The image is looked up only after the load, as it may have gone during the wait. After a
    // failed load texture is null and the image keeps what it had.
    if (engine::Image* shown = image.Get(); shown && texture)
        shown->SetSprite(engine::Sprite::Create(std::move(texture)));
}

engine::Task<LargeCommonTutorialPopupContent*> LargeFullImageTutorialPopupContent::Create(
    std::shared_ptr<const LargeCommonTutorialPopupContentparam> param, engine::Transform* parent,
    engine::CancellationToken cancellationToken) {
    co_return co_await AddContent(std::move(param), ContentType::LargeFullImageTutorialPopupContent, parent,
                                  std::move(cancellationToken));
}
