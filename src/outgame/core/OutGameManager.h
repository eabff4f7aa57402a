#pragma once
// The out-game scene's screen manager. When its object starts it binds the header and runs the
// entry: the home request once per process (IsCalledHomeApi), the pools, the first screen (the
// in-game bridge's return menu, Home as a rule), the footer's locks, the fade panel's clearing,
// the bridge's reset. Then it switches screens on request, one at a time (ChangeMenuAsync):
//
//   the Japan-date check; the same-screen guard; a category without a registered screen is
//   refused with one error before anything closes; IsReady off; the footer toggle when asked;
//   the touch guard up; the old screen's BeforeFadeOut and its fade-out (with the header or the
//   footer the new screen hides); the old screen unloaded and destroyed, or a pooled one parked;
//   one frame; the new screen loaded from its template (or rented from its pool) and set up (or
//   brought up to date); one frame; until no asset load runs; the background changed; the
//   fade-ins (screen, background, and the header and footer it shows) with its AfterFadeIn; its
//   music when it names one that is not playing; the touch guard down; IsReady on.
//
// A request made while a switch runs waits for it and then runs; of several such requests the
// latest wins and the earlier ones end without a switch. A switch that fails ends where it stands
// (IsReady stays false, the exception reaches the log and the critical-error popup); the touch
// guard goes down however the switch ends. The manager installs the player data's screen refreshes
// (IPlayerDataScreens) while it lives, and answers the back key's screen questions.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "assets/LoaderObjectForFetchables.h"
#include "backend/cache/IPlayerDataScreens.h"
#include "core/device/BackKeyTargets.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/services/Installed.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/OutGameManagerDefs.h"
#include "outgame/core/OutGameControllerBase.h"
#include "outgame/core/OutGameMenuParamBase.h"
#include "outgame/core/footer/FooterController.h"
#include "outgame/core/header/HeaderController.h"

class OutGameManager : public SingletonScenode<OutGameManager>, public IPlayerDataScreens {
  public:
    using MenuCategory = OutGameManagerDefs::MenuCategory;
    using FooterMenuType = ::FooterController::MenuType;

    // True once the home request has succeeded; process-wide. The title's login clears it.
    static bool IsCalledHomeApi;

    // Parent of the screen objects (and of a pooled screen while rented).
    engine::ObjectRef<engine::Transform> menuParentTransform;
    // Parent of the menu background; activated at every screen open.
    engine::ObjectRef<engine::Transform> backgroundParentTransform;
    engine::ObjectRef<HeaderController> headerController;
    engine::ObjectRef<::FooterController> footerController;
    // Parent of presentations in front of every screen.
    engine::ObjectRef<engine::Transform> frontParentTransform;
    engine::ObjectRef<LoaderObjectForFetchables> resourcesLoader;

    // The footer toggle of each category, and the categories shown without the header, without
    // the footer, and opened by a footer toggle.
    static const std::map<MenuCategory, FooterMenuType>& MenuCategoryToMenuTypeDictionary();
    static const std::set<MenuCategory>& HeaderHideMenuCategories();
    static const std::set<MenuCategory>& FooterHideMenuCategories();
    static const std::set<MenuCategory>& FooterRootMenuCategories();
    static bool IsFooterRootCategory(MenuCategory menuCategory);

    // ChangeMenuAsync, not awaited.
    void ChangeMenu(MenuCategory menuCategory, OutGameMenuParam param = nullptr,
                    bool isChangeFooterToggle = false, bool isNotChangeSameMenu = true);
    engine::Task<void> ChangeMenuAsync(MenuCategory menuCategory, OutGameMenuParam param = nullptr,
                                       bool isChangeFooterToggle = false, bool isNotChangeSameMenu = true);

    OutGameControllerBase* activeMenuController() const { return activeMenuController_.Get(); }
    MenuCategory activeMenuCategory() const { return activeMenuCategory_; }
    bool IsReady() const { return isReady_; }
    ::FooterController* FooterController() const { return footerController.Get(); }
    LoaderObjectForFetchables* GetResourcesLoader() const { return resourcesLoader.Get(); }

    // The header and the footer hidden (true) or shown (false); the home screen's expanded view.
    void Expand(bool isExpand);
    // The header's refresh, not awaited; then the shown screen's OnHeaderUpdated.
    void SetupHeader() override;
    engine::Task<void> SetupHeaderAsync();
    void UpdateCharacterBadge() override;
    // The friend popup takes the day's stamina gifts; none is open until the friends' screens come.
    void SetFriendsAp(const std::shared_ptr<KorvoFunctionApp::FriendsAp>& friendsAp) override;

    // The back key's view of the shown screen.
    IBackKeyTargets::ScreenKind CurrentScreenKind() const;
    // Back to the home screen (not the same screen again) with every footer toggle deselected.
    void ReturnToHome();

  protected:
    void Awake() override;
    void Start() override;

  private:
    struct Request {
        MenuCategory menuCategory;
        OutGameMenuParam param;
        bool isChangeFooterToggle;
        bool isNotChangeSameMenu;
    };

    engine::Task<void> Initialize();
    engine::Task<void> SwitchAsync(Request request);
    engine::Task<void> CloseMenuAsync(MenuCategory openMenuCategory,
                                      engine::CancellationToken cancellationToken);
    engine::Task<void> UnloadActiveMenuAsync();
    bool TryReturnCacheMenu();
    engine::Task<void> OpenMenuAsync(MenuCategory menuCategory, OutGameMenuParam param,
                                     engine::CancellationToken cancellationToken);
    // The screen object of the category: rented (reused tells whether a parked one came back) or
    // loaded and instantiated.
    engine::Task<engine::GameObject*> MakeMenuAsync(MenuCategory menuCategory, OutGameMenuParam param,
                                                    engine::CancellationToken cancellationToken,
                                                    bool& reused);
    void PlayMusicOf(const OutGameControllerBase& controller);
    void NotifyHeaderUpdated();

    engine::ObjectRef<OutGameControllerBase> activeMenuController_;
    MenuCategory activeMenuCategory_ = MenuCategory::None;
    bool isReady_ = true;
    bool switching_ = false;
    // The ticket of the latest request: a request waiting for the running switch runs only when it
    // is still the latest.
    std::uint64_t requestTicket_ = 0;
    engine::Installed<IPlayerDataScreens>::Installation screensInstallation_;
};
