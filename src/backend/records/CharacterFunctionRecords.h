/*
 * Declares the typed bodies of the calls that list, grow, release and equip a player's characters
 * and assists, each as a request, an answer and the payload inside it. A request adds its own
 * members to those of UserIdRequest, whose userID the request pipeline fills. An answer wraps its
 * payload in RecordApiResponse, so status and timestamp sit in the envelope and the sections
 * behind data. Fields() ties a struct to its keys by pairing a key with a member pointer; a member
 * left out cannot be reached through that table. Payload pointers start null, so a reader tests
 * data first and then the section.
 */
#pragma once
// The records of the character and assist functions: "CharacterList", "CharacterLevelup",
// "CharacterEvolution", "CharacterRelease", "AssistCharacterLevelup", "AssistCharacterAddAwakeningExp"
// and "SetEquipment".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

// Also the request of "GetEquipmentList".
struct CharacterListRequest : UserIdRequest {};

// A missing instance id can be told apart because it is optional; equipmentId is a plain number,
// so an unset one simply reads as 0.
struct EquipmentInfo {
    // May be null.
    std::optional<std::string> equipmentInstanceId;
    std::int32_t equipmentId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"equipmentInstanceId", &EquipmentInfo::equipmentInstanceId},
                          Field{"equipmentId", &EquipmentInfo::equipmentId}};
    }
};

// Pairs of instance id and equipment id, unlike the EquipmentList of other payloads.
struct EquipmentListData {
    // No value and an empty vector are two states: no list at all, and a list with nothing in it.
    // Test the optional before iterating.
    std::optional<std::vector<EquipmentInfo>> equipments;

    // With a single Field the braces still deduce a tuple, of one element, so this table has the
    // same form as the longer ones.
    static constexpr auto Fields() { return std::tuple{Field{"equipments", &EquipmentListData::equipments}}; }
};

// The sections are separate pointers, so one can be present while another is null. Copying the
// payload copies the pointers, and both copies then share the same sections.
struct CharacterListResponseData {
    std::shared_ptr<CharacterListData> characterList;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<EquipmentListData> equipmentList;

    static constexpr auto Fields() {
        return std::tuple{Field{"characterList", &CharacterListResponseData::characterList},
                          Field{"itemList", &CharacterListResponseData::itemList},
                          Field{"equipmentList", &CharacterListResponseData::equipmentList}};
    }
};

// Adds no members. The inherited Fields() yields the five envelope entries followed by data, and
// its base-class member pointers still apply to an object of this struct.
struct CharacterListApiResponse : RecordApiResponse<CharacterListResponseData> {};

struct CharacterLevelupRequest : UserIdRequest {
    std::int32_t characterUniqueId = 0;
    // The level to reach, not the number of levels to add: raising a character from 10 to 15 takes
    // 15 here, not 5.
    std::int32_t characterLevelTo = 0;

    // This Fields() hides the inherited one, so the base table has to be joined in explicitly;
    // without it the user id and the version entries would drop out. The result is appVersion,
    // storeType, dataVersion, userID, characterUniqueId, characterLevelTo.
    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{Field{"characterUniqueId", &CharacterLevelupRequest::characterUniqueId},
                       Field{"characterLevelTo", &CharacterLevelupRequest::characterLevelTo}});
    }
};

// before and characterData describe the one character, while the other members are wider sections
// such as items, currency and decks. Nothing in the struct ties characterData to its entry in
// characterList, so code that changes one has to change the other.
struct CharacterLevelupData {
    std::shared_ptr<CharacterLevelupInfo> before;
    // The character after the level-up.
    std::shared_ptr<CharacterData> characterData;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<CharacterListData> characterList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<ResDeckList> deckData;
    std::shared_ptr<BadgeData> badgeData;

    static constexpr auto Fields() {
        return std::tuple{Field{"before", &CharacterLevelupData::before},
                          Field{"characterData", &CharacterLevelupData::characterData},
                          Field{"itemList", &CharacterLevelupData::itemList},
                          Field{"characterList", &CharacterLevelupData::characterList},
                          Field{"virtualCurrency", &CharacterLevelupData::virtualCurrency},
                          Field{"deckData", &CharacterLevelupData::deckData},
                          Field{"badgeData", &CharacterLevelupData::badgeData}};
    }
};

struct CharacterLevelupApiResponse : RecordApiResponse<CharacterLevelupData> {};

struct CharacterEvolutionRequest : UserIdRequest {
    std::int32_t characterUniqueId = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{Field{"characterUniqueId", &CharacterEvolutionRequest::characterUniqueId}});
    }
};

// Has no before member, unlike the level-up payload: a caller that needs the old state has to hold
// it from before the call.
struct CharacterEvolutionData {
    // The character after evolution.
    std::shared_ptr<CharacterData> characterData;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<CharacterListData> characterList;
    std::shared_ptr<ResDeckList> deckData;
    std::shared_ptr<BadgeData> badgeData;

    static constexpr auto Fields() {
        return std::tuple{Field{"characterData", &CharacterEvolutionData::characterData},
                          Field{"itemList", &CharacterEvolutionData::itemList},
                          Field{"characterList", &CharacterEvolutionData::characterList},
                          Field{"deckData", &CharacterEvolutionData::deckData},
                          Field{"badgeData", &CharacterEvolutionData::badgeData}};
    }
};

struct CharacterEvolutionApiResponse : RecordApiResponse<CharacterEvolutionData> {};

// Picks the character by master id, where the growth and equipment requests use a unique id.
// releaseType starts at 0, which is none of its listed values, so the caller has to set it.
struct CharacterReleaseRequest : UserIdRequest {
    // The character (master) id to release.
    std::int32_t characterId = 0;
    // CharacterReleaseType: Nft 1, Stone 2, Item 3, Store 4.
    std::int32_t releaseType = 0;
    // 1 during the tutorial, else 0.
    std::int32_t tutorial = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"characterId", &CharacterReleaseRequest::characterId},
                                         Field{"releaseType", &CharacterReleaseRequest::releaseType},
                                         Field{"tutorial", &CharacterReleaseRequest::tutorial}});
    }
};

// Has no member for the single character: the one just released has to be looked up in
// characterList.
struct CharacterReleaseResponseData {
    std::shared_ptr<CharacterListData> characterList;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;

    static constexpr auto Fields() {
        return std::tuple{Field{"characterList", &CharacterReleaseResponseData::characterList},
                          Field{"itemList", &CharacterReleaseResponseData::itemList},
                          Field{"virtualCurrency", &CharacterReleaseResponseData::virtualCurrency}};
    }
};

// Has to stay a struct of this name, because the facade header forward-declares it as one and a
// using alias would conflict with that.
struct CharacterReleaseApiResponse : RecordApiResponse<CharacterReleaseResponseData> {};

// The keys carry the assistCharacter prefix, so CharacterLevelupRequest cannot stand in for this
// request although both hold an id and a target level.
struct AssistCharacterLevelupRequest : UserIdRequest {
    std::int32_t assistCharacterUniqueId = 0;
    std::int32_t assistCharacterLevelTo = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{
                Field{"assistCharacterUniqueId", &AssistCharacterLevelupRequest::assistCharacterUniqueId},
                Field{"assistCharacterLevelTo", &AssistCharacterLevelupRequest::assistCharacterLevelTo}});
    }
};

// before has the same type as in the character level-up, so code that shows the earlier state can
// serve both; the single record and the list are assist types.
struct AssistCharacterLevelupData {
    std::shared_ptr<CharacterLevelupInfo> before;
    // The assist character after the level-up.
    std::shared_ptr<AssistCharacterData> assistCharacterData;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<AssistCharacterListData> assistCharacterList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<ResDeckList> deckData;
    std::shared_ptr<BadgeData> badgeData;

    static constexpr auto Fields() {
        return std::tuple{Field{"before", &AssistCharacterLevelupData::before},
                          Field{"assistCharacterData", &AssistCharacterLevelupData::assistCharacterData},
                          Field{"itemList", &AssistCharacterLevelupData::itemList},
                          Field{"assistCharacterList", &AssistCharacterLevelupData::assistCharacterList},
                          Field{"virtualCurrency", &AssistCharacterLevelupData::virtualCurrency},
                          Field{"deckData", &AssistCharacterLevelupData::deckData},
                          Field{"badgeData", &AssistCharacterLevelupData::badgeData}};
    }
};

struct AssistCharacterLevelupApiResponse : RecordApiResponse<AssistCharacterLevelupData> {};

struct AssistCharacterAddAwakeningExpRequest : UserIdRequest {
    std::int32_t assistCharacterUniqueId = 0;
    // The number of items to use.
    std::int32_t itemUseNum = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{Field{"assistCharacterUniqueId",
                             &AssistCharacterAddAwakeningExpRequest::assistCharacterUniqueId},
                       Field{"itemUseNum", &AssistCharacterAddAwakeningExpRequest::itemUseNum}});
    }
};

// Both sides are full AssistCharacterData records, so the gain can be read by comparing them
// member by member, once both pointers are known to be set.
struct AssistCharacterAddAwakeningExpData {
    std::shared_ptr<AssistCharacterData> beforeAssistCharacterData;
    std::shared_ptr<AssistCharacterData> afterAssistCharacterData;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<AssistCharacterListData> assistCharacterList;
    std::shared_ptr<ResDeckList> deckData;
    std::shared_ptr<BadgeData> badgeData;

    // The key is a string apart from the member's name, so renaming a member in C++ alone leaves
    // the key as it was.
    static constexpr auto Fields() {
        return std::tuple{
            Field{"beforeAssistCharacterData",
                  &AssistCharacterAddAwakeningExpData::beforeAssistCharacterData},
            Field{"afterAssistCharacterData", &AssistCharacterAddAwakeningExpData::afterAssistCharacterData},
            Field{"itemList", &AssistCharacterAddAwakeningExpData::itemList},
            Field{"assistCharacterList", &AssistCharacterAddAwakeningExpData::assistCharacterList},
            Field{"deckData", &AssistCharacterAddAwakeningExpData::deckData},
            Field{"badgeData", &AssistCharacterAddAwakeningExpData::badgeData}};
    }
};

struct AssistCharacterAddAwakeningExpApiResponse : RecordApiResponse<AssistCharacterAddAwakeningExpData> {};

// equip starts null, so the caller has to assign a CharaEquip as well as the id; the numbers
// default to 0 by themselves.
struct SetEquipmentRequest : UserIdRequest {
    std::int32_t characterUniqueId = 0;
    // The equipment to wear, by slot.
    std::shared_ptr<CharaEquip> equip;

    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"characterUniqueId", &SetEquipmentRequest::characterUniqueId},
                                         Field{"equip", &SetEquipmentRequest::equip}});
    }
};

// Carries no item, currency or badge section, so code shared with the growth answers cannot expect
// those here.
struct SetEquipmentData {
    // The character after the change.
    std::shared_ptr<CharacterData> characterData;
    std::shared_ptr<CharacterListData> characterList;
    std::shared_ptr<ResDeckList> deckData;

    static constexpr auto Fields() {
        return std::tuple{Field{"characterData", &SetEquipmentData::characterData},
                          Field{"characterList", &SetEquipmentData::characterList},
                          Field{"deckData", &SetEquipmentData::deckData}};
    }
};

struct SetEquipmentApiResponse : RecordApiResponse<SetEquipmentData> {};

}  // namespace KorvoFunctionApp
