#include "ingame/quest/RPCBattleEvents.h"

#include <string>

#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "multiplayer/records/RPCRecords.h"
#include "multiplayer/serializer/NetworkRecordError.h"

namespace {

using KorvoRoomWire::RoomValue;
using KorvoRoomWire::RoomWireError;

// The custom type codes of the records the calls carry.
constexpr std::uint8_t kPlayerInfo = 67;
constexpr std::uint8_t kEnemyDamage = 68;
constexpr std::uint8_t kBossState = 70;
constexpr std::uint8_t kTapSkill = 71;
constexpr std::uint8_t kSkill = 72;
constexpr std::uint8_t kTapSkillCutIn = 73;
constexpr std::uint8_t kBurstDamage = 75;
constexpr std::uint8_t kEnemyAttackProcess = 76;
constexpr std::uint8_t kAppearEnemy = 77;
constexpr std::uint8_t kEnemyHeal = 78;
constexpr std::uint8_t kBossSpecialAttackCutIn = 79;
constexpr std::uint8_t kShieldDamage = 82;
constexpr std::uint8_t kStamp = 83;

template <class T>
std::optional<RoomValue> Batch(std::uint8_t code, const std::vector<T>& records) {
    if (records.empty()) return std::nullopt;
    return KorvoRoomWire::EncodeRecordArray(code, records);
}

std::optional<RoomValue> Batch(const std::optional<std::vector<std::int32_t>>& array) {
    if (!array || array->empty()) return std::nullopt;
    return KorvoRoomWire::EncodeValue(*array);
}

template <class T>
std::vector<T> Records(const RoomValue& argument, std::uint8_t code) {
    std::vector<T> records;
    for (const Vesko::Serializer::Bytes& part : KorvoRoomWire::RecordArrayParts(argument, code)) {
        try {
            records.push_back(T::Deserialize(part));
        } catch (const NetworkRecordError& error) {
            throw RoomWireError(error.what());
        } catch (const Vesko::Serializer::SerializerReadError& error) {
            throw RoomWireError(std::string(T::RecordName) + ": " + error.what());
        }
    }
    return records;
}

std::vector<std::int32_t> Integers(const RoomValue& argument) {
    const PropertyValue value = KorvoRoomWire::DecodeValue(argument);
    const auto* array = std::get_if<std::vector<std::int32_t>>(&value);
    if (!array) throw RoomWireError("not an integer array");
    return *array;
}

void NoArgument(const RoomValue& argument) {
    if (argument.kind != 0 || !argument.bytes.empty()) throw RoomWireError("carries an argument");
}

}  // namespace

std::optional<RoomValue> RPCBattleEvents::PullOutPlayerInfo() const {
    const PlayerManager* players = managers_.PlayerManager();
    if (!players) return std::nullopt;
    std::vector<RPCPlayerInfoNetworkObject> records;
    for (const auto& [id, ref] : players->Players()) {
        const Player* player = ref.Get();
        if (!player || !player->IsStable || !player->IsLocalPlayer()) continue;
        const engine::Vector3 position = player->transform()->position();
        RPCPlayerInfoNetworkObject record;
        record.PlayerId = static_cast<std::uint8_t>(id);
        record.Position = engine::Vector2(position.x, position.y);
        records.push_back(record);
    }
    return Batch(kPlayerInfo, records);
}

std::optional<RoomValue> RPCBattleEvents::PullOut(RPCCall call) {
    PlayerManager* players = managers_.PlayerManager();
    SkillManager* skills = managers_.SkillManager();
    MapManager* maps = managers_.MapManager();
    TapItemManager* items = managers_.TapItemManager();
    switch (call) {
        case RPCCall::PlayerInfo:
            return PullOutPlayerInfo();
        case RPCCall::PlayerHealInfo:
            return players ? Batch(players->PullOutHealArray()) : std::nullopt;
        case RPCCall::SkillInfo:
            return skills ? Batch(kSkill, skills->PullOutSkillRPCPool()) : std::nullopt;
        case RPCCall::BurstAttackEffectInfos:
            return players ? Batch(players->PullOutBurstAttackPlayerIdArray()) : std::nullopt;
        case RPCCall::StampInfo:
            return players ? Batch(kStamp, players->PullOutStampRPCPool()) : std::nullopt;
        case RPCCall::EnemyTatsumakiHitInfos: {
            MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
            return map ? Batch(map->PullOutTatsumakiHitInfo()) : std::nullopt;
        }
        case RPCCall::ItemSkillInfo:
            return items ? Batch(kSkill, items->PullOutItemSkillRPCPool()) : std::nullopt;
        case RPCCall::BossEnemyStateInfo:
            // Only the host, once its map manager is stable; repeated while bosses live.
            if (!players || !players->IsHost() || !maps || !maps->IsStable()) return std::nullopt;
            return Batch(kBossState, maps->GetRPCBossEnemyStates());
        case RPCCall::DropSkillPointEffectInfos:
            return maps ? Batch(maps->PullOutDropSkillPointEffectInfo()) : std::nullopt;
        case RPCCall::TapItemTatsumakiFlame:
            return items ? Batch(items->PullOutTatsumakiFlameTimestampDictionary()) : std::nullopt;
        case RPCCall::ExpMannet:
            if (!players || !players->ExpMagnetActivateForRPC) return std::nullopt;
            players->ExpMagnetActivateForRPC = false;
            return RoomValue{};
        default:
            // The pools of the peer sync still to come.
            return std::nullopt;
    }
}

void RPCBattleEvents::Reflect(RPCCall call, const RoomValue& argument, int senderActorId) {
    PlayerManager* players = managers_.PlayerManager();
    MapManager* maps = managers_.MapManager();
    TapItemManager* items = managers_.TapItemManager();
    switch (call) {
        case RPCCall::PlayerInfo: {
            const auto records = Records<RPCPlayerInfoNetworkObject>(argument, kPlayerInfo);
            if (players) players->ReflectPlayerInfo(records, senderActorId);
            return;
        }
        case RPCCall::PlayerHealInfo: {
            const std::vector<std::int32_t> array = Integers(argument);
            if (players) players->ReflectPlayerHealEffect(array, senderActorId);
            return;
        }
        case RPCCall::SkillInfo: {
            const auto records = Records<RPCSkillNetworkObject>(argument, kSkill);
            if (SkillManager* skills = managers_.SkillManager()) skills->ReflectRPCSkill(records);
            return;
        }
        case RPCCall::BurstAttackEffectInfos: {
            const std::vector<std::int32_t> array = Integers(argument);
            if (players) players->ReflectRPCBurstAttackPlayer(array);
            return;
        }
        case RPCCall::StampInfo: {
            const auto records = Records<RPCStampNetworkObject>(argument, kStamp);
            if (players) players->ReflectStampInfo(records, senderActorId);
            return;
        }
        case RPCCall::EnemyTatsumakiHitInfos: {
            const std::vector<std::int32_t> array = Integers(argument);
            if (MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr)
                map->ReflectTatsumakiHitInfo(array);
            return;
        }
        case RPCCall::ItemSkillInfo: {
            const auto records = Records<RPCSkillNetworkObject>(argument, kSkill);
            if (items) items->ReflectRPCItemSkill(records);
            return;
        }
        case RPCCall::BossEnemyStateInfo: {
            const auto records = Records<RPCBossEnemyStateNetworkObject>(argument, kBossState);
            if (maps) maps->ReflectRPCBossEnemyStateList(records, senderActorId);
            return;
        }
        case RPCCall::DropSkillPointEffectInfos: {
            const std::vector<std::int32_t> array = Integers(argument);
            if (maps) maps->ReflectDropSkillPointEffectInfo(array);
            return;
        }
        case RPCCall::TapItemTatsumakiFlame: {
            const std::vector<std::int32_t> array = Integers(argument);
            if (items) items->ReflectTatsumakiFleameTimestamp(array);
            return;
        }
        case RPCCall::ExpMannet:
            NoArgument(argument);
            if (players) players->StartExpMagnet(false);
            return;
        // Checked only: their receivers come with the peer sync still to come.
        case RPCCall::ForceHateInfo:
            Integers(argument);
            return;
        case RPCCall::EnemyDamageInfo:
            Records<RPCEnemyDamageInfoNetworkObject>(argument, kEnemyDamage);
            return;
        case RPCCall::EnemyShieldDamageInfos:
            Records<RPCEnemyShieldDamageNetworkObject>(argument, kShieldDamage);
            return;
        case RPCCall::TapSkillInfo:
            Records<RPCTapSkillNetworkObject>(argument, kTapSkill);
            return;
        case RPCCall::TapSkillCutInInfo:
            Records<RPCTapSkillCutInNetworkObject>(argument, kTapSkillCutIn);
            return;
        case RPCCall::BurstDamageInfos:
            Records<RPCBurstDamageNetworkObject>(argument, kBurstDamage);
            return;
        case RPCCall::EnemyAttackProcessInfos:
            Records<RPCEnemyAttackProcessNetworkObject>(argument, kEnemyAttackProcess);
            return;
        case RPCCall::AppearEnemyInfos:
            Records<RPCAppearEnemyNetworkObject>(argument, kAppearEnemy);
            return;
        case RPCCall::EnemyHealInfos:
            Records<RPCEnemyHealHpNetworkObject>(argument, kEnemyHeal);
            return;
        case RPCCall::BossEnemySpecialAttackCutIn:
            Records<RPCBossEnemySpecialAttackCutInNetworkObject>(argument, kBossSpecialAttackCutIn);
            return;
        case RPCCall::Count:
            return;
    }
}
