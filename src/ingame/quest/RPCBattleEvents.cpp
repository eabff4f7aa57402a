/*
 * Carries battle events between this device and its peers as room values. For sending, PullOut
 * asks the manager behind a call for what it gathered, turns it into wire records and encodes them
 * as one batch. For receiving, Reflect decodes the argument and hands the result to the matching
 * manager, leaving the enemy calls to ReflectEnemyCall. Both directions must agree on the type
 * code and record type of a call. Arguments are decoded before the managers are looked at, so a
 * malformed one throws RoomWireError even when there is nobody to apply it.
 */
#include "ingame/quest/RPCBattleEvents.h"

#include <string>

#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "ingame/tap/framework/TapSkillManager.h"
#include "ingame/tap/framework/TapSkillPeerRecords.h"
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
// Shared by SkillInfo and ItemSkillInfo, whose records have the same type; the call, not the code,
// tells them apart.
constexpr std::uint8_t kSkill = 72;
constexpr std::uint8_t kTapSkillCutIn = 73;
constexpr std::uint8_t kBurstDamage = 75;
constexpr std::uint8_t kEnemyAttackProcess = 76;
constexpr std::uint8_t kAppearEnemy = 77;
constexpr std::uint8_t kEnemyHeal = 78;
constexpr std::uint8_t kBossSpecialAttackCutIn = 79;
constexpr std::uint8_t kShieldDamage = 82;
constexpr std::uint8_t kStamp = 83;

// Encodes records under their type code. An empty list gives nullopt, which stands for nothing to
// send, rather than an encoded empty array.
template <class T>
std::optional<RoomValue> Batch(std::uint8_t code, const std::vector<T>& records) {
    if (records.empty()) return std::nullopt;
    return KorvoRoomWire::EncodeRecordArray(code, records);
}

// The overload for plain integer lists, which carry no record type code. An absent list and an
// empty one both mean nothing to send.
std::optional<RoomValue> Batch(const std::optional<std::vector<std::int32_t>>& array) {
    if (!array || array->empty()) return std::nullopt;
    return KorvoRoomWire::EncodeValue(*array);
}

// Splits the argument into the bytes of its records and decodes them in order. One record that
// fails throws, so the caller gets the whole batch or none of it.
template <class T>
std::vector<T> Records(const RoomValue& argument, std::uint8_t code) {
    std::vector<T> records;
    for (const Vesko::Serializer::Bytes& part : KorvoRoomWire::RecordArrayParts(argument, code)) {
        try {
            records.push_back(T::Deserialize(part));
        } catch (const NetworkRecordError& error) {
            // Both kinds of decoding error leave as RoomWireError, so callers have a single type
            // to handle. The reader's error gets the record's name put in front, to show which
            // type failed.
            throw RoomWireError(error.what());
        } catch (const Vesko::Serializer::SerializerReadError& error) {
            throw RoomWireError(std::string(T::RecordName) + ": " + error.what());
        }
    }
    return records;
}

// The counterpart of the integer Batch. An argument that decodes to another type is refused, while
// an empty integer array is let through.
std::vector<std::int32_t> Integers(const RoomValue& argument) {
    const PropertyValue value = KorvoRoomWire::DecodeValue(argument);
    const auto* array = std::get_if<std::vector<std::int32_t>>(&value);
    if (!array) throw RoomWireError("not an integer array");
    return *array;
}

// The peer's casts, refused whole when one record is malformed.
std::vector<RPCTapSkillNetworkObject> TapSkillCasts(const RoomValue& argument) {
    // All records are decoded first and their fields checked afterwards, so nothing is handed on
    // if a later record is bad. The index in the message counts from 0.
    std::vector<RPCTapSkillNetworkObject> records = Records<RPCTapSkillNetworkObject>(argument, kTapSkill);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (const char* field = TapSkillPeerRecords::MalformedField(records[i]))
            throw RoomWireError("record " + std::to_string(i) + " of RPCTapSkillNetworkObject: its " + field +
                                " is malformed");
    return records;
}

// The list is flat integers, so its layout is checked here on top of the type check in Integers,
// before a manager reads it.
std::vector<std::int32_t> ForceHateList(const RoomValue& argument) {
    std::vector<std::int32_t> array = Integers(argument);
    if (const char* field = TapSkillPeerRecords::MalformedForceHateField(array))
        throw RoomWireError(std::string("the forced-hate list does not decode: its ") + field +
                            " is malformed");
    return array;
}

// Accepts only a value of kind 0 with no bytes. It serves ExpMannet, for which PullOut sends an
// empty RoomValue.
void NoArgument(const RoomValue& argument) {
    if (argument.kind != 0 || !argument.bytes.empty()) throw RoomWireError("carries an argument");
}

// The enemy records between this device's form and the wire's (map ids narrowed to a byte).
RPCEnemyDamageInfoNetworkObject ToRecord(const EnemyDamageInfo& info) {
    RPCEnemyDamageInfoNetworkObject record;
    // The cast keeps the low eight bits, so ids must stay within 0 to 255: a map id of 300 would
    // arrive as 44. The enemy id is passed without a cast.
    record.MapId = static_cast<std::uint8_t>(info.mapId);
    record.EnemyId = info.enemyId;
    record.SpawnerId = static_cast<std::uint8_t>(info.spawnerId);
    record.Damage = info.damage;
    record.IsDead = info.isDead ? 1 : 0;
    record.DamageType = info.damageType;
    record.Angle = info.damageAngle;
    record.KnockbackType = info.knockbackType;
    record.DamageBuffId = info.inGameBuffId;
    return record;
}

EnemyDamageInfo FromRecord(const RPCEnemyDamageInfoNetworkObject& record) {
    EnemyDamageInfo info{record.MapId, record.SpawnerId, record.EnemyId, record.Damage};
    // Only exactly 1 reads as true; a flag of 0 or 2 leaves the enemy alive.
    info.isDead = record.IsDead == 1;
    info.damageType = record.DamageType;
    info.damageAngle = record.Angle;
    info.knockbackType = record.KnockbackType;
    info.inGameBuffId = record.DamageBuffId;
    return info;
}

// The values are given by position, after a default first element, so their order must follow the
// record's declaration. This record has no map id, which is why there is no FromRecord for it and
// ReflectEnemyCall supplies the map.
RPCEnemyShieldDamageNetworkObject ToRecord(const EnemyShieldDamageInfo& info) {
    return {{},
            info.enemyId,
            static_cast<std::uint8_t>(info.spawnerId),
            info.damage,
            static_cast<std::uint8_t>(info.isBroken ? 1 : 0)};
}

// Here the enemy id comes before the spawner id, while the info built by FromRecord takes the
// spawner first. Keep the two orders apart when editing either side.
RPCEnemyHealHpNetworkObject ToRecord(const EnemyHealInfo& info) {
    return {{},
            static_cast<std::uint8_t>(info.mapId),
            info.enemyId,
            static_cast<std::uint8_t>(info.spawnerId),
            info.healHp};
}

// HeapHp is the wire field that carries healHp.
EnemyHealInfo FromRecord(const RPCEnemyHealHpNetworkObject& record) {
    return {record.MapId, record.SpawnerId, record.EnemyId, record.HeapHp};
}

// The attacking player's id is narrowed to a byte along with the map and spawner ids, so it too
// must fit 0 to 255.
RPCBurstDamageNetworkObject ToRecord(const EnemyBurstDamageInfo& info) {
    return {{},
            static_cast<std::uint8_t>(info.mapId),
            info.enemyId,
            static_cast<std::uint8_t>(info.spawnerId),
            static_cast<std::uint8_t>(info.playerId),
            info.damageAngle};
}

EnemyBurstDamageInfo FromRecord(const RPCBurstDamageNetworkObject& record) {
    return {record.MapId, record.SpawnerId, record.EnemyId, record.BurstAttackPlayerId,
            record.BurstDamageAngle};
}

// Unlike the heal and burst records, this one takes the spawner id ahead of the enemy id.
RPCEnemyAttackProcessNetworkObject ToRecord(const EnemyAttackProcessInfo& info) {
    return {{},
            static_cast<std::uint8_t>(info.mapId),
            static_cast<std::uint8_t>(info.spawnerId),
            info.enemyId,
            info.sequenceId,
            info.timestamp,
            info.kind,
            info.versatileId};
}

EnemyAttackProcessInfo FromRecord(const RPCEnemyAttackProcessNetworkObject& record) {
    return {record.MapId,     record.SpawnerId, record.EnemyId,    record.ProcessSequenceId,
            record.TimeStamp, record.Kind,      record.VersatileId};
}

// An appearance names a spawner and a position but no enemy id; the receiver asks that spawner on
// its own map for the enemy.
RPCAppearEnemyNetworkObject ToRecord(const EnemyAppearInfo& info) {
    return {
        {}, static_cast<std::uint8_t>(info.mapId), static_cast<std::uint8_t>(info.spawnerUid), info.position};
}

EnemyAppearInfo FromRecord(const RPCAppearEnemyNetworkObject& record) {
    return {record.MapId, record.SpawnerUid, record.Position};
}

RPCBossEnemySpecialAttackCutInNetworkObject ToRecord(const EnemyBossCutInInfo& info) {
    return {{},
            static_cast<std::uint8_t>(info.mapId),
            static_cast<std::uint8_t>(info.spawnerId),
            info.enemyId,
            info.targetEnemyKind};
}

EnemyBossCutInInfo FromRecord(const RPCBossEnemySpecialAttackCutInNetworkObject& record) {
    return {record.MapId, record.SpawnerId, record.EnemyId, record.TargetEnemyKind};
}

// Converts gathered infos and encodes them in one go. The ToRecord overload chosen for Info
// decides the record type, so a new info type needs only its own overload.
template <class Info>
std::optional<RoomValue> EnemyBatch(std::uint8_t code, const std::vector<Info>& infos) {
    // The front() inside decltype is never run, so an empty list is fine here; it ends as nullopt
    // in Batch.
    std::vector<decltype(ToRecord(infos.front()))> records;
    records.reserve(infos.size());
    for (const Info& info : infos)
        records.push_back(ToRecord(info));
    return Batch(code, records);
}

// The reverse of EnemyBatch: the caller names the record type, and the matching FromRecord decides
// the info type returned.
template <class Record>
auto EnemyInfos(const RoomValue& argument, std::uint8_t code) {
    std::vector<decltype(FromRecord(std::declval<Record>()))> infos;
    for (const Record& record : Records<Record>(argument, code))
        infos.push_back(FromRecord(record));
    return infos;
}

}  // namespace

// Null both when there is no map manager and when it has no current map, so callers need just one
// check.
IEnemySpawnerMapHost* RPCBattleEvents::CurrentEnemyMap() const {
    MapManager* maps = managers_.MapManager();
    return maps ? maps->GetCurrentMapObject() : nullptr;
}

std::optional<RoomValue> RPCBattleEvents::PullOutShieldDamages(EnemyManager& enemies) const {
    const IEnemySpawnerMapHost* map = CurrentEnemyMap();
    // Returning before the clear keeps the gathered damage for a later call, when a map may exist.
    if (!map) return std::nullopt;
    // Held in a vector of its own, so the clear below does not empty what is about to be sent.
    const std::vector<EnemyShieldDamageInfo> shields = enemies.GetEnemyShieldDamageInfos(map->GetMapId());
    // Whatever other maps gathered is dropped with it.
    enemies.ClearShieldDamageInfo();
    // Counts single shield records rather than batches: three records in one call add 3.
    enemies.PeerEvents().shieldsSent += static_cast<int>(shields.size());
    return EnemyBatch(kShieldDamage, shields);
}

// Reports where this device's own players stand. Players of other devices are left out, as are
// those gone or not yet stable; if none remain, nothing is sent.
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
        // Only x and y travel; the depth is left behind.
        record.Position = engine::Vector2(position.x, position.y);
        records.push_back(record);
    }
    return Batch(kPlayerInfo, records);
}

// Gives the argument to send for a call, or nullopt when there is nothing to send, which includes
// the case of a missing manager. Asking can use up what was gathered, as with shield damage and
// the magnet flag, so a returned value should be sent and not pulled again.
std::optional<RoomValue> RPCBattleEvents::PullOut(RPCCall call) {
    PlayerManager* players = managers_.PlayerManager();
    SkillManager* skills = managers_.SkillManager();
    MapManager* maps = managers_.MapManager();
    TapItemManager* items = managers_.TapItemManager();
    TapSkillManager* tapSkills = managers_.TapSkillManager();
    EnemyManager* enemies = managers_.EnemyManager();
    switch (call) {
        case RPCCall::PlayerInfo:
            return PullOutPlayerInfo();
        case RPCCall::EnemyDamageInfo:
            return enemies ? EnemyBatch(kEnemyDamage, enemies->PullOutRPCEnemyDamageInfos()) : std::nullopt;
        case RPCCall::EnemyShieldDamageInfos:
            return enemies ? PullOutShieldDamages(*enemies) : std::nullopt;
        case RPCCall::BurstDamageInfos:
            return enemies ? EnemyBatch(kBurstDamage, enemies->PullOutRPCBurstDamageInfos()) : std::nullopt;
        case RPCCall::EnemyAttackProcessInfos:
            return enemies ? EnemyBatch(kEnemyAttackProcess, enemies->PulloutRPCEnemyAttackProcessInfos())
                           : std::nullopt;
        case RPCCall::AppearEnemyInfos:
            return enemies ? EnemyBatch(kAppearEnemy, enemies->PulloutRPCEnamyAppearArray()) : std::nullopt;
        case RPCCall::EnemyHealInfos:
            return enemies ? EnemyBatch(kEnemyHeal, enemies->PulloutRPCEnamyHealInfoArray()) : std::nullopt;
        case RPCCall::BossEnemySpecialAttackCutIn:
            return enemies ? EnemyBatch(kBossSpecialAttackCutIn,
                                        enemies->PulloutRPCBossEnemySpecialAttackCutInInfoArray())
                           : std::nullopt;
        case RPCCall::PlayerHealInfo:
            // Heals go out as a plain integer array, so the receiver reads them with Integers and
            // not with Records.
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
            // The same record type and code as SkillInfo, but taken from the item manager's pool.
            return items ? Batch(kSkill, items->PullOutItemSkillRPCPool()) : std::nullopt;
        case RPCCall::BossEnemyStateInfo:
            // Only the host, once its map manager is stable; repeated while bosses live.
            if (!players || !players->IsHost() || !maps || !maps->IsStable()) return std::nullopt;
            return Batch(kBossState, maps->GetRPCBossEnemyStates());
        case RPCCall::DropSkillPointEffectInfos:
            return maps ? Batch(maps->PullOutDropSkillPointEffectInfo()) : std::nullopt;
        case RPCCall::TapItemTatsumakiFlame:
            return items ? Batch(items->PullOutTatsumakiFlameTimestampDictionary()) : std::nullopt;
        case RPCCall::TapSkillInfo:
            return tapSkills ? Batch(kTapSkill, tapSkills->PullOutTapSkillRPCPool()) : std::nullopt;
        case RPCCall::TapSkillCutInInfo:
            return tapSkills ? Batch(kTapSkillCutIn, tapSkills->PullOutTapSkillCutInRPCPool()) : std::nullopt;
        case RPCCall::ForceHateInfo:
            return tapSkills ? Batch(tapSkills->PulloutForceHateParams()) : std::nullopt;
        case RPCCall::ExpMannet:
            if (!players || !players->ExpMagnetActivateForRPC) return std::nullopt;
            // Lowered on reading, so one activation is sent once; the next pull returns nullopt
            // until the flag is raised again.
            players->ExpMagnetActivateForRPC = false;
            // An empty value is not the same as nullopt: the call does go out, just without an
            // argument.
            return RoomValue{};
        case RPCCall::Count:
            break;
    }
    return std::nullopt;
}

// Applies the calls that concern enemies. Apart from plain damage, which looks its map up by id,
// they are applied against this device's current map, and without one they are decoded and then
// dropped.
void RPCBattleEvents::ReflectEnemyCall(RPCCall call, const RoomValue& argument, int senderActorId) {
    EnemyManager* enemies = managers_.EnemyManager();
    MapManager* maps = managers_.MapManager();
    IEnemySpawnerMapHost* map = CurrentEnemyMap();
    switch (call) {
        case RPCCall::EnemyDamageInfo: {
            const auto infos = EnemyInfos<RPCEnemyDamageInfoNetworkObject>(argument, kEnemyDamage);
            // Each hit can be resolved on the map it names, which need not be the current one, so
            // the manager gets a lookup instead of a single map.
            if (enemies && maps)
                enemies->ReflectEnemyDamageInfos(
                    infos, [maps](int mapId) -> IEnemySpawnerMapHost* { return maps->GetMapObject(mapId); },
                    senderActorId);
            return;
        }
        case RPCCall::EnemyShieldDamageInfos: {
            // The records name no map: the sender's current one, which is this device's too.
            std::vector<EnemyShieldDamageInfo> infos;
            // The 0 used without a map only fills the field; such infos are not applied, since the
            // call below requires a map.
            for (const auto& record : Records<RPCEnemyShieldDamageNetworkObject>(argument, kShieldDamage))
                infos.push_back({map ? map->GetMapId() : 0, record.SpawnerId, record.EnemyId, record.Damage,
                                 record.IsBroken == 1});
            if (enemies && map) enemies->ReflectRPCShieldDamage(infos, *map, senderActorId);
            return;
        }
        case RPCCall::BurstDamageInfos: {
            const auto infos = EnemyInfos<RPCBurstDamageNetworkObject>(argument, kBurstDamage);
            const PlayerManager* players = managers_.PlayerManager();
            // A missing manager or map ends the call quietly, before the host check, so no refusal
            // is noted in that case.
            if (!enemies || !map || !players) return;
            // Sent to the master alone: only the host answers a burst.
            if (!players->IsHost()) {
                enemies->PeerRefusals().Refuse("EnemyManager", "RPCBurstDamageInfos/host", senderActorId,
                                               "\"RPCBurstDamageInfos\"", "this device is no host");
                return;
            }
            // The records are filtered under the call's name first, and only those that pass reach
            // the boss handling.
            bossRecords_.ReflectBurstDamages(
                enemies->WellFormedRecords("RPCBurstDamageInfos", infos, senderActorId), *map, senderActorId);
            return;
        }
        case RPCCall::EnemyAttackProcessInfos: {
            const auto infos = EnemyInfos<RPCEnemyAttackProcessNetworkObject>(argument, kEnemyAttackProcess);
            if (enemies && map) enemies->ReflectRPCEnemyAttackProcessInfos(infos, *map, senderActorId);
            return;
        }
        case RPCCall::AppearEnemyInfos: {
            const auto infos = EnemyInfos<RPCAppearEnemyNetworkObject>(argument, kAppearEnemy);
            // Fetched as a MapObject because the spawn by a guest is asked of it directly, not
            // through the interface that CurrentEnemyMap returns.
            MapObject* current = maps ? maps->GetCurrentMapObject() : nullptr;
            if (!enemies || !current) return;
            // With map 3 current, a record for map 3 is tried and one for map 4 is skipped. The
            // counter goes up only when the spawner reports success, so it can be lower than the
            // number of records received.
            for (const EnemyAppearInfo& info :
                 enemies->WellFormedRecords("RPCAppearEnemyInfos", infos, senderActorId))
                if (info.mapId == current->GetMapId() &&
                    current->AppearEnemyFromSpecifiedSpawnerByGuest(info.spawnerUid, info.position))
                    ++enemies->PeerEvents().appearancesApplied;
            return;
        }
        case RPCCall::EnemyHealInfos: {
            const auto infos = EnemyInfos<RPCEnemyHealHpNetworkObject>(argument, kEnemyHeal);
            if (enemies && map) enemies->ReflectRPCEnemyHeal(infos, *map, senderActorId);
            return;
        }
        case RPCCall::BossEnemySpecialAttackCutIn: {
            const auto infos =
                EnemyInfos<RPCBossEnemySpecialAttackCutInNetworkObject>(argument, kBossSpecialAttackCutIn);
            if (!enemies || !map) return;
            // Filtered like the bursts, but with no host check: host and guests alike take in the
            // cut-in.
            bossRecords_.ReflectSpecialAttackCutIns(
                enemies->WellFormedRecords("RPCBossEnemySpecialAttackCutIn", infos, senderActorId), *map,
                senderActorId);
            return;
        }
        // Calls that are not about enemies end here without being decoded; Reflect does not send
        // them this way.
        default:
            return;
    }
}

// Takes one received call. The sender's actor id goes along to most handlers, and a handler whose
// manager is missing is skipped after decoding.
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
            // The skill manager gets no sender id, unlike the item manager for the same record
            // type.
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
            // The hits carry no map of their own at this level; they go to whichever map is
            // current when they arrive.
            if (MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr)
                map->ReflectTatsumakiHitInfo(array);
            return;
        }
        case RPCCall::ItemSkillInfo: {
            const auto records = Records<RPCSkillNetworkObject>(argument, kSkill);
            if (items) items->ReflectRPCItemSkill(records, senderActorId);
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
            if (items) items->ReflectTatsumakiFleameTimestamp(array, senderActorId);
            return;
        }
        case RPCCall::ExpMannet:
            // Checked first, so a call with an unexpected argument throws before the magnet is
            // started.
            NoArgument(argument);
            if (players) players->StartExpMagnet(false);
            return;
        case RPCCall::TapSkillInfo: {
            // Goes through TapSkillCasts instead of plain Records, which adds the field checks;
            // the cut-ins below are only decoded.
            const auto records = TapSkillCasts(argument);
            if (TapSkillManager* tapSkills = managers_.TapSkillManager())
                tapSkills->ReflectRPCTapSkill(records, senderActorId);
            return;
        }
        case RPCCall::TapSkillCutInInfo: {
            const auto records = Records<RPCTapSkillCutInNetworkObject>(argument, kTapSkillCutIn);
            if (TapSkillManager* tapSkills = managers_.TapSkillManager())
                tapSkills->ReflectRPCTapSkillCutIn(records, senderActorId);
            return;
        }
        case RPCCall::ForceHateInfo: {
            const std::vector<std::int32_t> array = ForceHateList(argument);
            if (TapSkillManager* tapSkills = managers_.TapSkillManager())
                tapSkills->ReflectRPCForceHateInfos(array, senderActorId);
            return;
        }
        // A new enemy call needs a label here and a case in ReflectEnemyCall; with the label alone
        // it would fall into the default there and be dropped without an error.
        case RPCCall::EnemyDamageInfo:
        case RPCCall::EnemyShieldDamageInfos:
        case RPCCall::BurstDamageInfos:
        case RPCCall::EnemyAttackProcessInfos:
        case RPCCall::AppearEnemyInfos:
        case RPCCall::EnemyHealInfos:
        case RPCCall::BossEnemySpecialAttackCutIn:
            ReflectEnemyCall(call, argument, senderActorId);
            return;
        // Count only marks the end of the calls, so it is ignored here just as PullOut gives
        // nullopt for it.
        case RPCCall::Count:
            return;
    }
}
