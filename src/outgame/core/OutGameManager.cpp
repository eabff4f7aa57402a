/*
 * Runs the entry into the out-game scene and keeps the tables that place a category under a footer
 * toggle and say which categories hide the header or footer. Awake installs the manager for player
 * data refreshes; Start prepares the header and launches Initialize, which ends in the first
 * ChangeMenuAsync. The switch reads the tables again whenever it closes or opens a screen. The
 * other methods pass requests on to the header, footer or shown screen, testing the reference
 * first because any of them can be absent.
 */
#include "outgame/core/OutGameManager.h"

#include <string>

#include "assets/LoaderObjectForFetchables.h"
#include "backend/cache/PlayerDataError.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/extensions/ScreenUtility.h"
#include "core/extensions/TaskletExtensions.h"
#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "ingame/core/InGameBridgeManager.h"
#include "outgame/core/IOutGameHeaderListener.h"
#include "outgame/core/OutGameControllerBase.h"
#include "outgame/core/header/HeaderController.h"
#include "outgame/core/pools/OutGamePoolManager.h"
#include "outgame/ui/fades/FadePanel.h"

using MenuCategory = OutGameManagerDefs::MenuCategory;

bool OutGameManager::IsCalledHomeApi = false;

const std::map<MenuCategory, OutGameManager::FooterMenuType>&
OutGameManager::MenuCategoryToMenuTypeDictionary() {
    using M = MenuCategory;
    using F = FooterMenuType;
    // Read only when a switch is asked to change the toggle. Several categories share one: opening
    // CharacterDetail lights Character, just as CharacterList does. A category left out here would
    // leave the selected toggle as it is.
    static const std::map<MenuCategory, FooterMenuType> dictionary = {
        {M::Home, F::Home},
        {M::QuestStageSelect, F::Home},
        {M::PartyEdit, F::Composition},
        {M::CharacterList, F::Character},
        {M::Shop, F::Shop},
        {M::MatchingPreparation, F::Home},
        {M::CharacterDetail, F::Character},
        {M::PartyEditCharacterDetail, F::Composition},
        {M::DiscountProductShop, F::Home},
        {M::RankUpPass, F::Home},
        {M::MissionPass, F::Home},
        {M::Treasure, F::Home},
        {M::EquipmentEnhanceAndSynthesis, F::Enhance},
        {M::MonthlyPass, F::Home},
        {M::NewCharacterDetail, F::Home},
        {M::EventQuestDamageRanking, F::Home},
        {M::LimitedShop, F::Home},
        {M::MultiQuestStageSelect, F::Home},
        {M::MultiRoom, F::Home},
        {M::AssistEdit, F::Character},
        {M::AssistDetail, F::Character},
    };
    return dictionary;
}

const std::set<MenuCategory>& OutGameManager::HeaderHideMenuCategories() {
    using M = MenuCategory;
    // Used by both halves of a switch: closing fades the header out when the new category is
    // listed, opening fades it in when it is not. Going from Home to PartyEdit thus drops the
    // header but keeps the footer.
    static const std::set<MenuCategory> hidden = {M::EquipmentEnhanceAndSynthesis,
                                                  M::MatchingPreparation,
                                                  M::CharacterList,
                                                  M::QuestStageSelect,
                                                  M::CharacterDetail,
                                                  M::PartyEditCharacterDetail,
                                                  M::PartyEdit,
                                                  M::Treasure,
                                                  M::NewCharacterDetail,
                                                  M::EventQuestDamageRanking,
                                                  M::MultiQuestStageSelect,
                                                  M::MultiRoom,
                                                  M::AssistEdit,
                                                  M::AssistDetail};
    return hidden;
}

const std::set<MenuCategory>& OutGameManager::FooterHideMenuCategories() {
    // Both categories are in the header's set as well, so these screens show neither bar.
    static const std::set<MenuCategory> hidden = {MenuCategory::MatchingPreparation, MenuCategory::MultiRoom};
    return hidden;
}

const std::set<MenuCategory>& OutGameManager::FooterRootMenuCategories() {
    using M = MenuCategory;
    // One category for each of the five toggles in the dictionary. CharacterDetail lights the
    // Character toggle too but is not a root.
    static const std::set<MenuCategory> roots = {M::Home, M::PartyEdit, M::CharacterList,
                                                 M::EquipmentEnhanceAndSynthesis, M::Shop};
    return roots;
}

bool OutGameManager::IsFooterRootCategory(MenuCategory menuCategory) {
    return FooterRootMenuCategories().contains(menuCategory);
}

void OutGameManager::Awake() {
    // A manager that fails the instance check must not install itself, or it would take the player
    // data's refreshes from the one in use.
    if (CheckInstance()) screensInstallation_.Install(*this);
}

void OutGameManager::Start() {
    if (HeaderController* header = headerController.Get()) header->InitHeader();
    ScreenUtility::ApplyResolutionOutGame();
    TaskletExtensions::ForgetWithLog(Initialize());
}

// An early return leaves IsCalledHomeApi false, so the next entry asks for Home again; it also
// skips the first screen and the fade panel.
engine::Task<void> OutGameManager::Initialize() {
    if (!IsCalledHomeApi) {
        ServerAccessManager* facade = ServerAccessManager::Instance();
        if (!facade) {
            engine::Debug::LogWarning("[OutGameManager] No back-end facade: the entry stops before Home");
            co_return;
        }
        try {
            // Failure comes in two forms: a PlayerDataError, caught here, or a call that returns
            // with IsSuccess false, tested below. Other exceptions leave Initialize.
            co_await facade->HomeAsync();
        } catch (const PlayerDataError& error) {
            engine::Debug::LogError(std::string("[OutGameManager] Home failed: ") + error.what());
            co_return;
        }
        if (!facade->IsSuccess()) {
            engine::Debug::LogWarning("[OutGameManager] Home did not succeed: the entry stops");
            co_return;
        }
        IsCalledHomeApi = true;
    }
    const engine::CancellationToken none;
    // The pools must exist before the first switch, because MakeMenuAsync treats a category
    // without a pool as a screen to load and instantiate.
    co_await OutGamePoolManager::CreateInstance(none);
    InGameBridgeManager* bridge = InGameBridgeManager::Instance();
    co_await ChangeMenuAsync(bridge ? bridge->OutGameReturnMenu : MenuCategory::Home, nullptr, false, true);
    if (::FooterController* footer = FooterController()) footer->SetupLockStatus();
    if (FadePanel* panel = FadePanel::Instance()) co_await panel->FadeInAsync(none);
    // Reset last: the return menu has to be read for the first switch before it is cleared.
    if (bridge) bridge->ResetValue();
}

void OutGameManager::Expand(bool isExpand) {
    if (HeaderController* header = headerController.Get()) header->gameObject()->SetActive(!isExpand);
    if (::FooterController* footer = FooterController()) footer->gameObject()->SetActive(!isExpand);
}

void OutGameManager::SetupHeader() {
    // The refresh continues on its own, so the shown screen can be notified before it has
    // finished. SetupHeaderAsync notifies only after the refresh.
    if (HeaderController* header = headerController.Get()) header->SetupHeader().Forget();
    NotifyHeaderUpdated();
}

engine::Task<void> OutGameManager::SetupHeaderAsync() {
    if (HeaderController* header = headerController.Get()) co_await header->SetupHeader();
    NotifyHeaderUpdated();
}

void OutGameManager::NotifyHeaderUpdated() {
    // The cast gives null both for a screen that does not listen and when no screen is shown, as
    // in the middle of a switch.
    if (auto* listener = dynamic_cast<IOutGameHeaderListener*>(activeMenuController()))
        listener->OnHeaderUpdated();
}

void OutGameManager::UpdateCharacterBadge() {
    if (::FooterController* footer = FooterController()) footer->UpdateCharacterBadge();
}

void OutGameManager::SetFriendsAp(const std::shared_ptr<KorvoFunctionApp::FriendsAp>&) {}

IBackKeyTargets::ScreenKind OutGameManager::CurrentScreenKind() const {
    // Between the close and the open of a switch the category is None, which answers Other.
    switch (activeMenuCategory_) {
        case MenuCategory::Home:
            return IBackKeyTargets::ScreenKind::Home;
        case MenuCategory::MatchingPreparation:
        case MenuCategory::MultiRoom:
            return IBackKeyTargets::ScreenKind::NoBackKey;
        default:
            return IBackKeyTargets::ScreenKind::Other;
    }
}

void OutGameManager::ReturnToHome() {
    // When Home is already shown the switch ends at the same-screen guard, yet the toggles are
    // still deselected. The footer is not asked to select Home, so the switch does not light a
    // toggle again.
    ChangeMenu(MenuCategory::Home, nullptr, false, true);
    if (::FooterController* footer = FooterController()) footer->DeselectAllButtons();
}
