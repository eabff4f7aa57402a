#pragma once
// The detail panels of the debug start screen, as far as the screen and its presets need them:
// each keeps the choices it was given (from a preset, a debug character set or the screen) and
// returns them, so that a preset read back and saved again is unchanged. The panels' own rows
// and lists are not built; a choice never given reads as absent.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/task/CallbackList.h"
#include "masterdata/definitions/EquipmentCategoryDefs.h"
#include "masterdata/definitions/SkillDefs.h"
#include "multiplayer/buffs/BuffRecords.h"

namespace KorvoFunctionApp {
struct PlayerTreasureInfo;
}  // namespace KorvoFunctionApp
namespace KorvoMasterData {
class MasterBotTreasure;
}  // namespace KorvoMasterData

// A (skill kind, level) pair, per player a list, and one list per player slot 1 to 4.
using DebugSkillLevel = std::pair<SkillDefs::Kind, int>;
using DebugSkillLists = std::vector<std::vector<DebugSkillLevel>>;
// An (item id, count) pair of the tap items, the same way.
using DebugTapItemLists = std::vector<std::vector<std::pair<int, int>>>;

// Shown and hidden through its object.
class DebugMenuPanel : public engine::Behaviour {
  public:
    virtual void Setup() {}
    void SetVisible(bool visible);
};

class InGameDebugSkillSelectorUI : public DebugMenuPanel {
  public:
    void SetSkillListBySaveData(std::optional<DebugSkillLists> attack, std::optional<DebugSkillLists> support,
                                std::optional<DebugSkillLists> resonance);
    const std::optional<DebugSkillLists>& GetAttackSkillList() const { return attackSkillList; }
    const std::optional<DebugSkillLists>& GetSupportSkillList() const { return supportSkillList; }
    const std::optional<DebugSkillLists>& GetResonanceSkillList() const { return resonanceSkillList; }

  private:
    std::optional<DebugSkillLists> attackSkillList;
    std::optional<DebugSkillLists> supportSkillList;
    std::optional<DebugSkillLists> resonanceSkillList;
};

class InGameDebugSkillSelectorForDamageRankingUI : public DebugMenuPanel {
  public:
    void SetSkillListBySaveData(std::optional<DebugSkillLists> attack,
                                std::optional<DebugSkillLists> support);
    const std::optional<DebugSkillLists>& GetAttackSkillList() const { return attackSkillList; }
    const std::optional<DebugSkillLists>& GetSupportSkillList() const { return supportSkillList; }

  private:
    std::optional<DebugSkillLists> attackSkillList;
    std::optional<DebugSkillLists> supportSkillList;
};

class InGameDebugEquipmentSelectorUI : public DebugMenuPanel {
  public:
    using Category = EquipmentCategoryDefs::EquipCategoryEnum;
    struct EquipmentElement {
        int EquipmentId = 0;
        int Level = 0;
        int Awakend = 0;
        int Rarity = 0;
        bool operator==(const EquipmentElement&) const = default;
    };
    // Slot 1 to 4 -> category -> piece; slot -> resonance pieces.
    using EquipmentDictionary = std::map<int, std::map<Category, EquipmentElement>>;
    using ResonanceDictionary = std::map<int, std::vector<EquipmentElement>>;

    void SetDebugEquipmentDictionary(std::optional<EquipmentDictionary> equipment,
                                     std::optional<ResonanceDictionary> resonance);
    void SetEquipmentParams(int playerId, Category category, int equipmentId, int level, int awakened,
                            int rarity);
    // The records of a slot; null when the slot has none.
    const std::map<Category, EquipmentElement>* GetEquipments(int playerId) const;
    const std::vector<EquipmentElement>* GetResonanceEquipments(int playerId) const;
    const std::optional<EquipmentDictionary>& GetDebugEquipmentDictionary() const {
        return equipmentDictionary;
    }
    const std::optional<ResonanceDictionary>& GetResonanceEquipmentDictionary() const {
        return resonanceEquipmentDictionary;
    }
    void SetCurrentDorpdown(int playerId) { currentPlayerId = playerId; }
    int CurrentPlayerId() const { return currentPlayerId; }

    // Raised when the panel is closed after a change.
    engine::CallbackList<> onUpdateEquipment;

  private:
    std::optional<EquipmentDictionary> equipmentDictionary;
    std::optional<ResonanceDictionary> resonanceEquipmentDictionary;
    int currentPlayerId = 1;
};

class InGameDebugTreasureSelectorUI : public DebugMenuPanel {
  public:
    struct TreasureInfo {
        TreasureInfo(int treasureId, int rarityId, int level)
            : TreasureId(treasureId), RarityId(rarityId), Level(level) {}
        int TreasureId = 0;
        int RarityId = 0;
        int Level = 0;
        bool operator==(const TreasureInfo&) const = default;
    };

    void FillTreasureDatasBySaveData(std::vector<TreasureInfo> list) { saveList = std::move(list); }
    void FillTreasureDatas(const std::vector<const KorvoMasterData::MasterBotTreasure*>& treasures);
    const std::vector<TreasureInfo>& GetSaveList() const { return saveList; }
    // The chosen treasures as owned records (for their buffs).
    std::vector<KorvoFunctionApp::PlayerTreasureInfo> GetTreasureInfos() const;

    engine::CallbackList<> onUpdateTreasure;

  private:
    std::vector<TreasureInfo> saveList;
};

class InGameDebugAssistSelector : public DebugMenuPanel {
  public:
    void SetAssistsBySaveData(std::optional<std::vector<AssistCharacterInfo>> list) {
        assists = std::move(list);
    }
    const std::optional<std::vector<AssistCharacterInfo>>& GetAssists() const { return assists; }

  private:
    std::optional<std::vector<AssistCharacterInfo>> assists;
};

class InGameDebugTapItemSelectorUI : public DebugMenuPanel {
  public:
    void SetTapItemListByDebugSave(DebugTapItemLists list) { saveList = std::move(list); }
    const std::optional<DebugTapItemLists>& GetSaveList() const { return saveList; }

  private:
    std::optional<DebugTapItemLists> saveList;
};

class InGameDebugAreaEnemyAdjusterUI : public DebugMenuPanel {
  public:
    struct AreaItem {
        int AreaId = 0;
        int HpRate = 0;
        int AttackRate = 0;
        bool operator==(const AreaItem&) const = default;
    };
    struct WaveItem {
        int AreaId = 0;
        int Wave = 0;
        int HpRate = 0;
        int AttackRate = 0;
        bool operator==(const WaveItem&) const = default;
    };
    struct SaveData {
        int QuestId = -1;
        bool EnableAdjustRate = false;
        std::vector<AreaItem> AreaItemList;
        std::map<int, std::vector<WaveItem>> WaveItemDictionary;
        bool operator==(const SaveData&) const = default;
    };

    void FillTreasureDatasBySaveData(SaveData data) { saveData = std::move(data); }
    void OpenByQuestId(int questId);
    const SaveData& GetSaveData() const { return saveData; }
    // Area id -> rate, and area id -> the rates of its waves in wave order.
    std::map<int, int> GetAreaEnemyHpRateDictionary() const;
    std::map<int, int> GetAreaEnemyAttackRateDictionary() const;
    std::map<int, std::vector<int>> GetWaveEnemyHpRateDictionary() const;
    std::map<int, std::vector<int>> GetWaveEnemyAttackRateDictionary() const;

  private:
    SaveData saveData;
};

class InGameDebugRandomAreaSelectorUI : public DebugMenuPanel {
  public:
    struct SelectorItem {
        int AreaId = 0;
        int SelectIndex = 0;
        bool operator==(const SelectorItem&) const = default;
    };
    struct SaveData {
        int QuestId = -1;
        bool EnableAdjustRate = false;
        std::vector<SelectorItem> SelectorItemList;
        bool operator==(const SaveData&) const = default;
    };

    void FillTreasureDatasBySaveData(SaveData data) { saveData = std::move(data); }
    void OpenByQuestId(int questId);
    const SaveData& GetSaveData() const { return saveData; }
    // Area id -> the selected index.
    std::map<int, int> GetRandomAreaSelectedIndexDictionary() const;

  private:
    SaveData saveData;
};
