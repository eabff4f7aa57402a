#pragma once
// The footer: five menu toggles under the out-game screens. A toggle's handler selects its toggle
// and asks the screen manager for its root screen (Home, PartyEdit, CharacterList,
// EquipmentEnhanceAndSynthesis, Shop); a screen that no library has registered yet is not asked
// for: one warning names it and the selection stays as it was. The toggles of features the player
// has not opened stay visible and locked (SetupLockStatus); three carry badges (SetupBadge). The
// screen manager shows, hides and fades it per screen.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/OutGameManagerDefs.h"
#include "outgame/core/footer/FooterToggle.h"

namespace KorvoFunctionApp {
struct BadgeData;
}
class CanvasGroupFader;

class FooterController : public engine::Behaviour {
  public:
    enum class MenuType : int { Home = 0, Composition = 1, Character = 2, Enhance = 3, Shop = 4 };

    engine::ObjectRef<FooterToggle> homeToggle;
    engine::ObjectRef<FooterToggle> compositionToggle;
    engine::ObjectRef<FooterToggle> characterToggle;
    engine::ObjectRef<FooterToggle> enhanceToggle;
    engine::ObjectRef<FooterToggle> shopToggle;
    // Active: covers the footer and takes its taps.
    engine::ObjectRef<engine::GameObject> protectPanel;
    // Active while the footer is faded out.
    engine::ObjectRef<engine::GameObject> maskObject;
    engine::ObjectRef<CanvasGroupFader> fader;

    // Selects the type's toggle (nothing for an unknown type or the selected one); the stored
    // selection callback runs once at a change.
    void SelectMenu(MenuType menuType);
    void DeselectAllButtons();
    // Locks the character, composition, enhance and shop toggles of unopened features (the home
    // toggle never) and gives each its unlock text.
    void SetupLockStatus();
    // Follows the player data's badge events (subscribed once) and refreshes every badge.
    void SetupBadge();
    void UpdateCharacterBadge();
    void UpdateAssistBadge();
    void EnableFooterButtons(bool isEnable);
    void SetSelectedToggleChangedCallback(std::function<void()> callback);
    FooterToggle* CurrentSelectToggle() const { return currentSelectToggle.Get(); }
    FooterToggle* ToggleOf(MenuType menuType) const;

    engine::Task<void> FadeIn(engine::CancellationToken cancellationToken, bool fromZeroAlpha = true);
    engine::Task<void> FadeOut(engine::CancellationToken cancellationToken);

    void OnClickHome();
    void OnClickComposition();
    void OnClickCharacter();
    void OnClickEnhance();
    void OnClickShop();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void UpdateBadgeData(const std::shared_ptr<KorvoFunctionApp::BadgeData>& badgeData);
    // SelectMenu, then the switch; a screen no library registered is only warned about.
    void OpenRoot(MenuType menuType, OutGameManagerDefs::MenuCategory category, bool isNotChangeSameMenu);

    std::function<void()> selectedToggleChangedCallback;
    engine::ObjectRef<FooterToggle> currentSelectToggle;
    engine::CallbackId badgeSubscription_ = 0;
};
