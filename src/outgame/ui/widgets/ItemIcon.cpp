/*
 * Turns an item id, an item row or a reward line into a sprite name, atlas, frame set and count.
 * SetupByUnitType paints the placeholder and amount first, then chooses the random-item or item
 * table by unit type. The lookups go through FirstRow and end in Setup, which records the choice
 * and starts the load. A failed lookup returns before Setup, so the earlier sprite and frame set
 * stay. Only SetupByUnitType records the item id and unit type.
 */
#include "outgame/ui/widgets/ItemIcon.h"

#include <string>

#include "assets/AssetCrateManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/ItemDefinitions.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/ItemTables.h"

namespace {

// UnitType.DrawItem.
constexpr int kUnitDrawItem = 101;

// Tints the placeholder only; unit types without a case, draw items (101) among them, share the
// default blue.
engine::Color TileColor(int unitType) {
    switch (unitType) {
        case 1:  // virtual currency
            return engine::Color(0.95f, 0.8f, 0.3f, 1.0f);
        case 3:  // equipment
            return engine::Color(0.55f, 0.6f, 0.75f, 1.0f);
        case 7:  // player experience
            return engine::Color(0.45f, 0.8f, 0.45f, 1.0f);
        default:
            return engine::Color(0.45f, 0.55f, 0.85f, 1.0f);
    }
}

// The first row of the list whose member equals value; null when none (or no list).
template <class Row, class Member>
const Row* FirstRow(const std::vector<Row>* rows, Member member, int value) {
    // Lets callers pass a table getter's result straight in, without checking it first.
    if (!rows) return nullptr;
    // Iterates by reference because the result points into the table itself; it is good only while
    // that vector is unchanged.
    for (const Row& row : *rows)
        if (row.*member == value) return &row;
    return nullptr;
}

}  // namespace

void ItemIconBase::SetupByUnitType(int id, int unitType, int count, AssetCrateReleaseLabel releaseLabel,
                                   bool isAmountRed) {
    itemId_ = id;
    unitType_ = unitType;
    if (engine::Image* image = iconImage.Get()) image->SetColor(TileColor(unitType));
    if (engine::Text* text = idText.Get()) text->SetText(std::to_string(id));
    // Set before the lookup so that the amount shows even when no row is found. Setup passes the
    // count on again later, or 0 for icons and profile frames.
    SetAmount(count, isAmountRed);
    if (unitType == kUnitDrawItem)
        SetupRandomIcon(id, count, releaseLabel);
    else
        SetupItemIcon(id, count, releaseLabel);
}

void ItemIconBase::SetupItemIcon(int id, int count, AssetCrateReleaseLabel releaseLabel) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterItem* row =
        master ? FirstRow(master->GetItemData(), &KorvoMasterData::MasterItem::id, id) : nullptr;
    if (!row) return;
    // A profile frame's image comes from another table and atlas, so it leaves the item path here.
    if (row->item_category == static_cast<int>(ItemCategory::IconFrame)) {
        SetupProfileIconFrame(id, releaseLabel);
        return;
    }
    SetupItemIcon(row, count, releaseLabel);
}

void ItemIconBase::SetupItemIcon(const KorvoMasterData::MasterItem* row, int count,
                                 AssetCrateReleaseLabel releaseLabel) {
    if (!row) return;
    switch (static_cast<ItemCategory>(row->item_category)) {
        case ItemCategory::SelectBox:
            // Named by item_icon_id instead of the item's id, so several select boxes can share
            // one picture.
            Setup(ItemIconPrefix() + row->item_icon_id, count, row->item_frame_bg_set, ItemIconAtlasType(),
                  releaseLabel);
            return;
        case ItemCategory::Piece: {
            const MasterDataManager* master = MasterDataManager::Instance();
            // entity_item_id links the piece to its character, and the sprite carries the
            // character's id: if item 5001 belongs to character 12, ItemIcon asks for
            // "character_icon_L_12".
            const KorvoMasterData::MasterCharacter* character =
                master ? FirstRow(master->GetCharacters(), &KorvoMasterData::MasterCharacter::entity_item_id,
                                  row->id)
                       : nullptr;
            if (!character) return;
            Setup(ItemCharacterIconPrefix() + std::to_string(character->id), count, kPieceFrameBgSet,
                  ItemCharacterIconAtlasType(), releaseLabel);
            return;
        }
        case ItemCategory::Icon:
            // The 0 replaces the caller's count, including one SetupByUnitType has already set.
            Setup(ItemIconPrefix() + std::to_string(row->id), 0, row->item_frame_bg_set, ItemIconAtlasType(),
                  releaseLabel);
            return;
        default:
            // In ItemIcon, item 204 of such a category becomes "item_icon_L_204".
            Setup(ItemIconPrefix() + std::to_string(row->id), count, row->item_frame_bg_set,
                  ItemIconAtlasType(), releaseLabel);
    }
}

void ItemIconBase::SetupRandomIcon(int id, int count, AssetCrateReleaseLabel releaseLabel) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterRandomItem* row =
        master ? FirstRow(master->GetMasterRandomItems(), &KorvoMasterData::MasterRandomItem::id, id)
               : nullptr;
    if (!row) return;
    Setup(ItemIconPrefix() + row->icon, count, row->item_frame_bg_set, ItemIconAtlasType(), releaseLabel);
}

void ItemIconBase::SetupProfileIconFrame(int itemId, AssetCrateReleaseLabel releaseLabel) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterItem* item =
        master ? FirstRow(master->GetItemData(), &KorvoMasterData::MasterItem::id, itemId) : nullptr;
    // A non-null item implies that master is non-null too, so master needs no second check here.
    const KorvoMasterData::MasterProfileIconFrame* frame =
        item ? FirstRow(master->GetMasterProfileIconFrames(),
                        &KorvoMasterData::MasterProfileIconFrame::item_id, itemId)
             : nullptr;
    if (!frame) return;
    // frame_image is the whole sprite name, with no prefix added; the frame set still comes from
    // the item row.
    Setup(frame->frame_image, 0, item->item_frame_bg_set, FetchablesKeys::AtlasType::ProfileIcon,
          releaseLabel);
}

void ItemIconBase::Setup(std::string iconAssetPath, int count, int frameBgSet,
                         FetchablesKeys::AtlasType atlas, AssetCrateReleaseLabel releaseLabel) {
    // Recorded before the load is tried, so the getters describe the request even without an asset
    // manager or image. The parameter is spent by the move, which is why the load reads
    // spriteName_.
    spriteName_ = std::move(iconAssetPath);
    spriteAtlas_ = atlas;
    frameBgSet_ = frameBgSet;
    engine::Image* image = iconImage.Get();
    if (AssetCrateManager* assets = AssetCrateManager::Instance(); assets && image)
        assets->LoadImage(image, spriteName_, atlas, false, releaseLabel);
    SetCount(count);
}
