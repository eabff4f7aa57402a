#pragma once
// Plays the opening movie (a timeline) once. The skip button pauses the movie and its music and
// asks whether to skip: yes ends the movie, no resumes both. When the movie has reached its end or
// was skipped, the popup fades out over FadeAnimationSeconds and switches its object off (it is
// not closed through the popup manager). It has no opening or closing animation and ignores the
// back key.
#include <memory>
#include <optional>

#include "engine/task/CancellationToken.h"
#include "outgame/ui/popups/MoviePopup.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class CanvasGroup;
class PlayableDirector;
}  // namespace engine

class OpeningMoviePopup : public PopupControllerBase, public IMoviePopup {
  public:
    static constexpr float FadeAnimationSeconds = 0.3f;

    engine::ObjectRef<engine::PlayableDirector> openingMoviePlayableDirector;
    engine::ObjectRef<engine::CanvasGroup> rootCanvasGroup;
    engine::ObjectRef<KorvoButton> skipButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

    // Completes when the movie has ended or was skipped and the popup has faded out.
    engine::Task<void> StartAnimationAsync(engine::CancellationToken token) override;
    engine::Task<void> OnSkip(engine::CancellationToken token);

    // Between the start of the movie and the end of its wait.
    bool IsMoviePlaying() const { return cancellationTokenSource.has_value(); }

  protected:
    engine::Task<void> CreateInAnimationTask() override;
    engine::Task<void> CreateOutAnimationTask() override;

  private:
    std::optional<engine::CancellationTokenSource> cancellationTokenSource;
};
