// The burst attack of a player: the launch on this device (the hit object, the stock, the pool for
// the peers, the character effect and its end) and the echo of a peer's burst; the player
// manager's pool of the bursts started here.
#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/core/InGameTimeLimitObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerSounds.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/burst/IPlayerBurstAttack.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/InGameConstantTables.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

// A reservation, not a limit: the id list can still grow past four.
constexpr std::size_t kBurstPoolCapacity = 4;

// The burst row's parameters at `level`, made on the first call into `kept`; null without a row.
const Skill::LevelParams* KeptBurstParams(const ISkillOwner* player,
                                          const KorvoMasterData::MasterBurstAttack* row, int level,
                                          std::unique_ptr<Skill::LevelParams>& kept) {
    // The level counts only while nothing is kept; later calls return the same object whatever
    // level they pass. Without a SkillManager the result stays null and the next call tries again.
    if (!kept && row)
        if (const SkillManager* skills = SkillManager::Instance())
            kept = skills->GetSkillLevelParams(player, static_cast<Skill::Kind>(row->skill_id), level);
    return kept.get();
}

}  // namespace

const Skill::LevelParams* Player::BurstLevelParams() {
    return KeptBurstParams(this, burstAttackParams,
                           burstAttackParams ? burstAttackParams->direct_skill_effect_level : 0,
                           burstLevelParams_);
}

// Kept apart from the direct parameters, because the two levels come from different columns and a
// shared holder would return whichever was made first.
const Skill::LevelParams* Player::IndirectBurstLevelParams() {
    return KeptBurstParams(this, burstAttackParams,
                           burstAttackParams ? burstAttackParams->indirect_skill_effect_level : 0,
                           indirectBurstLevelParams_);
}

// The radius is stored in ten-thousandths and doubled into a diameter, so 15000 gives a scale of
// 3.0 on each axis. Without a row the scale stays 1.
engine::Vector3 Player::BurstAttackScale() const {
    const float side =
        burstAttackParams ? 2.0f * static_cast<float>(burstAttackParams->radius) / 10000.0f : 1.0f;
    return engine::Vector3(side, side, side);
}

// Needs at least one stock, otherwise nothing happens at all. From there the launch always spends
// the stock and queues the id, even when no catalogue is there to supply the objects.
void Player::OnTapBurstAttackButton(bool byAi) {
    if (!burstChargeStocker || burstChargeStocker->CurrentStock() < 1) return;
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (catalogue)
        if (auto* burst = catalogue->LendOrInstantiate<IPlayerBurstAttack>(
                Loaded::PlayerBurstAttack, GetCenterPosition(), engine::Quaternion::identity, nullptr)) {
            burst->Setup(BurstLevelParams());
            // The interface has no transform, so the cast crosses over to Component; an
            // implementing class must derive from both.
            dynamic_cast<engine::Component*>(burst)->transform()->SetLocalScale(BurstAttackScale());
        }
    burstChargeStocker->UseStock();
    // The id waits in the manager until PullOutBurstAttackPlayerIdArray takes it.
    if (PlayerManager* manager = PlayerManager::Instance()) manager->AddBurstAttackPlayerId(PlayerId);
    if (catalogue) {
        // A negative x scale mirrors the effect when facing right: a default scale of 0.5 becomes
        // (-0.5, 0.5, 0.5).
        const float facing = characterHorizontalDirection == HorizontalDirection::Right ? -1.0f : 1.0f;
        if (auto* effect = catalogue->InstantiateLoadedObject<InGameTimeLimitObject>(
                Loaded::PlayerBurstCharacterEffect, transform()->position(), engine::Quaternion::identity,
                nullptr)) {
            effect->transform()->SetLocalScale(
                engine::Vector3(defaultPlayerScale * facing, defaultPlayerScale, defaultPlayerScale));
            // The effect calls back later, so the lambda holds an ObjectRef and checks it instead
            // of relying on a raw this.
            const engine::ObjectRef<Player> self(this);
            effect->SetOnDestoryAction([self] {
                if (Player* player = self.Get()) player->OnBurstCharacterEffectDestory();
            });
        }
    }
    PlayPlayerCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind::Player_ActivateBurst);
    // Only a burst that the AI did not start switches to user control.
    if (!byAi) SwitchToUserControl(true);
    if (IsCurrentPlayer())
        if (const auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            PlayPlayerVoice(audio->GetBurstActivateVoiceKind(CharacterId));
    ++BurstCount;
    // Body and weapon stay hidden while the effect stands in for them;
    // OnBurstCharacterEffectDestory shows them again and clears nowBurstAttack.
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (engine::GameObject* weapon = weaponObject.Get()) weapon->SetActive(false);
    if (buffParams) buffParams->OnBurstAttack();
    nowBurstAttack = true;
}

void Player::OnBurstCharacterEffectDestory() {
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (engine::GameObject* weapon = weaponObject.Get()) weapon->SetActive(true);
    ChangeAnimation(0, PlayerAnimationName::ActionType::Idle, animationWeaponType, true, false);
    nowBurstAttack = false;
}

// Shows the hit object only: it spends no stock and queues no id, so an echo is not announced
// again. A dead player shows nothing.
void Player::ReflectRPCBurstAttackEffect() {
    if (IsDead()) return;
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!catalogue) return;
    if (auto* burst = catalogue->InstantiateLoadedObject<IPlayerBurstAttack>(
            Loaded::PlayerBurstAttack, GetCenterPosition(), engine::Quaternion::identity, nullptr)) {
        burst->Setup(nullptr);
        dynamic_cast<engine::Component*>(burst)->transform()->SetLocalScale(BurstAttackScale());
    }
}

// --- The player manager's pool.

void PlayerManager::AddBurstAttackPlayerId(int playerId) {
    // PullOutBurstAttackPlayerIdArray swaps the buffer away, so the room is reserved again on the
    // first add after it.
    if (localBurstAttackPlayerIdList.capacity() < kBurstPoolCapacity)
        localBurstAttackPlayerIdList.reserve(kBurstPoolCapacity);
    // Two bursts by one player between pulls leave a single id.
    if (std::find(localBurstAttackPlayerIdList.begin(), localBurstAttackPlayerIdList.end(), playerId) ==
        localBurstAttackPlayerIdList.end())
        localBurstAttackPlayerIdList.push_back(playerId);
}

std::vector<std::int32_t> PlayerManager::PullOutBurstAttackPlayerIdArray() {
    std::vector<std::int32_t> pending;
    // Swapping with an empty vector hands over the ids and clears the list in one step, so each
    // queued entry is returned once; with nothing queued the result is empty.
    pending.swap(localBurstAttackPlayerIdList);
    return pending;
}

void PlayerManager::ReflectRPCBurstAttackPlayer(std::span<const std::int32_t> playerIdArray) {
    // Ids that match no player here are skipped.
    for (const std::int32_t id : playerIdArray)
        if (Player* player = GetPlayerById(id)) player->ReflectRPCBurstAttackEffect();
}
