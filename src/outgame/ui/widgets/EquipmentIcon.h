#pragma once
// The shared equipment icon with an amount. Partial: the amount, a placeholder face (a tile
// tinted by rarity with the equipment id), the level, the lock and selection marks, and an owned
// piece with its tap and long-tap actions and its wearer; awakening marks and the default long tap
// (the skill check popup) are kept for the equipment screens.
#include <functional>
#include <optional>

#include "assets/AssetCrateReleaseLabel.h"
#include "backend/records/EquipmentRecords.h"
#include "outgame/ui/widgets/AmountIconBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace KorvoMasterData {
class MasterEquipment;
}
class KorvoButton;

class EquipmentIconBase : public AmountIconBase {
  public:
    // A tap or long tap on an owned piece: the piece and its master row.
    using EquipmentAction =
        std::function<void(const KorvoFunctionApp::EquipmentData&, const KorvoMasterData::MasterEquipment&)>;

    engine::ObjectRef<engine::Image> iconImage;
    engine::ObjectRef<engine::Text> idText;
    // The lock mark; may be absent.
    engine::ObjectRef<engine::GameObject> lockMark;
    // These may be absent: "LV." and the level, the selection mark, the tap and long tap.
    engine::ObjectRef<engine::Text> levelText;
    engine::ObjectRef<engine::GameObject> selectedCheckMark;
    engine::ObjectRef<KorvoButton> iconButton;

    // An owned piece: its face by its rarity and level, its lock; a tap runs onClickAction when
    // one is given. The count is left as it was.
    void Setup(const KorvoFunctionApp::EquipmentData& equipmentData,
               const KorvoMasterData::MasterEquipment& equipInfo, bool isSelected, bool isGray,
               EquipmentAction onClickAction, std::function<void()> onCloseEquipmentSkillCheckPopupAction);
    // The long tap runs the action with the piece and its row (nothing when it is empty).
    void SetLongTapAction(EquipmentAction onLongTapAction);
    void SetEquippedCharacterId(int characterId) { equippedCharacterId_ = characterId; }
    int EquippedCharacterId() const { return equippedCharacterId_; }
    // The selection mark shows selected; the button takes its disabled colour while selected.
    void UpdateSelectedCheckMark(bool selected);
    // The owned piece of the last Setup; none before one.
    const std::optional<KorvoFunctionApp::EquipmentData>& EquipmentData() const { return equipmentData_; }

    // The equipment's face at the rarity with the amount, as reward lists show it.
    void SetupOnlyElementAndEquipmentType(const KorvoMasterData::MasterEquipment& equipInfo, int rarity,
                                          int amount);
    void SetLockMark(bool locked);

    int EquipmentId() const { return equipmentId_; }
    int Rarity() const { return rarity_; }

  protected:
    void ShowEquipment(const KorvoMasterData::MasterEquipment& equipInfo, int count, int rarity,
                       bool isAmountRed);

  private:
    void ShowFace(const KorvoMasterData::MasterEquipment& equipInfo, int rarity);
    void ShowLevel(const KorvoMasterData::MasterEquipment& equipInfo, int level);

    int equipmentId_ = 0;
    int rarity_ = 0;
    int equippedCharacterId_ = 0;
    std::optional<KorvoFunctionApp::EquipmentData> equipmentData_;
    const KorvoMasterData::MasterEquipment* equipInfo_ = nullptr;
    EquipmentAction onClickAction_;
    EquipmentAction onLongTapAction_;
    std::function<void()> onCloseEquipmentSkillCheckPopupAction_;
};

class EquipmentIcon : public EquipmentIconBase {
  public:
    void SetUpWithCount(const KorvoMasterData::MasterEquipment& equipInfo, int count, int rarity,
                        bool isAmountRed, int awakened, int level, bool isSelected,
                        std::function<void()> onClickAction, std::function<void()> onLongTapAction,
                        AssetCrateReleaseLabel releaseLabel);
};
