#pragma once
// The records of the deck functions: "GetDeckList", "SetDeck" and "SetDeckImageWatched".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct GetDeckListRequest : UserIdRequest {};

struct GetDeckInfo {
    std::shared_ptr<ResDeckList> deckData;

    static constexpr auto Fields() { return std::tuple{Field{"deckData", &GetDeckInfo::deckData}}; }
};

struct GetDeckListApiResponse : RecordApiResponse<GetDeckInfo> {};

// One occupied character position of a deck to store.
struct DeckCharacterData {
    std::int32_t position = 0;
    // The uniqueId of the character.
    std::optional<std::int32_t> characterDataId;
    // May be null.
    std::shared_ptr<CharaEquip> charaEquip;
    // May be null.
    std::shared_ptr<EquipmentResonanceData> resonance;
    std::int32_t combatPower = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::optional<std::vector<skillPosition>> mainSkillIds;
    std::optional<std::vector<skillPosition>> subSkillIds;

    static constexpr auto Fields() {
        return std::tuple{Field{"position", &DeckCharacterData::position},
                          Field{"characterDataId", &DeckCharacterData::characterDataId},
                          Field{"charaEquip", &DeckCharacterData::charaEquip},
                          Field{"resonance", &DeckCharacterData::resonance},
                          Field{"combatPower", &DeckCharacterData::combatPower},
                          Field{"hp", &DeckCharacterData::hp},
                          Field{"attack", &DeckCharacterData::attack},
                          Field{"mainSkillIds", &DeckCharacterData::mainSkillIds},
                          Field{"subSkillIds", &DeckCharacterData::subSkillIds}};
    }
};

// One assist position of a deck to store.
struct DeckAssistCharacterData {
    std::int32_t position = 0;
    // The uniqueId of the assist character; null for an empty position.
    std::optional<std::int32_t> assistCharacterDataId;
    std::int32_t hp = 0;
    std::int32_t attack = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"position", &DeckAssistCharacterData::position},
                          Field{"assistCharacterDataId", &DeckAssistCharacterData::assistCharacterDataId},
                          Field{"hp", &DeckAssistCharacterData::hp},
                          Field{"attack", &DeckAssistCharacterData::attack}};
    }
};

struct SetDeckInfo {
    std::int32_t deckNumber = 0;
    std::optional<std::string> deckName;
    std::optional<std::vector<DeckCharacterData>> deckChara;
    std::optional<std::vector<DeckAssistCharacterData>> deckAssistChara;

    static constexpr auto Fields() {
        return std::tuple{Field{"deckNumber", &SetDeckInfo::deckNumber},
                          Field{"deckName", &SetDeckInfo::deckName},
                          Field{"deckChara", &SetDeckInfo::deckChara},
                          Field{"deckAssistChara", &SetDeckInfo::deckAssistChara}};
    }
};

struct SetDeckRequest : UserIdRequest {
    std::optional<std::vector<SetDeckInfo>> deckDatas;
    // 1 during the tutorial, else 0.
    std::int32_t tutorial = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"deckDatas", &SetDeckRequest::deckDatas},
                                         Field{"tutorial", &SetDeckRequest::tutorial}});
    }
};

struct ResDeckListWithBadge {
    // The decks as stored.
    std::shared_ptr<ResDeckList> deckData;
    std::shared_ptr<BadgeData> badgeData;

    static constexpr auto Fields() {
        return std::tuple{Field{"deckData", &ResDeckListWithBadge::deckData},
                          Field{"badgeData", &ResDeckListWithBadge::badgeData}};
    }
};

struct SetDeckApiResponse : RecordApiResponse<ResDeckListWithBadge> {};

struct SetDeckImageWatchedRequest : UserIdRequest {};

struct DeckImageWatchedResultData {
    std::shared_ptr<PlayerInfo> userInfo;

    static constexpr auto Fields() {
        return std::tuple{Field{"userInfo", &DeckImageWatchedResultData::userInfo}};
    }
};

struct SetDeckImageWatchedApiResponse : RecordApiResponse<DeckImageWatchedResultData> {};

}  // namespace KorvoFunctionApp
