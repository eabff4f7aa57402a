/*
 * Borrows markers from the battle's pools and keeps a list for each shape of what is still out.
 * Take resets and records a marker; the return methods remove the record and release the marker if
 * it still lives. The pools are looked up through the manager on each call, so the code notices
 * when the manager has gone, and Dispose then destroys the markers instead.
 */
#include "ingame/catalogue/signs/SignPool.h"

#include <algorithm>

#include "core/errors/StandardErrors.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"

namespace {

using Kind = IngameManagerDefs::LoadedObjects;

}  // namespace

// The manager is fixed here; one created later is not picked up by this object.
SignPool::SignPool() : ingameManager(IngameManagerBase::Instance()) {}

ObjectPools* SignPool::Pool() const {
    const IngameManagerBase* manager = ingameManager.Get();
    return manager ? manager->Pool() : nullptr;
}

engine::GameObject* SignPool::Take(Kind kind, Lent& lent) {
    ObjectPools* pool = Pool();
    if (!pool) throw InvalidOperationException("A warning marker is taken without the battle's pools");
    engine::GameObject* sign = pool->GetObject(kind);
    engine::Transform* transform = sign->transform();
    // A pooled marker may still carry the transform of its last use. The parent is cleared first
    // so that the local values set below are also world values.
    transform->SetParent(nullptr, true);
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetRotation(engine::Quaternion::identity);
    transform->SetLocalScale(engine::Vector3::one);
    // The raw pointer serves only as a key to compare with; whether the marker still lives is
    // asked of the reference.
    lent.emplace_back(sign, engine::ObjectRef<engine::GameObject>(sign));
    return sign;
}

AttackingSignRect* SignPool::TakeSignRect() {
    // The marker is recorded before its component is looked up, so even one without the component
    // goes back with ReturnAll.
    return Take(Kind::AttackingSignRect, attackingSignRects)->GetComponent<AttackingSignRect>();
}

EnemyAttackAreaCircle* SignPool::TakeSignCircle() {
    return Take(Kind::EnemyAttackAreaCircle, attackingSignCircles)->GetComponent<EnemyAttackAreaCircle>();
}

// Only a marker this set holds (and that still lives) goes back.
void SignPool::Return(Kind kind, engine::GameObject* sign, Lent& lent) {
    const auto found =
        std::find_if(lent.begin(), lent.end(), [sign](const auto& held) { return held.first == sign; });
    if (found == lent.end()) return;
    // Read before the erase, which invalidates the iterator. The record goes even if the marker is
    // dead or the pools are gone, so a second return of the same marker finds nothing.
    engine::GameObject* live = found->second.Get();
    lent.erase(found);
    ObjectPools* pool = Pool();
    if (!live || !pool) return;
    live->transform()->SetParent(nullptr, true);
    pool->ReleaseObject(kind, live);
}

void SignPool::ReturnSignRect(AttackingSignRect* line) {
    if (line) Return(Kind::AttackingSignRect, line->gameObject(), attackingSignRects);
}

void SignPool::ReturnSignCircle(EnemyAttackAreaCircle* circle) {
    if (circle) Return(Kind::EnemyAttackAreaCircle, circle->gameObject(), attackingSignCircles);
}

void SignPool::ReturnAll(Kind kind, Lent& lent) {
    Lent taken;
    // The list is emptied before the first release, so a call back into this object during the
    // loop cannot disturb the iteration or release a marker twice.
    taken.swap(lent);
    ObjectPools* pool = Pool();
    for (auto& [sign, ref] : taken) {
        engine::GameObject* live = ref.Get();
        // Without pools the records are dropped and nothing is released, which is why Dispose
        // checks for the pools before choosing this path.
        if (!live || !pool) continue;
        live->transform()->SetParent(nullptr, true);
        pool->ReleaseObject(kind, live);
    }
}

void SignPool::ReturnSignRectAll() {
    ReturnAll(Kind::AttackingSignRect, attackingSignRects);
}

void SignPool::ReturnSignCircleAll() {
    ReturnAll(Kind::EnemyAttackAreaCircle, attackingSignCircles);
}

void SignPool::ReturnSigns() {
    ReturnSignRectAll();
    ReturnSignCircleAll();
}

void SignPool::DestroyAll(Lent& lent) {
    Lent taken;
    taken.swap(lent);
    for (auto& [sign, ref] : taken)
        if (engine::GameObject* live = ref.Get()) engine::Destroy(live);
}

void SignPool::Dispose() {
    if (Pool()) {
        ReturnSignRectAll();
        ReturnSignCircleAll();
    } else {
        DestroyAll(attackingSignRects);
        DestroyAll(attackingSignCircles);
    }
}
