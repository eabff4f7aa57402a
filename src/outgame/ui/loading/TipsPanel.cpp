/*
 * Checks the two tip lists once at the start, shuffles their indices and hands that order to an
 * endless coroutine, which shows one tip, waits and moves on. A single index picks both image and
 * text, hence the demand for equal lengths.
 */
#include "outgame/ui/loading/TipsPanel.h"

#include <numeric>
#include <string>

#include "core/collections/ListExtensions.h"
#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TipsPanel::Start() {
    if (tipSprites.empty() || tipSprites.size() != descriptionStrings.size()) {
        engine::Debug::LogError(
            "[TipsPanel] '" + name() + "' has " + std::to_string(tipSprites.size()) + " tip images and " +
            std::to_string(descriptionStrings.size()) +
            " tip texts; it needs at least one of each, as many texts as images. No tip is shown.");
        return;
    }
    std::vector<int> indices(tipSprites.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Kept in the member for Order(). StartDisplay takes its vector by value, so the running
    // coroutine reads its own copy and not this member.
    order_ = ListExtensions::Shuffle(indices);
    StartDisplay(order_, GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> TipsPanel::StartDisplay(std::vector<int> orderIndexes,
                                           engine::CancellationToken cancellation) {
    if (orderIndexes.empty()) co_return;
    // Bound to the panel as well as to the caller's token.
    engine::CancellationTokenSource lifetime = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {cancellation, GetCancellationTokenOnDestroy()});
    std::size_t i = 0;
    while (!lifetime.IsCancellationRequested()) {
        ChangeDisplay(orderIndexes[i]);
        // The wait takes the linked token, so it does not have to run its full interval once the
        // panel or the caller cancels.
        co_await engine::Delay(displayIntervalSec, false, engine::PlayerLoopTiming::Update, lifetime.Token());
        // Wraps to the first entry: three tips run 0, 1, 2, 0. The empty order was turned away
        // above, as the modulo would divide by zero.
        i = (i + 1) % orderIndexes.size();
    }
}

void TipsPanel::ChangeDisplay(int index) {
    // StartDisplay and this method are public, so an index may come from outside the shuffle. One
    // that does not fit both lists is ignored and the previous tip stays up.
    if (index < 0 || index >= static_cast<int>(tipSprites.size()) ||
        index >= static_cast<int>(descriptionStrings.size()))
        return;
    const auto at = static_cast<std::size_t>(index);
    if (engine::Image* image = tipImage.Get()) image->SetSprite(tipSprites[at]);
    if (engine::Text* text = description.Get()) text->SetText(descriptionStrings[at].GetLocalizedString());
}
