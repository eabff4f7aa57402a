#pragma once
// The level-up popup of one owned character: the player picks how many levels to gain (min, minus,
// plus, max; minus and plus repeat on a long press), sees the levels' materials with the gold last
// against what is owned, the HP and attack before and after, and sends one level-up to the target
// level. The character never passes the player's rank nor the top level row, and the player can
// only pick levels that the gold and every material pay for (the reachable level, computed once at
// set-up: the costs add up level by level). The popup stays open after a level-up and offers the
// next ones.
#include <functional>
#include <memory>
#include <vector>

#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/ItemRecords.h"
#include "engine/object/ObjectRef.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
namespace KorvoMasterData {
class MasterCharacter;
class MasterCharacterLevel;
class MasterCharacterLevelMaterial;
}  // namespace KorvoMasterData
class KorvoButton;
class NeedItemCountCell;

class LevelUpPopupParam : public OutGamePopupParamBase {
  public:
    LevelUpPopupParam() = default;
    LevelUpPopupParam(std::shared_ptr<KorvoFunctionApp::CharacterData> characterData,
                      std::shared_ptr<KorvoFunctionApp::CharaEquip> charaEquipData,
                      std::shared_ptr<KorvoFunctionApp::EquipmentResonanceData> equipmentResonanceData,
                      const KorvoMasterData::MasterCharacter* charaMasterData,
                      std::function<void()> onLvUpCompleteAction)
        : characterData(std::move(characterData)),
          charaEquipData(std::move(charaEquipData)),
          equipmentResonanceData(std::move(equipmentResonanceData)),
          charaMasterData(charaMasterData),
          onLevelUpCompleteAction(std::move(onLvUpCompleteAction)) {}

    std::shared_ptr<KorvoFunctionApp::CharacterData> characterData;
    // Counted in the HP and attack shown; may be null.
    std::shared_ptr<KorvoFunctionApp::CharaEquip> charaEquipData;
    std::shared_ptr<KorvoFunctionApp::EquipmentResonanceData> equipmentResonanceData;
    const KorvoMasterData::MasterCharacter* charaMasterData = nullptr;
    // After each successful level-up.
    std::function<void()> onLevelUpCompleteAction;
};

class LevelUpPopupController : public PopupControllerBase {
  public:
    // --- template ---
    engine::ObjectRef<engine::Text> levelUpgradeValue;
    engine::ObjectRef<engine::Text> targetLevelText;
    engine::ObjectRef<engine::Text> hpValue;
    engine::ObjectRef<engine::Text> hpUpgradeValue;
    engine::ObjectRef<engine::Text> attackValue;
    engine::ObjectRef<engine::Text> attackUpgradeValue;
    engine::ObjectRef<KorvoButton> levelUpButton;
    engine::ObjectRef<KorvoButton> minButton;
    engine::ObjectRef<KorvoButton> minusButton;
    engine::ObjectRef<KorvoButton> plusButton;
    engine::ObjectRef<KorvoButton> maxButton;
    // Shown while the player's rank (not the table) holds the character back.
    engine::ObjectRef<engine::GameObject> levelLimitTextObject;
    engine::ObjectRef<NeedItemCountCell> defaultItemCountCell;
    engine::ObjectRef<engine::Transform> itemCountCellParent;

    // The wiring; with a LevelUpPopupParam, the character's state. Any other parameter leaves the
    // popup wired and empty.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

    void OnClickMinButton();
    void OnClickMinusButton();
    void OnClickPlusButton();
    void OnClickMaxButton();
    // Asks for the level-up when the target is paid for, below the rank and no request runs.
    void OnClickLevelUp();
    // The count back to 1 below the top level row, else 0.
    void ResetLevelUpCount();

    int NowLevel() const { return nowLevelValue; }
    int LevelUpCount() const { return levelUpCount; }
    int LevelMaxValue() const { return levelMaxValue; }
    // 0 idle, 1 request wanted, 2 request sent.
    int Phase() const { return phase; }
    // The material cells made so far, in their sibling order.
    std::vector<NeedItemCountCell*> ItemCountCells() const;

  protected:
    // Phase 1 starts the request; phase 2 waits for its success.
    void Update() override;

  private:
    void ReadState();
    int GetLevelMaxValue() const;
    void SetItemsByLevel();
    void SetLevelView();
    void SetStatusByLevel();
    void Refresh();
    void RefreshAfterLevelUp();
    // The owned count of an item (0 for none).
    int OwnedCount(int itemId) const;
    // The material rows of the step to `level` for this character.
    std::vector<const KorvoMasterData::MasterCharacterLevelMaterial*> MaterialsOf(
        const KorvoMasterData::MasterCharacterLevel& step) const;
    NeedItemCountCell* CellOf(int itemId);

    std::shared_ptr<LevelUpPopupParam> param_;
    std::shared_ptr<KorvoFunctionApp::CharacterData> characterData;
    int nowLevelValue = 0;
    int playerRankLevelLimit = 0;
    int characterLevelLimit = 0;
    int levelUpCount = 1;
    int levelMaxValue = 0;
    bool isAlreadyMax = false;
    int phase = 0;
    // The level and gold when the request was sent (the log line of a success).
    int beforeLevel_ = 0;
    int beforeGold_ = 0;
    std::vector<KorvoFunctionApp::ItemInfo> playerItemList;
    std::vector<NeedItemCountCell*> needItemCountCellList;
};
