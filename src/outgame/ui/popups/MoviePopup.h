#pragma once
// A popup that plays a movie: the opener awaits the movie's end (or its skip). Lets a library
// below the movie popup's own play it.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

class IMoviePopup {
  public:
    virtual ~IMoviePopup() = default;
    // Completes when the movie has ended or was skipped.
    virtual engine::Task<void> StartAnimationAsync(engine::CancellationToken token) = 0;
};
