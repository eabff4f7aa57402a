/*
 * Rewinds and starts a timeline, then polls it until it stops.
 */
#include "outgame/home/TimelinePlayback.h"

#include "engine/task/Waits.h"

engine::Task<void> PlayTimelineToEnd(engine::ObjectRef<engine::PlayableDirector> player,
                                     engine::CancellationToken token) {
    engine::PlayableDirector* director = player.Get();
    if (!director) co_return;
    director->SetTime(0.0);
    director->Play();
    co_await engine::WaitUntil(
        [player] {
            // Resolved afresh at each check, since the director may be destroyed while this waits
            // and a kept raw pointer would dangle.
            const engine::PlayableDirector* current = player.Get();
            return !current || current->state() != engine::PlayState::Playing ||
                   current->time() >= current->duration();
        },
        token);
}
