/*
 * Counts a number up on a label, frame by frame. Both public overloads end in
 * CountUpInternalAsync, which knows the label only as a setter function; the overload for a text
 * object wraps it in one that tolerates its destruction. The coroutine shows the start value,
 * waits out the delay, interpolates by elapsed time and finally writes the exact target.
 * FormatValue produces every text shown, so prefix, abbreviation and colour are treated alike
 * throughout.
 */
#include "core/extensions/GlyphtextExtension.h"

#include <algorithm>
#include <cmath>

#include "core/utility/NumberAbbreviationUtility.h"
#include "core/utility/StringExtensions.h"
#include "engine/loop/Time.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"

float GlyphtextExtension::CountUpDuration(int targetValue, float maxDuration) {
    // With maxDuration 1.0, a target of 501 gives t = 499 / 998 = 0.5 and so 0.2 + 0.8 * 0.5 = 0.6
    // s. The clamp keeps negative targets at 0.2 s and targets above 1000 at maxDuration.
    const float t = std::clamp((static_cast<float>(targetValue) - 2.0f) / 998.0f, 0.0f, 1.0f);
    return 0.2f + (maxDuration - 0.2f) * t;
}

std::string GlyphtextExtension::FormatValue(int value, bool useNumberAbbreviation, const std::string& prefix,
                                            std::optional<engine::Color> color) {
    std::string shown = prefix + (useNumberAbbreviation ? NumberAbbreviationUtility::Abbreviate(value)
                                                        : std::to_string(value));
    // The colour tag encloses the prefix as well as the number.
    return color ? StringExtensions::AppendColor(shown, *color) : shown;
}

engine::Task<void> GlyphtextExtension::CountUpTextAsync(engine::Text* text, int startValue, int targetValue,
                                                        float delayStart, float maxDuration,
                                                        bool useNumberAbbreviation,
                                                        engine::CancellationToken ct, std::string prefix,
                                                        std::optional<engine::Color> countingColor,
                                                        bool revertColorOnFinish) {
    // Stays empty for a null label, which makes the coroutine end before its first wait.
    TextSetter setter;
    if (text) {
        // The label may be destroyed while counting: write through a handle.
        engine::ObjectRef<engine::Text> ref(text);
        // The handle is captured by value because the setter outlives this call. Once the label is
        // gone the writes do nothing, but the count still runs to its end.
        setter = [ref](const std::string& value) {
            if (engine::Text* label = ref.Get()) label->SetText(value);
        };
    }
    return CountUpInternalAsync(std::move(setter), startValue, targetValue, delayStart, maxDuration,
                                useNumberAbbreviation, std::move(ct), std::move(prefix), countingColor,
                                revertColorOnFinish);
}

engine::Task<void> GlyphtextExtension::CountUpTextAsync(TextSetter text, int startValue, int targetValue,
                                                        float delayStart, float maxDuration,
                                                        bool useNumberAbbreviation,
                                                        engine::CancellationToken ct, std::string prefix,
                                                        std::optional<engine::Color> countingColor,
                                                        bool revertColorOnFinish) {
    return CountUpInternalAsync(std::move(text), startValue, targetValue, delayStart, maxDuration,
                                useNumberAbbreviation, std::move(ct), std::move(prefix), countingColor,
                                revertColorOnFinish);
}

engine::Task<void> GlyphtextExtension::CountUpInternalAsync(TextSetter text, int startValue, int targetValue,
                                                            float delayStart, float maxDuration,
                                                            bool useNumberAbbreviation,
                                                            engine::CancellationToken ct, std::string prefix,
                                                            std::optional<engine::Color> countingColor,
                                                            bool revertColorOnFinish) {
    if (!text) co_return;
    const float duration = CountUpDuration(targetValue, maxDuration);
    // The start value appears before the delay and without the counting colour.
    text(FormatValue(startValue, useNumberAbbreviation, prefix, std::nullopt));
    co_await engine::Delay(delayStart, false, engine::PlayerLoopTiming::Update, ct);
    float elapsed = 0.0f;
    int lastDisplayed = startValue;
    // A duration of 0 (maxDuration 0 with a target of 1000 or more) skips the loop, so the
    // division below never has a zero divisor.
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // The last frame usually overshoots the duration; the clamp stops the number from passing
        // the target.
        const float p = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // From 0 to 10 at p = 0.25 this is 2.5, shown as 2. A target below the start counts down
        // by the same formula.
        const float exact = static_cast<float>(startValue) + static_cast<float>(targetValue - startValue) * p;
        // nearbyint rounds in the default mode: to the nearest, ties to even.
        const int value = static_cast<int>(std::nearbyint(exact));
        // The text is set only when the rounded number changes, so the start value keeps its plain
        // look until the first step.
        if (value != lastDisplayed) {
            text(FormatValue(value, useNumberAbbreviation, prefix, countingColor));
            lastDisplayed = value;
        }
        co_await engine::NextFrame(ct);
    }
    // Written unconditionally: it removes or keeps the counting colour, covers a start equal to
    // the target, and shows the exact integer where float interpolation of large numbers may be
    // slightly off.
    text(FormatValue(targetValue, useNumberAbbreviation, prefix,
                     revertColorOnFinish ? std::nullopt : countingColor));
}
