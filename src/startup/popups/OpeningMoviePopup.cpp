/*
 * Runs the movie from its first frame to the fade-out, with the skip question as a side path.
 * StartAnimationAsync creates the cancellation source, shows the timeline and waits for its end;
 * OnSkip runs beside it and ends that wait by cancelling the source. The source is therefore also
 * the flag for a movie in progress, and it has to be set before the skip button is wired and
 * cleared before the fade.
 */
#include "startup/popups/OpeningMoviePopup.h"

#include "audio/BuildInAudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "startup/popups/StartupPopupNeighbours.h"

void OpeningMoviePopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    SetEnableAndroidBackKey(false);
}

engine::Task<void> OpeningMoviePopup::CreateInAnimationTask() {
    // Full scale at once: the task finishes without waiting for a frame.
    if (engine::GameObject* frame = flame.Get()) frame->transform()->SetLocalScale(engine::Vector3::one);
    co_return;
}

engine::Task<void> OpeningMoviePopup::CreateOutAnimationTask() {
    if (engine::GameObject* frame = flame.Get()) frame->transform()->SetLocalScale(engine::Vector3::zero);
    co_return;
}

engine::Task<void> OpeningMoviePopup::StartAnimationAsync(engine::CancellationToken token) {
    // Linked to the caller's token, so a cancelled caller and a confirmed skip both end the wait
    // below.
    cancellationTokenSource = engine::CancellationTokenSource::CreateLinkedTokenSource({token});
    const engine::CancellationToken movieEnd = cancellationTokenSource->Token();
    engine::PlayableDirector* director = openingMoviePlayableDirector.Get();
    if (director) {
        director->initialTime = 0.0;
        director->SetTime(0.0);
        director->Play();
    }
    co_await engine::NextFrame();

    // Looked up again, because the director may have been destroyed during the frame that was
    // waited for.
    director = openingMoviePlayableDirector.Get();
    if (director) {
        director->Evaluate();
        director->Pause();
    }
    // Made opaque only after the timeline was evaluated and paused, so what appears is already
    // posed by the movie.
    if (engine::CanvasGroup* root = rootCanvasGroup.Get()) root->SetAlpha(1.0f);
    if (KorvoButton* skip = skipButton.Get())
        skip->CustomOnClickCallBack = [this] { OnSkip(GetCancellationTokenOnDestroy()).Forget(); };
    if (director) director->Resume();

    // The condition holds this reference and not the popup, so it touches no member while it is
    // polled.
    const engine::ObjectRef<engine::PlayableDirector> watched = openingMoviePlayableDirector;
    const engine::WaitResult ended = co_await engine::WaitUntil(
                                         [watched] {
                                             const engine::PlayableDirector* movie = watched.Get();
                                             // A missing director counts as the end, or the wait
                                             // would hang. With a duration of 60, a time of 59.9
                                             // keeps waiting and 60 ends it. A paused movie does
                                             // not advance, so the wait holds while the skip
                                             // question is open.
                                             return !movie || movie->time() >= movie->duration();
                                         },
                                         movieEnd)
                                         .OrCanceled();
    (void)ended;  // the end and a skip go on alike
    // From here IsMoviePlaying is false, so a click on skip during the fade does nothing.
    cancellationTokenSource.reset();

    if (engine::CanvasGroup* root = rootCanvasGroup.Get()) {
        // The tween outlives this block's raw pointer, so each step resolves the group again and
        // does nothing once it is gone.
        const engine::ObjectRef<engine::CanvasGroup> group = root;
        engine::Tween fade = engine::Tween::To(
            [group](float alpha) {
                if (engine::CanvasGroup* alive = group.Get()) alive->SetAlpha(alpha);
            },
            root->alpha(), 0.0f, FadeAnimationSeconds);
        fade.SetLink(gameObject());
        co_await fade.ToTask(GetCancellationTokenOnDestroy());
    }
    gameObject()->SetActive(false);
}

engine::Task<void> OpeningMoviePopup::OnSkip(engine::CancellationToken token) {
    // Once the movie has ended there is nothing to skip.
    if (!IsMoviePlaying()) co_return;
    BuildInAudioManager::Pause(BuildInAudioManager::BGM::OPENNING, 0.5f).Forget();
    if (engine::PlayableDirector* director = openingMoviePlayableDirector.Get()) director->Pause();
    StartupQuestion question;
    question.titleKey = "KEY_COMMON_INFO";
    question.bodyKey = "KEY_OPENING_MOVIE_SKIP_POPUP_MESSAGE";
    question.yesKey = "KEY_OPENING_MOVIE_SKIP_POPUP_SKIP_BUTTON";
    question.noKey = "KEY_CANCEL_LABEL";
    const bool skip = co_await Installed<IStartupDialogs>::Get()->AskYesNo(std::move(question));
    // The popup may have been destroyed while the question was open; this check comes before any
    // member is used again.
    token.ThrowIfCancellationRequested();
    if (skip) {
        // The wait may have ended while the question was open, for example through the caller's
        // token, and then there is no source left to cancel.
        if (cancellationTokenSource) cancellationTokenSource->Cancel();
        co_return;
    }
    if (engine::PlayableDirector* director = openingMoviePlayableDirector.Get()) director->Resume();
    BuildInAudioManager::Play(BuildInAudioManager::BGM::OPENNING, 1.0f);
}
