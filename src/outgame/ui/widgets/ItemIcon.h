#pragma once
// The item icon of any kind of item: currencies, materials, character pieces, select boxes, random
// ("draw") rewards and profile frames. The sprite comes from an atlas by a name of a prefix and an
// id (ItemIconBase::Setup records it and loads it into iconImage, fire and forget), the frame and
// background set from the item row, and the count ("x" and the abbreviated number) from the
// amount icon. The variants only name their atlases and prefixes. A placeholder face (a tile tinted
// by the unit type with the item id) stays under the sprite until the atlas brings it.
#include <string>

#include "assets/AssetCrateReleaseLabel.h"
#include "assets/FetchablesKeys.h"
#include "outgame/ui/widgets/AmountIconBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace KorvoMasterData {
class MasterItem;
}

class ItemIconBase : public AmountIconBase {
  public:
    // ItemFrameBGSet.Piece: the frame of every character piece.
    static constexpr int kPieceFrameBgSet = 5;

    engine::ObjectRef<engine::Image> iconImage;
    engine::ObjectRef<engine::Text> idText;

    virtual FetchablesKeys::AtlasType ItemIconAtlasType() const = 0;
    virtual FetchablesKeys::AtlasType ItemCharacterIconAtlasType() const = 0;
    virtual std::string ItemIconPrefix() const = 0;
    virtual std::string ItemCharacterIconPrefix() const = 0;

    // A reward line: a DrawItem (101) by its random-item row, any other unit type by its item row.
    void SetupByUnitType(int id, int unitType, int count, AssetCrateReleaseLabel releaseLabel,
                         bool isAmountRed);
    // An item by id or row: a select box shows prefix + item_icon_id, a piece the portrait of its
    // character (character prefix and atlas, the Piece frame), an icon no count, a profile frame
    // its frame image; any other prefix + the item id. No row (or a piece without its character)
    // leaves the icon as it was.
    void SetupItemIcon(int id, int count, AssetCrateReleaseLabel releaseLabel);
    void SetupItemIcon(const KorvoMasterData::MasterItem* row, int count,
                       AssetCrateReleaseLabel releaseLabel);
    // A DrawItem reward: prefix + the random-item row's icon, in its frame set.
    void SetupRandomIcon(int id, int count, AssetCrateReleaseLabel releaseLabel);
    // An item of category IconFrame: the profile frame's image (profile-frame atlas), no count.
    void SetupProfileIconFrame(int itemId, AssetCrateReleaseLabel releaseLabel);
    // Shows the sprite of the atlas with the frame set and the count.
    void Setup(std::string iconAssetPath, int count, int frameBgSet, FetchablesKeys::AtlasType atlas,
               AssetCrateReleaseLabel releaseLabel);

    int ItemId() const { return itemId_; }
    int UnitType() const { return unitType_; }
    const std::string& SpriteName() const { return spriteName_; }
    FetchablesKeys::AtlasType SpriteAtlas() const { return spriteAtlas_; }
    int FrameBgSet() const { return frameBgSet_; }

  private:
    int itemId_ = 0;
    int unitType_ = 0;
    std::string spriteName_;
    FetchablesKeys::AtlasType spriteAtlas_ = FetchablesKeys::AtlasType::OutGameItemIconAndFramesL;
    int frameBgSet_ = 0;
};

class ItemIcon : public ItemIconBase {
  public:
    FetchablesKeys::AtlasType ItemIconAtlasType() const override {
        return FetchablesKeys::AtlasType::OutGameItemIconAndFramesL;
    }
    FetchablesKeys::AtlasType ItemCharacterIconAtlasType() const override {
        return FetchablesKeys::AtlasType::OutGameCharacterIconsL;
    }
    std::string ItemIconPrefix() const override { return "item_icon_L_"; }
    std::string ItemCharacterIconPrefix() const override { return "character_icon_L_"; }
};

// The small variant: the same atlases; items under the item prefix (not the character prefix).
class ItemIconS : public ItemIcon {};
