#pragma once
// The home screen (Home), the screen the player returns to. Its setup locks the menu buttons of
// features the server has not opened (a tap on one shows the unlock condition), keeps each
// button's badge from the server's counters and local rules (redrawn on every badge update of the
// player data while the screen lives), binds the buttons to the screens and popups they open
// through the tables, refreshes the header, sets up its two display modes, and half a second later
// closes the loading overlay that covered the scene change.
//
// Display modes: the my-room mode (SD, music HomeMyRoom) and the standing-figure mode (HOME, music
// Home, the menu background shown), switched by the player and kept in the my-room save record; a
// switch changes the music only when the other mode's plays. The my-room view covers the screen
// in its mode, the menu background being hidden there; the standing-figure mode shows the stand of
// the player's home character (made on the first entry into that mode, kept and shown again
// after). The expanded view hides the menu, the header and the footer and is not kept: every
// visit starts normal. The my-room view's characters and the entry sequence come with the rest of
// the home screen. AutoQuest continues or ends the auto-repeat of a co-op quest.
//
// The entry sequence (StartAfterLoadingProcess, HomeEntrySequence.cpp) shows what is pending once
// the screen switch has settled, one popup at a time, each step consuming or recording what it
// showed before or after its popup so that a cut-short sequence goes on at the next visit.
//
// The event buttons: the damage-ranking button (set up again after every header refresh), the
// limited shop (shown while an event shop is open, with its time left; from level 5 with the
// monthly pass open), the chance-lottery event (shown from the lottery's start to the end of its
// exchange) and the rank-up pass (shown while it has rewards to claim). The mission-pass button
// shows the banner of the current pass.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "outgame/core/IOutGameHeaderListener.h"
#include "outgame/core/OutGameControllerBase.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupDefinition.h"

namespace engine {
class Text;
}
namespace KorvoFunctionApp {
struct BadgeData;
}
class HomeMenuButton;
class HomeMenuMissionPassButton;
class HomeMenuTimeLimitButton;
class HomeMenuDisabledTimeLimitButton;
class HomeMenuEventQuestDamageRankingButton;
class HomeEventListLayerParam;
class CharacterSpineGenerator;
class FeatureUnlockEffect;
class HomeBannerCarousel;
namespace KorvoMasterData {
class MasterMissionPass;
}

class HomeController : public OutGameControllerBase, public IOutGameHeaderListener {
  public:
    static constexpr int kOverlayCloseDelayMilliseconds = 500;

    enum class ScreenMode : std::int32_t { NORMAL = 0, EXPAND = 1 };
    enum class ShowMode : std::int32_t { SD = 0, HOME = 1 };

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
    engine::ObjectRef<HomeMenuMissionPassButton> missionPassButton;
    engine::ObjectRef<HomeMenuButton> treasureButton;
    engine::ObjectRef<HomeMenuButton> trialButton;
    engine::ObjectRef<HomeMenuDisabledTimeLimitButton> eventButton;
    engine::ObjectRef<HomeMenuEventQuestDamageRankingButton> eventQuestDamageRankingButton;
    engine::ObjectRef<HomeMenuTimeLimitButton> limitedShopButton;
    engine::ObjectRef<engine::Text> userIdText;
    // Objects shown only in the expanded view, and only in the normal one.
    std::vector<engine::ObjectRef<engine::GameObject>> expandMode;
    std::vector<engine::ObjectRef<engine::GameObject>> normalMode;
    engine::ObjectRef<HomeMenuButton> expandButton;
    engine::ObjectRef<HomeMenuButton> switchingButton;
    engine::ObjectRef<HomeMenuButton> expandButton2;
    engine::ObjectRef<HomeMenuButton> switchingButton2;
    // The my-room view, shown in the my-room mode (the room's backdrop so far; its floor,
    // furniture and characters come with the my-room library).
    engine::ObjectRef<engine::GameObject> myRoom;
    // Makes the standing figure of the home character.
    engine::ObjectRef<CharacterSpineGenerator> characterSpineGenerator;
    // The standing figure now made (none before the first), and the character it shows.
    engine::ObjectRef<engine::GameObject> spineObject;
    int showingSpineId = 0;
    ScreenMode currentScreenMode = ScreenMode::NORMAL;
    engine::ObjectRef<HomeMenuButton> rankUpPassButton;
    // Stops touches to the screen until the entry sequence's login presentations are over.
    engine::ObjectRef<engine::GameObject> blockRayCast;
    engine::ObjectRef<FeatureUnlockEffect> featureUnlockEffect;
    engine::ObjectRef<HomeBannerCarousel> homeBannerCarousel;
    // Set once the entry sequence has passed its chance-lottery step.
    bool isCheckedOpenChanceLottery = false;

    // The display mode of the my-room save record.
    static ShowMode SavedShowMode();

    // The music of the saved display mode; the my-room mode's (HomeMyRoom) until the my-room save
    // records another.
    static BgmKind GetDefaultBgm();
    BgmKind Bgm() const override { return GetDefaultBgm(); }
    engine::Task<void> Setup(OutGameMenuParam param) override;
    // The menu background shows only in the standing-figure mode.
    engine::Task<void> AfterFadeIn(engine::CancellationToken cancellationToken) override;
    // From the my-room mode the next screen's background is shown at once.
    engine::Task<void> BeforeFadeOut(MenuCategory nextMenu,
                                     engine::CancellationToken cancellationToken) override;

    // Flips the saved display mode and starts the change to it.
    void onClickSwitch();
    void onClickExpand();

    // In the standing-figure mode, shows the stand of the character: the one made already for
    // the character shown last, else a new one from the generator. Nothing in the my-room mode.
    engine::Task<void> ShowCharacterSpine(int charaId);

    // Continues the auto-repeat of a co-op quest when the last run asked for it (the quick
    // matching opens for it again) or ends it: after a lost run, past the quest's schedule or with
    // too little stamina, with a message saying which; every ending resets the record.
    void AutoQuest();
    // Hides the my-room layer before the home menu goes back to the title.
    void OnBackToTileFromMenu();

    // The handler of PlayerDataManager::OnUpdateBadgeData: the bag's badge, then (with a record)
    // the badges of the server's counters, the event's and the damage ranking's.
    void UpdateBadgeData(const std::shared_ptr<KorvoFunctionApp::BadgeData>& badgeData);
    // The handler of PlayerDataManager::OnUpdateChanceLotteryData: the event button's badge.
    void UpdateEventBadge();

    // The damage-ranking button's setup, then the limited shop's.
    void OnHeaderUpdated() override;
    void SetupLimitedShop();
    void OnClickLimitedShop();
    // The chance-lottery event button of the player's first lottery.
    void SetupEvent();
    // No lottery: nothing; one: that lottery's popup; more: the event list layer.
    void OpenEventLayer(const std::shared_ptr<HomeEventListLayerParam>& param);

    // The player has a reward of an open rank-up pass stage within their level left to claim.
    bool CanReceiveRankUpPassReward() const;

    // ---- The entry sequence (HomeEntrySequence.cpp). ----
    // Switches the touch blocker on and starts the sequence on the screen's destroy token, returning
    // at once; the mission pass in its period (or null) goes to the feature-unlock step.
    void StartAfterLoadingProcess(const KorvoMasterData::MasterMissionPass* masterMissionPass);
    engine::Task<void> CheckQuestMultiQuestDisconnection(engine::CancellationToken token);
    engine::Task<void> CheckComebackLoginBonus(engine::CancellationToken token);
    engine::Task<void> CheckLoginBonus(engine::CancellationToken token);
    engine::Task<void> OpenLimitedLoginBonusIfNeeded(engine::CancellationToken token);
    engine::Task<void> OpenLoginBonusIfNeeded(engine::CancellationToken token);
    engine::Task<void> CheckNftCharacterStatus(engine::CancellationToken token);
    engine::Task<void> CheckNewCharacterEffect(engine::CancellationToken token);
    engine::Task<void> CheckFeatureUnlock(const KorvoMasterData::MasterMissionPass* masterMissionPass,
                                          engine::CancellationToken token);
    engine::Task<void> CheckReview(engine::CancellationToken token);
    engine::Task<void> CheckOpenChanceLottery(engine::CancellationToken token);
    engine::Task<void> CheckOpenClosureWebViewPopup(engine::CancellationToken token);
    engine::Task<void> CheckOpenInformationWebViewPopup(std::int32_t webViewType,
                                                        engine::CancellationToken token);
    engine::Task<void> CheckMonthlyPass(engine::CancellationToken token);
    engine::Task<void> checkNewFunctionRelease(engine::CancellationToken token);
    // Opens the message popup with the title and body and completes when it has been closed.
    engine::Task<void> OpenMessagePopup(std::string title, std::string body, engine::CancellationToken token);

    // ---- The tutorial starters (HomeTutorialStarters.cpp), tried in this order. ----
    // Each starts its guide fire-and-forget and answers true when its guide is due.
    bool StartCharacterReleaseTutorialIfNeeded();
    bool StartSoloQuestTutorialIfNeeded();
    bool StartCharacterStrengtheningTutorialIfNeeded();
    bool StartEquipmentStrengtheningTutorialIfNeeded();
    bool StartMultiQuestTutorialIfNeeded();
    bool StartBeginnerGachaTutorialIfNeeded();
    bool StartDeckEdit2TutorialIfNeeded();
    bool StartMultiQuestFirstPlayTutorialIfNeeded();

  protected:
    void OnDestroy() override;

  private:
    engine::Task<void> RunEntrySequence(const KorvoMasterData::MasterMissionPass* masterMissionPass,
                                        engine::CancellationToken token);
    // Opens the popup of the category when some library has registered it, and waits for its
    // close; a popup that did not open is waited for no further.
    engine::Task<void> OpenAndWait(PopupDefinition::PopupCategory category,
                                   std::shared_ptr<OutGamePopupParamBase> param,
                                   engine::CancellationToken token);
    // The starters in their order; the first that answers true ends the loop.
    bool StartDueTutorial();

    void SetupObsolete();
    void SetupButtons();
    void SetupLocks();
    void SetupBadges();
    void SetupExpeditionBadge();
    // Returns the mission pass in its period, or null.
    const KorvoMasterData::MasterMissionPass* SetupMissionPass();
    engine::Task<void> setupModeControl();
    engine::Task<void> changeMode(bool setBg);
    void doExpand();

    engine::CallbackId badgeSubscription_ = 0;
    engine::CallbackId chanceLotterySubscription_ = 0;
};
