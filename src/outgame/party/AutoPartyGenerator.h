#pragma once
// The automatic party: a main member by the preferred class and element, up to three sub members
// filling the least-used classes, the strongest fitting piece per slot (weapons for all members
// before any protection, no piece twice), and the strongest open assists for the open slots.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "masterdata/definitions/ClassType.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EquipmentTables.h"

class AutoPartyGenerator {
  public:
    enum class PriorityWeaponParameter : int { Element = 0, Attack = 1 };

    struct AutoPartyCharacterData {
        std::shared_ptr<KorvoFunctionApp::CharacterData> CharacterData;
        ::ClassType ClassType = ::ClassType::Common;
        int ElementType = 0;
        int Power = 0;
        std::shared_ptr<KorvoFunctionApp::CharaEquip> CharaEquip;
    };
    struct AutoPartyEquipmentData {
        int EquipmentType = 0;
        const KorvoFunctionApp::EquipmentData* EquipmentData = nullptr;
        ::ClassType ClassType = ::ClassType::Common;
        int ElementType = 0;
        int Power = 0;
    };

    // classType 0 is no class preference (ClassType{0}).
    AutoPartyGenerator(std::vector<KorvoFunctionApp::CharacterData> playerCharacterDataList,
                       std::vector<KorvoFunctionApp::EquipmentData> playerEquipmentDataList,
                       const std::vector<KorvoMasterData::MasterCharacter>& masterCharacterList,
                       const std::vector<KorvoMasterData::MasterEquipment>& masterEquipmentList);

    // Null when no open character has a master row.
    std::optional<KorvoFunctionApp::ResDeckData> Generate(
        int deckNumber, const std::optional<std::string>& deckName, ClassType classType,
        ElementDefs::Type elementType, PriorityWeaponParameter priorityWeaponParameter) const;
    // The player's open assists, strongest first, into the open assist slots; none leaves the deck.
    static KorvoFunctionApp::ResDeckData& ApplyAssistCharacter(KorvoFunctionApp::ResDeckData& deck);
    static bool IsEdited(const KorvoFunctionApp::ResDeckData& deckData1,
                         const KorvoFunctionApp::ResDeckData& deckData2);

  private:
    std::vector<AutoPartyCharacterData> CreateAutoPartyCharacterData() const;
    static std::optional<AutoPartyCharacterData> SelectMainCharacter(
        const std::vector<AutoPartyCharacterData>& characters, ClassType classType,
        ElementDefs::Type elementType);
    static std::optional<AutoPartyCharacterData> SelectSubCharacter(
        const std::vector<AutoPartyCharacterData>& characters,
        const std::vector<AutoPartyCharacterData>& selected, ElementDefs::Type elementType);
    // The pieces of each slot (index: equipment type 1-6), strongest first, equals in list order.
    using EquipmentBySlot = std::array<std::vector<AutoPartyEquipmentData>, 7>;
    EquipmentBySlot CreateAutoPartyEquipmentData() const;
    static std::optional<std::size_t> SelectWeaponEquipment(
        const AutoPartyCharacterData& member, const std::vector<AutoPartyEquipmentData>& candidates,
        PriorityWeaponParameter priority);
    static std::optional<std::size_t> SelectProtectionEquipment(
        const AutoPartyCharacterData& member, const std::vector<AutoPartyEquipmentData>& candidates,
        int slot);
    static KorvoFunctionApp::ResDeckData CreateDeckData(const std::vector<AutoPartyCharacterData>& selected,
                                                        int deckNumber,
                                                        const std::optional<std::string>& deckName);

    std::vector<std::shared_ptr<KorvoFunctionApp::CharacterData>> characters_;
    std::vector<KorvoFunctionApp::EquipmentData> equipment_;
    // The first master row of each id.
    std::unordered_map<int, const KorvoMasterData::MasterCharacter*> masterCharacters_;
    std::unordered_map<int, const KorvoMasterData::MasterEquipment*> masterEquipment_;
};
