#include "outgame/ui/widgets/AmountIconBase.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/math/Color.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"

void AmountIconBase::SetAmount(int count, bool isAmountRed) {
    countValue_ = count;
    amountRed_ = isAmountRed;
    if (engine::Text* text = countText.Get())
        text->SetColor(isAmountRed ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f) : engine::Color::white);
    ShowAmount(count);
}

void AmountIconBase::ShowAmount(int value) {
    if (engine::Text* text = countText.Get()) text->SetText("x" + std::to_string(value));
}

engine::Task<void> AmountIconBase::CountUpTextAsync(int targetValue, engine::CancellationToken ct) {
    float elapsed = 0.0f;
    ShowAmount(0);
    while (elapsed < kCountUpSeconds) {
        co_await engine::NextFrame(ct);
        elapsed += engine::Time::unscaledDeltaTime();
        const float rate = std::min(elapsed / kCountUpSeconds, 1.0f);
        ShowAmount(static_cast<int>(std::lround(static_cast<float>(targetValue) * rate)));
    }
}
