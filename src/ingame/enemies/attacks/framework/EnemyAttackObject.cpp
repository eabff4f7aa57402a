/*
 * Carries an enemy attack object through its uses: BeginUse opens one with a fresh cancellation
 * source, and Release cancels that source and marks the object released. OnRequestDestroyObject
 * ends a use by running the destroy callback once, then giving the object to its pool or
 * destroying it. A cleared area or quest takes the same path.
 */
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/attacks/framework/IEnemyAttackCollisionVisualizable.h"
#include "ingame/enemies/core/EnemyObject.h"

EnemyAttackObject::EnemyAttackObject() = default;
EnemyAttackObject::~EnemyAttackObject() = default;

EnemyObject* EnemyAttackObject::Owner() const {
    return owner_.Get();
}

void EnemyAttackObject::SetOwner(EnemyObject* owner) {
    owner_ = owner;
}

void EnemyAttackObject::SetAttackCollisionVisualizer(
    std::unique_ptr<IEnemyAttackCollisionVisualizable> visualizer) {
    visualizer_ = std::move(visualizer);
}

void EnemyAttackObject::Start() {
    EnemyActionObject::Start();
    // Overwrites a visualizer set before Start, so SetAttackCollisionVisualizer lasts only when
    // called afterwards.
    visualizer_ = std::make_unique<EnemyAttackCollisionVisualizerNull>();
    const ManagerHolder* holder = GetManagerHolder();
    GameManager* game = holder ? holder->GameManager() : nullptr;
    if (!game) return;
    questStateSubscription_ =
        game->battleContext.currentStateEventId.Subscribe([this](QuestStateEventId state) {
            const bool clear =
                state == QuestStateEventId::AreaClear || state == QuestStateEventId::QuestClear;
            if (clear && gameObject()->activeInHierarchy()) OnRequestDestroyObject();
        });
}

void EnemyAttackObject::OnDestroy() {
    // The subscription's lambda captures this, so it must not outlive the object.
    questStateSubscription_.Dispose();
    Release();
    EnemyActionObject::OnDestroy();
}

engine::Vector3 EnemyAttackObject::Position() const {
    return transform()->position();
}

void EnemyAttackObject::BeginUse() {
    // Cancelled before it is replaced, or work holding the previous use's token would run on into
    // the new use.
    useCancellation_.Cancel();
    useCancellation_ = engine::CancellationTokenSource();
    isReleased_ = false;
}

void EnemyAttackObject::Release() {
    useCancellation_.Cancel();
    isReleased_ = true;
}

void EnemyAttackObject::OnRequestDestroyObject() {
    if (isReleased_ || IsDestroyed()) return;
    // Taken first: the callback may lend objects or end this use itself.
    PositionCallback callback = std::move(onDestroyCallback);
    onDestroyCallback = nullptr;
    if (callback) callback(Position());
    // If the callback ended the use, going on would release or destroy the object twice.
    if (isReleased_ || IsDestroyed()) return;
    IngameManagerBase* manager = IngameManagerBase::Instance();
    ObjectPools* pools = manager ? manager->Pool() : nullptr;
    if (pools && pools->IsRegisterAttackPool(LoadedObjects())) {
        pools->ReleaseAttack(LoadedObjects(), this);
        return;
    }
    // Reached without a manager or pools, or when the kind has no registered attack pool.
    Release();
    engine::Destroy(gameObject());
}
