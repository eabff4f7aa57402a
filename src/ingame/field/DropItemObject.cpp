/*
 * Carries a dropped item from its appearance to its pickup. Setup stores the map and the lottery
 * row, and Start, through Appear, registers the item and opens it for pickup. A local player's
 * touch only notes a request; Update passes it to the map, waits until the map names an owner,
 * then flies the item to that owner and applies it. The map alone decides who wins, so the owner
 * may be someone other than the player who asked here. Every ending goes through Unregister, which
 * takes the item out of the registry once.
 */
#include "ingame/field/DropItemObject.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerItemPicker.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/DropTables.h"

void DropItemObject::Awake() {
    ActionObject::Awake();
    // A renderer assigned beforehand is kept.
    if (!sprite) sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void DropItemObject::Setup(int map, int dropItemLotteryId, int dropItemId) {
    mapId = map;
    mapDropItemId = dropItemId;
    const MapManager* manager = MapManager::Instance();
    // Points at the manager's own row, which has to outlive the item. Without a MapManager it is
    // null, and Appear and OnTriggerStay2D then do nothing.
    master = manager ? &manager->GetDropItemLottery(dropItemLotteryId) : nullptr;
}

// Powerup drinks are filed with the healing items, so a search for HealItem finds them too. Every
// battle item that does not heal is filed as ExpMagnetItem. A row of another kind gives None,
// which the registry answers with id 0.
IDropItemRegistry::Kind DropItemObject::RegistryKindOf(const KorvoMasterData::MasterDropItemLottery& row) {
    using RegistryKind = IDropItemRegistry::Kind;
    switch (row.Kind()) {
        case Kind::BattleItem:
            return row.IsHealingBattleItem() ? RegistryKind::HealItem : RegistryKind::ExpMagnetItem;
        case Kind::TapItem:
            return RegistryKind::TapItem;
        case Kind::SkillEffectable:
            return row.IsPowerupDrink() ? RegistryKind::HealItem : RegistryKind::TapItem;
    }
    return RegistryKind::None;
}

// Null without a PlayerManager; Appear then leaves the renderer's present sprite in place.
std::shared_ptr<const engine::Sprite> DropItemObject::IconOf(
    const KorvoMasterData::MasterDropItemLottery& row) {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players) return nullptr;
    switch (row.Kind()) {
        case Kind::BattleItem:
            return players->GetBattleItemIconSprite(row.BattleItemKind());
        case Kind::TapItem:
            return players->GetTapItemIconSprite(row.SkillKind());
        case Kind::SkillEffectable:
            return players->GetItemSkillIconSprite(row.SkillKind());
    }
    return nullptr;
}

void DropItemObject::Start() {
    Appear();
}

void DropItemObject::Appear() {
    if (!master) return;
    if (engine::SpriteRenderer* renderer = sprite.Get())
        if (std::shared_ptr<const engine::Sprite> icon = IconOf(*master))
            renderer->SetSprite(std::move(icon));
    // Kept in a member because Unregister has to name the same kind to remove the id.
    registryKind = RegistryKindOf(*master);
    IDropItemRegistry* registry = Registry();
    // An id of 0 means not registered. The item can still be picked up, but registry queries do
    // not see it.
    dropItemUUID = registry ? registry->AddDropItemObject(registryKind, *this) : 0;
    if (registryKind == IDropItemRegistry::Kind::HealItem)
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayInGameCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind::ItemDrop_Item_Appear);
    requestPlayerId = 0;
    timer = 0.0f;
    moveSpeed = kStartSpeed;
    phase = Phase::WaitHitCollision;
    ownerPlayerId = 0;
    elapsedFrame = 0.0f;
}

void DropItemObject::OnTriggerStay2D(engine::Collider2D& other) {
    // This callback repeats while the colliders overlap, so a refused player is asked about again
    // on later calls. Once a request is noted, requestPlayerId blocks further ones.
    if (IsPause() || requestPlayerId != 0 || ownerPlayerId != 0 || !master) return;
    const PlayerItemPicker* picker = other.GetComponent<PlayerItemPicker>();
    Player* player = picker ? picker->GetPlayer() : nullptr;
    // Touches by remote players are ignored here; their pickups show up through the owner id that
    // Update reads from the map.
    if (!player || !player->IsLocalPlayer()) return;
    const auto [allowed, message] = player->IsPossiblePickupDropItem(*master);
    const bool tapItem = master->Kind() == Kind::TapItem;
    if (allowed) {
        requestPlayerId = picker->playerId;
        // Marks the tap item as being picked up by this player until Apply clears the mark.
        if (tapItem) player->CurrentlyPickupTapItemDropId = mapDropItemId;
    } else if (message && !message->empty()) {
        player->LaunchNoticePopup(*message, tapItem);
    }
}

void DropItemObject::Update() {
    if (IsPause() || phase == Phase::None) return;
    const float dt = GetActionDT();
    elapsedFrame += dt;
    const MapManager* manager = MapManager::Instance();
    MapObject* map = manager ? manager->GetCurrentMapObject() : nullptr;
    // The item belongs to one map and goes with it, unapplied, even in mid-flight.
    if (!map || map->GetMapId() != mapId) {
        DestroyObject();
        return;
    }
    ownerPlayerId = map->GetDropItemOwnerId(mapDropItemId);
    // A phase changed here takes effect now; the flight begins in the next frame.
    const Phase before = phase;
    if (phase == Phase::WaitHitCollision) {
        // An owner already named comes before a local request, which is then never sent.
        if (ownerPlayerId != 0) {
            phase = Phase::MoveToOwner;
        } else if (requestPlayerId != 0) {
            // Sent once, since the phase moves on with it.
            map->RequestPickupDropItem(mapDropItemId, requestPlayerId);
            phase = Phase::WaitForWinner;
        }
    }
    if (phase == Phase::WaitForWinner && ownerPlayerId != 0) phase = Phase::MoveToOwner;
    if (before == Phase::MoveToOwner) MoveToOwnerProgress(dt);
}

void DropItemObject::MoveToOwnerProgress(float dt) {
    PlayerManager* players = PlayerManager::Instance();
    Player* owner = players ? players->GetPlayerById(ownerPlayerId) : nullptr;
    // An owner who has left the game or the map gets nothing: the item is destroyed without Apply.
    if (!owner || owner->CurrentMapId != mapId) {
        DestroyObject();
        return;
    }
    // The speed grows before the step and is then held at the cap.
    moveSpeed = std::min(moveSpeed + dt * kAcceleration, kMaxSpeed);
    engine::Transform* own = transform();
    const engine::Vector3 toOwner = owner->GetCenterPosition() - own->position();
    const float sqrDistance = toOwner.sqrMagnitude();
    const float length = toOwner.magnitude();
    // On top of the owner the length is almost 0; a zero direction avoids the division and leaves
    // the item where it is.
    const engine::Vector3 direction = length > 0.00001f ? toOwner / length : engine::Vector3();
    const GameManager* game = GetManagerHolder() ? GetManagerHolder()->GameManager() : nullptr;
    own->SetPosition(own->position() + direction * moveSpeed * (game ? game->GetActionDT() : dt));
    timer += dt;
    // The distance is the one measured before this frame's step. The time limit applies the item
    // even if the owner keeps out of its reach.
    if (sqrDistance < kApplySqrDistance || timer > kMaxMoveFrame) Apply(*owner);
}

void DropItemObject::Apply(Player& owner) {
    owner.AddDropItem(*master);
    if (master->Kind() == Kind::TapItem) {
        // Other local players may have marked the same tap item and lost it. Their mark is cleared
        // only while it still names this item, so a newer pickup is kept.
        if (const PlayerManager* players = PlayerManager::Instance())
            for (const auto& [id, player] : players->Players())
                if (Player* other = player.Get(); other && other != &owner && other->IsLocalPlayer() &&
                                                  other->CurrentlyPickupTapItemDropId == mapDropItemId)
                    other->CurrentlyPickupTapItemDropId = 0;
        owner.CurrentlyPickupTapItemDropId = 0;
    }
    // Told before DestroyObject, so the item is still registered at this point.
    if (auto* registry = DropItemObjecctManager::Instance())
        registry->NotifyApplied(
            {mapId, mapDropItemId, master->id, owner.PlayerId, static_cast<int>(engine::Time::frameCount())});
    DestroyObject();
}

// Unregisters at once instead of waiting for OnDestroy, so the registry stops listing the item
// right away, and phase None keeps Update from running it again.
void DropItemObject::DestroyObject() {
    Unregister();
    engine::Destroy(gameObject());
}

void DropItemObject::Unregister() {
    phase = Phase::None;
    // DestroyObject and OnDestroy both lead here. Clearing the id makes the second call harmless;
    // otherwise it could remove an id that another item has since been given.
    if (dropItemUUID == 0) return;
    if (IDropItemRegistry* registry = Registry()) registry->RemoveDropItemObject(registryKind, dropItemUUID);
    dropItemUUID = 0;
}

// Covers an object destroyed from elsewhere, without DestroyObject.
void DropItemObject::OnDestroy() {
    Unregister();
    ActionObject::OnDestroy();
}

engine::Vector3 DropItemObject::GetWorldPosition() const {
    return transform()->position();
}

engine::Vector2 DropItemObject::GetLocalPosition() const {
    const engine::Vector3 local = transform()->localPosition();
    return engine::Vector2(local.x, local.y);
}

// True as soon as destruction is pending, so DropItemObjecctManager::GetObject stops handing the
// item out before it is really gone.
bool DropItemObject::IsDestroyed() const {
    const engine::GameObject* object = gameObject();
    return !object || object->IsDestroyPending() || object->IsBeingDestroyed();
}

// Null while there is no ManagerHolder; Appear then takes id 0, and Unregister skips the removal.
IDropItemRegistry* DropItemObject::Registry() const {
    return GetManagerHolder()
               ? GetManagerHolder()->GetAs<IDropItemRegistry>(ManagerId::DropItemObjecctManager)
               : nullptr;
}
