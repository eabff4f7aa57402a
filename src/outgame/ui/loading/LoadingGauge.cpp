/*
 * Turns progress, given as a fraction or as byte counts, into a position on the bar and passes it
 * with its text to Show, which updates the stored position, the label and the bar together.
 * StartDummyProgress feeds the same path once a frame. The range applies when progress is set, so
 * changing it alone redraws nothing.
 */
#include "outgame/ui/loading/LoadingGauge.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/utility/FileUtils.h"
#include "engine/loop/Time.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LoadingGauge::SetRange(float min, float max) {
    minRange = min;
    maxRange = max;
}

void LoadingGauge::SetProgress(float progress) {
    if (!progressGauge) return;
    // With the range 0.2 to 0.8, a progress of 0.5 gives 0.2 + 0.5 * 0.6 = 0.5. The text shows
    // this position on the whole bar, not the share of the current phase.
    const float position = minRange + std::min(progress, 1.0f) * (maxRange - minRange);
    Show(position, fmt::format("{:.1f}%", position * 100.0f));
}

void LoadingGauge::SetProgress(std::int64_t now, std::int64_t max) {
    if (!progressGauge) return;
    // A total of 0 would give 0/0 (no number at all): nothing is left to load.
    const double ratio = max > 0 ? static_cast<double>(now) / static_cast<double>(max) : 1.0;
    // The ratio is capped at 1 before mapping, so more bytes than announced cannot push the bar
    // past maxRange.
    const float position = minRange + static_cast<float>(std::min(ratio, 1.0)) * (maxRange - minRange);
    Show(position, fmt::format("{}/{}\n{:.1f}%", FileUtils::ToReadableSize(static_cast<double>(now)),
                               FileUtils::ToReadableSize(static_cast<double>(max)), position * 100.0f));
}

void LoadingGauge::Show(float position, const std::string& text) {
    // Stored whether or not the label exists, because GetProgress and the dummy progress loop read
    // it.
    currentProgress = position;
    if (engine::Text* label = progressText.Get()) label->SetText(text);
    if (engine::Image* bar = progressGauge.Get())
        bar->transform()->SetLocalScale(engine::Vector3(position, 1.0f, 1.0f));
}

// The two labels swap places by being enabled and disabled. Show keeps writing the progress text
// while it is hidden, so it is up to date when it returns.
void LoadingGauge::ShowProgressText() {
    if (engine::Text* phase = initializePhaseText.Get()) phase->SetEnabled(false);
    if (engine::Text* progress = progressText.Get()) progress->SetEnabled(true);
}

void LoadingGauge::ShowInitializePhaseText() {
    if (engine::Text* phase = initializePhaseText.Get()) phase->SetEnabled(true);
    if (engine::Text* progress = progressText.Get()) progress->SetEnabled(false);
}

engine::Task<void> LoadingGauge::StartDummyProgress(float targetProgress, float progressPerSec,
                                                    engine::CancellationToken cancellation) {
    // Linking the gauge's own destruction to the caller's token ends the frame wait when either
    // goes, since the loop uses members after each wait.
    engine::CancellationTokenSource lifetime = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {cancellation, GetCancellationTokenOnDestroy()});
    try {
        float d = currentProgress;
        // Real progress may be reported between frames; reaching the target that way ends the loop
        // too.
        while (d < targetProgress && currentProgress < targetProgress) {
            co_await engine::NextFrame(lifetime.Token());
            d += progressPerSec * engine::Time::deltaTime();
            // With the range 0 to 1, if real progress has set 0.6 while d is 0.3, the bar holds at
            // 0.6 until d catches up.
            SetProgress(std::max(d, currentProgress));
        }
    } catch (...) {
        // Cancelled or failed: the bar stays where it is.
    }
}
