/*
 * Keeps a list of weak enemy references, fed by hits and collider exits, and tells whether one of
 * them still resolves.
 */
#include "ingame/skills/framework/AttackTouchingBosses.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/enemies/core/EnemyObject.h"

bool AttackTouchingBosses::Counts(const EnemyObject& enemy) const {
    return enemy.GetIsBossKind() || (counting_ == Counting::BossesAndElites && enemy.IsEliteZako());
}

void AttackTouchingBosses::OnHitEnemy(EnemyObject& enemy) {
    if (!Counts(enemy)) return;
    // An attack may hit the same enemy repeatedly; one entry is enough and keeps the list from
    // growing.
    for (const auto& ref : bosses_)
        if (ref.Get() == &enemy) return;
    bosses_.emplace_back(&enemy);
}

void AttackTouchingBosses::OnExitDamageCollider(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag("Enemy")) return;
    const EnemyObject* enemy = other.gameObject()->GetComponent<EnemyObject>();
    if (!enemy || !Counts(*enemy)) return;
    std::erase_if(bosses_, [enemy](const auto& ref) { return ref.Get() == enemy; });
}

// Testing for an empty list would not do, since the entry of a destroyed enemy stays until Clear.
bool AttackTouchingBosses::Any() const {
    return std::any_of(bosses_.begin(), bosses_.end(), [](const auto& ref) { return ref.Get() != nullptr; });
}
