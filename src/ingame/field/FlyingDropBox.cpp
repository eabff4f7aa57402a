/*
 * Drives the box as a small state machine stepped by FixedUpdate: SetupByEnemy enters Wait,
 * WaitProgress settles an owner and switches to Move, and MoveProgress flies until the box
 * delivers or goes. OnTriggerStay2D merely records the toucher in ownerPlayerId; the phase change
 * waits for the next WaitProgress. A dropItemUUID of 0 stands for no registry entry, and
 * DestroyBox, OnDisable and OnDestroy all pass through Unregister.
 */
#include "ingame/field/FlyingDropBox.h"

#include <limits>

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerItemPicker.h"
#include "ingame/player/PlayerManager.h"

namespace {

using CommonSound = KorvoAudioDefinition::InGameCommonSound::Kind;

void PlayCommonSound(CommonSound kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->PlayInGameCommonSound(kind);
}

}  // namespace

void FlyingDropBox::SetupByEnemy(int map, int spawner, std::uint16_t enemy, int count) {
    Unregister();
    mapId = map;
    spawnerId = spawner;
    enemyId = enemy;
    // Map 2, spawner 5 and enemy 300 give 0x0205012C. The spawner is cut to 8 bits, so 261 would
    // read as 5 instead of spilling into the map's bits.
    myUniqId =
        static_cast<std::uint32_t>(map) << 24 | (static_cast<std::uint32_t>(spawner) & 0xFFu) << 16 | enemy;
    ownerPlayerId = 0;
    phase = Phase::Wait;
    timer = 0.0f;
    moveSpeed = StartMoveSpeed;
    OnSetup(count);
    PlayCommonSound(CommonSound::ItemDrop_Item_Appear);
    elapsedFrame = 0.0f;
    // Entered last, so the registry receives a box whose identity and kind-specific state are
    // already set.
    IDropItemRegistry* registry = Registry();
    dropItemUUID = registry ? registry->AddDropItemObject(RegistryKind(), *this) : 0;
}

void FlyingDropBox::Unregister() {
    // Several teardown calls can reach this for one box; the zero id makes the later ones do
    // nothing.
    if (dropItemUUID == 0) return;
    if (IDropItemRegistry* registry = Registry())
        registry->RemoveDropItemObject(RegistryKind(), dropItemUUID);
    dropItemUUID = 0;
}

engine::Vector3 FlyingDropBox::GetWorldPosition() const {
    return transform()->position();
}

engine::Vector2 FlyingDropBox::GetLocalPosition() const {
    const engine::Vector3 local = transform()->localPosition();
    return {local.x, local.y};
}

bool FlyingDropBox::IsDestroyed() const {
    const engine::GameObject* object = gameObject();
    return !object || object->IsDestroyPending() || object->IsBeingDestroyed();
}

void FlyingDropBox::FixedUpdate() {
    if (phase == Phase::None || IsPause() || IsDestroyed()) return;
    const float dt = GetActionDT();
    elapsedFrame += dt;
    if (phase == Phase::Wait)
        WaitProgress();
    else
        MoveProgress(dt);
}

void FlyingDropBox::WaitProgress() {
    // Comes before the owner test, so a box touched here but delivered elsewhere goes without a
    // second delivery.
    if (IsDeliveredElsewhere()) {
        DestroyBox();
        return;
    }
    // An owner during Wait comes from OnTriggerStay2D. Taking it before the battle test below lets
    // a touch claim the box mid-battle, and leaving Wait keeps OnClaimedByContact to one call.
    if (ownerPlayerId != 0) {
        OnClaimedByContact();
        phase = Phase::Move;
        return;
    }
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetMapObject(mapId) : nullptr;
    if (map && map->IsNowWaveBattle()) return;
    const PlayerManager* players = PlayerManager::Instance();
    const Player* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::infinity();
    if (players)
        for (const auto& [id, ref] : players->Players()) {
            const Player* player = ref.Get();
            if (!player || !CanClaimByNearness(*player)) continue;
            const float sqr = (player->GetCenterPosition() - transform()->position()).sqrMagnitude();
            // The strict comparison keeps the player met first when two are equally near.
            if (sqr < nearestSqr) {
                nearestSqr = sqr;
                nearest = player;
            }
        }
    if (!nearest) {
        DestroyBox();
        return;
    }
    ownerPlayerId = nearest->PlayerId;
    phase = Phase::Move;
}

void FlyingDropBox::MoveProgress(float dt) {
    const PlayerManager* players = PlayerManager::Instance();
    Player* owner = players ? players->GetPlayerById(ownerPlayerId) : nullptr;
    if (!owner || owner->CurrentMapId != mapId) {
        DestroyBox();
        return;
    }
    // With dt 1 the first step flies at 0.11, and the cap of 0.5 is reached at about the 40th.
    moveSpeed = std::min(moveSpeed + dt * MoveAcceleration, MaxMoveSpeed);
    const engine::Vector3 toOwner = owner->GetCenterPosition() - transform()->position();
    // Taken before the move, so arrival is judged from where the box stood: at 0.6 away the square
    // is 0.36, and the box flies on for at least one more step.
    const float sqr = toOwner.sqrMagnitude();
    const float distance = toOwner.magnitude();
    const engine::Vector3 direction = distance > 1e-5f ? toOwner * (1.0f / distance) : engine::Vector3::zero;
    const GameManager* game = GameManager::Instance();
    transform()->SetPosition(transform()->position() + direction * moveSpeed * (game ? game->actionDT : dt));
    timer += dt;
    if (sqr < ArrivalSqrDistance || timer > MaxMoveFrame) {
        PlayCommonSound(CommonSound::ItemDrop_Item_Get);
        Deliver(*owner);
        DestroyBox();
    }
}

void FlyingDropBox::OnTriggerStay2D(engine::Collider2D& other) {
    // The owner test lets the first accepted toucher keep the claim when several players overlap
    // the box before the next step.
    if (phase != Phase::Wait || IsPause() || ownerPlayerId != 0) return;
    const PlayerItemPicker* picker = other.GetComponent<PlayerItemPicker>();
    const Player* player = picker ? picker->GetPlayer() : nullptr;
    if (player && CanClaimByContact(*player)) ownerPlayerId = picker->playerId;
}

void FlyingDropBox::DestroyBox() {
    Unregister();
    // Phase None makes FixedUpdate and OnTriggerStay2D ignore the box while its object still
    // exists.
    phase = Phase::None;
    engine::Destroy(gameObject());
}

void FlyingDropBox::OnDisable() {
    Unregister();
    ActionObject::OnDisable();
}

void FlyingDropBox::OnDestroy() {
    Unregister();
    ActionObject::OnDestroy();
}

IDropItemRegistry* FlyingDropBox::Registry() const {
    return GetManagerHolder()
               ? GetManagerHolder()->GetAs<IDropItemRegistry>(ManagerId::DropItemObjecctManager)
               : nullptr;
}
