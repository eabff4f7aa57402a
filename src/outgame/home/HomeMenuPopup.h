#pragma once
// The home menu of the header's menu button: news, profile, back to the title, settings,
// notifications, the opening movie, linking, NFT information, help, the legal pages, the gem breakdown,
// support and the deletion of the user data. Each entry opens its popup above the menu, through the popup
// table; back to the title leaves for the title scene. The list takes no drag until the menu has
// grown in.
#include <memory>

#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class ScrollRect;
}

class HomeMenuPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<engine::ScrollRect> scrollRect;
    engine::ObjectRef<KorvoButton> infoBtn;
    engine::ObjectRef<KorvoButton> playerSettingBtn;
    engine::ObjectRef<KorvoButton> titleBtn;
    engine::ObjectRef<KorvoButton> opMovieBtn;
    engine::ObjectRef<KorvoButton> gameSettingBtn;
    engine::ObjectRef<KorvoButton> soundSettingBtn;
    engine::ObjectRef<KorvoButton> battleSettingBtn;
    engine::ObjectRef<KorvoButton> notificationSettingBtn;
    engine::ObjectRef<KorvoButton> gameDataLinkingBtn;
    engine::ObjectRef<KorvoButton> nFTInfoBtn;
    engine::ObjectRef<KorvoButton> helpBtn;
    engine::ObjectRef<KorvoButton> termsOfServiceBtn;
    engine::ObjectRef<KorvoButton> privacyPolicyBtn;
    engine::ObjectRef<KorvoButton> copyrightBtn;
    engine::ObjectRef<KorvoButton> gemBreakdownBtn;
    engine::ObjectRef<KorvoButton> supportBtn;
    engine::ObjectRef<KorvoButton> userDeleteButton;

    // Binds the entries; a record other than HomeMenuPopupParam binds nothing.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    // Hides the home's my-room layer when the home is the screen, changes to the title scene
    // without its animation and closes the menu.
    void BackToTitle();
    // Replays the opening movie above the menu with its music, the out-game music paused
    // meanwhile; the menu stays open.
    engine::Task<void> StartOpeningMovieAsync(engine::CancellationToken cancellation = {});

  protected:
    void Start() override;

  private:
    engine::Task<void> EnableScrollAfterInAnimation();
};
