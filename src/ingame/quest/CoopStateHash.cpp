/*
 * Turns the battle state into one ordered run of bytes and logs its hash, so that the logs of
 * several devices can be compared. On the host NextMarkSecond hands out a second; when the mark
 * comes back, OnMark checks it, brings ownChanges_ up to date and only then hashes SecondState.
 * The section writers collect what they find, sort it where the order found could differ between
 * devices, and append it. NextMarkSecond and OnMark share lastSecond_, while the pause times
 * decide whether an accepted second is hashed. FinalState takes a separate path that reads live
 * objects and uses neither the marks nor ownChanges_.
 */
#include "ingame/quest/CoopStateHash.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/field/DropItemObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/transport/RoomWire.h"

namespace {

constexpr const char* kTag = "[StateHash] ";
// The shared clock counts milliseconds modulo 2^31.
constexpr std::int64_t kServerClockModulus = 2147483648LL;

// Sixteen digits and the terminator fill the buffer exactly. Zero padding keeps every hash the
// same width: 255 prints as 00000000000000ff.
std::string Hex(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// A zero on either side counts as an unknown time and gives no clock. The subtraction runs in 64
// bits, and a negative remainder is lifted by one modulus, which carries the battle over a wrap of
// the clock: start 2147483000 and now 352 differ by -2147482648, which becomes 1000 ms.
std::optional<std::int64_t> GatewayBattleClock(const KorvoPhotonManager& gateway) {
    const std::int32_t now = gateway.GetPhotonServerTimeStamp();
    const std::int32_t start = gateway.GetRoomStatus().ServerTime;
    if (now == 0 || start == 0) return std::nullopt;
    const std::int64_t elapsed = (static_cast<std::int64_t>(now) - start) % kServerClockModulus;
    return elapsed < 0 ? elapsed + kServerClockModulus : elapsed;
}

// A table's entries by key.
void WriteTable(CoopStateBytes& bytes, const PropertyTable* table) {
    // The entries only point at the values, so the table must stay unchanged until the loop below
    // ends. A null table is written like an empty one, as a count of 0.
    std::vector<std::pair<std::string, const PropertyValue*>> entries;
    if (table)
        for (const auto& [key, value] : *table)
            entries.emplace_back(key, &value);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    bytes.Number(static_cast<std::int64_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        bytes.Text(key);
        // Encoding finishes before anything of the value is appended, so a throw leaves no
        // half-written entry and the -1 takes the place of the kind.
        try {
            const KorvoRoomWire::RoomValue encoded = KorvoRoomWire::EncodeValue(*value);
            bytes.Number(encoded.kind);
            bytes.Raw(encoded.bytes);
        } catch (const KorvoRoomWire::RoomWireError&) {
            // A value the wire cannot carry was never received: the key alone stands for it.
            bytes.Number(-1);
        }
    }
}

// The room table, then each member's table by actor number.
void WriteTables(CoopStateBytes& bytes, const KorvoPhotonManager& gateway) {
    bytes.Section('R');
    // Outside a room both sections are still written, each with a count of 0.
    const IRoomService* service = gateway.InRoom() ? gateway.RoomService() : nullptr;
    WriteTable(bytes, service ? service->RoomProperties() : nullptr);
    bytes.Section('M');
    std::vector<RoomMember> members = service ? service->Players() : std::vector<RoomMember>{};
    std::sort(members.begin(), members.end(),
              [](const RoomMember& a, const RoomMember& b) { return a.actorNumber < b.actorNumber; });
    bytes.Number(static_cast<std::int64_t>(members.size()));
    for (const RoomMember& member : members) {
        bytes.Number(member.actorNumber);
        WriteTable(bytes, member.properties);
    }
}

using Unordered = std::map<CoopOwnChanges::EnemyKey, CoopOwnChanges::Unordered>;

// One enemy as the bytes give it; the shield's status -1 and HP 0 without a shield.
struct EnemyRow {
    CoopOwnChanges::EnemyKey key;
    std::int64_t hp = 0;
    bool dead = false;
    int shieldStatus = -1;
    std::int64_t shieldHp = 0;
};

void WriteEnemyRows(CoopStateBytes& bytes, std::vector<EnemyRow> rows, bool withShields) {
    // The key's defaulted comparison orders by map, then spawner, then enemy id, which makes the
    // result independent of the order in which the objects were found.
    std::sort(rows.begin(), rows.end(), [](const EnemyRow& a, const EnemyRow& b) { return a.key < b.key; });
    bytes.Number(static_cast<std::int64_t>(rows.size()));
    for (const EnemyRow& row : rows) {
        bytes.Number(row.key.mapId);
        bytes.Number(row.key.spawnerId);
        bytes.Number(row.key.enemyId);
        bytes.Number(row.hp);
        bytes.Number(row.dead ? 1 : 0);
        // Without shields a row is five numbers, with them seven; one call uses the same form for
        // all its rows.
        if (!withShields) continue;
        bytes.Number(row.shieldStatus);
        bytes.Number(row.shieldHp);
    }
}

EnemyRow RowOf(const EnemyObject& enemy) {
    EnemyRow row{{enemy.GetMapId(), enemy.GetSpawnerId(), enemy.GetEnemyId()}, enemy.GetHp(), enemy.isDead};
    if (const EnemyObject::ShieldState* shield = enemy.GetShieldState()) {
        row.shieldStatus = static_cast<int>(shield->CurrentStatus());
        row.shieldHp = shield->Hp();
    }
    return row;
}

// Every enemy as this device holds it.
void WriteLiveEnemies(CoopStateBytes& bytes) {
    bytes.Section('E');
    std::vector<EnemyRow> rows;
    for (const EnemyObject* enemy : engine::FindObjectsByType<EnemyObject>())
        rows.push_back(RowOf(*enemy));
    WriteEnemyRows(bytes, std::move(rows), false);
}

// The enemies as the others hold them: this device's changes not yet ordered taken out (an enemy
// it killed so, and whose object has gone back, as the others still hold it), with shields. Of
// those, the ones hurt and alive: each device spawns by its own battle clock and removes its dead
// after their fall, some frames apart from the others.
void WriteSharedEnemies(CoopStateBytes& bytes, const Unordered& unordered) {
    bytes.Section('E');
    std::vector<EnemyRow> rows;
    // Holds the key of every enemy that still has an object, including those `add` leaves out. The
    // second loop relies on it to skip them, or a killed enemy whose object remains could be
    // written twice.
    std::vector<CoopOwnChanges::EnemyKey> found;
    const auto add = [&rows](EnemyRow row, std::int64_t maxHp) {
        if (!row.dead && row.hp < maxHp) rows.push_back(row);
    };
    for (const EnemyObject* enemy : engine::FindObjectsByType<EnemyObject>()) {
        EnemyRow row = RowOf(*enemy);
        found.push_back(row.key);
        if (const auto changes = unordered.find(row.key); changes != unordered.end()) {
            // With a maximum of 100 and HP 70 after an unordered hit of 30, the row returns to 100
            // and is left out as unhurt. Had the enemy been at 70 and this device taken all of it,
            // HP 0 and dead would become 70 and alive, and the row is written. A pending heal is
            // negative and lowers the HP.
            row.hp += changes->second.hpTaken;
            // An enemy stays dead when none of the pending changes killed it.
            row.dead = row.dead && !changes->second.killed;
        }
        add(row, enemy->GetMaxHp());
    }
    // With no object left to read, the enemy is taken to have ended at 0, so the HP taken is
    // itself the HP before the pending changes.
    for (const auto& [key, changes] : unordered)
        if (changes.killed && std::find(found.begin(), found.end(), key) == found.end())
            add({key, changes.hpTaken, false}, changes.maxHp);
    WriteEnemyRows(bytes, std::move(rows), true);
}

// A skill list as (kind, level), by kind.
void WriteSkills(CoopStateBytes& bytes, std::vector<Skill::Kind> kinds, bool attack,
                 const PlayerSkills& skills) {
    // Sorting drops the order in which the skills are listed, so equal skills at equal levels give
    // equal bytes.
    std::sort(kinds.begin(), kinds.end());
    bytes.Number(static_cast<std::int64_t>(kinds.size()));
    for (const Skill::Kind kind : kinds) {
        bytes.Number(static_cast<int>(kind));
        bytes.Number(attack ? skills.GetAttackSkillLevel(kind) : skills.GetSupportSkillLevel(kind));
    }
}

void WritePlayers(CoopStateBytes& bytes) {
    bytes.Section('P');
    const PlayerManager* players = PlayerManager::Instance();
    for (int id = 1; id <= PlayerManager::MaxPlayers; ++id) {
        const Player* player = players ? players->GetPlayerById(id) : nullptr;
        // Missing players write nothing and no count comes first; the id in front of each player's
        // numbers tells who is there.
        if (!player) continue;
        bytes.Number(id);
        bytes.Number(player->statuses.Level);
        bytes.Number(player->statuses.ReviveCount);
        const PlayerSkills* skills = player->playerSkills.get();
        if (!skills) {
            // A list count is never negative, so -1 cannot be mistaken for a player with an empty
            // skill list.
            bytes.Number(-1);
            continue;
        }
        WriteSkills(bytes, skills->OrderedAttackSkillKinds(), true, *skills);
        WriteSkills(bytes, skills->OrderedSpportSkillKinds(), false, *skills);
    }
}

void WriteDropOwners(CoopStateBytes& bytes) {
    bytes.Section('D');
    std::vector<std::pair<int, int>> owners;
    for (const DropItemObject* drop : engine::FindObjectsByType<DropItemObject>())
        owners.emplace_back(drop->MapDropItemId(), drop->OwnerPlayerId());
    // Pairs sort by item id first and by owner second.
    std::sort(owners.begin(), owners.end());
    bytes.Number(static_cast<std::int64_t>(owners.size()));
    for (const auto& [item, owner] : owners) {
        bytes.Number(item);
        bytes.Number(owner);
    }
}

}  // namespace

CoopStateHash* CoopStateHash::Of(const KorvoPhotonManager& gateway) {
    const engine::GameObject* object = gateway.gameObject();
    return object ? object->GetComponent<CoopStateHash>() : nullptr;
}

std::optional<std::int32_t> CoopStateHash::NextMarkSecond(const KorvoPhotonManager& gateway) {
    if (!gateway.IsThisHostDevice()) return std::nullopt;
    const std::optional<std::int64_t> elapsed = BattleMs(gateway);
    if (!elapsed) return std::nullopt;
    const auto second = static_cast<std::int32_t>(*elapsed / 1000);
    // lastSent_ stops a second mark while the first is still on its way; lastSecond_ covers a
    // device that becomes host after taking another host's marks. Batches at 5200 and 5700 ms
    // yield 5 only once, and a next batch at 7100 ms yields 7, leaving 6 unmarked. Both start at
    // 0, so second 0 is never marked.
    if (second <= std::max(lastSecond_, lastSent_)) return std::nullopt;
    // Recorded as sent right here, so a caller that drops the returned second does not get it
    // again.
    lastSent_ = second;
    return second;
}

void CoopStateHash::OnMark(const RemoteCallInfo& call, const KorvoPhotonManager& gateway, bool questEnded) {
    const int master = gateway.GetHostActorId();
    if (call.sender != master) {
        Refuse(call, "actor " + std::to_string(master) + " is the master");
        return;
    }
    std::int32_t second = 0;
    try {
        const PropertyValue value = KorvoRoomWire::DecodeValue(call.argument);
        if (!std::holds_alternative<std::int32_t>(value)) {
            Refuse(call, "its argument is not a second");
            return;
        }
        second = std::get<std::int32_t>(value);
    } catch (const KorvoRoomWire::RoomWireError& error) {
        Refuse(call, std::string("its argument does not decode: ") + error.what());
        return;
    }
    if (second <= lastSecond_) {
        Refuse(call,
               "second " + std::to_string(second) + " is not above the last, " + std::to_string(lastSecond_));
        return;
    }
    // Stored before the two early returns below, so a second that is not hashed still counts as
    // taken and a later mark must exceed it.
    lastSecond_ = second;
    if (questEnded) {
        engine::Debug::Log(std::string(kTag) + "Second " + std::to_string(second) +
                           " came after this device's quest end: the final hash stands for it");
        return;
    }
    if (WasInTheBackground(second)) {
        engine::Debug::Log(std::string(kTag) + "Second " + std::to_string(second) +
                           " passed while this device was in the background: not hashed");
        return;
    }
    // This has to precede SecondState: a change the service has already ordered would otherwise
    // still be pending and be taken out, although the other devices hold it.
    if (const IRoomService* service = gateway.RoomService()) ownChanges_.Ordered(service->OwnCallsOrdered());
    // The mark itself is not counted: sequence 42 logs 41 messages, and sequence 0 stays 0.
    const std::uint32_t before = call.sequence > 0 ? call.sequence - 1 : 0;
    engine::Debug::Log(std::string(kTag) + "Second " + std::to_string(second) + ": " +
                       Hex(SecondState(gateway).Hash()) + " (messages " + std::to_string(before) + ")");
}

void CoopStateHash::OnApplicationPause(bool paused) {
    const KorvoPhotonManager* gateway = gameObject()->GetComponent<KorvoPhotonManager>();
    const std::optional<std::int64_t> now = gateway ? BattleMs(*gateway) : std::nullopt;
    if (paused) {
        pausedAtMs_ = now;
        // Clearing the old return time keeps a new pause from being paired with an earlier return.
        // Only the latest pause is remembered.
        resumedAtMs_.reset();
    } else {
        resumedAtMs_ = now;
    }
}

std::optional<std::int64_t> CoopStateHash::BattleMs(const KorvoPhotonManager& gateway) const {
    // A replaced clock is final: when it gives no time, the gateway's clock is not tried.
    return battleClock_ ? battleClock_(gateway) : GatewayBattleClock(gateway);
}

bool CoopStateHash::WasInTheBackground(std::int32_t second) const {
    if (!pausedAtMs_ || !resumedAtMs_) return false;
    const std::int64_t ms = static_cast<std::int64_t>(second) * 1000;
    // The start is excluded and the end included. Paused at 4200 ms and back at 7000 ms, seconds
    // 5, 6 and 7 count as spent in the background, while 4 and 8 do not.
    return ms > *pausedAtMs_ && ms <= *resumedAtMs_;
}

void CoopStateHash::LogFinal() const {
    engine::Debug::Log(std::string(kTag) + "Final: " + Hex(FinalState().Hash()));
}

// The order of these writers is part of the hash, so devices can only be compared when they all
// write in the same order.
CoopStateBytes CoopStateHash::SecondState(const KorvoPhotonManager& gateway) const {
    CoopStateBytes bytes;
    WriteTables(bytes, gateway);
    WriteSharedEnemies(bytes, ownChanges_.Pending());
    WriteDropOwners(bytes);
    return bytes;
}

// Takes enemies as they stand, dead and unhurt ones included, and puts no pending change back.
// Changes still on their way would therefore make the devices' hashes differ.
CoopStateBytes CoopStateHash::FinalState() {
    CoopStateBytes bytes;
    WriteLiveEnemies(bytes);
    WritePlayers(bytes);
    WriteDropOwners(bytes);
    return bytes;
}

void CoopStateHash::Refuse(const RemoteCallInfo& call, const std::string& why) const {
    engine::Debug::LogWarning(std::string(kTag) + "refused the mark from actor " +
                              std::to_string(call.sender) + ": " + why);
}
