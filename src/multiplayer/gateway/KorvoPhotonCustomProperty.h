#pragma once
// The keys of the room and player properties of the co-op protocol, one nested family each.
// Asking a family for a kind without a key (None, NumKind) raises ArgumentOutOfRangeException.
#include <string>
#include <vector>

class KorvoPhotonCustomProperty {
  public:
    class Room {
      public:
        // Room properties with fixed keys.
        class Key {
          public:
            enum class Kind : int {
                None = 0,
                HostDeck = 1,
                RoomStatus = 2,
                MapProgressInfo = 3,
                TotalDropSkillPoint = 4,
                SkillUpRequest = 5,
                QuickMatchingCounter = 6,
                QuickMatchingBotUsers = 7,
                InGameGameOverStatus = 8,
                AchievementDatas = 9,
                AchievementData_EnemyDestroyCountByEnemyRace = 10,
                LobbyKeyPlayerName = 11,
                LobbyKeyIconCharacterId = 12,
                LobbyKeyIconFrameId = 13,
                LobbyKeyRoomNumber = 14,
                LobbyKeyQuestId = 15,
                LobbyKeyIsPrivateRoom = 16,
                LobbyKeyPrivateRoomMatchingStartCountDownAt = 17,
                LobbyKeyPrivateRoomPrepareGoToInGameCountDownAt = 18,
                LobbyKeyKickPlayerNameList = 19,
                LobbyKeyPlayerCount = 20,
                LobbyKeyIsRequireReady = 21,
                NumKind = 22,
            };
            static std::string GetKey(Kind kind);
        };
        // Room properties per map: the kind's prefix followed by the map id.
        class MapKey {
          public:
            enum class Kind : int { MapItemOwner = 0, DropItemOwner = 1, WaveTimings = 2, NumKind = 3 };
            static std::string GetKey(int mapId, Kind kind);
        };
        // "mvds" with the map id and the wave, each at least two digits.
        static std::string GetMapWaveDropSkillPointKey(int mapId, int wave);
    };

    class Player {
      public:
        // Player properties with fixed keys.
        class Key {
          public:
            enum class Kind : int {
                None = 0,
                LocalDeck = 1,
                MatchingInfo = 2,
                WarpZoneStatuses = 3,
                StableMapId = 4,
                SkillUpFinishStatus = 5,
                TreasureBuffList = 6,
                AllCharaBuffList = 7,
                AssistCharacterInfoList = 8,
                NumKind = 9,
            };
            static std::string GetKey(Kind kind);
            // The eight keys in table order.
            static std::vector<std::string> GetNameList();
        };
        // Player properties per party slot: the player id followed by the kind's suffix.
        class PlayerIdKey {
          public:
            enum class Kind : int {
                None = 0,
                CurrentMapId = 1,
                AttackSkillLevels = 2,
                SupportSkillLevels = 3,
                Statuses = 4,
                SkillRoulettes = 5,
                PlayerRescueInfo = 6,
                NumKind = 7,
            };
            static std::string GetKey(int playerId, Kind kind);
            // For each kind in order, the keys of player ids 1 to 4 (24 keys).
            static std::vector<std::string> GetNameList();
        };
        // Player properties per map: the kind's prefix followed by the map id.
        class MapIdKey {
          public:
            enum class Kind : int {
                BossDeadStatus = 0,
                EnemySpawnerActiveTimeStamp = 1,
                BreakableObjectStatus = 2,
                DropItemPickupRequest = 3,
                NumKind = 4,
            };
            static std::string GetKey(int mapId, Kind kind);
            // For each kind in order, the keys of map ids 1 to 31 (124 keys).
            static std::vector<std::string> GetNameList();
        };
        // The three lists joined (156 keys).
        static std::vector<std::string> GetPlayerCustomPropertyAllKey();
    };
};
