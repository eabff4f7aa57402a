/*
 * Fills a help card once, at start, from the icon table and the master row of its kind.
 */
#include "ingame/tap/ui/TapItemLongPushPopUp.h"

#include "core/utility/LineFeedUtility.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "ingame/tap/ui/TapItemIcons.h"
#include "masterdata/tables/DropTables.h"

// Setup must have run before this; a later change of kind does not redraw the card.
void TapItemLongPushPopUp::Start() {
    if (engine::Image* image = tapItemImage.Get())
        if (const TapItemIcons* icons = engine::FindFirstObjectByType<TapItemIcons>())
            image->SetSprite(icons->GetTapItemIcon(kind));
    const TapItemManager* items = TapItemManager::Instance();
    // Without a stable manager the row is not asked for, and both texts keep what they had.
    if (!items || !items->IsStable()) return;
    const KorvoMasterData::MasterTapItem& row = items->GetTapItemData(static_cast<int>(kind));
    if (engine::Text* name = tapIatemName.Get()) name->SetText(row.name);
    if (engine::Text* text = description.Get()) text->SetText(LineFeedUtility::ReplaceLf(row.description));
}
