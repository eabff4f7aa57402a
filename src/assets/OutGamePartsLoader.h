#pragma once
// What the three attribute-addressed loader bases share (OutGamePartsLoaderBase,
// SingletionManagerLoaderBase, and the screens' OutGameControllerLoaderBase): T, the derived class
// itself, declares its addresses (OutGamePartsLoaderAttribute.h); a key names one of them, and the
// template at "Assets/ProjectAssets/OutGame/UI/" + address + ".prefab" loads through the asset
// facade under the release label Outgame, so it lives as long as that label.
//
// Any failure (no matching entry, a failed load, cancellation) fails the task and creates nothing.
// Main thread only.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "assets/OutGamePartsLoaderAttribute.h"
#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"

template <class T>
class OutGamePartsLoader {
  public:
    // The address text of the key (OutGamePartsLoaderAttributes::AddressOf).
    static std::string GetAddressFromAttribute(std::string_view key) {
        return OutGamePartsLoaderAttributes::AddressOf(typeid(T), OutGamePartsLoaderAttributes::Of<T>(), key);
    }
    // The key's template (ours are data until instantiated: the pools build from it); nullptr when
    // it loads as nothing.
    static engine::Task<std::shared_ptr<engine::ObjectTemplate>> AssetLoadAsync(
        engine::CancellationToken cancellationToken, std::string key) {
        const std::string address = FetchablesKeys::GetOutGamePrefabAddress(GetAddressFromAttribute(key));
        AssetCrateManager* assets = AssetCrateManager::Instance();
        if (!assets)
            throw std::runtime_error("[OutGamePartsLoader] " + address +
                                     " cannot load: no AssetCrateManager");
        co_return co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
            address, AssetCrateReleaseLabel::Outgame, std::move(cancellationToken));
    }
    // T of a new copy of the key's template under parent; nullptr when the template loads as
    // nothing. A copy whose root lacks T is destroyed again and fails the task.
    static engine::Task<T*> AssetInstantiateAsync(engine::Transform* parent,
                                                  engine::CancellationToken cancellationToken,
                                                  std::string key) {
        std::shared_ptr<engine::ObjectTemplate> loaded =
            co_await AssetLoadAsync(std::move(cancellationToken), key);
        if (!loaded) co_return nullptr;
        const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
        if (!registry) throw std::logic_error("[OutGamePartsLoader] No component registry is installed");
        engine::GameObject* copy = loaded->Instantiate(*registry, parent);
        if (T* part = copy->GetComponent<T>()) co_return part;
        engine::Object::Destroy(copy);
        throw std::runtime_error("[OutGamePartsLoader] The template " + loaded->name() + " has no " +
                                 OutGamePartsLoaderAttributes::ClassName(typeid(T)) + " on its root");
    }
};

// A loadable UI part: a scene component that names its templates.
template <class T>
class OutGamePartsLoaderBase : public engine::Behaviour, public OutGamePartsLoader<T> {};
