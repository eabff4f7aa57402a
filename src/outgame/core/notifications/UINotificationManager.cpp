/*
 * Turns a toast kind and its parameter record into a running toast. A request first looks for a
 * live object in cacheDict; on a miss it loads the kind's template through a callback task, polls
 * once per frame until that callback has run, instantiates the template under canvas and stores
 * the object for the next request. Both paths end in CreateUINotificationCore, which renews the
 * show source, sets the parameter and starts the animation, in that order.
 */
#include "outgame/core/notifications/UINotificationManager.h"

#include <exception>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Waits.h"
#include "engine/templates/ObjectTemplate.h"
#include "outgame/core/notifications/UINotificationBase.h"

namespace {

// The root scene's object of the managers, or nullptr.
engine::Transform* ManagersObject() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        const engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        // Skipped so that the new manager is not parented to an object that is about to go with
        // its scene.
        if (scene->isUnloading()) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (root->name() == "Managers") return root->transform();
    }
    return nullptr;
}

}  // namespace

std::span<const OutGamePartsLoaderAttribute> UINotificationManager::LoaderAttributes() {
    // static because the returned span only points at the array, which must outlive the call.
    static constexpr OutGamePartsLoaderAttribute attributes[] = {
        {"default", "UINotification/UINotificationManager"}};
    return attributes;
}

engine::Task<void> UINotificationManager::CreateInstance(engine::CancellationToken cancellationToken) {
    co_await AssetInstantiateAsync(ManagersObject(), std::move(cancellationToken), "default");
}

engine::Task<UINotificationBase*> UINotificationManager::CreateUINotificationAsync(
    NotificationType type, std::shared_ptr<UINotificationParamBase> param,
    engine::CancellationToken cancellationToken) {
    // Null both for a kind not shown yet and for one whose object has since been destroyed; either
    // way a new object is made below.
    if (engine::GameObject* cached = CachedObject(type))
        co_return CreateUINotificationCore(cached, std::move(param));
    struct Load {
        std::shared_ptr<engine::ObjectTemplate> loaded;
        bool finished = false;
    };
    // Shared with the callback: if this coroutine ends before the load does, the callback still
    // owns the Load it writes to.
    const auto load = std::make_shared<Load>();
    AssetLoadAsync(
        [load](std::shared_ptr<engine::ObjectTemplate> result) {
            load->loaded = std::move(result);
            load->finished = true;
        },
        FetchablesKeys::GetNotificationPrefabAddress(EnumExtensions::GetName(type)), cancellationToken)
        .Forget();
    // finished is kept apart from loaded because a failed load also calls back, with a null
    // template. A cancelled load does not call back at all, so the loop then ends through the
    // Yield, which watches the same token.
    while (!load->finished)
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellationToken);
    const std::shared_ptr<engine::ObjectTemplate> loaded = load->loaded;
    if (!loaded) co_return nullptr;
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!registry) throw std::logic_error("[UINotificationManager] No component registry is installed");
    engine::GameObject* object = loaded->Instantiate(*registry, canvas.Get());
    // Assigned rather than inserted, so that a reference left by a destroyed object is
    // overwritten.
    cacheDict[type] = object;
    co_return CreateUINotificationCore(object, std::move(param));
}

UINotificationBase* UINotificationManager::CreateUINotificationCore(
    engine::GameObject* object, std::shared_ptr<UINotificationParamBase> param) {
    auto* toast = object->GetComponent<UINotificationBase>();
    if (!toast)
        throw std::runtime_error("[UINotificationManager] The toast " + object->name() + " has no toast");
    // RenewShowSource comes first so that CurrentToken below belongs to this show, and SetParam
    // precedes the animation so that it starts with the new record.
    toast->RenewShowSource();
    toast->SetParam(std::move(param));
    toast->InAnimationTasklet(toast->CurrentToken()).Forget();
    return toast;
}

engine::Task<void> UINotificationManager::AssetLoadAsync(
    std::function<void(std::shared_ptr<engine::ObjectTemplate>)> callback, std::string address,
    engine::CancellationToken cancellationToken) {
    std::shared_ptr<engine::ObjectTemplate> loaded;
    try {
        AssetCrateManager* assets = AssetCrateManager::Instance();
        if (!assets) throw std::runtime_error("no AssetCrateManager");
        loaded = co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
            address, AssetCrateReleaseLabel::Outgame, std::move(cancellationToken));
    } catch (const engine::OperationCanceledException&) {
        // Cancellation goes to the awaiter; only other failures become a null template.
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning("[UINotificationManager] The toast " + address +
                                  " did not load: " + error.what());
    }
    // Outside the try, so an exception from the callback is not logged as a failed load.
    callback(std::move(loaded));
}

void UINotificationManager::Hide(NotificationType type) {
    // The object stays in cacheDict for the next request. Its inactive state is what
    // UINotificationWaits::UntilHidden polls for, so a pending show completes at its next check.
    if (engine::GameObject* cached = CachedObject(type)) cached->SetActive(false);
}

engine::GameObject* UINotificationManager::CachedObject(NotificationType type) const {
    const auto found = cacheDict.find(type);
    return found == cacheDict.end() ? nullptr : found->second.Get();
}
