/*
 * Keeps an icon's count and colour flag, and writes both to an optional label.
 */
#include "outgame/ui/widgets/AmountIconBase.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "outgame/ui/widgets/ItemIconUtil.h"

void AmountIconBase::SetAmount(int count, bool isAmountRed) {
    // Set before SetCount, which reads the flag when it builds the string.
    amountRed_ = isAmountRed;
    SetCount(count);
}

void AmountIconBase::SetCount(int count) {
    // Stored ahead of the label check, so CountValue is right for an icon without a label too.
    countValue_ = count;
    engine::Text* text = countText.Get();
    if (!text) return;
    text->gameObject()->SetActive(count >= 1);
    if (count >= 1) text->SetText(ItemIconUtil::AmountString(count, amountRed_));
}

engine::Task<void> AmountIconBase::CountUpTextAsync(int targetValue, engine::CancellationToken ct) {
    return ItemIconUtil::CountUpTextAsync(countText.Get(), targetValue, std::move(ct), kCountUpMaxSeconds,
                                          true);
}
