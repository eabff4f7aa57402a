/*
 * Rewinds and plays a director, then suspends until a per-frame check sees the end. The overload
 * without a token passes the player's own destruction token.
 */
#include "outgame/ui/effects/TimelineEffectPlayer.h"

#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/timeline/PlayableDirector.h"

engine::Task<void> TimelineEffectPlayer::Play() {
    return Play(GetCancellationTokenOnDestroy());
}

engine::Task<void> TimelineEffectPlayer::Play(engine::CancellationToken cancellationToken) {
    gameObject()->SetActive(true);
    // A local copy lets the check below hold its own reference instead of reading a member of this
    // player while the wait is pending.
    const engine::ObjectRef<engine::PlayableDirector> director = playableDirector;
    if (engine::PlayableDirector* timeline = director.Get()) {
        timeline->SetTime(0.0);
        timeline->Play();
    }
    engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {std::move(cancellationToken), GetCancellationTokenOnDestroy()});
    co_await engine::WaitUntil(
        [director] {
            const engine::PlayableDirector* timeline = director.Get();
            // A director that is unset or already gone counts as finished, so the wait cannot hang
            // on it.
            return !timeline || timeline->time() >= timeline->duration() ||
                   timeline->state() != engine::PlayState::Playing;
        },
        linked.Token());
    if (inactiveOnEnd) gameObject()->SetActive(false);
}
