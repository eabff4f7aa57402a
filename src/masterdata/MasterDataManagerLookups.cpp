#include <string>

#include "core/errors/StandardErrors.h"
#include "masterdata/MasterDataExtensions.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataTables.h"

using namespace KorvoMasterData;
using KorvoAudioDefinition::AudioManagerDefs::InGameVoicePlayTiming;

namespace {

template <class Row>
const MasterList<Row>* ListOf(const std::optional<MasterList<Row>>& list) {
    return list ? &*list : nullptr;
}

// The row under the key; KeyNotFoundException naming the index and the key when there is none.
template <class Key, class Row>
const Row& Get(const MasterDictionary<Key, Row>& dictionary, const Key& key, const char* index) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end())
        throw KeyNotFoundException("MasterDataManager: " + std::string(index) + " has no key " +
                                   KeyText(key));
    return *found->second;
}

// The row under the key, or null.
template <class Key, class Row>
const Row* Find(const MasterDictionary<Key, Row>& dictionary, const Key& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : found->second;
}

// A copy of the key's group; empty for a key without rows.
template <class Key, class Row>
std::vector<const Row*> GroupCopy(const MasterGroups<Key, Row>& groups, const Key& key) {
    const auto found = groups.find(key);
    return found == groups.end() ? std::vector<const Row*>{} : found->second;
}

}  // namespace

const MasterSkill* MasterDataManager::GetSkill(SkillDefs::Kind kind, bool allowNull) const {
    if (allowNull) return Find(Tables().skillsByKind, kind);
    return &Get(Tables().skillsByKind, kind, "skillsByKind");
}

const MasterSkillEffect& MasterDataManager::GetSkillMainEffect(SkillDefs::Kind kind, int level) const {
    return Get(Tables().masterDataSkillMainEffectsByKindAndLevel, std::pair(kind, level),
               "masterDataSkillMainEffectsByKindAndLevel");
}

const MasterEnemy& MasterDataManager::GetEnemy(int id) const {
    return Get(Tables().masterDataEnemiesById, id, "masterDataEnemiesById");
}

const MasterCharacter* MasterDataManager::GetCharacter(int characterId) const {
    return Find(Tables().masterCharacterByCharacterID, characterId);
}

const MasterQuest* MasterDataManager::GetQuest(int questId) const {
    const MasterList<MasterQuest>* quests = GetQuestList();
    return quests ? MasterQuestExtensions::FindQuest(*quests, questId) : nullptr;
}

const MasterInGamePlayerLevel& MasterDataManager::GetInGamePlayerLevel(int level) const {
    return Get(Tables().masterDataInGamePlayerLevelsByLevel, level, "masterDataInGamePlayerLevelsByLevel");
}

const MasterDictionary<int, MasterInGamePlayerLevel>& MasterDataManager::GetInGamePlayerLevelsByLevel()
    const {
    return Tables().masterDataInGamePlayerLevelsByLevel;
}

const MasterDictionary<int, MasterEnemyRace>& MasterDataManager::GetEnemyRaceDictionary() const {
    return Tables().masterEnemyRaceDictionary;
}

const MasterTapItem& MasterDataManager::GetTapItem(int id) const {
    return Get(Tables().masterTapItemsById, id, "masterTapItemsById");
}

const MasterEquipmentRarityBuffSkill& MasterDataManager::GetMasterEquipmentRarityBuffSkill(int equipmentId,
                                                                                           int rarity) const {
    return Get(Tables().equipmentRarityBuffSkillsByEquipmentIdAndRarity, std::pair(equipmentId, rarity),
               "equipmentRarityBuffSkillsByEquipmentIdAndRarity");
}

const MasterBuffSkillEffectMode& MasterDataManager::GetBuffSkillEffectMode(int id) const {
    return Get(Tables().masterBuffSkillEffectModeDictionary, id, "masterBuffSkillEffectModeDictionary");
}

const MasterEquipment* MasterDataManager::GetEquipmentByWeaponID(int weaponId) const {
    return Find(Tables().masterEquipmentByWeaponID, weaponId);
}

const MasterEnemyAttack& MasterDataManager::GetEnemyAttack(int id) const {
    return Get(Tables().enemyAttacksById, id, "enemyAttacksById");
}

const MasterBossEnemy* MasterDataManager::GetMasterBossEnemy(EnemyDefs::Kind kind) const {
    return Find(Tables().masterBossEnemyByKind, kind);
}

std::vector<const MasterTapItemLottery*> MasterDataManager::GetTapItemLotteries(int tapItemLotteryId) const {
    return GroupCopy(Tables().masterTapItemLotteriesByTapItemLotteryId, tapItemLotteryId);
}

template <class CommonParameter>
requires std::is_enum_v<CommonParameter>
const MasterInGameCommon& MasterDataManager::GetMasterInGameCommon(CommonParameter kind) const {
    return Get(Tables().masterInGameCommonsByKind, kind, "masterInGameCommonsByKind");
}

template <class CommonParameter>
requires std::is_enum_v<CommonParameter>
bool MasterDataManager::HasMasterInGameCommon(CommonParameter kind) const {
    return Tables().masterInGameCommonsByKind.contains(kind);
}

template const MasterInGameCommon& MasterDataManager::GetMasterInGameCommon(
    MasterInGameCommon::CommonParameter) const;
template bool MasterDataManager::HasMasterInGameCommon(MasterInGameCommon::CommonParameter) const;

const MasterKnockback& MasterDataManager::GetMasterKnockback(EnemyObjectDefs::KnockbackType type) const {
    return Get(Tables().masterKnockbacksByType, type, "masterKnockbacksByType");
}

std::vector<const MasterQuestAreaResource*> MasterDataManager::GetMasterQuestAreaResources(
    int questId) const {
    return GroupCopy(Tables().masterQuestAreaResourcesByQuestId, questId);
}

std::vector<const MasterDropItemLottery*> MasterDataManager::GetMasterDropItemLotteries(int lotteryId) const {
    return GroupCopy(Tables().masterDropItemLotteriesByLotteryId, lotteryId);
}

const std::unordered_map<int, int>& MasterDataManager::GetRecoveryHpItemDictionary() const {
    return Tables().masterRecoveryValuesById;
}

std::vector<const MasterInGameBuffEffectSet*> MasterDataManager::GetMasterInGameBuffEffectSetsByBuffId(
    InGameBuffDefs::Kind kind) const {
    return GroupCopy(Tables().masterInGameBuffEffectSetsByBuffId, kind);
}

const MasterAssistCharacterEvolutionBuffSkill* MasterDataManager::GetMasterAssistCharacterEvolutionBuffSkill(
    int characterId, int awakening) const {
    return Find(Tables().assistEvolutionBuffSkillsByCharacterIdAndAwakening,
                std::pair(characterId, awakening));
}

const MasterInGameVoice* MasterDataManager::GetMasterInGameVoice(int characterId,
                                                                 InGameVoicePlayTiming timing) const {
    return Find(Tables().masterInGameVoicesByCharacterIdAndTiming,
                InGameVoiceKey{characterId, timing, InGameStampDefs::Id::None});
}

const MasterInGameVoice* MasterDataManager::GetMasterInGameStampVoice(int characterId,
                                                                      InGameStampDefs::Id stampId) const {
    return Find(Tables().masterInGameVoicesByCharacterIdAndTiming,
                InGameVoiceKey{characterId, InGameVoicePlayTiming::Stamp, stampId});
}

const std::vector<const MasterActorAIScript*>* MasterDataManager::GetActorAIScript(int targetGroupNo) const {
    const auto& scripts = Tables().masterActorAIScriptDict;
    const auto found = scripts.find(targetGroupNo);
    return found == scripts.end() ? nullptr : &found->second;
}

const MasterNpcAutoStamp* MasterDataManager::GetNpcAutoStamp(int autoStampTimingId) const {
    return Find(Tables().masterNpcAutoStampDict, autoStampTimingId);
}

const MasterList<MasterWebViewURL>* MasterDataManager::GetMasterWebViewURLList(bool) const {
    return ListOf(Tables().masterWebViewURLList);
}
