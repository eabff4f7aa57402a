/*
 * Creates the scene's pool manager object and fills it with pools in sequence. CreateInstance
 * places the object and awaits Setup, which makes the two icon pools and then one pool for each
 * pooled entry of the installed screen table. Each step skips a pool that is already held and
 * alive, so a repeated Setup makes only what is missing. ScreenPool serves both as that test and
 * as the lookup for callers.
 */
#include "outgame/core/pools/OutGamePoolManager.h"

#include <stdexcept>

#include "engine/scene/SceneManager.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameScreenTable.h"

engine::Task<void> OutGamePoolManager::CreateInstance(engine::CancellationToken cancellationToken) {
    engine::GameObject* object = engine::GameObject::Create("OutGamePoolManager");
    // With no parent to share, the object moves to the screen manager's scene directly; without a
    // screen manager it stays where Create put it.
    if (const OutGameManager* screens = OutGameManager::Instance()) {
        if (engine::Transform* parent = screens->transform()->parent())
            object->transform()->SetParent(parent, false);
        else
            engine::SceneManager::MoveGameObjectToScene(object, screens->gameObject()->scene());
    }
    co_await object->AddComponent<OutGamePoolManager>()->Setup(std::move(cancellationToken));
}

const engine::ComponentRegistry& OutGamePoolManager::Registry() {
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!registry) throw std::logic_error("[OutGamePoolManager] No component registry is installed");
    return *registry;
}

engine::Task<void> OutGamePoolManager::Setup(engine::CancellationToken cancellationToken) {
    // The manager can be destroyed while an icon template loads. self is a local of the coroutine,
    // so it can be tested after the co_await before a member is written.
    const engine::ObjectRef<OutGamePoolManager> self(this);
    if (!RewardIconMPool) {
        RewardItemIconPoolAutoDestroy* pool =
            co_await CreatePoolAsync<RewardItemIconPoolAutoDestroy, RewardItemIcon>("RewardItemIconPool", "M",
                                                                                    cancellationToken);
        if (!self) co_return;
        RewardIconMPool = pool;
    }
    if (!OutGameSkillIconPool) {
        OutGameSkillIconPoolAutoDestroy* pool =
            co_await CreatePoolAsync<OutGameSkillIconPoolAutoDestroy, OutGameSkillIcon>(
                "OutGameSkillIconPool", "default", cancellationToken);
        if (!self) co_return;
        OutGameSkillIconPool = pool;
    }
    const OutGameScreenTable* table = Installed<const OutGameScreenTable>::Get();
    if (!table) co_return;
    for (const OutGameScreenEntry& entry : table->Entries()) {
        // Two pooled entries of the same category share one pool: the first makes it and the
        // second finds it here.
        if (!entry.IsPooled() || ScreenPool(entry.category)) continue;
        IOutGameScreenPool* pool = co_await entry.createPool(transform(), Registry(), cancellationToken);
        // The interface is not a Component, so the pool is cast across to its component side for
        // ObjectRef; ScreenPool casts it back.
        screenPools_[entry.category] = dynamic_cast<engine::Component*>(pool);
    }
}

IOutGameScreenPool* OutGamePoolManager::ScreenPool(MenuCategory category) const {
    const auto found = screenPools_.find(category);
    // A destroyed pool reads as null from the reference, and dynamic_cast passes that null on, so
    // callers see it like a missing category.
    return found == screenPools_.end() ? nullptr : dynamic_cast<IOutGameScreenPool*>(found->second.Get());
}
