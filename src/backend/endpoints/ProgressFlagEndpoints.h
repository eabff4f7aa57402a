#pragma once
// The one-time progress flags: "SetTermsConfirmed" (the terms of service were accepted),
// "setMovieWatched" (the opening movie was watched) and "SetReviewStatus" (the answer to the
// store-review prompt). They write nothing on success and take the default error handling.
#include "backend/core/Requester.h"
#include "backend/records/BackendEnums.h"

namespace KorvoFunctionApp::API {

class SetTermsConfirmed : public ::Requester {
  public:
    // Takes no parameter.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
};

class SetMovieWatched : public ::Requester {
  public:
    explicit SetMovieWatched(MovieFlagType movieFlagType) : movieFlagType(movieFlagType) {}

    // The value travels in the endpoint; any parameter object is ignored.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

  private:
    MovieFlagType movieFlagType;
};

class SetReviewStatus : public ::Requester {
  public:
    explicit SetReviewStatus(ReviewUpdateType reviewUpdateType) : reviewUpdateType(reviewUpdateType) {}

    // The value travels in the endpoint; any parameter object is ignored.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

  private:
    ReviewUpdateType reviewUpdateType;
};

}  // namespace KorvoFunctionApp::API
