#pragma once
// The lists and indexes of one master-data load. The list fields (MasterDataLists, generated from
// the schema) hold each table's rows in the order the database returned them and are absent when
// the table was not read; the indexes point into those lists, which never change after the load.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "masterdata/MasterDataLists.gen.h"
#include "masterdata/MasterIndex.h"
#include "masterdata/definitions/AudioManagerDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyObjectDefs.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/InGameStampDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {

// Key of the in-game voice index: (character, play timing, stamp). Ordinary voices are kept under
// stamp None, stamp voices under timing Stamp.
struct InGameVoiceKey {
    int characterId = 0;
    KorvoAudioDefinition::AudioManagerDefs::InGameVoicePlayTiming timing{};
    InGameStampDefs::Id stampId{};

    bool operator==(const InGameVoiceKey&) const = default;
};

}  // namespace KorvoMasterData

template <>
struct std::hash<KorvoMasterData::InGameVoiceKey> {
    std::size_t operator()(const KorvoMasterData::InGameVoiceKey& key) const noexcept {
        const auto timing = static_cast<std::size_t>(key.timing);
        const auto stamp = static_cast<std::size_t>(key.stampId);
        return std::hash<int>{}(key.characterId) * 31u * 257u + timing * 257u + stamp;
    }
};

namespace KorvoMasterData {

struct MasterDataTables : MasterDataLists {
    // Indexes, in the order the load builds them.
    MasterDictionary<int, MasterTapItem> masterTapItemsById;
    MasterDictionary<SkillDefs::Kind, MasterSkill> skillsByKind;
    std::unordered_map<int, int> masterRecoveryValuesById;
    MasterGroups<int, MasterDropItemLottery> masterDropItemLotteriesByLotteryId;
    MasterDictionary<int, MasterSkillEffect> masterDataSkillEffectsById;
    MasterDictionary<std::pair<SkillDefs::Kind, int>, MasterSkillEffect>
        masterDataSkillMainEffectsByKindAndLevel;
    MasterDictionary<int, MasterEnemy> masterDataEnemiesById;
    MasterDictionary<int, MasterCharacter> masterCharacterByCharacterID;
    MasterDictionary<int, MasterInGamePlayerLevel> masterDataInGamePlayerLevelsByLevel;
    MasterDictionary<int, MasterEnemyRace> masterEnemyRaceDictionary;
    MasterDictionary<int, MasterBuffSkillEffectMode> masterBuffSkillEffectModeDictionary;
    MasterDictionary<std::pair<int, int>, MasterEquipmentRarityBuffSkill>
        equipmentRarityBuffSkillsByEquipmentIdAndRarity;
    MasterDictionary<int, MasterEquipment> masterEquipmentByWeaponID;
    MasterDictionary<int, MasterEnemyAttack> enemyAttacksById;
    MasterDictionary<EnemyDefs::Kind, MasterBossEnemy> masterBossEnemyByKind;
    MasterGroups<int, MasterTapItemLottery> masterTapItemLotteriesByTapItemLotteryId;
    MasterDictionary<MasterInGameCommon::CommonParameter, MasterInGameCommon> masterInGameCommonsByKind;
    MasterDictionary<EnemyObjectDefs::KnockbackType, MasterKnockback> masterKnockbacksByType;
    MasterGroups<int, MasterQuestAreaResource> masterQuestAreaResourcesByQuestId;
    MasterGroups<InGameBuffDefs::Kind, MasterInGameBuffEffectSet> masterInGameBuffEffectSetsByBuffId;
    MasterDictionary<std::pair<int, int>, MasterAssistCharacterEvolutionBuffSkill>
        assistEvolutionBuffSkillsByCharacterIdAndAwakening;
    MasterDictionary<InGameVoiceKey, MasterInGameVoice> masterInGameVoicesByCharacterIdAndTiming;
    // group_no to its script lines in table order; a group without lines has no entry.
    MasterGroups<int, MasterActorAIScript> masterActorAIScriptDict;
    MasterDictionary<int, MasterNpcAutoStamp> masterNpcAutoStampDict;
};

// A key of an index as text, for messages: "5", "(5, 2)", "(5, 11, 3)".
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return std::to_string(static_cast<long long>(key));
    } else if constexpr (std::is_same_v<Key, InGameVoiceKey>) {
        return "(" + KeyText(key.characterId) + ", " + KeyText(key.timing) + ", " + KeyText(key.stampId) +
               ")";
    } else if constexpr (requires {
                             key.first;
                             key.second;
                         }) {
        return "(" + KeyText(key.first) + ", " + KeyText(key.second) + ")";
    } else {
        return std::to_string(key);
    }
}

}  // namespace KorvoMasterData
