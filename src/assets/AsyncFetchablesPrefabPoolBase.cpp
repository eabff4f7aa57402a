#include "assets/AsyncFetchablesPrefabPoolBase.h"

#include <algorithm>
#include <stdexcept>

#include "assets/AssetCrateManager.h"
#include "engine/log/Debug.h"
#include "engine/object/ObjectPool.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/ObjectTemplate.h"

using engine::Component;
using engine::HandleId;

engine::Task<void> AsyncFetchablesPrefabPoolBase::InitializeAsync(std::string key,
                                                                  AssetCrateReleaseLabel releaseLabel,
                                                                  engine::CancellationToken token) {
    prefab.reset();
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets)
        throw std::runtime_error("[Pool] '" + name() + "' cannot load \"" + key +
                                 "\": no AssetCrateManager in the loaded scenes.");
    engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinkedTokenSource({token, GetCancellationTokenOnDestroy()});
    std::shared_ptr<engine::ObjectTemplate> loaded =
        co_await assets->LoadAssetAsync<engine::ObjectTemplate>(key, releaseLabel, linked.Token());
    prefab = std::move(loaded);
}

Component* AsyncFetchablesPrefabPoolBase::Resolve(HandleId handle) {
    return dynamic_cast<Component*>(engine::Object::Resolve(handle));
}

bool AsyncFetchablesPrefabPoolBase::IsRentable(const Parked& parked) {
    return Resolve(parked.handle) == parked.instance && engine::poolcheck::IsUsable(*parked.instance);
}

Component* AsyncFetchablesPrefabPoolBase::RentComponent(engine::Transform* parent) {
    while (!cachedAssets.empty()) {
        const Parked parked = cachedAssets.front();
        cachedAssets.pop_front();
        if (!IsRentable(parked)) continue;
        OnLeavingQueue(*parked.instance);
        parked.instance->transform()->SetParent(parent, false);
        parked.instance->gameObject()->SetActive(true);
        return parked.instance;
    }
    if (!prefab) {
        engine::Debug::LogError("[Pool] '" + name() +
                                "' has no template to make an instance of; initialise it first.");
        return nullptr;
    }
    engine::GameObject* instance = nullptr;
    try {
        instance = prefab->Instantiate(registry_, parent);
    } catch (const engine::TemplateError& error) {
        engine::Debug::LogError("[Pool] '" + name() + "': " + error.what() + "; nothing is rented.");
        return nullptr;
    }
    Component* component = ComponentOf(*instance);
    if (!component) {
        engine::Debug::LogError("[Pool] '" + name() + "': the template '" + prefab->name() +
                                "' has no component of the pool's type on its root; nothing is rented.");
        engine::Object::Destroy(instance);
    }
    return component;
}

bool AsyncFetchablesPrefabPoolBase::ReturnComponent(Component* usedObject) {
    if (isDestroyed || !usedObject || usedObject->IsDestroyed()) return false;
    if (HoldsParked(usedObject)) return true;
    usedObject->transform()->SetParent(transform(), false);
    usedObject->gameObject()->SetActive(false);
    usedObject->RenewHandle();
    cachedAssets.push_back(Parked{usedObject, usedObject->handle()});
    OnParked(*usedObject);
    return true;
}

bool AsyncFetchablesPrefabPoolBase::HoldsParked(const Component* instance) {
    // Entries whose instance has gone are dropped on the way (a new object may have its address).
    for (auto it = cachedAssets.begin(); it != cachedAssets.end();) {
        if (it->instance != instance) {
            ++it;
        } else if (Resolve(it->handle) == instance) {
            return true;
        } else {
            it = cachedAssets.erase(it);
        }
    }
    return false;
}

bool AsyncFetchablesPrefabPoolBase::HasRentable() const {
    return std::any_of(cachedAssets.begin(), cachedAssets.end(), IsRentable);
}

bool AsyncFetchablesPrefabPoolBase::RemoveParked(HandleId handle) {
    const auto found = std::find_if(cachedAssets.begin(), cachedAssets.end(),
                                    [&](const Parked& parked) { return parked.handle == handle; });
    if (found == cachedAssets.end()) return false;
    cachedAssets.erase(found);
    return true;
}

void AsyncFetchablesPrefabPoolBase::OnComponentDestroying(bool wholeObject) {
    engine::Behaviour::OnComponentDestroying(wholeObject);
    isDestroyed = true;
    OnPoolDestroying();
    std::deque<Parked> parked;
    parked.swap(cachedAssets);
    // With the pool's whole object its parked children go too; with the pool alone, their components.
    for (const Parked& entry : parked)
        if (IsRentable(entry)) engine::Object::Destroy(entry.instance);
}
