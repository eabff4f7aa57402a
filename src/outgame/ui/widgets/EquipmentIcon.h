#pragma once
// The shared equipment icon with an amount. Partial: the amount, the picture (a tile tinted by
// rarity with the equipment id stays under it until its atlas brings it), the level, the lock and
// selection marks, an owned piece or a master row with their tap and long-tap actions, and the
// wearer; awakening marks and the default long tap (the skill check popup) are kept for the
// equipment screens.
//
// The icon takes touches (canvasGroup's ray blocking) while it has an action: an owned piece with
// a tap action, a master row with a tap or a long-tap action.
#include <functional>
#include <optional>
#include <string>

#include "assets/AssetCrateReleaseLabel.h"
#include "assets/FetchablesKeys.h"
#include "backend/records/EquipmentRecords.h"
#include "outgame/ui/widgets/AmountIconBase.h"

namespace engine {
class CanvasGroup;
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
    engine::ObjectRef<engine::CanvasGroup> canvasGroup;

    // An owned piece: its face by its rarity and level, its lock; a tap runs onClickAction when
    // one is given. The count is left as it was.
    void Setup(const KorvoFunctionApp::EquipmentData& equipmentData,
               const KorvoMasterData::MasterEquipment& equipInfo, bool isSelected, bool isGray,
               EquipmentAction onClickAction, std::function<void()> onCloseEquipmentSkillCheckPopupAction);
    // A piece known by its master row only: its face at the rarity and level, the count and the
    // lock. A tap runs onClickAction with the owned piece of an earlier Setup, else an empty one;
    // a long tap runs onLongTapAction.
    void Setup(const KorvoMasterData::MasterEquipment& equipInfo, int rarity, int awakened, int level,
               int count, EquipmentAction onClickAction, std::function<void()> onLongTapAction,
               AssetCrateReleaseLabel releaseLabel, bool isLock);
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
    // The picture of the last set-up.
    const std::string& PictureName() const { return pictureName_; }
    int Rarity() const { return rarity_; }

  protected:
    // The address of the picture, "{0}" standing for the master equipment id, and its atlas.
    virtual std::string EquipmentIconPathFormat() const = 0;
    virtual FetchablesKeys::AtlasType EquipmentIconAtlasType() const = 0;

    void ShowEquipment(const KorvoMasterData::MasterEquipment& equipInfo, int count, int rarity,
                       bool isAmountRed, AssetCrateReleaseLabel releaseLabel);
    // The master-row Setup but the lock mark, with the amount's colour.
    void SetupMasterRow(const KorvoMasterData::MasterEquipment& equipInfo, int rarity, int level, int count,
                        bool isAmountRed, EquipmentAction onClickAction,
                        std::function<void()> onLongTapAction, AssetCrateReleaseLabel releaseLabel);

  private:
    void InstallClick();
    void SetTakesTouches(bool takesTouches);
    void ShowFace(const KorvoMasterData::MasterEquipment& equipInfo, int rarity,
                  AssetCrateReleaseLabel releaseLabel);
    std::string PictureNameOf(int masterEquipmentId) const;
    void ShowLevel(const KorvoMasterData::MasterEquipment& equipInfo, int level);

    int equipmentId_ = 0;
    int rarity_ = 0;
    std::string pictureName_;
    int equippedCharacterId_ = 0;
    std::optional<KorvoFunctionApp::EquipmentData> equipmentData_;
    const KorvoMasterData::MasterEquipment* equipInfo_ = nullptr;
    EquipmentAction onClickAction_;
    EquipmentAction onLongTapAction_;
    std::function<void()> onCloseEquipmentSkillCheckPopupAction_;
};

class EquipmentIcon : public EquipmentIconBase {
  public:
    std::string EquipmentIconPathFormat() const override { return "Equipment_L_{0}"; }
    FetchablesKeys::AtlasType EquipmentIconAtlasType() const override {
        return FetchablesKeys::AtlasType::OutGameEquipmentIconsL;
    }

    // The master-row Setup in the amount's colour, the lock mark untouched; isSelected is unused.
    void SetUpWithCount(const KorvoMasterData::MasterEquipment& equipInfo, int count, int rarity,
                        bool isAmountRed, int awakened, int level, bool isSelected,
                        EquipmentAction onClickAction, std::function<void()> onLongTapAction,
                        AssetCrateReleaseLabel releaseLabel);
};
