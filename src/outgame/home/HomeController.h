#pragma once
// The home screen (Home), the screen the player returns to. Its setup locks the menu buttons of
// features the server has not opened (a tap on one shows the unlock condition), keeps each
// button's badge from the server's counters and local rules (redrawn on every badge update of the
// player data while the screen lives), binds the buttons to the screens and popups they open
// through the tables, refreshes the header, and half a second later closes the loading overlay that
// covered the scene change. The standing figure, the display modes and the entry sequence come with
// the rest of the home screen; its music is the home default.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "outgame/core/OutGameControllerBase.h"

namespace engine {
class Text;
}
namespace KorvoFunctionApp {
struct BadgeData;
}
class HomeMenuButton;

class HomeController : public OutGameControllerBase {
  public:
    static constexpr int kOverlayCloseDelayMilliseconds = 500;

    engine::ObjectRef<HomeMenuButton> missionButton;
    engine::ObjectRef<HomeMenuButton> presentButton;
    engine::ObjectRef<HomeMenuButton> friendButton;
    engine::ObjectRef<HomeMenuButton> bagButton;
    engine::ObjectRef<HomeMenuButton> monthlypassButton;
    engine::ObjectRef<HomeMenuButton> saleButton;
    engine::ObjectRef<HomeMenuButton> expeditionButton;
    engine::ObjectRef<HomeMenuButton> roomButton;
    engine::ObjectRef<HomeMenuButton> questSoloButton;
    engine::ObjectRef<HomeMenuButton> questMultiButton;
    engine::ObjectRef<HomeMenuButton> missionPassButton;
    engine::ObjectRef<HomeMenuButton> treasureButton;
    engine::ObjectRef<HomeMenuButton> trialButton;
    engine::ObjectRef<engine::Text> userIdText;

    // The music of the saved display mode; the my-room mode's (HomeMyRoom) until the my-room save
    // records another.
    static BgmKind GetDefaultBgm();
    BgmKind Bgm() const override { return GetDefaultBgm(); }
    engine::Task<void> Setup(OutGameMenuParam param) override;

    // The handler of PlayerDataManager::OnUpdateBadgeData: the bag's badge, then (with a record)
    // the badges of the server's counters.
    void UpdateBadgeData(const std::shared_ptr<KorvoFunctionApp::BadgeData>& badgeData);

  protected:
    void OnDestroy() override;

  private:
    void SetupButtons();
    void SetupLocks();
    void SetupBadges();
    void SetupExpeditionBadge();

    engine::CallbackId badgeSubscription_ = 0;
};
