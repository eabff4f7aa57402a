#pragma once
// The whole login of the title screen: the account login (AccountLogin, through
// AuthAccessManager), then the registration of a new player ("RegisterPlayer") or the login of
// the existing one ("LoginPlayer"), whose answers fill PlayerDataManager. The cache is switched to
// the user of the account login first (PlayerDataManager::SwitchUser).
//
// A new player: once the back end has accepted the registration, the device id, LastUserId and
// the expedition-notification setting are stored at once, before the player data is set up, so
// that nothing failing afterwards can make the client forget the accepted account. A registration
// the back end refused (an error answer) forgets the device id (CleanUpDeviceID), so the next
// attempt invents a new one. A registration whose outcome is unknown (no answer: a cut connection,
// a time-out, a cancellation) stores the device id instead: the back end may have applied it, and
// the next login of the same device finds that account either way.
//
// Errors of the player requests take the default handling (a critical KorvoApiException).
#include <optional>
#include <string>

#include "backend/core/Requester.h"

namespace KorvoFunctionApp::API {

class LogIn : public ::Requester {
  public:
    // The parameter is not used.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
    void HandleApiError(std::string_view functionName, const AuthAccessErrorResponse& errorResponse) override;

    // The opening movie is to be shown after this login: a new player, or one who has not watched it.
    bool ShouldWatchOpeningMovie() const { return shouldWatchOpeningMovie_; }

    static bool IsLoggedIn();
    // Forgets the device id in memory and in the preferences, and LastUserId.
    static void CleanUpDeviceID();

    // The second half, after a successful account login.
    engine::Task<void> OnSuccessAccountLoign(engine::CancellationToken cancellationToken);
    engine::Task<void> RegisterPlayer(std::string userId, engine::CancellationToken cancellationToken);
    engine::Task<void> LoginPlayer(std::string userId, engine::CancellationToken cancellationToken);

  private:
    // After a failed registration: forgets the device id when the back end refused it, keeps it
    // stored when the back end may have accepted it.
    void SettleDeviceAfterFailedRegistration();

    FailedAction failedAction;
    bool shouldWatchOpeningMovie_ = false;
    bool registrationAccepted_ = false;
    // The error record of the last failed player request.
    std::optional<AuthAccessErrorResponse> lastError_;
};

}  // namespace KorvoFunctionApp::API
