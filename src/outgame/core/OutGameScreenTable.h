#pragma once
// Every out-game screen the client can open, keyed by its menu category, composed from the
// libraries that hold screens (RegisterHomeScreens, ...) as the popup table is: each entry names
// the controller type on the root of its template, the template at
// "Assets/ProjectAssets/OutGame/UI/" + the category's member name + ".prefab". A pooled screen
// (OutGameControllerLoaderBase) is rented from its pool instead, whose template its own loader
// attribute names; the pool manager makes one pool per pooled entry. Registering a screen also
// registers its component type with the fields its templates set. The application installs its
// table (Installed<const OutGameScreenTable>); the screen manager refuses a category without an
// entry.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singletons/Installed.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/templates/ComponentRegistry.h"
#include "masterdata/definitions/OutGameManagerDefs.h"
#include "outgame/core/pools/OutGamePoolBases.h"

struct OutGameScreenEntry {
    using CreatePool = std::function<engine::Task<IOutGameScreenPool*>(
        engine::Transform* parent, const engine::ComponentRegistry& registry,
        engine::CancellationToken token)>;

    OutGameManagerDefs::MenuCategory category;
    std::string controllerType;
    // Pooled screens only: makes the category's pool under parent and loads its template.
    CreatePool createPool;

    bool IsPooled() const { return static_cast<bool>(createPool); }
};

class OutGameScreenTable {
  public:
    using MenuCategory = OutGameManagerDefs::MenuCategory;

    // The component types go to `registry`, which must outlive the table's registrations.
    explicit OutGameScreenTable(engine::ComponentRegistry& registry) : registry_(registry) {}

    // A loaded screen: its controller type T under typeName with its fields. Throws
    // std::logic_error naming a category registered twice.
    template <class T>
    requires std::is_base_of_v<OutGameControllerBase, T>
    void Register(MenuCategory category, std::string typeName, engine::ComponentFields<T> fields) {
        Add({category, typeName, {}});
        registry_.Register<T>(std::move(typeName), std::move(fields));
    }
    // A pooled screen: T derives from OutGameControllerLoaderBase<T>.
    template <class T>
    requires std::is_base_of_v<OutGameControllerLoaderBase<T>, T>
    void RegisterPooled(MenuCategory category, std::string typeName, engine::ComponentFields<T> fields) {
        Add({category, typeName, &CreateScreenPool<T>});
        registry_.Register<T>(std::move(typeName), std::move(fields));
    }

    std::span<const OutGameScreenEntry> Entries() const { return entries_; }
    // nullptr for a category without a screen.
    const OutGameScreenEntry* Find(MenuCategory category) const;
    // By the category's member name; nullptr when none is registered under it.
    const OutGameScreenEntry* Find(std::string_view name) const;

    // The installed table's entry of the category, or nullptr (also without a table).
    static const OutGameScreenEntry* FindInstalled(MenuCategory category);

  private:
    void Add(OutGameScreenEntry entry);

    template <class T>
    static engine::Task<IOutGameScreenPool*> CreateScreenPool(engine::Transform* parent,
                                                              const engine::ComponentRegistry& registry,
                                                              engine::CancellationToken token) {
        const std::string name = OutGamePartsLoaderAttributes::ClassName(typeid(T)) + "Pool";
        auto* pool =
            engine::GameObject::Create(name, parent)->AddComponent<OutGameScreenPoolAutoDestroy<T>>(registry);
        engine::ObjectRef<OutGameScreenPoolAutoDestroy<T>> kept(pool);
        std::shared_ptr<engine::ObjectTemplate> screen =
            co_await T::AssetLoadAsync(std::move(token), "default");
        OutGameScreenPoolAutoDestroy<T>* alive = kept.Get();
        if (!alive)
            throw std::runtime_error("[OutGamePoolManager] The pool " + name + " went while it loaded");
        alive->Initialize(std::move(screen));
        co_return alive;
    }

    engine::ComponentRegistry& registry_;
    std::vector<OutGameScreenEntry> entries_;
};
