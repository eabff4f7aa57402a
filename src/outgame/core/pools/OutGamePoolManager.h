#pragma once
// The out-game scene's pools, made once per entry of the scene before the first screen opens, one
// after the other: the reward icons M ("RewardItemIconPool", key "M"), the skill icons
// ("OutGameSkillIconPool", key "default"), then one pool per pooled screen of the screen table
// (OutGameScreenPoolAutoDestroy, its template by the screen's loader attribute "default"). Only the templates
// load; the first rent of each pool instantiates. A failed template load fails Setup, which ends the out-game
// entry before its first screen.
#include <map>
#include <string>

#include "core/singletons/Installed.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/templates/ComponentRegistry.h"
#include "masterdata/definitions/OutGameManagerDefs.h"
#include "outgame/core/pools/OutGameIconPools.h"
#include "outgame/core/pools/OutGamePoolBases.h"

class OutGamePoolManager : public SingletonScenode<OutGamePoolManager> {
  public:
    using MenuCategory = OutGameManagerDefs::MenuCategory;

    // A new object "OutGamePoolManager" beside the screen manager's object (in its scene), with
    // the manager set up.
    static engine::Task<void> CreateInstance(engine::CancellationToken cancellationToken);
    // Makes the pools not made yet, one after the other.
    engine::Task<void> Setup(engine::CancellationToken cancellationToken);

    engine::ObjectRef<RewardItemIconPoolAutoDestroy> RewardIconMPool;
    engine::ObjectRef<OutGameSkillIconPoolAutoDestroy> OutGameSkillIconPool;

    // The pool of a pooled screen; nullptr for a category without one.
    IOutGameScreenPool* ScreenPool(MenuCategory category) const;

    // A pool of Pool (a pool of Part) on a child named `name`, initialised with Part's template of
    // the key (OutGamePartsLoader<Part>): what each icon pool's Setup step is. Null when the
    // pool went while the template loaded.
    template <class Pool, class Part>
    engine::Task<Pool*> CreatePoolAsync(std::string name, std::string key, engine::CancellationToken token) {
        const engine::ComponentRegistry& registry = Registry();
        auto* pool = engine::GameObject::Create(name, transform())->AddComponent<Pool>(registry);
        const engine::ObjectRef<Pool> kept(pool);
        std::shared_ptr<engine::ObjectTemplate> part =
            co_await Part::AssetLoadAsync(std::move(token), std::move(key));
        Pool* alive = kept.Get();
        if (alive) alive->Initialize(std::move(part));
        co_return alive;
    }

  private:
    static const engine::ComponentRegistry& Registry();

    std::map<MenuCategory, engine::ObjectRef<engine::Component>> screenPools_;
};
