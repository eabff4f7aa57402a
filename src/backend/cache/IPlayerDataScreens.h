#pragma once
// What the player data cache refreshes on the out-game screens when it stores a section they show:
// the header after a new wallet (SetupCurrency and the forms that refresh like it), the character
// tab's badge after a new item list (SetupItemListData), and the friend popup's stamina gifts
// (SetStaminaSendReceive). The out-game screen manager installs it (Installed<IPlayerDataScreens>)
// while it exists; with none installed the cache stores and refreshes nothing else.
#include <memory>

namespace KorvoFunctionApp {
struct FriendsAp;
}

class IPlayerDataScreens {
  public:
    virtual ~IPlayerDataScreens() = default;
    // Redraws the out-game header from PlayerData (OutGameManager.SetupHeader).
    virtual void SetupHeader() = 0;
    // Shows or hides the footer's character badge (FooterController.UpdateCharacterBadge); does
    // nothing while the manager has no footer.
    virtual void UpdateCharacterBadge() = 0;
    // Hands the day's stamina gifts to the open friend popup (FriendPresenter.SetFriendsAp).
    virtual void SetFriendsAp(const std::shared_ptr<KorvoFunctionApp::FriendsAp>& friendsAp) = 0;
};
