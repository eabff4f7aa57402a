/*
 * Turns taps on the footer's toggles into changes of screen and keeps track of which toggle is
 * selected. A tapped toggle first marks itself, then calls its handler here, and OpenRoot either
 * confirms the mark through SelectMenu or takes it back. currentSelectToggle is the footer's own
 * record and changes later than the toggle's mark, which is what makes taking it back possible.
 * Lock states come from the player data, badges from the player data and the installed badge
 * rules.
 */
#include "outgame/core/footer/FooterController.h"

#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "outgame/core/FramePartFades.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/core/footer/IFooterBadgeRules.h"

using MenuCategory = OutGameManagerDefs::MenuCategory;
using KorvoFunctionApp::FeatureType;

namespace {

constexpr std::string_view kFooterTag = "FooterController";

}  // namespace

void FooterController::Start() {
    // The five toggles are used here without a null check, so they must be assigned before Start
    // runs.
    homeToggle->OnClickCallBack = [this] { OnClickHome(); };
    compositionToggle->OnClickCallBack = [this] { OnClickComposition(); };
    characterToggle->OnClickCallBack = [this] { OnClickCharacter(); };
    enhanceToggle->OnClickCallBack = [this] { OnClickEnhance(); };
    shopToggle->OnClickCallBack = [this] { OnClickShop(); };
    currentSelectToggle = homeToggle;
    homeToggle->SetSelected(true);
    for (FooterToggle* other :
         {compositionToggle.Get(), characterToggle.Get(), enhanceToggle.Get(), shopToggle.Get()})
        other->SetSelected(false);
    if (engine::GameObject* panel = protectPanel.Get()) panel->SetActive(false);
}

void FooterController::OnDestroy() {
    // The handler holds a pointer to this footer, so it must be removed before the footer is gone.
    // An id of 0 means SetupBadge never subscribed.
    if (badgeSubscription_ != 0) PlayerDataManager::Instance()->OnUpdateBadgeData.Remove(badgeSubscription_);
}

FooterToggle* FooterController::ToggleOf(MenuType menuType) const {
    switch (menuType) {
        case MenuType::Home:
            return homeToggle.Get();
        case MenuType::Composition:
            return compositionToggle.Get();
        case MenuType::Character:
            return characterToggle.Get();
        case MenuType::Enhance:
            return enhanceToggle.Get();
        case MenuType::Shop:
            return shopToggle.Get();
    }
    // Reached by a number outside the enum, such as one cast from an int; callers treat null as no
    // toggle.
    return nullptr;
}

void FooterController::SelectMenu(MenuType menuType) {
    FooterToggle* toggle = ToggleOf(menuType);
    // When nothing changes, the stored callback is kept for a later change.
    if (!toggle || toggle == currentSelectToggle.Get()) return;
    if (FooterToggle* current = currentSelectToggle.Get()) current->SetSelected(false);
    toggle->SetSelected(true);
    currentSelectToggle = toggle;
    // The member is emptied before the call, so the callback runs once and may itself store a new
    // one without losing it. The new selection is already in place when it runs.
    if (selectedToggleChangedCallback) std::exchange(selectedToggleChangedCallback, nullptr)();
}

void FooterController::DeselectAllButtons() {
    // With no current toggle, the next SelectMenu counts as a change even for the toggle that was
    // selected before.
    currentSelectToggle = nullptr;
    for (MenuType type :
         {MenuType::Home, MenuType::Composition, MenuType::Character, MenuType::Enhance, MenuType::Shop})
        if (FooterToggle* toggle = ToggleOf(type)) toggle->SetSelected(false);
}

void FooterController::SetupLockStatus() {
    const std::shared_ptr<PlayerDataManager> player = PlayerDataManager::Instance();
    const std::pair<FooterToggle*, FeatureType> locks[] = {{characterToggle.Get(), FeatureType::Chara},
                                                           {compositionToggle.Get(), FeatureType::Deck},
                                                           {enhanceToggle.Get(), FeatureType::Equipment},
                                                           {shopToggle.Get(), FeatureType::Shop}};
    for (const auto& [toggle, feature] : locks) {
        if (!toggle) continue;
        // SetLock has to come first: SetUndlockCondition looks at the lock mark that SetLock
        // switches, and takes no text while the mark is off.
        toggle->SetLock(!player->IsOpenedFeature(feature));
        toggle->SetUndlockCondition(feature);
    }
}

void FooterController::SetupBadge() {
    const std::shared_ptr<PlayerDataManager> player = PlayerDataManager::Instance();
    // A repeated setup replaces the subscription; otherwise each badge event would be handled
    // twice.
    if (badgeSubscription_ != 0) player->OnUpdateBadgeData.Remove(badgeSubscription_);
    badgeSubscription_ =
        player->OnUpdateBadgeData.Add([this](const std::shared_ptr<KorvoFunctionApp::BadgeData>& badgeData) {
            UpdateBadgeData(badgeData);
        });
    // The event reports later changes, so the data already at hand is applied once here.
    UpdateBadgeData(player->PlayerData ? player->PlayerData->badgeData : nullptr);
    UpdateCharacterBadge();
    UpdateAssistBadge();
}

void FooterController::UpdateBadgeData(const std::shared_ptr<KorvoFunctionApp::BadgeData>& badgeData) {
    // Null data leaves the badges as they are.
    if (!badgeData) return;
    if (FooterToggle* shop = shopToggle.Get()) shop->SetBadge(badgeData->shop > 0);
    UpdateAssistBadge();
}

void FooterController::UpdateCharacterBadge() {
    const IFooterBadgeRules* rules = Installed<IFooterBadgeRules>::Get();
    // Without installed rules the badge is switched off.
    if (FooterToggle* character = characterToggle.Get())
        character->SetBadge(rules && rules->ShowCharacterBadge());
}

void FooterController::UpdateAssistBadge() {
    const IFooterBadgeRules* rules = Installed<IFooterBadgeRules>::Get();
    if (FooterToggle* composition = compositionToggle.Get())
        composition->SetBadge(rules && rules->ShowCompositionBadge());
}

void FooterController::EnableFooterButtons(bool isEnable) {
    // The panel blocks taps while it is active, hence the inverted flag.
    if (engine::GameObject* panel = protectPanel.Get()) panel->SetActive(!isEnable);
}

// Replaces a callback that has not run yet; an empty function clears it.
void FooterController::SetSelectedToggleChangedCallback(std::function<void()> callback) {
    selectedToggleChangedCallback = std::move(callback);
}

engine::Task<void> FooterController::FadeIn(engine::CancellationToken cancellationToken, bool fromZeroAlpha) {
    return FramePartFades::FadeIn(fader, maskObject, std::move(cancellationToken), fromZeroAlpha);
}

engine::Task<void> FooterController::FadeOut(engine::CancellationToken cancellationToken) {
    return FramePartFades::FadeOut(fader, maskObject, std::move(cancellationToken));
}

void FooterController::OpenRoot(MenuType menuType, MenuCategory category, bool isNotChangeSameMenu) {
    OutGameManager* manager = OutGameManager::Instance();
    if (!manager) return;
    if (!OutGameTargets::HasScreen(kFooterTag, category)) {
        // The tap marked its toggle selected: the selection goes back to what it was.
        FooterToggle* tapped = ToggleOf(menuType);
        // With Home selected, a tap on Shop has marked Shop by itself. Only that mark is undone,
        // since Home was never deselected. A tap on the toggle that is already current leaves it
        // selected.
        if (tapped && tapped != currentSelectToggle.Get()) tapped->SetSelected(false);
        return;
    }
    // The selection and its one-time callback are done before the screen change is requested.
    SelectMenu(menuType);
    // The screens' own records (the party number, the shop's scroll) come with those screens; the
    // enhance screen takes a bare record.
    OutGameMenuParam param =
        menuType == MenuType::Enhance ? std::make_shared<OutGameMenuParamBase>() : nullptr;
    manager->ChangeMenu(category, std::move(param), false, isNotChangeSameMenu);
}

void FooterController::OnClickHome() {
    OpenRoot(MenuType::Home, MenuCategory::Home, true);
}

void FooterController::OnClickComposition() {
    OpenRoot(MenuType::Composition, MenuCategory::PartyEdit, true);
}

void FooterController::OnClickCharacter() {
    // The one root that passes false; the other four pass true, and OpenRoot hands the flag on to
    // ChangeMenu.
    OpenRoot(MenuType::Character, MenuCategory::CharacterList, false);
}

void FooterController::OnClickEnhance() {
    OpenRoot(MenuType::Enhance, MenuCategory::EquipmentEnhanceAndSynthesis, true);
}

void FooterController::OnClickShop() {
    OpenRoot(MenuType::Shop, MenuCategory::Shop, true);
}
