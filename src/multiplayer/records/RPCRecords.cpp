/*
 * Packs two call records into fixed byte layouts and reads them back. Small values share a byte,
 * and the remaining fields follow one after another with no tags, so Serialize and Deserialize
 * must keep the same order and widths. A field added to one side only would shift everything read
 * after it.
 */
#include "multiplayer/records/RPCRecords.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"

namespace {

using Vesko::Serializer::Bytes;
using Vesko::Serializer::Serializer;

// One warning per process and packed field for a value wider than its bits; the packing stays.
void WarnTooWideOnce(bool& warned, const char* record, const char* field, long long value, int bits) {
    if (warned) return;
    warned = true;
    engine::Debug::LogWarning(std::string("[NetworkRecord] ") + record + "." + field + " " +
                              std::to_string(value) + " does not fit in " + std::to_string(bits) +
                              " bits; only its low bits are sent");
}

}  // namespace

// Reduces an angle to a step of 32 degrees, rounded down, which gives codes 0 to 11. An angle of
// 400 wraps to 40 and gives 1; -10 wraps to 350 and gives 10.
std::uint8_t RPCEnemyDamageInfoNetworkObject::AngleCode(float angle) {
    const float rest = angle - std::floor(angle / 360.0f) * 360.0f;
    // Written as a negation so that NaN, which an infinite angle also produces, ends here as well;
    // converting NaN to an integer is undefined.
    if (!(rest >= 0.0f)) return 0;
    // A tiny negative angle can round to exactly 360 after the wrap, which still gives 11.
    return static_cast<std::uint8_t>(std::fmin(rest, 360.0f) / 32.0f);
}

// Writes 12 bytes. Values too wide for their bits are reported but still sent cut down: MapId 37
// goes out as 5.
Bytes RPCEnemyDamageInfoNetworkObject::Serialize(const RPCEnemyDamageInfoNetworkObject& value) {
    static bool mapIdWarned = false;
    static bool knockbackWarned = false;
    const int knockback = static_cast<int>(value.KnockbackType);
    if (value.MapId >= 32) WarnTooWideOnce(mapIdWarned, RecordName, "MapId", value.MapId, 5);
    if (knockback < 0 || knockback >= 8)
        WarnTooWideOnce(knockbackWarned, RecordName, "KnockbackType", knockback, 3);

    Bytes bytes;
    bytes.reserve(12);
    // MapId takes bits 0 to 4 and IsDead bit 7. MapId 5 with IsDead set gives 0x85.
    Serializer::Serialize(static_cast<std::uint8_t>((value.MapId & 0x1F) | (value.IsDead != 0 ? 0x80 : 0)),
                          bytes);
    // The angle code takes the low five bits and KnockbackType the top three. Angle 100 has code
    // 3, so with knockback 2 the byte is 0x43, which reads back as angle 96 and knockback 2.
    Serializer::Serialize(
        static_cast<std::uint8_t>((AngleCode(value.Angle) & 0x1F) | ((knockback & 0x07) << 5)), bytes);
    // One byte is sent, so a damage type must lie within 0 to 255 to come back unchanged;
    // DamageBuffId below has 16 bits.
    Serializer::Serialize(static_cast<std::uint8_t>(static_cast<int>(value.DamageType) & 0xFF), bytes);
    Serializer::Serialize(value.SpawnerId, bytes);
    Serializer::Serialize(value.EnemyId, bytes);
    Serializer::Serialize(value.Damage, bytes);
    Serializer::Serialize(static_cast<std::uint16_t>(static_cast<int>(value.DamageBuffId) & 0xFFFF), bytes);
    return bytes;
}

RPCEnemyDamageInfoNetworkObject RPCEnemyDamageInfoNetworkObject::Deserialize(const Bytes& bytes) {
    RecordReader reader(bytes, RecordName);
    RPCEnemyDamageInfoNetworkObject value;
    const std::uint8_t first = reader.Read<std::uint8_t>("MapId");
    value.MapId = first & 0x1F;
    value.IsDead = first >> 7;
    const std::uint8_t second = reader.Read<std::uint8_t>("Angle");
    // Gives the lower edge of the 32-degree step, so the received angle can be almost 32 degrees
    // below the wrapped original.
    value.Angle = static_cast<float>(second & 0x1F) * 32.0f;
    value.KnockbackType = static_cast<EnemyObjectDefs::KnockbackType>(second >> 5);
    value.DamageType = static_cast<DamageDefs::Enemy>(reader.Read<std::uint8_t>("DamageType"));
    value.SpawnerId = reader.Read<std::uint8_t>("SpawnerId");
    value.EnemyId = reader.Read<std::uint16_t>("EnemyId");
    value.Damage = reader.Read<std::int32_t>("Damage");
    value.DamageBuffId = static_cast<InGameBuffDefs::Kind>(reader.Read<std::uint16_t>("DamageBuffId"));
    return value;
}

// Writes 34 bytes, of which only the first is packed: HatePlayerId in bits 0 to 2, MoveLeft in bit
// 3 and BlowUpPlayerId in bits 4 to 6. Hate 2, moving left and blow-up 3 give 2 + 8 + 48 = 58.
Bytes RPCBossEnemyStateNetworkObject::Serialize(const RPCBossEnemyStateNetworkObject& value) {
    static bool hateWarned = false;
    static bool blowUpWarned = false;
    if (value.HatePlayerId >= 8)
        WarnTooWideOnce(hateWarned, RecordName, "HatePlayerId", value.HatePlayerId, 3);
    if (value.BlowUpPlayerId >= 8)
        WarnTooWideOnce(blowUpWarned, RecordName, "BlowUpPlayerId", value.BlowUpPlayerId, 3);

    Bytes bytes;
    bytes.reserve(34);
    Serializer::Serialize(
        static_cast<std::uint8_t>((value.HatePlayerId & 0x07) | (value.MoveLeft != 0 ? 0x08 : 0) |
                                  ((value.BlowUpPlayerId & 0x07) << 4)),
        bytes);
    Serializer::Serialize(value.MapId, bytes);
    Serializer::Serialize(value.SpawnerId, bytes);
    Serializer::Serialize(value.EnemyId, bytes);
    Serializer::Serialize(value.StateEventId, bytes);
    Serializer::Serialize(value.StateTimeStamp, bytes);
    Serializer::Serialize(value.Position2D, bytes);
    Serializer::Serialize(value.ActionId, bytes);
    Serializer::Serialize(value.BlowUpAngle, bytes);
    Serializer::Serialize(value.EventStateSequenceId, bytes);
    Serializer::Serialize(value.CurrentMoveAIType, bytes);
    Serializer::Serialize(value.CurrentMoveAIProcessTiming, bytes);
    Serializer::Serialize(value.HatePlayerPosition2D, bytes);
    return bytes;
}

// Undoes the packing by shift and mask: 58 yields 2, 1 and 3 again. MoveLeft comes back as 0 or 1,
// whatever non-zero value was sent.
RPCBossEnemyStateNetworkObject RPCBossEnemyStateNetworkObject::Deserialize(const Bytes& bytes) {
    RecordReader reader(bytes, RecordName);
    RPCBossEnemyStateNetworkObject value;
    const std::uint8_t first = reader.Read<std::uint8_t>("HatePlayerId");
    value.HatePlayerId = first & 0x07;
    value.MoveLeft = (first >> 3) & 0x01;
    value.BlowUpPlayerId = (first >> 4) & 0x07;
    value.MapId = reader.Read<std::uint8_t>("MapId");
    value.SpawnerId = reader.Read<std::uint8_t>("SpawnerId");
    value.EnemyId = reader.Read<std::uint16_t>("EnemyId");
    value.StateEventId = reader.Read<std::int16_t>("StateEventId");
    value.StateTimeStamp = reader.Read<std::int32_t>("StateTimeStamp");
    value.Position2D = reader.Read<engine::Vector2>("Position2D");
    value.ActionId = reader.Read<std::int16_t>("ActionId");
    value.BlowUpAngle = reader.Read<std::uint8_t>("BlowUpAngle");
    value.EventStateSequenceId = reader.Read<std::uint16_t>("EventStateSequenceId");
    value.CurrentMoveAIType = reader.Read<std::uint8_t>("CurrentMoveAIType");
    value.CurrentMoveAIProcessTiming = reader.Read<std::uint8_t>("CurrentMoveAIProcessTiming");
    value.HatePlayerPosition2D = reader.Read<engine::Vector2>("HatePlayerPosition2D");
    return value;
}
