/*
 * Shows the welcome screen once the component starts. Start launches ShowAsync as a detached task,
 * which loads the screen template and the sprite atlas through the AssetCrateManager, instantiates
 * the template with the component's registry, then puts the welcome text and the emblem into it. A
 * failed load or a missing part is logged and ends the task instead of throwing. Register makes
 * the component known to the template system and hands it the registry it later needs for
 * instantiating.
 */
#include "devtools/WelcomeScreen.h"

#include <string>
#include <utility>

#include "assets/AssetCrateManager.h"
#include "devtools/KitDemo.h"
#include "engine/log/Debug.h"
#include "engine/task/CancellationToken.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

constexpr const char* kScreenName = "DemoScreen";
constexpr const char* kWelcomeTextPath = "SafeArea/Panel/WelcomeText";
constexpr const char* kEmblemPath = "SafeArea/Emblem";
constexpr const char* kEmblemSprite = "Emblem";
constexpr FetchablesKeys::AtlasType kAtlas = FetchablesKeys::AtlasType::OutGameCommon;
constexpr AssetCrateReleaseLabel kLabel = AssetCrateReleaseLabel::GameMain;

// Gives null both for a path that does not exist and for an object without a T, so the caller
// needs a single null check per part. The root itself must not be null.
template <class T>
T* FindIn(engine::GameObject* root, const char* path) {
    engine::Transform* found = root->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void WelcomeScreen::Register(engine::ComponentRegistry& registry) {
    engine::ComponentRegistry::Entry entry;
    // The lambda keeps a reference to the registry and passes it to the constructor, as ShowAsync
    // instantiates the screen with it.
    entry.create = [&registry](engine::GameObject& object) -> engine::Component* {
        return object.AddComponent<WelcomeScreen>(registry);
    };
    // Reading and copying do nothing: the component's one member is the registry reference, which
    // the constructor sets.
    entry.read = [](engine::Component&, const engine::FieldReader&) {};
    entry.copy = [](const engine::Component&, engine::Component&, const engine::CloneMap&) {};
    entry.is = [](const engine::Component& component) {
        return dynamic_cast<const WelcomeScreen*>(&component) != nullptr;
    };
    entry.type = typeid(WelcomeScreen);
    registry.Add("WelcomeScreen", std::move(entry));
}

// Nobody awaits the task, so ShowAsync has to report its own failures.
void WelcomeScreen::Start() {
    ShowAsync().Forget();
}

engine::Task<void> WelcomeScreen::ShowAsync() {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) {
        engine::Debug::LogError(
            "[App] No AssetCrateManager in the loaded scenes; the welcome screen is not shown.");
        co_return;
    }
    const std::string screenAddress = FetchablesKeys::GetOutGamePrefabAddress(kScreenName);
    const std::string atlasAddress = FetchablesKeys::GetSpriteAtlasAddress(kAtlas);
    // Ties both loads to this object's lifetime: destroying it cancels them.
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    std::shared_ptr<engine::ObjectTemplate> screen;
    try {
        // Both loads run at once.
        engine::Task<std::shared_ptr<engine::SpriteAtlas>> atlasLoad =
            assets->LoadAssetAsync<engine::SpriteAtlas>(atlasAddress, kLabel, token);
        screen = co_await assets->LoadAssetAsync<engine::ObjectTemplate>(screenAddress, kLabel, token);
        // The result is dropped here; the wait makes sure that the atlas is loaded before
        // GetSpriteAtlasByType asks for it under the same type and label.
        co_await atlasLoad;
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on rather than logged, since an object destroyed during loading
        // is not a load failure.
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[App] The welcome screen cannot be loaded: ") + error.what());
        co_return;
    }
    std::shared_ptr<IReadOnlySpriteAtlasCacheProvider> atlas = assets->GetSpriteAtlasByType(kAtlas, kLabel);
    std::shared_ptr<const engine::Sprite> emblem = atlas ? atlas->GetSprite(kEmblemSprite) : nullptr;

    engine::GameObject* root = screen->Instantiate(registry_);
    auto* label = FindIn<engine::Text>(root, kWelcomeTextPath);
    auto* image = FindIn<engine::Image>(root, kEmblemPath);
    // The three parts are checked together before the first one is used, so a screen is never
    // filled in halfway.
    if (!label || !image || !emblem) {
        engine::Debug::LogError(std::string("[App] The welcome screen lacks its text at \"") +
                                kWelcomeTextPath + "\", its image at \"" + kEmblemPath +
                                "\" or the sprite \"" + kEmblemSprite + "\" of \"" + atlasAddress + "\".");
        co_return;
    }
    label->SetText(GameTextStringExtensions::GetOutGameLocalizedString("KEY_APP_WELCOME"));
    image->SetSprite(std::move(emblem));
    SetUpKitDemo(*root);
    engine::Debug::Log("[App] Welcome screen from \"" + screenAddress + "\" with the sprite \"" +
                       kEmblemSprite + "\" of \"" + atlasAddress + "\", loaded under the label \"" +
                       ReleaseLabelName(kLabel) + "\"");
}
