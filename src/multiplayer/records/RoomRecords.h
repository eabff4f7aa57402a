#pragma once
// The records of the room's own state: the matching status of a device (player property "mi"),
// the room status (room property "rs") and the room chat stamp (sent as a plain byte array).
#include <cstdint>
#include <tuple>

#include "multiplayer/records/KorvoPhotonManagerDefs.h"
#include "multiplayer/serializer/RecordCodec.h"

// 1 byte; custom type 65.
struct MatchingInfoNetworkObject : PlainNetworkRecord<MatchingInfoNetworkObject> {
    static constexpr const char* RecordName = "MatchingInfoNetworkObject";

    KorvoPhotonManagerDefs::MatchingStatus Status = KorvoPhotonManagerDefs::MatchingStatus::None;

    static constexpr auto Fields() {
        return std::tuple{NetworkField{"Status", &MatchingInfoNetworkObject::Status}};
    }
};

// 25 bytes; custom type 66. Written by the host, copied by the guests every frame.
struct RoomStatusNetworkObject : PlainNetworkRecord<RoomStatusNetworkObject> {
    static constexpr const char* RecordName = "RoomStatusNetworkObject";

    KorvoPhotonManagerDefs::RoomPhase Phase = KorvoPhotonManagerDefs::RoomPhase::None;
    // Human players the quest starts with.
    std::uint8_t InitialActorCount = 0;
    // Largest number of NPC partners.
    std::uint8_t MaxCom = 0;
    // 1: enemies are enabled.
    std::uint8_t EnableEnemy = 0;
    KorvoPhotonManagerDefs::QuestKind QuestKind = KorvoPhotonManagerDefs::QuestKind::None;
    std::int32_t QuestId = 0;
    std::int32_t AreaId = 0;
    std::int32_t WaveId = 0;
    // Seeds the quest's random generators on every device (used as unsigned).
    std::int32_t RandomSeed = 0;
    // Server time (ms) the host stamped as the start of the matching clock; 0 when cleared.
    std::int32_t ServerTime = 0;

    static constexpr auto Fields() {
        using R = RoomStatusNetworkObject;
        return std::tuple{NetworkField{"Phase", &R::Phase},
                          NetworkField{"InitialActorCount", &R::InitialActorCount},
                          NetworkField{"MaxCom", &R::MaxCom},
                          NetworkField{"EnableEnemy", &R::EnableEnemy},
                          NetworkField{"QuestKind", &R::QuestKind},
                          NetworkField{"QuestId", &R::QuestId},
                          NetworkField{"AreaId", &R::AreaId},
                          NetworkField{"WaveId", &R::WaveId},
                          NetworkField{"RandomSeed", &R::RandomSeed},
                          NetworkField{"ServerTime", &R::ServerTime}};
    }
};

// 8 bytes; no custom type: the room chat sends its bytes as a plain argument.
struct RoomStampNetworkObject : PlainNetworkRecord<RoomStampNetworkObject> {
    static constexpr const char* RecordName = "RoomStampNetworkObject";

    // An InGameStamp id (0 to 255).
    std::int32_t StampId = 0;
    // The sender's slot in the private room.
    std::int32_t PlayerId = 0;

    static constexpr auto Fields() {
        return std::tuple{NetworkField{"StampId", &RoomStampNetworkObject::StampId},
                          NetworkField{"PlayerId", &RoomStampNetworkObject::PlayerId}};
    }
};
