#pragma once
// The one door of the stat engine to master data and to the player's data: the master lists it
// reads (empty for a table that was not read), the player's current records, the conversion of
// owned assist characters to AssistCharacterInfo, and the battle power of the player's decks.
// Stateless; main thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "masterdata/MasterIndex.h"
#include "multiplayer/buffs/BuffRecords.h"

namespace KorvoMasterData {
class MasterCharacter;
class MasterCharacterLevelStatus;
class MasterEquipment;
class MasterEquipmentLevelStatus;
class MasterAssistCharacter;
class MasterAssistCharacterLevelStatus;
class MasterAssistCharacterEvolutionBuffSkill;
class MasterEquipmentResonanceBattlePower;
class MasterEquipmentRarityBuffSkill;
class MasterBuffSkill;
class MasterCharacterLevelBuffSkill;
class MasterCharacterEvolutionBuffSkill;
class MasterTreasureBuffSkill;
class MasterQuest;
}  // namespace KorvoMasterData

namespace KorvoFunctionApp {
struct AssistCharacterData;
struct AssistCharacterListData;
struct CharacterListData;
struct EquipmentData;
struct PlayerTreasureInfo;
struct ResDeckAssistCharacterData;
struct ResDeckCharacterData;
struct ResDeckData;
}  // namespace KorvoFunctionApp

class SharedUtility {
  public:
    template <class Row>
    using List = KorvoMasterData::MasterList<Row>;

    // Throw InvalidOperationException without loaded master data.
    static const List<KorvoMasterData::MasterCharacter>& GetMasterCharacters();
    static const List<KorvoMasterData::MasterCharacterLevelStatus>& GetMasterCharacterLevelStatuses();
    static const List<KorvoMasterData::MasterEquipment>& GetMasterEquipment();
    static const List<KorvoMasterData::MasterEquipmentLevelStatus>& GetMasterEquipmentLevelStatuses();
    static const List<KorvoMasterData::MasterAssistCharacter>& GetMasterAssistCharacters();
    static const List<KorvoMasterData::MasterAssistCharacterLevelStatus>&
    GetMasterAssistCharacterLevelStatuses();
    static const List<KorvoMasterData::MasterEquipmentResonanceBattlePower>&
    GetMasterEquipmentResonanceBattlePower();
    static const List<KorvoMasterData::MasterEquipmentRarityBuffSkill>& GetMasterEquipmentRarityBuffSkills();
    // The enabled rows of master_buff_skills.
    static const List<KorvoMasterData::MasterBuffSkill>& GetMasterBuffSkill();
    static const List<KorvoMasterData::MasterCharacterLevelBuffSkill>& GetCharacterLevelBuffSkill();
    static const List<KorvoMasterData::MasterCharacterEvolutionBuffSkill>& GetCharacterEvolutionBuffSkill();
    static const List<KorvoMasterData::MasterTreasureBuffSkill>& GetMasterTreasureBuffSkills();
    static const List<KorvoMasterData::MasterQuest>& GetQuestList();
    // The row of (assist id, awakening) exactly; null when there is none.
    static const KorvoMasterData::MasterAssistCharacterEvolutionBuffSkill*
    GetMasterAssistCharacterEvolutionBuffSkill(std::int32_t assistCharacterId, std::int32_t awakend);

    // What PlayerDataManager holds now; null (or an empty list) when it holds nothing.
    static const std::vector<KorvoFunctionApp::EquipmentData>* GetEquipmentListData();
    static const KorvoFunctionApp::CharacterListData* GetCharacterListData();
    static const std::vector<KorvoFunctionApp::PlayerTreasureInfo>* GetTreasureInfos();
    static const KorvoFunctionApp::AssistCharacterListData* GetAssistCharacterListData();

    // Id, level, awakening and the highest NFT rank of the record.
    static AssistCharacterInfo GetAssistCharacterInfoByData(
        const KorvoFunctionApp::AssistCharacterData& data);
    // The open assists of the deck's entries that hold one, in order; empty without a list.
    static std::vector<AssistCharacterInfo> GetAssistCharacterInfoListByDataList(
        const std::optional<std::vector<KorvoFunctionApp::ResDeckAssistCharacterData>>& list);
    // Every owned open assist, in list order.
    static std::vector<AssistCharacterInfo> GetAllAssistCharacterInfoList();

    // Battle power of decks and their members. The back end's figure (totalPower, combatPower) is
    // taken when it is at least 1; otherwise the client computes it. Stat engine errors (a missing
    // master row) reach the caller.
    static std::int32_t GetDeckBattlePower(const KorvoFunctionApp::ResDeckData& deckData);
    // The sum over the members with a character record of their client battle power.
    static std::int32_t GetClientDeckBattlePower(const KorvoFunctionApp::ResDeckData& deckData);
    static std::int32_t GetCharacterBattlePower(const KorvoFunctionApp::ResDeckCharacterData& chara,
                                                const KorvoFunctionApp::ResDeckData& deckData);
    // The member's battle power by the stat engine: its character, worn pieces and resonance, the
    // player's roster, treasures and equipment, the deck's open assists and the totals of every
    // owned open assist. 0 without a character record.
    static std::int32_t GetClientCharacterBattlePower(const KorvoFunctionApp::ResDeckCharacterData& chara,
                                                      const KorvoFunctionApp::ResDeckData& deckData);
    // GetCharacterBattlePower of the deck's first member; 0 without a deck or a member.
    static std::int32_t GetMainCharacterBattlePower(const KorvoFunctionApp::ResDeckData* deckData);
    // The deck may play the quest: its main member's battle power for a co-op-only quest, else the
    // deck's, is at least the quest's require_force. False for a quest not in the master data.
    static bool IsQuestPlayable(const KorvoFunctionApp::ResDeckData& deckData, std::int32_t questId);
};
