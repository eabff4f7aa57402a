/*
 * Describes three related exchanges about event damage, from a player's own plays to the ranking
 * and on to a ranked user's deck. Requests extend UserIdRequest with an event id, and the ranking
 * request adds a start rank while the detail request adds the user to look at. The answers nest: a
 * result record holds lists of smaller records, which publish their own members through Fields(),
 * so a generic walk can descend level by level. Optional lists and shared pointers mark the parts
 * that may be absent. A userId from a ranking entry has the type that viewUserId takes in the
 * detail request.
 */
#pragma once
// The damage-ranking records: the player's recorded plays ("QuestDamageRecord"), a page of the
// ranking ("QuestDamageRanking") and the deck of a ranked user ("QuestDamageRankingDetail").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/IsoDateTime.h"
#include "backend/records/QuestResultRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

// Unlike CharacterDamage in the quest-result records, this type stores the character's damage
// beside the split by skill, so the two are not interchangeable although their names are close.
struct CharacterDamageRecord {
    std::int32_t characterId = 0;
    // Damage is 64-bit because a 32-bit signed value ends at 2,147,483,647; a figure of
    // 3,000,000,000 would not fit.
    std::int64_t damage = 0;
    std::optional<std::vector<SkillDamage>> skillDamages;

    static constexpr auto Fields() {
        return std::tuple{Field{"characterId", &CharacterDamageRecord::characterId},
                          Field{"damage", &CharacterDamageRecord::damage},
                          Field{"skillDamages", &CharacterDamageRecord::skillDamages}};
    }
};

// One recorded play.
struct DamageRecordData {
    std::int64_t totalDamage = 0;
    // The unset state is the kUnsetDateTime value, not a null, so compare with that constant
    // before showing or sorting by the time.
    JstDateTime recordAt = kUnsetDateTime;
    std::optional<std::vector<CharacterDamageRecord>> characterDamages;

    static constexpr auto Fields() {
        return std::tuple{Field{"totalDamage", &DamageRecordData::totalDamage},
                          Field{"recordAt", &DamageRecordData::recordAt},
                          Field{"characterDamages", &DamageRecordData::characterDamages}};
    }
};

struct QuestDamageRecordRequest : UserIdRequest {
    std::int32_t eventId = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"eventId", &QuestDamageRecordRequest::eventId}});
    }
};

// Wraps the list in a record of its own because RecordApiResponse is given a type that supplies
// Fields(), which a bare vector does not have.
struct QuestDamageRecordResultData {
    std::optional<std::vector<DamageRecordData>> damageRecordList;

    static constexpr auto Fields() {
        return std::tuple{Field{"damageRecordList", &QuestDamageRecordResultData::damageRecordList}};
    }
};

struct QuestDamageRecordApiResponse : RecordApiResponse<QuestDamageRecordResultData> {};

// One entry of the ranking.
struct DamageRankData {
    // The rank is 64-bit here but 32-bit in DamageRankingEventInfo, so copying from this entry to
    // that record narrows the value. The default 0 lies below 1, the default start rank of a
    // ranking request.
    std::int64_t rank = 0;
    std::int64_t score = 0;
    std::optional<std::string> userId;
    std::optional<std::string> userName;
    // The player's level.
    std::int32_t userRank = 0;
    // The same two ids, with the same names and types, are set through
    // SetPlayerInfoCharaIdRequest.
    std::int32_t iconCharacterId = 0;
    std::int32_t iconFrameId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"rank", &DamageRankData::rank},
                          Field{"score", &DamageRankData::score},
                          Field{"userId", &DamageRankData::userId},
                          Field{"userName", &DamageRankData::userName},
                          Field{"userRank", &DamageRankData::userRank},
                          Field{"iconCharacterId", &DamageRankData::iconCharacterId},
                          Field{"iconFrameId", &DamageRankData::iconFrameId}};
    }
};

// A page of the ranking with the player's own entry.
struct QuestDamageRankingData {
    std::optional<std::vector<DamageRankData>> rankPlayerList;
    // Kept apart from rankPlayerList, so the player's entry can be present even when the page does
    // not contain that rank. Test the pointer first, as it starts null.
    std::shared_ptr<DamageRankData> selfRankData;
    std::int64_t eventRemainingTime = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"rankPlayerList", &QuestDamageRankingData::rankPlayerList},
                          Field{"selfRankData", &QuestDamageRankingData::selfRankData},
                          Field{"eventRemainingTime", &QuestDamageRankingData::eventRemainingTime}};
    }
};

struct QuestDamageRankingRequest : UserIdRequest {
    std::int32_t eventId = 0;
    // The first rank of the page.
    std::int32_t startRank = 1;

    // Both own fields follow the inherited ones in a single tuple_cat. A new request asks for
    // startRank 1, the top of the ranking; for a page that begins at rank 51 the caller sets 51.
    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"eventId", &QuestDamageRankingRequest::eventId},
                                         Field{"startRank", &QuestDamageRankingRequest::startRank}});
    }
};

struct QuestDamageRankingApiResponse : RecordApiResponse<QuestDamageRankingData> {};

// Two users take part: the one identified by the UserIdRequest part asks, and viewUserId names the
// one whose deck is returned. Mixing them up still compiles, as viewUserId is just an optional
// string.
struct QuestDamageRankingDetailRequest : UserIdRequest {
    // The user whose deck is shown.
    std::optional<std::string> viewUserId;
    std::int32_t eventId = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"viewUserId", &QuestDamageRankingDetailRequest::viewUserId},
                                         Field{"eventId", &QuestDamageRankingDetailRequest::eventId}});
    }
};

// The pieces a ranked user's character wears, as full records; each may be null.
struct EquipmentByPartData {
    std::shared_ptr<EquipmentData> weapon;
    std::shared_ptr<EquipmentData> arm;
    std::shared_ptr<EquipmentData> necklace;
    std::shared_ptr<EquipmentData> armor;
    std::shared_ptr<EquipmentData> boots;
    std::shared_ptr<EquipmentData> earrings;

    // The entries have the same member type, so pairing a name with the wrong part would compile
    // and silently put a piece in another place. Check name against pointer when editing.
    static constexpr auto Fields() {
        return std::tuple{Field{"weapon", &EquipmentByPartData::weapon},
                          Field{"arm", &EquipmentByPartData::arm},
                          Field{"necklace", &EquipmentByPartData::necklace},
                          Field{"armor", &EquipmentByPartData::armor},
                          Field{"boots", &EquipmentByPartData::boots},
                          Field{"earrings", &EquipmentByPartData::earrings}};
    }
};

// The pieces in the three resonance slots of one part, as full records; each may be null.
struct ResonanceSlotEquipmentData {
    std::shared_ptr<EquipmentData> slot1;
    std::shared_ptr<EquipmentData> slot2;
    std::shared_ptr<EquipmentData> slot3;

    // The slots are separate named members, not a list, so a gap keeps its place: slot1 and slot3
    // can be filled while slot2 is null.
    static constexpr auto Fields() {
        return std::tuple{Field{"slot1", &ResonanceSlotEquipmentData::slot1},
                          Field{"slot2", &ResonanceSlotEquipmentData::slot2},
                          Field{"slot3", &ResonanceSlotEquipmentData::slot3}};
    }
};

// The resonance pieces of each part; each may be null.
struct EquipmentResonanceDetailData {
    // Two levels can be null: check the part's pointer first, then the slot's. With six parts of
    // three slots, a character has at most 6 x 3 = 18 resonance pieces.
    std::shared_ptr<ResonanceSlotEquipmentData> weapon;
    std::shared_ptr<ResonanceSlotEquipmentData> arm;
    std::shared_ptr<ResonanceSlotEquipmentData> necklace;
    std::shared_ptr<ResonanceSlotEquipmentData> armor;
    std::shared_ptr<ResonanceSlotEquipmentData> boots;
    std::shared_ptr<ResonanceSlotEquipmentData> earrings;

    static constexpr auto Fields() {
        return std::tuple{Field{"weapon", &EquipmentResonanceDetailData::weapon},
                          Field{"arm", &EquipmentResonanceDetailData::arm},
                          Field{"necklace", &EquipmentResonanceDetailData::necklace},
                          Field{"armor", &EquipmentResonanceDetailData::armor},
                          Field{"boots", &EquipmentResonanceDetailData::boots},
                          Field{"earrings", &EquipmentResonanceDetailData::earrings}};
    }
};

// One character of a ranked user's deck.
struct DamageRankDeckInfoData {
    std::int32_t position = 0;
    std::int32_t characterId = 0;
    std::int32_t level = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t awakened = 0;
    // Main and sub skills share one element type and are told apart only by the member they sit
    // in.
    std::optional<std::vector<skillPosition>> mainSkillIds;
    std::optional<std::vector<skillPosition>> subSkillIds;
    // The worn pieces and the resonance pieces are separate trees with the same six part names, so
    // handling one part completely means reading both.
    std::shared_ptr<EquipmentByPartData> equipmentByPartData;
    std::shared_ptr<EquipmentResonanceDetailData> resonance;

    static constexpr auto Fields() {
        return std::tuple{Field{"position", &DamageRankDeckInfoData::position},
                          Field{"characterId", &DamageRankDeckInfoData::characterId},
                          Field{"level", &DamageRankDeckInfoData::level},
                          Field{"hp", &DamageRankDeckInfoData::hp},
                          Field{"attack", &DamageRankDeckInfoData::attack},
                          Field{"awakened", &DamageRankDeckInfoData::awakened},
                          Field{"mainSkillIds", &DamageRankDeckInfoData::mainSkillIds},
                          Field{"subSkillIds", &DamageRankDeckInfoData::subSkillIds},
                          Field{"equipmentByPartData", &DamageRankDeckInfoData::equipmentByPartData},
                          Field{"resonance", &DamageRankDeckInfoData::resonance}};
    }
};

struct QuestDamageRankingDetailData {
    std::optional<std::vector<DamageRankDeckInfoData>> deckInfoList;
    // Assist characters are a list beside the deck and not a member of a deck entry, so code that
    // walks deckInfoList alone misses them.
    std::optional<std::vector<ResDeckAssistCharacterData>> assistCharacterList;

    static constexpr auto Fields() {
        return std::tuple{Field{"deckInfoList", &QuestDamageRankingDetailData::deckInfoList},
                          Field{"assistCharacterList", &QuestDamageRankingDetailData::assistCharacterList}};
    }
};

struct QuestDamageRankingDetailApiResponse : RecordApiResponse<QuestDamageRankingDetailData> {};

}  // namespace KorvoFunctionApp
