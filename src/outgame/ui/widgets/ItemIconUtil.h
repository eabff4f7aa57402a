#pragma once
// The count text of the item and equipment icons: "x" and the abbreviated number, wrapped in the
// count-up colour (red) when the amount is marked; and its count-up animation.
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class Text;
}

class ItemIconUtil {
  public:
    static constexpr std::string_view Prefix = "x";
    // The colour a marked amount is wrapped in ("red"; written as a hex tag, which the text
    // renderer reads).
    static const engine::Color Color;

    // prefix + NumberAbbreviationUtility::Abbreviate(value) (9999 -> "x9999", 10000 -> "x10.0K",
    // past 999 999 999 -> "x999.9M"), in a colour tag of color when isRed.
    static std::string AmountString(int value, bool isRed, std::string_view prefix = Prefix,
                                    engine::Color color = Color);
    static std::string TextWithPrefix(std::string_view text, std::string_view prefix);
    // Counts the label up to targetValue: from targetValue / 2 (startFromHalfValue) or 0, plain for
    // 0.5 s of game time, then coloured over 0.2 s (targets up to 2) to maxDuration (1 000 and
    // more), ending on the coloured target. A missing label ends at once; a cancellation leaves
    // the last text shown.
    static engine::Task<void> CountUpTextAsync(engine::Text* text, int targetValue,
                                               engine::CancellationToken ct, float maxDuration,
                                               bool startFromHalfValue, std::string_view prefix = Prefix,
                                               engine::Color color = Color);
};
