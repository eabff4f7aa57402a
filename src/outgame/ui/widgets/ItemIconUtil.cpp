/*
 * Builds the count text of the icons and starts its count-up animation, which is delegated to
 * GlyphtextExtension.
 */
#include "outgame/ui/widgets/ItemIconUtil.h"

#include "core/extensions/GlyphtextExtension.h"
#include "core/utility/NumberAbbreviationUtility.h"
#include "core/utility/StringExtensions.h"

namespace {

constexpr float kCountUpDelaySeconds = 0.5f;

}  // namespace

const engine::Color ItemIconUtil::Color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);

std::string ItemIconUtil::TextWithPrefix(std::string_view text, std::string_view prefix) {
    return std::string(prefix) + std::string(text);
}

std::string ItemIconUtil::AmountString(int value, bool isRed, std::string_view prefix, engine::Color color) {
    // The prefix is joined before colouring so that the tag covers it too: a marked 10000 is
    // "x10.0K" inside one tag.
    const std::string shown = TextWithPrefix(NumberAbbreviationUtility::Abbreviate(value), prefix);
    return isRed ? StringExtensions::AppendColor(shown, color) : shown;
}

engine::Task<void> ItemIconUtil::CountUpTextAsync(engine::Text* text, int targetValue,
                                                  engine::CancellationToken ct, float maxDuration,
                                                  bool startFromHalfValue, std::string_view prefix,
                                                  engine::Color color) {
    // An already completed task lets callers await the result with or without a label.
    if (!text) return engine::CompletedTask();
    // Integer division rounds the half start down: target 5 starts at 2, target 1 at 0. The prefix
    // is copied into a string because the viewed text might not outlive the animation.
    return GlyphtextExtension::CountUpTextAsync(text, startFromHalfValue ? targetValue / 2 : 0, targetValue,
                                                kCountUpDelaySeconds, maxDuration, true, std::move(ct),
                                                std::string(prefix), color, false);
}
