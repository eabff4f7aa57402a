/*
 * Keeps the needed and held counts of one item and writes both labels from them in Redraw, which
 * each change of a count ends with.
 */
#include "outgame/common/rewards/NeedItemCountCell.h"

#include <string>

#include "core/utility/NumberAbbreviationUtility.h"
#include "engine/ui/Text.h"
#include "outgame/ui/widgets/ItemIcon.h"

void NeedItemCountCell::Setup(int itemId, int needItemCount, int hasItemCount) {
    itemId_ = itemId;
    needCount_ = needItemCount;
    hasCount_ = hasItemCount;
    if (ItemIcon* shown = icon.Get()) shown->SetupItemIcon(itemId, 0, AssetCrateReleaseLabel::Outgame);
    Redraw();
}

void NeedItemCountCell::AddCount(int needAddCount, int hasCount) {
    UpdateCount(needCount_ + needAddCount, hasCount);
}

void NeedItemCountCell::UpdateCount(int needCount, int hasCount) {
    needCount_ = needCount;
    // A negative hasCount means the held count is unchanged, so a caller can alter the need alone.
    if (hasCount >= 0) hasCount_ = hasCount;
    Redraw();
}

// The item and the held count stay.
void NeedItemCountCell::ResetCount() {
    needCount_ = 0;
    Redraw();
}

void NeedItemCountCell::Redraw() {
    // Equality is enough: 5 held of 5 needed uses the default colour, 4 of 5 the shortage colour.
    const engine::Color color = hasCount_ < needCount_ ? shortageItemTextColor : defaultTextColor;
    if (engine::Text* need = needItemCountText.Get()) {
        need->SetText(std::to_string(needCount_));
        need->SetColor(color);
    }
    if (engine::Text* has = hasItemCountText.Get()) {
        has->SetText(NumberAbbreviationUtility::Abbreviate(hasCount_));
        has->SetColor(color);
    }
}
