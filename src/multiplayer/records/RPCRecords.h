#pragma once
// The in-game event records that the remote-call manager batches into arrays, one custom type
// each. Enemies are named by map id, spawner id and 16-bit enemy id; players by slot (1 to 4);
// time stamps are the room's server time in milliseconds. Sizes are fixed.
#include <cstdint>
#include <tuple>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyObjectDefs.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/InGameStampDefs.h"
#include "multiplayer/serializer/RecordCodec.h"

// 9 bytes; custom type 67.
struct RPCPlayerInfoNetworkObject : PlainNetworkRecord<RPCPlayerInfoNetworkObject> {
    static constexpr const char* RecordName = "RPCPlayerInfoNetworkObject";
    std::uint8_t PlayerId = 0;
    engine::Vector2 Position;

    static constexpr auto Fields() {
        using R = RPCPlayerInfoNetworkObject;
        return std::tuple{NetworkField{"PlayerId", &R::PlayerId}, NetworkField{"Position", &R::Position}};
    }
};

// 27 bytes; custom type 72.
struct RPCSkillNetworkObject : PlainNetworkRecord<RPCSkillNetworkObject> {
    static constexpr const char* RecordName = "RPCSkillNetworkObject";
    std::uint8_t PlayerId = 0;
    std::int32_t StartTimeStamp = 0;
    // A SkillDefs::Kind value (all below 256).
    std::uint8_t SkillKind = 0;
    float Direction = 0.0f;
    engine::Vector3 Position;
    std::uint8_t Versatile = 0;
    std::int32_t VersatileInt = 0;

    // A cast's record; the kind and player id as their bytes.
    static RPCSkillNetworkObject Of(int playerId, int skillKind, std::int32_t startTimeStamp,
                                    engine::Vector3 position, float direction, std::uint8_t versatile,
                                    std::int32_t versatileInt) {
        RPCSkillNetworkObject record;
        record.PlayerId = static_cast<std::uint8_t>(playerId);
        record.StartTimeStamp = startTimeStamp;
        record.SkillKind = static_cast<std::uint8_t>(skillKind);
        record.Direction = direction;
        record.Position = position;
        record.Versatile = versatile;
        record.VersatileInt = versatileInt;
        return record;
    }

    static constexpr auto Fields() {
        using R = RPCSkillNetworkObject;
        return std::tuple{
            NetworkField{"PlayerId", &R::PlayerId},        NetworkField{"StartTimeStamp", &R::StartTimeStamp},
            NetworkField{"SkillKind", &R::SkillKind},      NetworkField{"Direction", &R::Direction},
            NetworkField{"Position", &R::Position},        NetworkField{"Versatile", &R::Versatile},
            NetworkField{"VersatileInt", &R::VersatileInt}};
    }
};

// 35 bytes; custom type 71.
struct RPCTapSkillNetworkObject : PlainNetworkRecord<RPCTapSkillNetworkObject> {
    static constexpr const char* RecordName = "RPCTapSkillNetworkObject";
    std::uint8_t PlayerId = 0;
    std::int32_t StartTimeStamp = 0;
    // The tap skill's SkillDefs::Kind value.
    std::uint16_t TapSkillKind = 0;
    float Direction = 0.0f;
    engine::Vector3 Position;
    engine::Vector3 SubPosition;

    static constexpr auto Fields() {
        using R = RPCTapSkillNetworkObject;
        return std::tuple{NetworkField{"PlayerId", &R::PlayerId},
                          NetworkField{"StartTimeStamp", &R::StartTimeStamp},
                          NetworkField{"TapSkillKind", &R::TapSkillKind},
                          NetworkField{"Direction", &R::Direction},
                          NetworkField{"Position", &R::Position},
                          NetworkField{"SubPosition", &R::SubPosition}};
    }
};

// 1 byte; custom type 73.
struct RPCTapSkillCutInNetworkObject : PlainNetworkRecord<RPCTapSkillCutInNetworkObject> {
    static constexpr const char* RecordName = "RPCTapSkillCutInNetworkObject";
    std::uint8_t PlayerId = 0;

    static constexpr auto Fields() {
        return std::tuple{NetworkField{"PlayerId", &RPCTapSkillCutInNetworkObject::PlayerId}};
    }
};

// 2 bytes; custom type 83.
struct RPCStampNetworkObject : PlainNetworkRecord<RPCStampNetworkObject> {
    static constexpr const char* RecordName = "RPCStampNetworkObject";
    std::uint8_t PlayerId = 0;
    InGameStampDefs::Id StampId{};

    static constexpr auto Fields() {
        using R = RPCStampNetworkObject;
        return std::tuple{NetworkField{"PlayerId", &R::PlayerId}, NetworkField{"StampId", &R::StampId}};
    }
};

// 12 bytes; custom type 68. Packed: map id in 5 bits, the angle in steps of 32 degrees, the
// knock-back type in 3 bits. Values too wide for their bits keep the packing (peers rely on it)
// and log one warning per process and field.
struct RPCEnemyDamageInfoNetworkObject {
    static constexpr const char* RecordName = "RPCEnemyDamageInfoNetworkObject";
    std::uint8_t MapId = 0;
    std::uint16_t EnemyId = 0;
    std::uint8_t SpawnerId = 0;
    std::int32_t Damage = 0;
    // 1 when the hit killed the enemy.
    std::uint8_t IsDead = 0;
    DamageDefs::Enemy DamageType{};
    // Degrees.
    float Angle = 0.0f;
    EnemyObjectDefs::KnockbackType KnockbackType{};
    InGameBuffDefs::Kind DamageBuffId{};

    // 0 to 11: the angle reduced to [0, 360) in steps of 32 degrees; 0 for a negative or NaN rest.
    static std::uint8_t AngleCode(float angle);

    static Vesko::Serializer::Bytes Serialize(const RPCEnemyDamageInfoNetworkObject& value);
    static RPCEnemyDamageInfoNetworkObject Deserialize(const Vesko::Serializer::Bytes& bytes);
};

// 34 bytes; custom type 70. The first byte packs the hate player (3 bits), MoveLeft (1 bit) and
// the blow-up player (3 bits); a player id of 8 or more keeps the packing and logs one warning.
struct RPCBossEnemyStateNetworkObject {
    static constexpr const char* RecordName = "RPCBossEnemyStateNetworkObject";
    std::uint8_t MapId = 0;
    std::uint8_t SpawnerId = 0;
    std::uint8_t HatePlayerId = 0;
    std::uint8_t MoveLeft = 0;
    std::uint16_t EventStateSequenceId = 0;
    std::uint16_t EnemyId = 0;
    std::int16_t StateEventId = 0;
    std::int16_t ActionId = 0;
    std::int32_t StateTimeStamp = 0;
    engine::Vector2 Position2D;
    // The blow's angle in [0, 360] divided by 1.44.
    std::uint8_t BlowUpAngle = 0;
    std::uint8_t BlowUpPlayerId = 0;
    std::uint8_t CurrentMoveAIType = 0;
    std::uint8_t CurrentMoveAIProcessTiming = 0;
    engine::Vector2 HatePlayerPosition2D;

    static Vesko::Serializer::Bytes Serialize(const RPCBossEnemyStateNetworkObject& value);
    static RPCBossEnemyStateNetworkObject Deserialize(const Vesko::Serializer::Bytes& bytes);
};

// 18 bytes; custom type 76.
struct RPCEnemyAttackProcessNetworkObject : PlainNetworkRecord<RPCEnemyAttackProcessNetworkObject> {
    static constexpr const char* RecordName = "RPCEnemyAttackProcessNetworkObject";
    std::uint8_t MapId = 0;
    std::uint8_t SpawnerId = 0;
    std::uint16_t EnemyId = 0;
    std::uint16_t ProcessSequenceId = 0;
    std::int32_t TimeStamp = 0;
    // 1: a player was caught by the binding area; 2: the host names the caught player.
    std::int32_t Kind = 0;
    // The player id for kinds 1 and 2.
    std::int32_t VersatileId = 0;

    static constexpr auto Fields() {
        using R = RPCEnemyAttackProcessNetworkObject;
        return std::tuple{NetworkField{"MapId", &R::MapId},
                          NetworkField{"SpawnerId", &R::SpawnerId},
                          NetworkField{"EnemyId", &R::EnemyId},
                          NetworkField{"ProcessSequenceId", &R::ProcessSequenceId},
                          NetworkField{"TimeStamp", &R::TimeStamp},
                          NetworkField{"Kind", &R::Kind},
                          NetworkField{"VersatileId", &R::VersatileId}};
    }
};

// 14 bytes; custom type 77.
struct RPCAppearEnemyNetworkObject : PlainNetworkRecord<RPCAppearEnemyNetworkObject> {
    static constexpr const char* RecordName = "RPCAppearEnemyNetworkObject";
    std::uint8_t MapId = 0;
    std::uint8_t SpawnerUid = 0;
    engine::Vector3 Position;

    static constexpr auto Fields() {
        using R = RPCAppearEnemyNetworkObject;
        return std::tuple{NetworkField{"MapId", &R::MapId}, NetworkField{"SpawnerUid", &R::SpawnerUid},
                          NetworkField{"Position", &R::Position}};
    }
};

// 12 bytes; custom type 78.
struct RPCEnemyHealHpNetworkObject : PlainNetworkRecord<RPCEnemyHealHpNetworkObject> {
    static constexpr const char* RecordName = "RPCEnemyHealHpNetworkObject";
    std::uint8_t MapId = 0;
    std::uint16_t EnemyId = 0;
    std::uint8_t SpawnerId = 0;
    // The healed amount.
    std::int64_t HeapHp = 0;

    static constexpr auto Fields() {
        using R = RPCEnemyHealHpNetworkObject;
        return std::tuple{NetworkField{"MapId", &R::MapId}, NetworkField{"EnemyId", &R::EnemyId},
                          NetworkField{"SpawnerId", &R::SpawnerId}, NetworkField{"HeapHp", &R::HeapHp}};
    }
};

// 8 bytes; custom type 82. For the current map only: no map id.
struct RPCEnemyShieldDamageNetworkObject : PlainNetworkRecord<RPCEnemyShieldDamageNetworkObject> {
    static constexpr const char* RecordName = "RPCEnemyShieldDamageNetworkObject";
    std::uint16_t EnemyId = 0;
    std::uint8_t SpawnerId = 0;
    std::int32_t Damage = 0;
    // 1 when the shield broke.
    std::uint8_t IsBroken = 0;

    static constexpr auto Fields() {
        using R = RPCEnemyShieldDamageNetworkObject;
        return std::tuple{NetworkField{"EnemyId", &R::EnemyId}, NetworkField{"SpawnerId", &R::SpawnerId},
                          NetworkField{"Damage", &R::Damage}, NetworkField{"IsBroken", &R::IsBroken}};
    }
};

// 9 bytes; custom type 75.
struct RPCBurstDamageNetworkObject : PlainNetworkRecord<RPCBurstDamageNetworkObject> {
    static constexpr const char* RecordName = "RPCBurstDamageNetworkObject";
    std::uint8_t MapId = 0;
    std::uint16_t EnemyId = 0;
    std::uint8_t SpawnerId = 0;
    std::uint8_t BurstAttackPlayerId = 0;
    float BurstDamageAngle = 0.0f;

    static constexpr auto Fields() {
        using R = RPCBurstDamageNetworkObject;
        return std::tuple{NetworkField{"MapId", &R::MapId}, NetworkField{"EnemyId", &R::EnemyId},
                          NetworkField{"SpawnerId", &R::SpawnerId},
                          NetworkField{"BurstAttackPlayerId", &R::BurstAttackPlayerId},
                          NetworkField{"BurstDamageAngle", &R::BurstDamageAngle}};
    }
};

// 8 bytes; custom type 79.
struct RPCBossEnemySpecialAttackCutInNetworkObject
    : PlainNetworkRecord<RPCBossEnemySpecialAttackCutInNetworkObject> {
    static constexpr const char* RecordName = "RPCBossEnemySpecialAttackCutInNetworkObject";
    std::uint8_t MapId = 0;
    std::uint8_t SpawnerId = 0;
    std::uint16_t EnemyId = 0;
    EnemyDefs::Kind TargetEnemyKind{};

    static constexpr auto Fields() {
        using R = RPCBossEnemySpecialAttackCutInNetworkObject;
        return std::tuple{NetworkField{"MapId", &R::MapId}, NetworkField{"SpawnerId", &R::SpawnerId},
                          NetworkField{"EnemyId", &R::EnemyId},
                          NetworkField{"TargetEnemyKind", &R::TargetEnemyKind}};
    }
};
