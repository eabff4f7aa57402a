// EnemyObject: trigger and collision contacts, and the contact damage to players.
#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

constexpr const char* kSlowDownAreaTag = "EnemySlowDownArea";

}  // namespace

// Slow-down areas are counted, not flagged, so overlapping areas work: after entering two and
// leaving one the count is still 1. Other triggers take the same path as solid collisions, through
// HitCollider.
void EnemyObject::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->CompareTag(kSlowDownAreaTag)) {
        ++slowDownAreaCount;
        return;
    }
    HitCollider(other);
}

void EnemyObject::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject* object = other.gameObject();
    if (object->CompareTag(kSlowDownAreaTag)) {
        // An exit with no counted entry stays at 0 instead of going to -1, which would swallow the
        // next entry.
        slowDownAreaCount = std::max(0, slowDownAreaCount - 1);
        return;
    }
    if (!object->CompareTag(PlayerDamageCollisionObject::Tag)) return;
    const auto* collision = object->GetComponent<PlayerDamageCollisionObject>();
    const Player* player = collision ? collision->GetPlayer() : nullptr;
    // Dropping the id ends the repeated damage in ContactStayProgress and lets HitCollider treat
    // the next touch as a new one.
    if (player) std::erase(overrappingPlayerIds, player->PlayerId);
}

void EnemyObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider) HitCollider(*collision.collider);
}

// Lists the player before deciding on damage. A player who is dead or still inside the damage
// interval is listed too, so ContactStayProgress can strike later without a new touch. A second
// touch by a listed player does nothing here.
void EnemyObject::HitCollider(engine::Collider2D& collider) {
    if (!enableContactDamage || !collider.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) return;
    const auto* collision = collider.gameObject()->GetComponent<PlayerDamageCollisionObject>();
    Player* player = collision ? collision->GetPlayer() : nullptr;
    if (!player) return;
    if (std::find(overrappingPlayerIds.begin(), overrappingPlayerIds.end(), player->PlayerId) !=
        overrappingPlayerIds.end())
        return;
    overrappingPlayerIds.push_back(player->PlayerId);
    if (!player->IsDead() && playerContactDamageHistory.IsPossibleDamage(player->PlayerId))
        ContactDamageToPlayer(*player);
}

void EnemyObject::ContactDamageToPlayer(Player& player) {
    if (!UseContactDamage || !enemyData) return;
    // The interval starts before the damage call, so it also runs when player.Damage returns
    // false.
    playerContactDamageHistory.AddHistory(player.PlayerId, ContactDamageIntervalFrame);
    const bool damaged = player.Damage(this, AttackPower(), enemyData->TouchingDamageRateToNpc(),
                                       enemyData->TouchingDamageRateToAutoPlayingNpc(), DamageDefs::Player::Direct,
                                       ElementType(), EnemyAttackId, InGameBuffDefs::Kind::None, std::nullopt,
                                       transform()->position(), true);
    if (damaged) player.CounterAttack(*this);
}

void EnemyObject::ContactStayProgress() {
    // Advanced ahead of the early return, so intervals keep running out while nobody overlaps.
    playerContactDamageHistory.HistoryProgress(GetActionDT());
    if (overrappingPlayerIds.empty() || isDead) return;
    const PlayerManager* players = PlayerManager::Instance();
    if (!players) return;
    for (std::size_t i = 0; i < overrappingPlayerIds.size(); ++i) {
        const int id = overrappingPlayerIds[i];
        Player* player = players->GetPlayerById(id);
        if (!player || !player->CanUserControl() || !playerContactDamageHistory.IsPossibleDamage(id)) continue;
        // Compares squared lengths to spare a square root. Radii of 0.5 and 1.0 give a reach of
        // 1.5, so a squared distance up to and including 2.25 counts as contact.
        const float reach = player->GetDamageRadius() + GetEnemyRadius();
        if ((player->GetCenterPosition() - GetCenterPosition()).sqrMagnitude() <= reach * reach)
            ContactDamageToPlayer(*player);
    }
}

// As a trigger the enemy starts no contact damage through HitCollider; the flag changes even when
// there is no collider.
void EnemyObject::SetColliderTriggerStatus(bool flag) {
    if (engine::Collider2D* collider = myCollider.Get()) collider->SetIsTrigger(flag);
    enableContactDamage = !flag;
}
