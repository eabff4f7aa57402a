// A peer-run player on this device: the status record, map and skill levels its device publishes,
// the heals and stamps it announces. Every value comes from another device and is checked first.
#include <algorithm>
#include <string>
#include <variant>

#include "engine/loop/Time.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/InGameStamp.h"
#include "ingame/player/MitigationShieldController.h"
#include "ingame/player/PeerPlayerValues.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/hud/OtherPlayerDirectionArrow.h"
#include "ingame/player/hud/PlayerHPGauge.h"
#include "ingame/player/skills/PlayerSkills.h"

namespace {

using IdKey = KorvoPhotonCustomProperty::Player::PlayerIdKey;

std::string What(const std::string& key, int playerId) {
    return "\"" + key + "\" of player " + std::to_string(playerId);
}

}  // namespace

// The four parts are independent: a key missing from the table leaves that part of the player as
// it was, and a refused value does not stop the parts after it. Calling this again with the same
// table is expected, as ReflectPlayersCustomProperties hands over the whole table on each pass.
void Player::ReflectPlayerCustomProperties(const PropertyTable& table, int senderActorId) {
    ReflectCustomPropertyMapId(table, senderActorId);
    ReflectCustomPropertyAttackSkills(table, senderActorId);
    ReflectCustomPropertySupportSkills(table, senderActorId);
    ReflectCustomPropertyStatuses(table, senderActorId);
}

void Player::ReflectCustomPropertyMapId(const PropertyTable& table, int senderActorId) {
    const std::string key = IdKey::GetKey(PlayerId, IdKey::Kind::CurrentMapId);
    const auto found = table.find(key);
    if (found == table.end()) return;
    if (const auto* mapId = std::get_if<std::int32_t>(&found->second)) {
        // Written straight to the field. SetCurrentMapId would publish the value again from this
        // device under the peer's key.
        CurrentMapId = *mapId;
        return;
    }
    if (PlayerManager* manager = PlayerManager::Instance())
        manager->PeerRefusals().Refuse("Player", key, senderActorId, What(key, PlayerId), "not an integer");
}

void Player::ReflectCustomPropertyAttackSkills(const PropertyTable& table, int senderActorId) {
    ReflectSkillLevels(table, senderActorId, true);
}

void Player::ReflectCustomPropertySupportSkills(const PropertyTable& table, int senderActorId) {
    ReflectSkillLevels(table, senderActorId, false);
}

// Attack and support levels share the lookup and the type check; the flag picks the key and the
// receiving method, and the two must stay matched.
void Player::ReflectSkillLevels(const PropertyTable& table, int senderActorId, bool attack) {
    const std::string key =
        IdKey::GetKey(PlayerId, attack ? IdKey::Kind::AttackSkillLevels : IdKey::Kind::SupportSkillLevels);
    const auto found = table.find(key);
    // A player whose skills do not exist yet ignores the levels without a refusal, since the
    // sender did nothing wrong.
    if (found == table.end() || !playerSkills) return;
    const auto* levels = std::get_if<PropertyIntMap>(&found->second);
    if (!levels) {
        if (PlayerManager* manager = PlayerManager::Instance())
            manager->PeerRefusals().Refuse("Player", key, senderActorId, What(key, PlayerId),
                                           "not an integer map");
        return;
    }
    if (attack)
        playerSkills->ReflectAttackSkillsByDictionary(*levels, key, senderActorId);
    else
        playerSkills->ReflectSupportSkillsByDictionary(*levels, key, senderActorId);
}

// Turns a whole status record into the events this device would otherwise miss. The old values are
// compared with the new ones, and a revival, a new shield or a loss of HP is played from the
// difference.
void Player::ReflectCustomPropertyStatuses(const PropertyTable& table, int senderActorId) {
    const std::string key = IdKey::GetKey(PlayerId, IdKey::Kind::Statuses);
    const auto found = table.find(key);
    if (found == table.end()) return;
    // An empty string means the record is accepted. This test has to stay ahead of the std::get
    // below, which throws when the value holds another type.
    if (const std::string refusal = PeerPlayerValues::StatusRecordRefusal(found->second); !refusal.empty()) {
        if (PlayerManager* manager = PlayerManager::Instance())
            manager->PeerRefusals().Refuse("Player", key, senderActorId, What(key, PlayerId), refusal);
        return;
    }
    const auto& record = std::get<std::vector<std::int32_t>>(found->second);
    const auto current = statuses.Serialize();
    // A record equal to the present state ends here, so it is neither counted nor replayed. The
    // comparison reads as many values from the record as the own serialized state has, so the
    // record must be at least that long.
    if (std::equal(current.begin(), current.end(), record.begin())) return;
    // These three are read before Deserialize overwrites them; afterwards no difference could be
    // seen.
    const int hpBefore = statuses.CurrentHp();
    const int reviveCountBefore = statuses.ReviveCount;
    const int durabilityBefore = statuses.MitigationShieldDurability();
    statuses.Deserialize(record);
    ++peerReflections_.statuses;
    if (statuses.ReviveCount > reviveCountBefore) {
        // The record does not carry the reason, so it is worked out from the count: the first
        // revivals are put down to the buffs. With two entries in the list, going from 1 to 2 is a
        // buff revival, and going from 2 to 3 an automatic one.
        const ReviveReason reason = reviveCountBefore < static_cast<int>(buffReviveInfoList.size())
                                        ? ReviveReason::BuffRevive
                                        : ReviveReason::AutomaticRevive;
        if (inGameBuffProcesser) inGameBuffProcesser->ClearInGameBuffOnRevive(static_cast<int>(reason));
        OnRevived.Invoke(true);
    }
    // Only a rise from zero generates a shield. A change from 50 to 30, or from 50 to 80, is left
    // to the deserialized value alone.
    if (durabilityBefore == 0 && statuses.MitigationShieldDurability() > 0 && mitigationShieldController_)
        mitigationShieldController_->ReflectRPCGenerateMitigationShield(
            statuses.MitigationShieldDurability());
    if (statuses.CurrentHp() < hpBefore) SetDamageColorTime();
}

// Counts and shows the heal. No HP is written in this method; the peer's HP arrives with its
// status record.
void Player::ReflectHealEffect(int value) {
    ++peerReflections_.heals;
    EffectHealValue(value);
}

// Plays a stamp on this device and queues nothing for sending, so it serves both the device's own
// stamps and those reported by peers. Voice and picture are independent: without a catalogue the
// picture can still appear, and OnPlayStamp fires even when neither does.
void Player::PlayStamp(InGameStampDefs::Id stampId) {
    const IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (InGameStamp* stamps = catalogue ? catalogue->InGameStamp().get() : nullptr)
        stamps->PlayVoiceAsync(CharacterId, stampId, engine::Time::time()).Forget();
    OtherPlayerDirectionArrow* arrow = otherPlayerDirectionArrow.Get();
    // An arrow is used while the player is off screen. Otherwise, or when there is no arrow, the
    // HP gauge shows the stamp, provided it is active in the hierarchy.
    if (arrow && !arrow->IsInScreenOtherPlayer()) {
        arrow->PlayStampAsync(stampId).Forget();
    } else if (PlayerHPGauge* gauge = HpGauge.Get(); gauge && gauge->gameObject()->activeInHierarchy()) {
        gauge->PlayStampAsync(stampId).Forget();
    }
    OnPlayStamp.Invoke(stampId);
}
