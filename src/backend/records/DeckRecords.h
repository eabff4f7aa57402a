#pragma once
// Decks, their members and the per-position skill and status records.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct skillPosition {
    std::int32_t skillPos = 0;
    std::int32_t skillId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"skillPos", &skillPosition::skillPos},
                          Field{"skillId", &skillPosition::skillId}};
    }
};

struct deckSkill {
    std::int32_t pos = 0;
    std::optional<std::vector<skillPosition>> mainSkillIds;
    std::optional<std::vector<skillPosition>> subSkillIds;

    static constexpr auto Fields() {
        return std::tuple{Field{"pos", &deckSkill::pos}, Field{"mainSkillIds", &deckSkill::mainSkillIds},
                          Field{"subSkillIds", &deckSkill::subSkillIds}};
    }
};

struct CharacterStatus {
    std::int32_t hp = 0;
    std::int32_t attack = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"hp", &CharacterStatus::hp}, Field{"attack", &CharacterStatus::attack}};
    }
};

// The values the client computed for one deck position.
struct DeckCharacterStatus {
    std::int32_t pos = 0;
    std::shared_ptr<CharacterStatus> characterStatus;

    static constexpr auto Fields() {
        return std::tuple{Field{"pos", &DeckCharacterStatus::pos},
                          Field{"characterStatus", &DeckCharacterStatus::characterStatus}};
    }
};

struct ResDeckCharacterData {
    std::int32_t position = 0;
    // The following three may be null.
    std::shared_ptr<CharacterData> characterData;
    std::shared_ptr<CharaEquip> charaEquip;
    std::shared_ptr<EquipmentResonanceData> resonance;
    std::int32_t combatPower = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::optional<std::vector<skillPosition>> mainSkillIds;
    std::optional<std::vector<skillPosition>> subSkillIds;

    static constexpr auto Fields() {
        return std::tuple{Field{"position", &ResDeckCharacterData::position},
                          Field{"characterData", &ResDeckCharacterData::characterData},
                          Field{"charaEquip", &ResDeckCharacterData::charaEquip},
                          Field{"resonance", &ResDeckCharacterData::resonance},
                          Field{"combatPower", &ResDeckCharacterData::combatPower},
                          Field{"hp", &ResDeckCharacterData::hp},
                          Field{"attack", &ResDeckCharacterData::attack},
                          Field{"mainSkillIds", &ResDeckCharacterData::mainSkillIds},
                          Field{"subSkillIds", &ResDeckCharacterData::subSkillIds}};
    }
};

struct ResDeckAssistCharacterData {
    std::int32_t position = 0;
    // May be null.
    std::shared_ptr<AssistCharacterData> assistCharaData;

    static constexpr auto Fields() {
        return std::tuple{Field{"position", &ResDeckAssistCharacterData::position},
                          Field{"assistCharaData", &ResDeckAssistCharacterData::assistCharaData}};
    }
};

struct ResDeckData {
    std::int32_t deckNumber = 0;
    std::int32_t totalPower = 0;
    std::optional<std::string> deckName;
    std::optional<std::vector<ResDeckCharacterData>> deckChara;
    std::optional<std::vector<ResDeckAssistCharacterData>> deckAssistChara;

    static constexpr auto Fields() {
        return std::tuple{
            Field{"deckNumber", &ResDeckData::deckNumber}, Field{"totalPower", &ResDeckData::totalPower},
            Field{"deckName", &ResDeckData::deckName}, Field{"deckChara", &ResDeckData::deckChara},
            Field{"deckAssistChara", &ResDeckData::deckAssistChara}};
    }
};

struct ResDeckList {
    std::optional<std::vector<ResDeckData>> deckList;

    static constexpr auto Fields() { return std::tuple{Field{"deckList", &ResDeckList::deckList}}; }
};

}  // namespace KorvoFunctionApp
