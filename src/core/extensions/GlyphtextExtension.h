#pragma once
// Count-up of the number shown on a text label. The duration depends on the target alone:
// 0.2 s for targets up to 2, maxDuration for 1000 and more, linear between. The label shows
// prefix + the number (abbreviated with useNumberAbbreviation), wrapped in a colour tag while
// counting when a counting colour is given.
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class Text;
}

class GlyphtextExtension {
  public:
    // A label as a text setter; an empty function is no label.
    using TextSetter = std::function<void(const std::string&)>;

    static engine::Task<void> CountUpTextAsync(engine::Text* text, int startValue, int targetValue,
                                               float delayStart, float maxDuration,
                                               bool useNumberAbbreviation, engine::CancellationToken ct,
                                               std::string prefix = {},
                                               std::optional<engine::Color> countingColor = std::nullopt,
                                               bool revertColorOnFinish = true);
    static engine::Task<void> CountUpTextAsync(TextSetter text, int startValue, int targetValue,
                                               float delayStart, float maxDuration,
                                               bool useNumberAbbreviation, engine::CancellationToken ct,
                                               std::string prefix = {},
                                               std::optional<engine::Color> countingColor = std::nullopt,
                                               bool revertColorOnFinish = true);

    static engine::Task<void> CountUpInternalAsync(TextSetter text, int startValue, int targetValue,
                                                   float delayStart, float maxDuration,
                                                   bool useNumberAbbreviation, engine::CancellationToken ct,
                                                   std::string prefix,
                                                   std::optional<engine::Color> countingColor,
                                                   bool revertColorOnFinish);

    // Seconds a count-up to targetValue lasts.
    static float CountUpDuration(int targetValue, float maxDuration);
    // The shown text of a value.
    static std::string FormatValue(int value, bool useNumberAbbreviation, const std::string& prefix,
                                   std::optional<engine::Color> color);
};
